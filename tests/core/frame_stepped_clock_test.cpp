// The calendar of a fixed-step run follows the engine's frames, not the device clock: a deadline on the
// calendar falls due after the same frames whether the machine ran them fast or slowly.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "core/frame_stepped_clock.h"
#include "core/time/zintu_time.h"
#include "support/engine_fixture.h"

namespace {

using std::chrono::seconds;
using sy::DateTime;
using sy::TimeSpan;

const DateTime kLaunch = DateTime::FromCivil(2026, 12, 31, 0, 40, 0, sy::DateTimeKind::Utc);

class FrameSteppedClockTest : public testing_support::EngineTest {
  protected:
    void TearDown() override {
        sy::ZintuTime::SetClock(nullptr);
        EngineTest::TearDown();
    }
    /// The game's calendar on a machine whose device clock moves `wallPerFrame` for each frame run.
    std::shared_ptr<sy::FrameSteppedClock> Calendar(TimeSpan wallPerFrame) {
        wallPerFrame_ = wallPerFrame;
        auto clock = std::make_shared<sy::FrameSteppedClock>([this] { return eng().time().unscaledTime; },
                                                             [this] { return wall_; });
        sy::ZintuTime::SetClock(clock);
        return clock;
    }
    /// Frames of 1/60 s until the calendar reaches `deadline`; how many were run.
    int FramesUntil(const DateTime& deadline) {
        int frames = 0;
        while (sy::ZintuTime::UtcNow() < deadline && frames < 100000) {
            eng().Frame(1.0 / 60.0);
            wall_ = wall_ + wallPerFrame_;
            ++frames;
        }
        return frames;
    }

    DateTime wall_ = kLaunch;
    TimeSpan wallPerFrame_{};
};

TEST_F(FrameSteppedClockTest, ADeadlineFallsDueAfterTheSameFramesOnAFastAndASlowMachine) {
    // A shop limit of five minutes, taken at the start of the run, on a machine whose device clock moves
    // 2 ms per frame and on one where it moves a second per frame.
    std::vector<int> frames;
    for (const TimeSpan wallPerFrame : {TimeSpan(std::chrono::milliseconds(2)), TimeSpan(seconds(1))}) {
        RestartEngine();  // a run of its own on each machine
        wall_ = kLaunch;
        Calendar(wallPerFrame);
        const DateTime deadline = sy::ZintuTime::UtcNow() + seconds(300);
        frames.push_back(FramesUntil(deadline));
    }
    EXPECT_EQ(frames[0], frames[1]);
    EXPECT_NEAR(frames[0], 300 * 60, 1);
}

TEST_F(FrameSteppedClockTest, ItStartsAtTheDeviceTimeKeepsTheOffsetsAndRunsOnWithoutAJumpWhenFramesStop) {
    auto clock = Calendar(TimeSpan(seconds(2)));
    EXPECT_EQ(sy::ZintuTime::UtcNow(), kLaunch);
    // A correction learnt from the platform still applies.
    clock->SetPlatformOffset(10.0);
    EXPECT_EQ(sy::ZintuTime::UtcNow(), kLaunch - seconds(10));
    clock->SetPlatformOffset(0.0);
    FramesUntil(kLaunch + seconds(1));
    const DateTime shown = sy::ZintuTime::UtcNow();
    EXPECT_EQ(shown, kLaunch + seconds(1));
    // The engine quits: the device clock, far ahead by now, takes over from the time shown.
    clock->StopFollowingFrames();
    EXPECT_FALSE(clock->followsFrames());
    EXPECT_EQ(sy::ZintuTime::UtcNow(), shown);
    wall_ = wall_ + seconds(5);
    EXPECT_EQ(sy::ZintuTime::UtcNow(), shown + seconds(5));
}

}  // namespace
