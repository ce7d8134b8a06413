// Touches in an assembled round: engine fingers and the mouse reach the trains of a round that the round
// assembly built, through the ground, the input manager and the trains' touch controllers; a recording of
// such touches replays the same round.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/screen.h"
#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/view/camera.h"
#include "round/input/input_manager.h"
#include "round/input/level_game_input.h"
#include "round/input/touch_playback.h"
#include "round/input/touch_recorder.h"
#include "round/level/headless_round.h"
#include "round/level/level_controller.h"
#include "round/states/game_state_manager.h"
#include "support/engine_fixture.h"
#include "support/played_round.h"
#include "track/connections/track_connection.h"
#include "track/gates/track_gate.h"
#include "track/graph/connection_graph.h"
#include "track/track.h"
#include "track/track_utils.h"
#include "trains/control/train_controller.h"
#include "trains/crash/train_collision_data.h"
#include "trains/train.h"
#include "trains/train_definition.h"

namespace {

// Loops count time in these steps: 600 of them are ten seconds of round time, 1800 are thirty.
constexpr double INPUT_FRAME = 1.0 / 60.0;
using GameState = sy::GameStateManager::GameState;

// Gives the whole file as one string; a file that can't be opened yields an empty string here, not
// a failure.
std::string ReadInputFixture(const std::string& name) {
    std::ifstream in(std::string(SWITCHYARD_SOURCE_DIR) + "/tests/round/fixtures/" + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A round of the two-track fixture whose own spawner releases nothing: the tests place their trains.
constexpr const char* QUIET_LEVEL = R"({
  "type": "LevelData",
  "worldPrefabRef": "level_worlds/input_tracks",
  "spawnData": "round/spawn/input_none",
  "defaultTrains": [{"trainType": "trains/basic"}]
})";
constexpr const char* NO_SPAWNS = R"({
  "type": "SpawnData",
  "startingNumTrains": 0,
  "finalNumTrains": 0,
  "levelTimeToCutoffSpawning": 0
})";

// A test first calls BuildRound and then PlaceTrain, because tracks, trains and the main camera
// are reached through the level and the round. Gestures are written as world positions and turned
// into screen positions just before they are queued, so they travel the same way a real touch
// does.
class RoundInputTest : public testing_support::EngineTest {
  protected:
    // The base comes first because Prepare writes into the data folder it sets up. Prepare stands
    // on its own so that a test which restarts the engine can lay out the same data again.
    void SetUp() override {
        EngineTest::SetUp();
        Prepare();
    }
    // Handlers capture locals of the test body by reference, and those are gone by now. Dropping
    // the subscriptions before the rest is torn down keeps a late event from calling them.
    void TearDown() override {
        subscriptions.Clear();
        sy::LevelController::SetStaticLaunchConfiguration(std::nullopt);
        engine::Input::Reset();
        EngineTest::TearDown();
    }

