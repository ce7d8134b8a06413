// Recording a round's touches to a file and replaying them: the same touches reach the same receivers in
// the same order on every playback.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "engine/log/log.h"
#include "input_manager_test_scene.h"
#include "round/input/input_collider.h"
#include "round/input/touch_playback.h"
#include "round/input/touch_recorder.h"
#include "support/engine_fixture.h"

using namespace input_test;
using engine::TouchPhase;
using Log = std::vector<std::string>;

namespace {

// A scene with a capturing ground receiver and a button; every phase and button event goes to the log.
struct RecordedScene {
    TouchScene scene;
    Log log;
    // The callbacks capture this and the ground handler writes to the same log, so the struct must
    // stay where it is once built. Being declared last, the subscriptions are destroyed before the
    // log they write to.
    engine::SubscriptionSet subscriptions;

    // Creates game objects, so an engine must already be running; both callers construct the
    // engine first and the scene after it, which also makes the scene go first on return.
    void Build() {
        scene.Build();
        scene.manager->inGameInputLayer = engine::LayerMask::FromLayer(BUTTON_LAYER);
        auto& ground = scene.Handler(log, "ground", true);
        scene.manager->SetDefaultHandler(&ground, engine::LayerMask::FromLayer(GROUND_LAYER));
        auto& button = scene.Box("button", BUTTON_LAYER, 100, 100, 40).AddComponent<sy::InputCollider>();
        subscriptions += button.OnPress.Subscribe([this] { log.push_back("button.press"); });
        subscriptions += button.OnRelease.Subscribe([this] { log.push_back("button.release"); });
        subscriptions += button.OnCancelTouch.Subscribe([this] { log.push_back("button.cancel"); });
    }
};

// The scripted play, by frame: a drag, a tap on the button, a second finger cancelled by focus loss.
const std::map<int, std::function<void(const TouchScene&)>>& Script() {
    // Built once and shared by all recordings. The steps take the scene as a parameter instead of
    // capturing it, since every recording builds a new one.
    static const std::map<int, std::function<void(const TouchScene&)>> script = {
        {2, [](const TouchScene& s) { Finger(0, TouchPhase::Began, s.OnGround(0, 0)); }},
        {3, [](const TouchScene& s) { Finger(0, TouchPhase::Moved, s.OnGround(20, 0)); }},
        {4, [](const TouchScene& s) { Finger(0, TouchPhase::Moved, s.OnGround(60, 10)); }},
        {6, [](const TouchScene& s) { Finger(0, TouchPhase::Ended, s.OnGround(60, 10)); }},
        {8,
         [](const TouchScene& s) {
             // Both fingers go down in the same frame, one on the button and one on the ground, so
             // the replay must also keep the order of touches within a frame.
             Finger(1, TouchPhase::Began, s.OnGround(100, 100));
             // The script never lifts finger 2. It is still down when focus is lost in frame 12,
             // and that is what gives the ground its cancel.
             Finger(2, TouchPhase::Began, s.OnGround(-80, -40));
         }},
        {9, [](const TouchScene& s) { Finger(2, TouchPhase::Moved, s.OnGround(-40, -40)); }},
        {10, [](const TouchScene& s) { Finger(1, TouchPhase::Ended, s.OnGround(105, 100)); }},
        {12, [](const TouchScene&) { engine::Input::QueueFocusLost(); }},
    };
    return script;
}

// The last scripted step is in frame 12, so eight idle frames follow it.
constexpr int FRAMES = 20;

engine::EngineConfig Config(const testing_support::TempDir& dir) {
    engine::EngineConfig config;
    // Each run gets its own temporary data directory, so no run can pick up files left by another.
    config.dataDir = dir.path();
    return config;
}

// Plays the script in a fresh engine with a recorder, saves the recording; returns the receivers' log.
Log Record(const std::filesystem::path& file) {
    testing_support::TempDir dir;
    engine::Engine eng(Config(dir));
    RecordedScene s;
    s.Build();
    // The recorder exists before the first frame, so its frames line up with the script's from 1
    // on.
    auto& recorder = engine::GameObject::Create("TouchRecorder").AddComponent<sy::TouchRecorder>();
    for (int frame = 1; frame <= FRAMES; ++frame) {
        // Touches are queued before the frame that is to process them; queued after it, each step
        // would arrive one frame late.
        if (auto it = Script().find(frame); it != Script().end()) it->second(s.scene);
        eng.Frame(FRAME);
    }
    EXPECT_TRUE(recorder.SaveRecordedData(file));
    // Input is reached through static calls and is not tied to this engine, so it is cleared
    // before the next engine starts.
    engine::Input::Reset();
    return s.log;
}

// Replays the file in a fresh engine; returns the receivers' log.
Log Play(const std::filesystem::path& file, int frames = FRAMES + 2) {
    testing_support::TempDir dir;
    engine::Engine eng(Config(dir));
    RecordedScene s;
    s.Build();
    auto& go = engine::GameObject::Create("TouchPlayback");
    // The object stays inactive until the sequence is set, so the playback does not start up
    // without one.
    go.SetActive(false);
    auto& playback = go.AddComponent<sy::TouchPlayback>();
    playback.touchSequence = sy::RecordedTouchSequence::LoadFile(file);
    // An EXPECT is used because a fatal assertion cannot appear in a function that returns a
    // value.
    EXPECT_NE(playback.touchSequence, nullptr);
    go.SetActive(true);
    eng.RunFrames(frames, FRAME);
    EXPECT_TRUE(playback.finished);
    engine::Input::Reset();
    return s.log;
}

TEST(TouchRecording, APlaybackReplaysTheRecordedRoundTheSameWayEveryTime) {
    testing_support::TempDir out;
    // The recordings folder does not exist yet, so saving has to create it as well.
    const auto file = out.path() / "recordings" / "round.json";
    const Log recorded = Record(file);
    ASSERT_TRUE(std::filesystem::exists(file));
    // The script reached every kind of receiver.
    EXPECT_NE(std::find(recorded.begin(), recorded.end(), "button.release"), recorded.end());
    EXPECT_NE(std::find(recorded.begin(), recorded.end(), "ground.Cancelled(-1)"), recorded.end());

    const Log first = Play(file);
    const Log second = Play(file);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, recorded);
}

