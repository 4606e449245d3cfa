// Driving the view the way the window does: keys through the keyboard handler, settings through the
// Settings command.
#pragma once

#include "support/fake_services.h"
#include "view/child_view.h"

namespace kapu::test {

// A key-down as the widget hands it over; true when the view consumed it.
inline bool Key(CChildView& view, unsigned virtualKey, KeyModifiers modifiers = {}, bool autoRepeat = false)
{
    return view.PreTranslateMessage({virtualKey, modifiers, autoRepeat});
}
inline constexpr KeyModifiers kShift{true, false, false};
inline constexpr KeyModifiers kCtrl{false, true, false};
inline constexpr KeyModifiers kAlt{false, false, true};

// F9 / F10 until the pen has this thickness (a rung of the ladder).
inline void ChooseThickness(CChildView& view, int thickness)
{
    while (view.GetPen().Thickness() < thickness) Key(view, vk::F10);
    while (view.GetPen().Thickness() > thickness) Key(view, vk::F9);
}

// F11 until the tool is the one asked for.
inline void ChooseTool(CChildView& view, Tool tool)
{
    if (view.GetPen().GetTool() != tool) Key(view, vk::F11);
}

// The Settings dialog closed with OK after `change` edited its copy of the settings.
template <typename Change>
void ChooseSettings(FakeServices& services, CChildView& view, Change change)
{
    services.settingsAction = [&change](const ViewSettings& current, int) -> std::optional<ViewSettings> {
        ViewSettings chosen = current;
        change(chosen);
        return chosen;
    };
    view.OnSettings();
    services.settingsAction = nullptr;
}

}  // namespace kapu::test