    void Prepare() {
        // The launch configuration and the input are static and shared by all tests in the
        // process, so both are put back at the start as well as at the end.
        sy::LevelController::SetStaticLaunchConfiguration(std::nullopt);
        engine::Input::Reset();
        // Touches are sent as screen positions worked out by the camera, so a fixed size keeps the
        // gestures the same on each run.
        engine::Screen::SetSize(1280, 720);
        // The shipped trains, settings and round tuning the round plays with.
        for (const char* folder : {"trains", "settings", "round"}) {
            // The overwrite option lets the copy run again over a folder that already holds these
            // files; without it an existing file makes the copy throw.
            std::filesystem::copy(
                std::filesystem::path(SWITCHYARD_SOURCE_DIR) / "data" / folder, data().path() / folder,
                std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        }
        // Written after the copy, so a shipped file of the same name can't replace a test file.
        data().Write("level_worlds/input_tracks.json", ReadInputFixture("input_tracks.json"));
        data().Write("level_worlds/input_round.json", QUIET_LEVEL);
        data().Write("round/spawn/input_none.json", NO_SPAWNS);
    }

    /// Builds the round and runs it into the Game state.
    void BuildRound(const std::string& level = "level_worlds/input_round") {
        sy::HeadlessRound::Build(level, [this](const std::string& l) { summary = l; });
        // Stops at the first frame that finds Game on top, or gives up after ten seconds.
        for (int i = 0; i < 600 && !InGame(); ++i)
            eng().Frame(INPUT_FRAME);
        const sy::GameStateManager* gsm = sy::GameStateManager::instance();
        // A fatal assertion needs a void function and leaves just this one, so the calling test
        // still goes on to its next line. The message checks the same pointers as InGame, since
        // the state machine may be what is absent.
        ASSERT_TRUE(InGame()) << (gsm && gsm->FSM() ? gsm->FSM()->BuildStateStackString() : "no state stack");
    }
    // Asked before the state machine exists too, so each link is checked before the top state is
    // read. A state pushed over Game makes this false.
    static bool InGame() {
        const sy::GameStateManager* gsm = sy::GameStateManager::instance();
        return gsm && gsm->FSM() && gsm->IsTopState(GameState::Game);
    }

    // A wrong name fails the test but still returns the first track, so the caller has a valid
    // reference to carry on with. The level must have at least one track.
    sy::Track& TrackNamed(const std::string& name) {
        for (sy::Track* t : sy::LevelController::instance()->tracks())
            if (t->gameObject().name == name) return *t;
        ADD_FAILURE() << "no track " << name;
        return *sy::LevelController::instance()->tracks().front();
    }

    /// A basic train entering `track` heading right toward `destination`, run until it is on the track.
    sy::Train& PlaceTrain(const std::string& track, const std::string& destination) {
        // Goes round the spawner: the train is built under the level's container, set on its track
        // and then handed to the level, in that order, before a frame runs.
        auto def = engine::Resources::Load<sy::TrainDefinition>("trains/basic");
        sy::LevelController& level = *sy::LevelController::instance();
        sy::Train& t = sy::Train::BuildTrain(def, sy::Destination(destination), level.trainContainer());
        t.Initialise(&TrackNamed(track), sy::Heading::Right, nullptr, 1.0f);
        level.TakeTrain(t);
        // Ends with the frame in which the train begins to enter, ten seconds at most.
        for (int i = 0; i < 600 && !t.HasBegunEntering(); ++i)
            eng().Frame(INPUT_FRAME);
        EXPECT_TRUE(t.HasBegunEntering());
        // At the first moment of entering the train is still at the edge of its track; these
        // frames carry it further in before a test puts a finger on it.
        eng().RunFrames(30);
        return t;
    }
    // Works for trains driven by a TrainController: the cast gives null for another kind of
    // controller, and the result is dereferenced at once.
    static sy::TrainController& Controller(sy::Train& t) {
        return *dynamic_cast<sy::TrainController*>(t.controller());
    }

    // Needs a main camera, so call it after the round is built. The depth in z is dropped, since a
    // touch has just x and y.
    static engine::Vector2 Screen(const engine::Vector3& world) {
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    /// The point `ahead` units in front of the train on `track`.
    static engine::Vector3 Ahead(const sy::Train& t, sy::Track& track, float ahead) {
        // Ahead is measured along world x, so it is positive for a train heading right and must be
        // negative for one heading left. With the train at x = 10 and 160 ahead, the result is the
        // point of the track closest to x = 170 at the train's own y and z.
        engine::Vector3 p = t.GetPosition();
        p.x += ahead;
        return sy::TrackUtils::FindClosestPoint(track, p);
    }

    // Queues one event and runs one frame, so two calls never put two phases into the same frame.
    // The screen position is taken before the frame, and a moving train has gone on a little by
    // its end.
    void Finger(int id, engine::TouchPhase phase, const engine::Vector3& world) {
        engine::Input::QueueFinger(id, phase, Screen(world));
        eng().Frame(INPUT_FRAME);
    }
    /// Presses on `from`, slides to `to` over a few frames and lifts there.
    void Drag(int id, const engine::Vector3& from, const engine::Vector3& to, int steps = 12) {
        Finger(id, engine::TouchPhase::Began, from);
        // With 12 steps the first move lands a twelfth of the way and the last exactly on the
        // target. The cast matters: whole-number division would give 0 until the last step.
        for (int i = 1; i <= steps; ++i)
            Finger(id, engine::TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / steps));
        // The finger rests on the target for a few frames before it lifts, so the lift is not in
        // the same frame as the last move.
        eng().RunFrames(3);
        Finger(id, engine::TouchPhase::Ended, to);
    }
    // Reads the train's position again for the lift, as the train moves during the first frame. No
    // move is queued in between, which is what sets this apart from Drag.
    void Tap(const sy::Train& t) {
        Finger(0, engine::TouchPhase::Began, t.GetPosition());
        Finger(0, engine::TouchPhase::Ended, t.GetPosition());
    }

    // Counts finalised connections; each test subscribes its own handler and decides which ones
    // count.
    int finalised = 0;
    // Held by the fixture so that TearDown can drop them, even when an assertion ends a test
    // early.
    engine::SubscriptionSet subscriptions;
    std::string summary;
};

TEST_F(RoundInputTest, RoundGetsItsInputPiecesAndACameraOverTheLevel) {
    BuildRound();
    sy::InputManager* manager = sy::InputManager::instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->inputCamera(), nullptr);
    ASSERT_NE(sy::ConnectionGraph::instance(), nullptr);
    // Both tracks are on the screen.
    for (const char* name : {"North", "South"}) {
        const engine::Vector3 v = manager->inputCamera()->WorldToViewportPoint(
            sy::TrackUtils::GetPositionAtDistance(TrackNamed(name), 0.5f));
        // Viewport coordinates run from 0 to 1 across the screen, so these bounds keep the point
        // strictly inside its edges.
        EXPECT_GT(v.x, 0.0f);
        EXPECT_LT(v.x, 1.0f);
        EXPECT_GT(v.y, 0.0f);
        EXPECT_LT(v.y, 1.0f);
    }
    // The ground gives touch positions at the rails.
    const engine::Vector3 onTrack = sy::TrackUtils::GetPositionAtDistance(TrackNamed("South"), 0.5f);
    // A round trip: the world point is projected to the screen and the manager turns it back. One
    // unit of error is allowed in x and z, and the height is left out.
    const engine::Vector3 hit = manager->ScreenPositionToWorldPosition(Screen(onTrack));
    EXPECT_NEAR(hit.x, onTrack.x, 1.0f);
    EXPECT_NEAR(hit.z, onTrack.z, 1.0f);
}

