// What the view's logic asks of the window system. The Qt shell provides it for the real window; tests
// provide a recording fake, so the view can be driven without a window.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "draw/canvas.h"
#include "settings/view_settings.h"

namespace kapu {

struct PixelSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

class WindowServices {
public:
    virtual ~WindowServices() = default;

    // Ask for one later paint of the view, without erasing; requests before it coalesce.
    virtual void InvalidateRect() = 0;
    // Primary screen, whole, in physical pixels.
    virtual PixelSize GetScreenSize() = 0;
    // Outer size of the main frame and client size of the view, physical pixels, as they are now.
    virtual PixelSize GetFrameWindowSize() = 0;
    virtual PixelSize GetViewClientSize() = 0;
    // Moves the main frame (outer rectangle, physical pixels); the view is laid out again.
    virtual void MoveFrame(int x, int y, int width, int height) = 0;
    // Timer messages with this id reach the view's OnTimer every `milliseconds` until killed.
    virtual void SetTimer(unsigned id, unsigned milliseconds) = 0;
    virtual void KillTimer(unsigned id) = 0;
    // The status bar's single pane; UTF-8.
    virtual void SetStatusText(const std::string& text) = 0;
    // A shown text in the language the program speaks: the Japanese source text looked up in `context`.
    virtual std::string Translate(const char* /*context*/, const char* source) { return source; }

    // Windows of their own. The Settings dialog offers sizes up to `sizeLimit` and returns what was chosen
    // with OK, nothing after Cancel.
    virtual std::optional<ViewSettings> RunSettingsDialog(const ViewSettings& current, int sizeLimit) = 0;
    virtual void ShowHowToPlay() = 0;
    virtual void RunAboutBox() = 0;
    virtual void OpenHelpFile(const char* fileName) = 0;
    // The parent's commands: the picture on paper through the desktop's print dialog, and the folder the
    // pictures are kept in, in the desktop's file manager.
    virtual void PrintPicture(const CanvasRef& /*canvas*/) {}
    virtual void OpenFolder(const std::filesystem::path& /*folder*/) {}
};

}  // namespace kapu
