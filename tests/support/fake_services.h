// A WindowServices that records what the view asks for, so view logic runs without a window.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "view/window_services.h"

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
    std::map<unsigned, unsigned> timers;  // running timers: id -> milliseconds
    std::vector<std::pair<unsigned, unsigned>> timerStarts;
    int settingsRuns = 0, howToPlayShows = 0, aboutRuns = 0;
    std::vector<std::string> helpFiles;
    // What the Settings dialog hands back when it runs (nothing: Cancel), and what it was given.
    std::function<std::optional<ViewSettings>(const ViewSettings& current, int sizeLimit)> settingsAction;
    int lastSizeLimit = 0;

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
    std::optional<ViewSettings> RunSettingsDialog(const ViewSettings& current, int sizeLimit) override
    {
        ++settingsRuns;
        lastSizeLimit = sizeLimit;
        return settingsAction ? settingsAction(current, sizeLimit) : std::nullopt;
    }
    void ShowHowToPlay() override { ++howToPlayShows; }
    void RunAboutBox() override { ++aboutRuns; }
    void OpenHelpFile(const char* name) override { helpFiles.emplace_back(name); }
};

}  // namespace kapu::test