TEST_F(RoundInputTest, DragFromAMovingTrainToAnotherTrackLaysAConnectionTheTrainFollows) {
    BuildRound();
    // Destination "4" is not South's own exit, which is "2", so a connection to the other track
    // suits this train.
    sy::Train& train = PlaceTrain("South", "4");
    sy::Track& north = TrackNamed("North");
    // Counts connections of this train that lead to North; one to another track would leave the
    // count at 0 and fail the test.
    subscriptions += testing_support::PlayedRound().trains.OnFinalizedTrackConnection.Subscribe(
        [&](sy::Train& t, sy::TrackConnection& c) {
            if (&t == &train && c.to().track == &north) ++finalised;
        });
    // The case is about a moving train, so a standing one ends the test here and not with a
    // puzzling result later.
    ASSERT_FALSE(train.Stopped());

    Drag(0, train.GetPosition(), Ahead(train, north, 160.0f));

    // The drag sends many moves, yet the connection must be finalised once.
    EXPECT_EQ(finalised, 1);
    EXPECT_TRUE(train.trackHistory().HasExistingOrFutureConnection());
    EXPECT_FALSE(Controller(train).IsHandlingInput());
    EXPECT_EQ(sy::InputManager::instance()->CapturedCount(), 0u);
    // The path now ends on the other track, and the train leaves by it.
    EXPECT_EQ(train.exitingTrack(), &north);
    sy::Track* leftBy = nullptr;
    subscriptions += testing_support::PlayedRound().trains.OnTrainBeganExit.Subscribe([&](sy::Train& t) {
        // A train without an exit gate leaves this null, and the loop below goes on until its
        // limit.
        if (&t == &train) leftBy = t.GetExitGate() ? t.GetExitGate()->track.Get() : nullptr;
    });
    // Thirty seconds at most for the train to travel over the connection and begin its exit.
    for (int i = 0; i < 1800 && !leftBy; ++i)
        eng().Frame(INPUT_FRAME);
    EXPECT_EQ(leftBy, &north);
}

