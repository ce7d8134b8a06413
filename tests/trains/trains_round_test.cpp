// The round's trains service: one per scene, and the one a listener made before its round is the round's.
#include <gtest/gtest.h>

#include "engine/event/event.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "support/engine_fixture.h"
#include "trains/crash/train_collision_data.h"
#include "trains/trains_round.h"

namespace {

class TrainsRoundTest : public testing_support::EngineTest {};

// A scene's own object (a camera rig, a tutorial trigger) wakes and subscribes before the round is built.
TEST_F(TrainsRoundTest, AListenerThatWokeBeforeTheRoundHearsTheRoundsTrains) {
    engine::GameObject& early = engine::GameObject::Create("SceneListener");
    int heard = 0;
    engine::Subscription crashes =
        sy::TrainsRound::Of(early.transform())
            .crashes.OnTrainCollision.Subscribe([&](const sy::TrainCollisionData&) { ++heard; });

    engine::GameObject& round = engine::GameObject::Create("Round");
    sy::TrainsRound& trains = sy::TrainsRound::On(round);
    engine::GameObject& carriage = engine::GameObject::Create("Carriage", &round.transform());
    sy::TrainsRound* raisedOn = sy::TrainsRound::FindOf(carriage.transform());
    ASSERT_EQ(raisedOn, &trains);
    EXPECT_EQ(&sy::TrainsRound::On(round), &trains);  // asked again, still the one service

    raisedOn->crashes.OnTrainCollision.Invoke(sy::TrainCollisionData{});
    EXPECT_EQ(heard, 1);
}

}  // namespace
