// Stamping through the view: the tone goes to the view's tone player, the shape into the canvas.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "support/canvas_fixture.h"
#include "support/fake_services.h"
#include "view/child_view.h"

namespace kapu {
namespace {

// Records the tones; each one sounds until the gate is opened.
struct ToneLog {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> tones;
    Beeper GatedBeeper()
    {
        return [this](std::uint32_t f, std::uint32_t d) {
            std::unique_lock<std::mutex> lock(mutex);
            tones.emplace_back(f, d);
            opened.notify_all();
            opened.wait(lock, [this] { return open; });
            return true;
        };
    }
    void WaitForFirstTone()
    {
        std::unique_lock<std::mutex> lock(mutex);
        opened.wait(lock, [this] { return !tones.empty(); });
    }
    void Open()
    {
        std::lock_guard<std::mutex> lock(mutex);
        open = true;
        opened.notify_all();
    }
};

// Opens the gate before the view (declared earlier) stops its player.
struct OpenOnExit {
    ToneLog& log;
    ~OpenOnExit() { log.Open(); }
};

TEST(StampViewTest, StampQueuesTheKeysToneAndPaintsEvenWithAFullQueue)
{
    ToneLog log;
    test::FakeServices services;
    services.screen = {700, 500};
    CChildView view(services, log.GatedBeeper());
    OpenOnExit openOnExit{log};
    view.OnPaint();
    test::ScriptedRandom script({}, 16383);
    for (int i = 0; i < 40; ++i) {
        view.ClearCanvas();
        const int before = services.invalidations;
        view.StampShape(draw::Shape::Circle, 2, 1, 587);
        EXPECT_EQ(services.invalidations, before + 1);
        // Column 2, band 1 of 600 x 400 with every draw at the middle: centre (150, 150), circle.
        EXPECT_EQ(view.Canvas().Row(150)[150 * 3], 32 + 105) << "stamp " << i;
    }
    EXPECT_EQ(view.GetTonePlayer().QueuedCount(), 32);  // one sounding, 31 waiting, the rest dropped
    log.WaitForFirstTone();                             // the head sounds; only then may the player stop
    log.Open();
    std::lock_guard<std::mutex> lock(log.mutex);
    ASSERT_FALSE(log.tones.empty());
    EXPECT_EQ(log.tones[0], std::make_pair(587u, 150u));
}

}  // namespace
}  // namespace kapu