TEST_F(RoundInputTest, MouseDragLaysTheConnectionToo) {
    BuildRound();
    sy::Train& train = PlaceTrain("South", "4");
    sy::Track& north = TrackNamed("North");
    // The comparison adds 1 for this train and 0 for others; the target track is not looked at
    // here.
    subscriptions += testing_support::PlayedRound().trains.OnFinalizedTrackConnection.Subscribe(
        [&](sy::Train& t, sy::TrackConnection&) { finalised += &t == &train; });
    const engine::Vector3 from = train.GetPosition();
    const engine::Vector3 to = Ahead(train, north, 160.0f);
    // The path and its twelve steps match Drag, but the events are mouse events, so the button's
    // press and release have to be queued apart from the moves.
    engine::Input::QueueMouseButton(0, true, Screen(from));
    eng().Frame(INPUT_FRAME);
    for (int i = 1; i <= 12; ++i) {
        engine::Input::QueueMouseMove(Screen(from + (to - from) * (i / 12.0f)));
        eng().Frame(INPUT_FRAME);
    }
    engine::Input::QueueMouseButton(0, false, Screen(to));
    eng().RunFrames(2);
    EXPECT_EQ(finalised, 1);
}

TEST_F(RoundInputTest, TapStopsAMovingTrainAndASecondTapStartsIt) {
    BuildRound();
    sy::Train& train = PlaceTrain("South", "2");
    int stopped = 0;
    // Raised when the player stops a train, not when one starts again, so the count stays at 1
    // after the second tap.
    subscriptions +=
        testing_support::PlayedRound().trains.OnPlayerStoppedTrain.Subscribe([&](sy::Train&) { ++stopped; });
    ASSERT_FALSE(train.Stopped());
    Tap(train);
    EXPECT_TRUE(train.Stopped());
    EXPECT_EQ(stopped, 1);
    // Keeps the two taps apart, so the second is a new touch on a train that has been standing for
    // a while.
    eng().RunFrames(30);
    Tap(train);
    EXPECT_FALSE(train.Stopped());
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(finalised, 0);
}

TEST_F(RoundInputTest, TwoFingersOnTwoTrainsEachHoldTheirOwn) {
    BuildRound();
    sy::Train& south = PlaceTrain("South", "2");
    sy::Train& north = PlaceTrain("North", "4");
    // Both presses are queued before a single frame, so they arrive together and each has to find
    // its own train by position. The finger ids 1 and 2 then show which train took which.
    engine::Input::QueueFinger(1, engine::TouchPhase::Began, Screen(south.GetPosition()));
    engine::Input::QueueFinger(2, engine::TouchPhase::Began, Screen(north.GetPosition()));
    eng().Frame(INPUT_FRAME);
    EXPECT_EQ(Controller(south).TouchId(), 1);
    EXPECT_EQ(Controller(north).TouchId(), 2);
    EXPECT_EQ(sy::InputManager::instance()->CapturedCount(), 2u);
    // A third finger on a held train is not taken.
    int unhandled = 0;
    sy::LevelGameInput* game = engine::FindObjectOfType<sy::LevelGameInput>(true);
    ASSERT_NE(game, nullptr);
    // Subscribed after the first two presses, so the third finger alone is counted.
    subscriptions += game->OnUnhandledTouchBegin.Subscribe([&] { ++unhandled; });
    Finger(3, engine::TouchPhase::Began, south.GetPosition());
    EXPECT_EQ(unhandled, 1);
    EXPECT_EQ(Controller(south).TouchId(), 1);

    // Lifting finger 1 frees South and leaves North with finger 2. Finger 3 is still down on South
    // at this point, and the train doesn't pass to it.
    Finger(1, engine::TouchPhase::Ended, south.GetPosition());
    EXPECT_FALSE(Controller(south).IsHandlingInput());
    EXPECT_EQ(Controller(north).TouchId(), 2);
    Finger(2, engine::TouchPhase::Ended, north.GetPosition());
    EXPECT_FALSE(Controller(north).IsHandlingInput());
}

