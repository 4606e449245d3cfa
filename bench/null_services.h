// Window services that do nothing: the view's logic timed on its own.
#pragma once

#include "floor.h"
#include "view/child_view.h"
#include "view/window_services.h"

namespace kapu::bench {

class NullServices : public WindowServices {
public:
    void InvalidateRect() override {}
    PixelSize GetScreenSize() override { return {4000, 3000}; }  // every size fits
    PixelSize GetFrameWindowSize() override { return {0, 0}; }
    PixelSize GetViewClientSize() override { return {0, 0}; }
    void MoveFrame(int, int, int, int) override {}
    void SetTimer(unsigned, unsigned) override {}
    void KillTimer(unsigned) override {}
    void SetStatusText(const std::string&) override {}
    std::optional<ViewSettings> RunSettingsDialog(const ViewSettings&, int) override { return std::nullopt; }
    void ShowHowToPlay() override {}
    void RunAboutBox() override {}
    void OpenHelpFile(const char*) override {}
};

// A view whose first paint has chosen the 1800 x 1200 canvas.
struct BigView {
    NullServices services;
    CChildView view{services};
    BigView() { view.OnPaint(); }
};

// Presses a function key until the pen has this thickness.
inline void ChooseThickness(CChildView& view, int thickness)
{
    while (view.GetPen().Thickness() < thickness) view.OnFunctionKey({vk::F10});
}

}  // namespace kapu::bench
