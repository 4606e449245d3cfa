// A note key played on the Windows program under Wine: its shape stamped in the key's cell and its tone
// heard at the key's pitch. Wine's audio (winepulse, under the program's WASAPI output) goes to the
// test's own PulseAudio server, whose null sink's monitor is recorded.
#include <gtest/gtest.h>

#include <chrono>

#include "sound/pulse/pulse_server.h"
#include "sound/tone_analysis.h"
#include "support/program.h"
#include "support/wine_program.h"
#include "view/key_map.h"

namespace kapu {
namespace {

constexpr QSize kCanvas(1200, 800);
constexpr std::chrono::milliseconds kBound(test::kPatienceMs);

TEST(WineSoundTest, ANoteKeyStampsInItsCellAndSoundsAtItsPitch)
{
    KAPU_REQUIRE_WINDOWS_PROGRAM();
    if (const std::string missing = test::PulseServer::Missing(test::PulseServer::Kind::PulseAudio); !missing.empty())
        GTEST_SKIP() << missing << " not installed";
    test::PulseServer server;
    ASSERT_TRUE(server.Start(kBound)) << server.Log();
    ASSERT_TRUE(server.StartRecording(kBound)) << server.Log();

    test::Xvfb x(1280, 1024);
    ASSERT_TRUE(x.Running());
    test::WineOptions options;
    options.pulseServer = QString::fromStdString(server.Address());
    test::WineProgram program(x, options);
    ASSERT_TRUE(program.Started());
    const QRect canvas = test::WaitForCanvas(x, kCanvas);
    ASSERT_FALSE(canvas.isEmpty());
    x.Run("xdotool", {"windowfocus", "--sync", program.Window()});

    const NoteKey* key = FindNoteKey('D');
    ASSERT_NE(key, nullptr);
    const QRect cell(canvas.topLeft() + QPoint(120 * key->column, kCanvas.height() - 200 * (key->band + 1)),
                     QSize(120, 200));
    // Typed again should the window not have the keys yet: each typing stamps and sounds once more.
    ASSERT_TRUE(test::RetryUntil(
        [&] {
            x.Run("xdotool", {"key", "d"});
        },
        [&] { return test::CountOtherThan(x.Screenshot(cell), test::kFreshCanvas) > test::kStampMarks; }, 5000))
        << "D stamped nothing in its cell";

    // The sound may still be connecting when the first key comes, and a tone it is not ready for is
    // dropped (as on every system): typed again until one is heard.
    bool typeAgain = false;
    ASSERT_TRUE(test::RetryUntil(
        [&] {
            if (typeAgain) x.Run("xdotool", {"key", "d"});
            typeAgain = true;
        },
        [&] { return !test::FindTones(server.Recording()).empty(); }, 3000))
        << "no tone reached the sound server: " << server.Log();
    // The whole tone: loud samples that have stopped coming for a while.
    std::vector<test::Segment> tones;
    std::vector<std::int16_t> samples;
    ASSERT_TRUE(test::WaitUntil(kBound,
                                [&] {
                                    samples = server.Recording();
                                    tones = test::FindTones(samples);
                                    return !tones.empty() && samples.size() - tones.back().end >
                                                                 static_cast<std::size_t>(AudioDevice::kSampleRate / 5);
                                }))
        << "no tone reached the sound server: " << server.Log();
    const test::Segment& tone = tones.back();
    EXPECT_NEAR(test::MeasureFrequency(samples, tone), key->frequency, key->frequency * 0.01);
}

}  // namespace
}  // namespace kapu
