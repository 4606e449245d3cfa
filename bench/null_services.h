// Window services that do nothing: the view's logic timed on its own.
#pragma once

#include "app/window_services.h"
#include "view/child_view.h"

namespace kapu::bench {

class NullServices : public WindowServices {
public:
    void InvalidateRect() override {}
    PixelSize GetScreenSize() override { return {4000, 3000}; }  // every size fits
    PixelSize GetFrameWindowSize() override { return {0, 0}; }
    PixelSize GetViewClientSize() override { return {0, 0}; }
    void MoveFrame(int, int, int, int) override {}
    short GetKeyState(unsigned) override { return 0; }
    void SetTimer(unsigned, unsigned) override {}
    void KillTimer(unsigned) override {}
    void SetStatusText(const std::string&) override {}
    void BlitCanvas(const CanvasRef&, const DirtyRect&) override {}
    void RunSettingsDialog(const SettingsTargets&) override {}
    void ShowHowToPlay() override {}
    void RunAboutBox() override {}
    void OpenHelpFile(const char*) override {}
};

// A view with the 1800 x 1200 canvas allocated.
struct BigView {
    NullServices services;
    CChildView view{services};
    BigView()
    {
        view.m_fitPending = view.m_placePending = 0;
        view.m_sizeIndex = 5;
        view.AllocateCanvas();
    }
};

}  // namespace kapu::bench
