// The string table: texts the shell shows, by resource id. Command strings hold the status-bar prompt
// and the command's short name separated by a line feed.
#pragma once

#include <string_view>

#include "res/tr_marker.h"

namespace kapu::res {

inline constexpr int IdsOleInitFailed = 100;
inline constexpr int IdrMainFrame = 128;
inline constexpr int AfxIdsAppTitle = 57344;
inline constexpr int AfxIdsIdleMessage = 57345;

// The translation context of the table's texts and the frame's title; the shell translates a command
// string whole, then takes its prompt.
inline constexpr const char* kStringsContext = "Strings";

// The text for an id, or an empty view when the table has none.
std::string_view LoadString(int id);

inline constexpr const char* kFrameTitle = KAPU_TR_NOOP("Strings", "ノルカポ for Windows");
// The application id: the desktop file name and the shell's id for grouping the program's windows.
inline constexpr const char* kApplicationId = "OKAREMU.KAPU.FORWIN.100";

}  // namespace kapu::res