TEST(TouchRecording, TheFileHoldsPhaseTimeViewportPositionFingerAndFrame) {
    testing_support::TempDir out;
    const auto file = out.path() / "round.json";
    Record(file);
    const auto sequence = sy::RecordedTouchSequence::LoadFile(file);
    ASSERT_NE(sequence, nullptr);
    ASSERT_GT(sequence->Length(), 0);
    const sy::TouchData& first = (*sequence)[0];
    EXPECT_EQ(first.phase, TouchPhase::Began);
    EXPECT_EQ(first.fingerId, 0);
    EXPECT_NEAR(first.position.x, 0.5f, 1e-4f);  // the ground's centre is the screen's centre
    EXPECT_NEAR(first.position.y, 0.5f, 1e-4f);
    EXPECT_EQ(first.position.z, 0.0f);
    EXPECT_EQ(sequence->cameraPosition, engine::Vector3(0.0f, 0.0f, -500.0f));
    // Equal times are allowed: fingers 1 and 2 both begin in frame 8.
    for (int i = 1; i < sequence->Length(); ++i)
        EXPECT_LE((*sequence)[i - 1].time, (*sequence)[i].time);
}

TEST(TouchRecording, AMissingOrMalformedRecordingIsAnErrorAndNoSequence) {
    testing_support::TempDir dir;
    // The capture starts before the loads so that it sees the messages they log.
    engine::LogCapture capture;
    EXPECT_EQ(sy::RecordedTouchSequence::LoadFile(dir.path() / "none.json"), nullptr);
    EXPECT_TRUE(capture.Contains("none.json is missing"));
    // The text is valid JSON, so the loader has to reject it for its contents and not for its
    // syntax.
    const auto bad =
        dir.Write("bad.json", R"({"data": [{"phase": 9, "time": 0, "position": [0,0,0], "fingerId": 0}]})");
    EXPECT_EQ(sy::RecordedTouchSequence::LoadFile(bad), nullptr);
    EXPECT_TRUE(capture.Contains("bad.json is unreadable"));
}

// --- Playback timing ---

class TouchPlaybackTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Input::Reset();
        engine::Screen::SetSize(1920, 1080);
        auto sequence = std::make_shared<sy::RecordedTouchSequence>();
        // These records carry no frame, so they are released by time. The last two share 0.1 and
        // must keep their order here.
        sequence->data = {{TouchPhase::Began, 0.05f, {0.5f, 0.5f, 0.0f}, 0},
                          {TouchPhase::Moved, 0.1f, {0.25f, 0.5f, 0.0f}, 0},
                          {TouchPhase::Ended, 0.1f, {0.25f, 0.75f, 0.0f}, 0}};
        auto& go = engine::GameObject::Create("TouchPlayback");
        go.SetActive(false);
        playback = &go.AddComponent<sy::TouchPlayback>();
        playback->touchSequence = sequence;
        // With injection off, the tests read the released touches from the component itself.
        playback->injectTouches = false;
        go.SetActive(true);
        finishedSub = playback->OnPlaybackFinished.Subscribe([this](sy::TouchPlayback&) { ++finishedCount; });
    }
    void TearDown() override {
        engine::Input::Reset();
        EngineTest::TearDown();
    }
    // Returns a separate vector, so the touches of one step can still be examined after later
    // steps have run.
    std::vector<sy::TouchData> Step(double dt) {
        eng().Frame(dt);
        return playback->touches();
    }

    sy::TouchPlayback* playback = nullptr;
    engine::Subscription finishedSub;
    int finishedCount = 0;
};

