// The command line: --lock, --mute, --sticky-mouse, --pictures, and Qt's own --help, --help-all and
// --version.
#pragma once

#include <optional>
#include <string>

class QCoreApplication;

namespace kapu {

struct Options {
    bool childLock = false;    // --lock: full screen, keyboard and pointer held, a typed word to leave
    bool mute = false;         // --mute: no sound device is opened at all
    bool stickyMouse = false;  // --sticky-mouse: a click puts a button down, the next click lifts it
    // --pictures DIR: the pictures are kept there, "none": nowhere; unset: the desktop's Pictures folder.
    std::optional<std::string> pictures;
};

// True when the command line only asks for help or the version: those need no display, so they are
// answered before the window system is reached.
bool AsksForHelpOrVersion(int argc, char** argv);

// Reads the options of the running application. --help, --help-all and --version print their text and end
// the process; an unknown option prints why and ends it with status 1.
Options ParseOptions(const QCoreApplication& application);

}  // namespace kapu