TEST_F(RoundInputTest, CancelledTouchReleasesTheTrainAndLaysNothing) {
    BuildRound();
    sy::Train& train = PlaceTrain("South", "4");
    subscriptions += testing_support::PlayedRound().trains.OnFinalizedTrackConnection.Subscribe(
        [&](sy::Train&, sy::TrackConnection&) { ++finalised; });
    const engine::Vector3 from = train.GetPosition();
    const engine::Vector3 to = Ahead(train, TrackNamed("North"), 160.0f);
    Finger(0, engine::TouchPhase::Began, from);
    // The finger reaches the target but never lifts, so the connection is still being drawn when
    // the touch is cancelled.
    for (int i = 1; i <= 12; ++i)
        Finger(0, engine::TouchPhase::Moved, from + (to - from) * (i / 12.0f));
    // Without a held train the checks after the cancel would pass without showing anything.
    ASSERT_TRUE(Controller(train).IsHandlingInput());
    EXPECT_TRUE(Controller(train).IsMakingConnection());
    // Losing the focus is what cancels the touch; no Ended event is queued.
    engine::Input::QueueFocusLost();
    eng().RunFrames(2);
    EXPECT_FALSE(Controller(train).IsHandlingInput());
    EXPECT_FALSE(Controller(train).IsMakingConnection());
    EXPECT_EQ(sy::InputManager::instance()->CapturedCount(), 0u);
    EXPECT_EQ(finalised, 0);
    EXPECT_FALSE(train.trackHistory().HasExistingOrFutureConnection());
}

TEST_F(RoundInputTest, DragToNowhereValidLaysNothing) {
    BuildRound();
    // Bound for its own track's exit: a drag away from the other track favours the train's own track.
    sy::Train& train = PlaceTrain("South", "2");
    subscriptions += testing_support::PlayedRound().trains.OnFinalizedTrackConnection.Subscribe(
        [&](sy::Train&, sy::TrackConnection&) { ++finalised; });
    // The target is a free point 120 units off in z, not snapped to a track as Ahead would do.
    engine::Vector3 away = train.GetPosition();
    away.z -= 120.0f;
    Drag(0, train.GetPosition(), away);
    EXPECT_EQ(finalised, 0);
    EXPECT_FALSE(train.trackHistory().HasExistingOrFutureConnection());
    EXPECT_FALSE(Controller(train).IsHandlingInput());
    // A drag that lays nothing must not count as a tap, which would have stopped the train.
    EXPECT_FALSE(train.Stopped());
}

// --- Recording and playback ---------------------------------------------------------------------------

class RoundRecordingTest : public RoundInputTest {
  protected:
    /// Spawns, connections and exits with the frame they happened in.
    void WatchEvents(std::vector<std::string>& log) {
        // The handlers keep a reference to the log, so it has to live until the subscriptions are
        // cleared. Call this before the round is built, or early spawns are missed.
        subscriptions += testing_support::PlayedRound().trains.OnTrainSpawned.Subscribe(
            [&](sy::Train& t) { log.push_back(Stamp("spawn " + t.ToString())); });
        subscriptions += testing_support::PlayedRound().trains.OnFinalizedTrackConnection.Subscribe(
            [&](sy::Train& t, sy::TrackConnection& c) {
                log.push_back(Stamp("connect " + t.ToString() + " to " + c.to().track->gameObject().name));
            });
        subscriptions += testing_support::PlayedRound().trains.OnTrainFinishedExiting.Subscribe(
            [&](sy::Train& t) { log.push_back(Stamp("exit " + t.ToString())); });
        subscriptions += testing_support::PlayedRound().trains.OnTrainCrashed.Subscribe(
            [&](sy::Train& t, const sy::TrainCollisionData&) {
                log.push_back(Stamp("crash " + t.ToString()));
            });
    }
    // Puts the frame number in front, so at frame 125 "exit A" becomes "125 exit A". Two logs are
    // then equal just when the events and their frames both match.
    std::string Stamp(const std::string& what) { return std::to_string(frames) + " " + what; }

    /// A seeded round of the bare fixture level (the round's own spawner releases the trains).
    void StartSeeded() {
        // Seeded before the build, so random draws made while building come from the same sequence
        // as well.
        engine::Random::InitState(1);
        sy::HeadlessRound::Build("level_worlds/input_tracks", [this](const std::string& l) { summary = l; });
    }
    // The count goes up after each frame, so events in the first frame are stamped 0. Recording
    // tests step through this and not through Finger, Drag or PlaceTrain, which run frames without
    // counting them.
    void Run(int n) {
        for (int i = 0; i < n; ++i, ++frames)
            eng().Frame(INPUT_FRAME);
    }

