// The tutorial hurry on a real round: once every train is on its right exit's track, the trains are handed
// to the last-train movement, unless two of them would meet on the way and leave by one exit track from
// opposite headings. It acts only in the tutorial state.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "extras_round.h"
#include "round/states/last_train_movement.h"
#include "round/zones/speed_trains_off_screen.h"

namespace {

struct Placed {
    const char* track;
    sy::Heading heading;
    const char* destination;
};

struct HurryCase {
    std::string name;
    std::vector<Placed> trains;
    bool hurried;
};

class SpeedTrainsOffScreenTest : public extras_testing::ExtrasRoundTest,
                                 public ::testing::WithParamInterface<HurryCase> {};

bool TakenOver(sy::Train& train) {
    const sy::LastTrainMovement* mover = sy::LastTrainMovement::moverInstance();
    if (!mover) return false;
    const std::vector<sy::Train*> taken = mover->lastTrains();
    return std::find(taken.begin(), taken.end(), &train) != taken.end();
}

TEST_P(SpeedTrainsOffScreenTest, HurriesTheTrainsOnlyWhenTheirWaysOutAreSafe) {
    StartRound();
    auto& hurry = engine::GameObject::Create("Hurry").AddComponent<sy::SpeedTrainsOffScreen>();
    std::vector<sy::Train*> trains;
    for (const Placed& p : GetParam().trains)
        trains.push_back(&Spawn("trains/basic", p.track, p.heading, p.destination));
    RunFor(0.5);
    for (sy::Train* t : trains)
        EXPECT_FALSE(TakenOver(*t)) << "in Game nothing is hurried";

    sy::GameStateManager::instance()->PushState(extras_testing::GameState::Game_Tutorial);
    RunFor(0.2);
    for (sy::Train* t : trains)
        EXPECT_EQ(TakenOver(*t), GetParam().hurried);
    EXPECT_EQ(hurry.trainsHurried, GetParam().hurried ? static_cast<int>(trains.size()) : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpeedTrainsOffScreenTest,
    ::testing::Values(HurryCase{"OnTwoTracks",
                                {{"Upper", sy::Heading::Right, "2"}, {"Lower", sy::Heading::Right, "1"}},
                                true},
                      HurryCase{"OneBoundElsewhere",
                                {{"Upper", sy::Heading::Right, "2"}, {"Lower", sy::Heading::Right, "2"}},
                                false},
                      HurryCase{"HeadOnOnOneTrack",
                                {{"Upper", sy::Heading::Right, "2"}, {"Upper", sy::Heading::Left, "1"}},
                                false}),
    [](const ::testing::TestParamInfo<HurryCase>& info) { return info.param.name; });

}  // namespace
