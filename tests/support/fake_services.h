// A WindowServices that records what the view asks for, so view logic runs without a window.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/virtual_keys.h"
#include "app/window_services.h"

namespace kapu::test {

class FakeServices : public WindowServices {
public:
    PixelSize screen{1920, 1080};
    PixelSize decoration{16, 80};
    PixelSize client{0, 0};  // the view's client size; MoveFrame keeps it in step
    int invalidations = 0;
    struct Move {
        int x, y, width, height;
    };
    std::vector<Move> moves;
    std::string status;
    std::vector<std::string> statusHistory;
    int blits = 0;
    DirtyRect lastBlitChanged;
    std::map<unsigned, bool> keysDown;
    std::map<unsigned, unsigned> timers;  // running timers: id -> milliseconds
    std::vector<std::pair<unsigned, unsigned>> timerStarts;
    int settingsRuns = 0, howToPlayShows = 0, aboutRuns = 0;
    std::vector<std::string> helpFiles;
    // What the Settings dialog does to the targets when it runs (nothing: Cancel).
    void (*settingsAction)(const SettingsTargets&) = nullptr;

    void InvalidateRect() override { ++invalidations; }
    PixelSize GetScreenSize() override { return screen; }
    PixelSize GetFrameWindowSize() override
    {
        return {client.width + decoration.width, client.height + decoration.height};
    }
    PixelSize GetViewClientSize() override { return client; }
    void MoveFrame(int x, int y, int width, int height) override
    {
        moves.push_back({x, y, width, height});
        client = {width - decoration.width, height - decoration.height};
    }
    short GetKeyState(unsigned key) override { return keysDown[key] ? vk::KeyDownBit : 0; }
    void SetTimer(unsigned id, unsigned ms) override
    {
        timers[id] = ms;
        timerStarts.emplace_back(id, ms);
    }
    void KillTimer(unsigned id) override { timers.erase(id); }
    void SetStatusText(const std::string& text) override
    {
        status = text;
        statusHistory.push_back(text);
    }
    void BlitCanvas(const CanvasRef&, const DirtyRect& changed) override
    {
        ++blits;
        lastBlitChanged = changed;
    }
    void RunSettingsDialog(const SettingsTargets& targets) override
    {
        ++settingsRuns;
        if (settingsAction) settingsAction(targets);
    }
    void ShowHowToPlay() override { ++howToPlayShows; }
    void RunAboutBox() override { ++aboutRuns; }
    void OpenHelpFile(const char* name) override { helpFiles.emplace_back(name); }
};

}  // namespace kapu::test