    int frames = 0;
};

TEST_F(RoundRecordingTest, RecordedDragPlayedBackTwiceGivesTheSameRound) {
    // Record: drag the first train that enters onto the other track.
    std::vector<std::string> recordedLog;
    WatchEvents(recordedLog);
    StartSeeded();
    engine::GameObject& recorderObject = engine::GameObject::Create("TouchRecorder");
    // The recorder is added after the build and before the first frame, the same point at which
    // the playback is added later, so that both count frames from the same start.
    sy::TouchRecorder& recorder = recorderObject.AddComponent<sy::TouchRecorder>();
    sy::Train* train = nullptr;
    for (int i = 0; i < 1200 && !train; ++i) {
        Run(1);
        // The level may not be there yet in the early frames, so it is looked up again each time.
        if (sy::LevelController* level = sy::LevelController::instance())
            for (sy::Train* t : level->trains())
                if (t->HasBegunEntering() && !train) train = t;
    }
    ASSERT_NE(train, nullptr);
    Run(20);
    sy::Track* own = train->CurrentTrackPosition().track.Get();
    sy::Track& other = TrackNamed(own->gameObject().name == "North" ? "South" : "North");
    // The spawner picks the heading, so the offset takes the sign of the train's direction to stay
    // in front of it.
    const float ahead = train->GetCurrentDirection().x >= 0.0f ? 160.0f : -160.0f;
    const engine::Vector3 from = train->GetPosition();
    const engine::Vector3 to = Ahead(*train, other, ahead);
    engine::Input::QueueFinger(0, engine::TouchPhase::Began, Screen(from));
    Run(1);
    for (int i = 1; i <= 12; ++i) {
        engine::Input::QueueFinger(0, engine::TouchPhase::Moved, Screen(from + (to - from) * (i / 12.0f)));
        Run(1);
    }
    engine::Input::QueueFinger(0, engine::TouchPhase::Ended, Screen(to));
    // Ten more seconds, so that the connection and what follows from it get into the log.
    Run(600);
    const sy::RecordedTouchSequence recording = recorder.MakeSequence();
    // Also guards the read of the last entry further down, which needs a recording that is not
    // empty.
    ASSERT_FALSE(recording.data.empty());
    // Each playback loads this file, so writing and reading the JSON is covered along with the
    // touches.
    const auto file = data().Write("recordings/drag.json", recording.ToJson());
    // The spaces around the word fit the line format, as in "125 connect A to North", and each
    // matching line adds 1.
    auto connections = [](const std::vector<std::string>& log) {
        int n = 0;
        for (const std::string& line : log)
            n += line.find(" connect ") != std::string::npos;
        return n;
    };
    ASSERT_EQ(connections(recordedLog), 1);

    // Play back twice, each in a fresh engine.
    std::vector<std::vector<std::string>> logs(2);
    // Both logs exist before the loop, so the references the handlers keep stay valid.
    for (std::vector<std::string>& log : logs) {
        // The handlers write to the previous log and belong to the previous round, so they go
        // before the engine does.
        subscriptions.Clear();
        RestartEngine();
        Prepare();
        // Frame stamps start at 0 again; otherwise the two logs could never be equal.
        frames = 0;
        WatchEvents(log);
        StartSeeded();
        auto sequence = sy::RecordedTouchSequence::LoadFile(file);
        ASSERT_TRUE(sequence);
        engine::GameObject& go = engine::GameObject::Create("TouchPlayback");
        // Kept inactive until its sequence is set, so the playback never becomes active without
        // one.
        go.SetActive(false);
        go.AddComponent<sy::TouchPlayback>().touchSequence = sequence;
        go.SetActive(true);
        // Runs ten seconds past the last recorded touch: if that was in frame 400, the playback
        // lasts 1000 frames.
        Run(static_cast<int>(recording.data.back().frame) + 600);
    }
    EXPECT_EQ(connections(logs[0]), 1);
    // The two playbacks are compared with each other line by line, frame numbers included; the
    // recorded round is held just to its one connection.
    EXPECT_EQ(logs[0], logs[1]);
}

}  // namespace