TEST_F(TouchPlaybackTest, RecordsComeOutOnceTheirTimeHasPassedInOrderAndInScreenPixels) {
    EXPECT_TRUE(Step(0.05).empty());  // 0.05 is not strictly below 0.05
    const auto began = Step(0.01);
    ASSERT_EQ(began.size(), 1u);
    // Viewport fractions are multiplied by the 1920 x 1080 screen: 0.5 gives 960 and 540, and 0.75
    // further down gives 810, so y is not flipped.
    EXPECT_NEAR(began[0].position.x, 960.0f, 0.01f);
    EXPECT_NEAR(began[0].position.y, 540.0f, 0.01f);
    // The clock now stands at 0.11, past both records at 0.1, so they come out in one frame.
    const auto rest = Step(0.05);
    ASSERT_EQ(rest.size(), 2u);
    EXPECT_EQ(rest[0].phase, TouchPhase::Moved);
    EXPECT_EQ(rest[1].phase, TouchPhase::Ended);
    EXPECT_NEAR(rest[1].position.y, 810.0f, 0.01f);
    // The end is reported in the same frame that releases the last record, and the empty step
    // after it must not report it again.
    EXPECT_EQ(finishedCount, 1);
    EXPECT_TRUE(Step(0.05).empty());
    EXPECT_EQ(finishedCount, 1);
}

TEST_F(TouchPlaybackTest, RecordsThatKnowTheirFrameComeOutByFrameWhateverTheirTime) {
    // Recorded in frames 2, 2 and 4; their times would say the first frame.
    auto sequence = std::make_shared<sy::RecordedTouchSequence>();
    sequence->data = {{TouchPhase::Began, 0.0f, {0.5f, 0.5f, 0.0f}, 0, 2},
                      {TouchPhase::Moved, 0.0f, {0.4f, 0.5f, 0.0f}, 0, 2},
                      {TouchPhase::Ended, 0.0f, {0.3f, 0.5f, 0.0f}, 0, 4}};
    // The sequence is swapped while the object is inactive, as in the set-up, and playback begins
    // anew with it on activation.
    playback->gameObject().SetActive(false);
    playback->touchSequence = sequence;
    playback->gameObject().SetActive(true);
    std::vector<std::size_t> perFrame;
    for (int i = 0; i < 5; ++i)
        perFrame.push_back(Step(0.5).size());
    // The first entry is frame 1, so the pair from frame 2 stands at index 1 and the last record,
    // from frame 4, at index 3.
    EXPECT_EQ(perFrame, (std::vector<std::size_t>{0, 2, 0, 1, 0}));
}

TEST_F(TouchPlaybackTest, TheCentreOfTheViewportReplaysAtTheCentreOfAnyScreen) {
    // The size changes after playback was activated, so the conversion must use the size in force
    // when a record comes out: half of 640 x 480 is 320 and 240.
    engine::Screen::SetSize(640, 480);
    const auto began = Step(0.06);
    ASSERT_EQ(began.size(), 1u);
    EXPECT_NEAR(began[0].position.x, 320.0f, 0.01f);
    EXPECT_NEAR(began[0].position.y, 240.0f, 0.01f);
}

TEST_F(TouchPlaybackTest, APausedPlaybackHoldsItsTouchesBackWhileItsTimeRunsOn) {
    playback->paused = true;
    EXPECT_TRUE(Step(0.2).empty());
    EXPECT_EQ(finishedCount, 0);
    playback->paused = false;
    // The paused step already moved the clock to 0.2, past every record, so a step of zero length
    // releases all three.
    EXPECT_EQ(Step(0.0).size(), 3u);
    EXPECT_EQ(finishedCount, 1);
}

TEST_F(TouchPlaybackTest, ItsCameraCopiesTheRecordingsAndGoesWhenItStops) {
    engine::Camera* camera = playback->playbackCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->gameObject().name, sy::TouchPlayback::CAMERA_OBJECT_NAME);
    playback->SetEnabled(false);
    // A frame runs before the check so that a camera object whose destruction is deferred has gone
    // too.
    eng().Frame(0.01);
    EXPECT_EQ(playback->playbackCamera(), nullptr);
}

}  // namespace
