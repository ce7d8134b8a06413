// A drag by mouse that ends just off a track, on a shipped level heard through the recording audio device:
// no connection is laid there, yet the player is told so. While the drag lasts the track it favours is
// highlighted and the selection cue is heard; on release the highlight goes, the end of the hover is
// announced, and the train that had been stopped by a click runs again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/view/camera.h"
#include "presentation/audio_fixture.h"
#include "round/input/input_manager.h"
#include "round/level/headless_round.h"
#include "round/level/level_controller.h"
#include "round/states/game_state_manager.h"
#include "support/played_round.h"
#include "track/connections/track_connection.h"
#include "track/track.h"
#include "track/track_utils.h"
#include "trains/components/driving/train_engine.h"
#include "trains/control/train_controller.h"
#include "trains/train.h"

namespace {

constexpr double DRAG_FRAME = 1.0 / 60.0;
using DragGameState = sy::GameStateManager::GameState;

class CancelledDragFeedbackTest : public testing_support::AudioTest {
  protected:
    void TearDown() override {
        engine::Input::Reset();
        AudioTest::TearDown();
    }
    static engine::Vector2 OnScreen(const engine::Vector3& world) {
        const engine::Vector3 s = sy::InputManager::instance()->inputCamera()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    void Mouse(bool down, const engine::Vector3& world) {
        engine::Input::QueueMouseMove(OnScreen(world));
        engine::Input::QueueMouseButton(0, down, OnScreen(world));
        eng().Frame(DRAG_FRAME);
    }
    void MouseTo(const engine::Vector3& world) {
        engine::Input::QueueMouseMove(OnScreen(world));
        eng().Frame(DRAG_FRAME);
    }
    /// The first train of the round once it is well in.
    sy::Train* FirstTrainIn() {
        for (int i = 0; i < 60 * 30; ++i) {
            eng().Frame(DRAG_FRAME);
            for (sy::Train* t : sy::LevelController::instance()->trains())
                if (t->HasBegunEntering() && !t->IsExiting() && t->CurrentTrackPosition().track.Get()) {
                    eng().RunFrames(20);
                    return t;
                }
        }
        return nullptr;
    }

    std::string summary;
};

TEST_F(CancelledDragFeedbackTest, ADragEndingJustOffATrackIsHeardAndShownAndRestartsTheTrain) {
    sy::HeadlessRound::Build("round/level_data/mons_1", [this](const std::string& l) { summary = l; });
    for (int i = 0; i < 600 && !sy::GameStateManager::instance()->IsTopState(DragGameState::Game); ++i)
        eng().Frame(DRAG_FRAME);
    ASSERT_TRUE(sy::GameStateManager::instance()->IsTopState(DragGameState::Game));
    sy::Train* train = FirstTrainIn();
    ASSERT_NE(train, nullptr);
    const engine::Ref<sy::Train> ref(*train);

    // A click stops the train.
    Mouse(true, train->GetPosition());
    Mouse(false, train->GetPosition());
    eng().RunFrames(30);
    ASSERT_TRUE(ref.IsAlive());
    ASSERT_TRUE(train->Stopped());

    std::vector<sy::Track*> hovered;
    int endHovers = 0, laid = 0;
    engine::SubscriptionSet events;
    events += testing_support::PlayedRound().trains.OnTrackHover.Subscribe(
        [&](sy::Train& t, sy::Track* track, sy::Heading) {
            if (&t == train) hovered.push_back(track);
        });
    events += testing_support::PlayedRound().trains.OnTrackEndHover.Subscribe([&](sy::Train& t) {
        if (&t == train) ++endHovers;
    });
    events += testing_support::PlayedRound().trains.OnFinalizedTrackConnection.Subscribe(
        [&](sy::Train&, sy::TrackConnection&) { ++laid; });
    const int selectCuesBefore = recording().PlayCount("Track_Select");

    // Dragged along its own track and let go a little beside it: the own track is the one favoured, and no
    // connection goes there.
    sy::Track* own = train->CurrentTrackPosition().track.Get();
    const engine::Vector3 from = train->GetPosition();
    const engine::Vector3 ahead = train->trackHistory().GetPositionInFront(260.0f);
    const engine::Vector3 onTrack = sy::TrackUtils::FindClosestPoint(*own, ahead);
    const engine::Vector3 tangent = glm::normalize(train->trackHistory().GetTangentAtCurrentPosition());
    const engine::Vector3 side = glm::normalize(glm::cross(tangent, engine::Vector3(0.0f, 1.0f, 0.0f)));
    const engine::Vector3 to = onTrack + side * 12.0f;
    Mouse(true, from);
    for (int i = 1; i <= 12; ++i)
        MouseTo(from + (to - from) * (i / 12.0f));
    eng().RunFrames(3);
    ASSERT_FALSE(hovered.empty()) << "the drag selected no track";
    sy::Track* favoured = hovered.back();
    ASSERT_EQ(favoured, own);
    EXPECT_GT(favoured->highlightCount(), 0) << "the favoured track is shown while the drag lasts";
    EXPECT_GT(recording().PlayCount("Track_Select"), selectCuesBefore) << recording().Text();
    const int endHoversBeforeRelease = endHovers;

    Mouse(false, to);
    eng().RunFrames(2);
    EXPECT_EQ(laid, 0) << "a connection was laid";
    EXPECT_GT(endHovers, endHoversBeforeRelease) << "the end of the hover was not announced on release";
    EXPECT_EQ(favoured->highlightCount(), 0) << "the highlight stayed after the drag";
    ASSERT_TRUE(ref.IsAlive());
    EXPECT_FALSE(train->Stopped()) << "the cancelled drag did not restart the stopped train";
}

}  // namespace
