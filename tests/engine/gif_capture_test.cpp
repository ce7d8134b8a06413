// Animated GIF captures: files written by giflib and read back with their frames, a write that cannot
// finish leaving nothing behind, and the recorder's frame timing and rolling buffer on a fake clock.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/capture/gif_file.h"
#include "engine/capture/gif_recorder.h"
#include "engine/object/game_object.h"
#include "support/engine_fixture.h"

namespace {

using engine::Color32;
using engine::GifAnimation;
using engine::Image;

// A one-colour frame: every pixel starts as the same colour, so a single sampled pixel stands for
// the whole frame in the checks below.
Image Solid(int w, int h, Color32 c) {
    return Image(w, h, c);
}

/// A frame whose left half is red and right half blue, top row green: orientation shows in it.
Image Marked(int w, int h) {
    // Row 0 is the bottom of an image here, so the last pass, at h - 1, paints the top. It runs
    // after the blue half and covers both halves of that row.
    Image im(w, h, {200, 20, 20, 255});
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            im.SetPixel(x, y, {20, 20, 200, 255});
    for (int x = 0; x < w; ++x)
        im.SetPixel(x, h - 1, {20, 200, 20, 255});
    return im;
}

// Alpha is left out of the comparison. The tolerance is there because a GIF frame draws from a
// palette of at most 256 colours, so a colour may come back slightly changed.
bool Near(Color32 a, Color32 b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

TEST(GifFile, FramesWrittenReadBackWithTheirColoursDelayAndLoop) {
    testing_support::TempDir dir;
    GifAnimation gif;
    gif.frames = {Marked(40, 30), Solid(40, 30, {250, 250, 250, 255}), Solid(40, 30, {10, 120, 60, 255})};
    // GIF delays count hundredths of a second, so 7 is 0.07 s a frame.
    gif.delayCentiseconds = 7;
    gif.repeat = 0;
    const auto path = dir.path() / "three.gif";
    std::string error;
    ASSERT_TRUE(engine::WriteGif(path, gif, &error)) << error;
    // A finished write must not leave its ".part" neighbour in the folder.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "three.gif.part"));

    GifAnimation back;
    ASSERT_TRUE(engine::ReadGif(path, back, &error)) << error;
    ASSERT_EQ(back.frames.size(), 3u);
    EXPECT_EQ(back.frames[0].width, 40);
    EXPECT_EQ(back.frames[0].height, 30);
    EXPECT_EQ(back.delayCentiseconds, 7);
    EXPECT_EQ(back.repeat, 0);
    // Bottom-left red, bottom-right blue, top row green: not flipped nor mirrored.
    EXPECT_TRUE(Near(back.frames[0].GetPixel(2, 2), {200, 20, 20, 255}));
    // In a frame 40 wide the blue half starts at x = 20, so 37 lies well inside it; in one 30 high
    // the green row is y = 29.
    EXPECT_TRUE(Near(back.frames[0].GetPixel(37, 2), {20, 20, 200, 255}));
    EXPECT_TRUE(Near(back.frames[0].GetPixel(10, 29), {20, 200, 20, 255}));
    EXPECT_TRUE(Near(back.frames[1].GetPixel(20, 15), {250, 250, 250, 255}));
    EXPECT_TRUE(Near(back.frames[2].GetPixel(20, 15), {10, 120, 60, 255}));
}

TEST(GifFile, AWriteThatCannotFinishLeavesNothingAndSaysWhy) {
    testing_support::TempDir dir;
    GifAnimation gif;
    gif.frames = {Solid(8, 8, {1, 2, 3, 255})};
    struct Case {
        const char* what;
        std::filesystem::path path;
        GifAnimation gif;
    };
    // One frame of 8x8 and one of 9x8: all frames of an animation must share one size.
    GifAnimation mixed = gif;
    mixed.frames.push_back(Solid(9, 8, {1, 2, 3, 255}));
    const Case cases[] = {
        {"no folder", dir.path() / "missing" / "a.gif", gif},
        {"no frames", dir.path() / "b.gif", GifAnimation{}},
        {"frames of two sizes", dir.path() / "c.gif", mixed},
    };
    // Each refused write must return false, give a reason, and leave neither the target nor its
    // ".part" file.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(engine::WriteGif(c.path, c.gif, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_FALSE(std::filesystem::exists(c.path)) << c.what;
        // += appends to the file name itself, giving "c.gif.part"; the / operator would name a
        // child of "c.gif" instead.
        std::filesystem::path part = c.path;
        part += ".part";
        EXPECT_FALSE(std::filesystem::exists(part)) << c.what;
    }
    // A file that is not a GIF is refused when read.
    const auto bad = dir.Write("not.gif", "GIF89a but no more");
    // The text opens with a real GIF signature, so a reader that looked only at the first six
    // bytes would accept it.
    GifAnimation out;
    std::string error;
    EXPECT_FALSE(engine::ReadGif(bad, out, &error));
    EXPECT_FALSE(error.empty());
}

class GifRecorderTest : public testing_support::EngineTest {
  protected:
    // The recorder is a component on a new game object, so the returned reference is good only
    // while that object lives. Frames are kept at 32x24 whatever the size of the screen offered.
    engine::GifRecorder& Make(int fps, float seconds) {
        auto& r = engine::GameObject::Create("Camera").AddComponent<engine::GifRecorder>();
        engine::GifRecorder::Settings s;
        s.width = 32;
        s.height = 24;
        s.fps = fps;
        s.bufferSeconds = seconds;
        r.Setup(s);
        return r;
    }
};

TEST_F(GifRecorderTest, KeepsOneFrameADueStepAndOnlyTheLastSecondsOfThem) {
    engine::GifRecorder& r = Make(10, 1.0f);
    const Image screen = Marked(320, 240);
    r.Offer(screen, 0.0);
    EXPECT_TRUE(r.frames().empty()) << "nothing is kept before recording starts";
    r.Record();
    // Two seconds of 60 Hz frames: a frame is due every 0.1 s, and the buffer holds one second.
    for (int i = 0; i <= 120; ++i) {
        r.Offer(screen, i / 60.0);
        // i = 30 is 0.5 s. Of the 31 frames offered so far, only those at the six due times are
        // kept.
        if (i == 30) {
            EXPECT_EQ(r.frames().size(), 6u) << "frames at 0, 0.1, ... 0.5 s";
        }
    }
    // Over two seconds 21 frames fall due, but 10 a second for 1.0 s leaves room for 10, so the
    // oldest have been dropped.
    EXPECT_EQ(r.frames().size(), 10u);
    EXPECT_EQ(r.frames().front().width, 32);
    EXPECT_EQ(r.frames().front().height, 24);
    // 320x240 shrinks to 32x24 by a factor of ten, with the halves meeting at x = 16. A crop of
    // the lower left corner would still be red at x = 29.
    EXPECT_TRUE(Near(r.frames().back().GetPixel(2, 2), {200, 20, 20, 255})) << "scaled, not cropped";
    EXPECT_TRUE(Near(r.frames().back().GetPixel(29, 2), {20, 20, 200, 255}));

    r.Pause();
    // 5.0 s is far past the next due time, so only the pause can keep this frame out.
    r.Offer(screen, 5.0);
    EXPECT_EQ(r.frames().size(), 10u) << "a paused recorder keeps what it has";

    // With autoAspect the height comes from the screen: 160 * 720 / 1280 = 90, and the 24 still in
    // the settings is not used.
    engine::GifRecorder::Settings wide = r.settings();
    wide.autoAspect = true;
    wide.width = 160;
    r.Setup(wide);
    EXPECT_EQ(r.FrameSize({1280, 720}), (engine::Vector2Int{160, 90}));
}

TEST_F(GifRecorderTest, SavingWritesTheBufferOnAWorkerAndReportsTheFile) {
    testing_support::TempDir dir;
    engine::GifRecorder& r = Make(15, 1.0f);
    r.SetSaveFolder(dir.path() / "gifs");
    // Save returns 0 when it starts nothing and a positive number when it starts a write.
    EXPECT_EQ(r.Save(), 0) << "nothing recorded, nothing saved";

    std::atomic<bool> done{false};
    std::filesystem::path written;
    // The path is stored before the atomic flag is set, so a thread that sees done as true also
    // sees the complete path, whichever thread runs this callback.
    r.onFileSaved = [&](int, const std::filesystem::path& p) {
        written = p;
        done = true;
    };
    r.Record();
    // Thirty offers at 30 Hz cover just under a second. At 15 a second every other one is due,
    // which fills the 15-frame buffer exactly.
    for (int i = 0; i < 30; ++i)
        r.Offer(Marked(64, 48), i / 30.0);
    ASSERT_EQ(r.frames().size(), 15u);
    EXPECT_GT(r.Save(), 0);
    EXPECT_EQ(r.Save(), 0) << "one save at a time";
    // Waits at most 500 * 10 ms = 5 s, so a save that never reports fails the test instead of
    // hanging it.
    for (int i = 0; i < 500 && !done; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(done);
    EXPECT_EQ(r.state(), engine::GifRecorder::State::Paused);
    GifAnimation back;
    std::string error;
    ASSERT_TRUE(engine::ReadGif(written, back, &error)) << error;
    EXPECT_EQ(back.frames.size(), 15u);
    // 100 / 15 is 6.67 hundredths of a second, and the file can hold only whole ones, so it is
    // rounded to 7.
    EXPECT_EQ(back.delayCentiseconds, 7) << "15 frames a second";
    EXPECT_EQ(r.frames().size(), 15u) << "the frames stay for playback";
}

}  // namespace
