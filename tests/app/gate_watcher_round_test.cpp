// The third Bruges level left alone, with every train closing the gates it uses: a gate is held only while
// a train enters by it or is about to leave by it, so new trains keep coming in as often as they would
// without the watchers (none is sent in head-on against a train leaving by its gate), and once the trains
// are gone no gate stays closed.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/math/random.h"
#include "round/level/headless_round.h"
#include "round/level/level_controller.h"
#include "shipped_round_fixture.h"
#include "support/played_round.h"
#include "track/gates/track_gate.h"
#include "track/track.h"
#include "trains/components/route/train_gate_watcher.h"
#include "trains/train.h"

namespace {

class GateWatcherRoundTest : public app_test::ShippedRoundTest {};

TEST_F(GateWatcherRoundTest, BrugesThreeLeftAloneKeepsSpawningAndReopensEveryGate) {
    engine::Random::InitState(1);
    std::string line;
    sy::HeadlessRound::Build("round/level_data/bruges_3", [&](const std::string& l) { line = l; });
    constexpr double FRAME = 1.0 / 60;
    std::map<const sy::TrackGate*, double> heldSince;
    double longestHold = 0.0;
    std::string longestGate;
    int watched = 0;
    engine::Subscription spawned =
        testing_support::PlayedRound().trains.OnTrainSpawned.Subscribe([&](sy::Train& t) {
            if (t.GetTrainComponent<sy::TrainGateWatcher>()) ++watched;
        });
    double t = 0.0;
    for (; t < 400.0 && line.empty(); t += FRAME) {
        eng().Frame(FRAME);
        const sy::LevelController* level = sy::LevelController::instance();
        if (!level) continue;
        for (sy::Track* track : level->tracks()) {
            if (!track) continue;
            for (const sy::TrackGate* gate : {&track->leftGate, &track->rightGate}) {
                if (gate->blockages > 0) {
                    auto [it, added] = heldSince.try_emplace(gate, t);
                    if (t - it->second > longestHold) {
                        longestHold = t - it->second;
                        longestGate = gate->ToString();
                    }
                } else {
                    heldSince.erase(gate);
                }
            }
        }
    }
    ASSERT_FALSE(line.empty()) << "the round never finished";
    std::printf("bruges_3 left alone: %s; longest hold %.1f s on %s\n", line.c_str(), longestHold,
                longestGate.c_str());
    const nlohmann::json j = nlohmann::json::parse(line);
    EXPECT_GT(watched, 0) << "the shipped trains watch their gates";
    // Without the watchers this seed spawns ten trains too (three of them crash head-on).
    EXPECT_GE(j["trainsSpawned"].get<int>(), 10) << line;
    EXPECT_LT(longestHold, 15.0) << longestGate << " stayed closed";
    // The last trains' gates reopen at most two seconds after they went.
    for (int i = 0; i < 3 * 60; ++i)
        eng().Frame(FRAME);
    const sy::LevelController* level = sy::LevelController::instance();
    ASSERT_TRUE(level);
    for (sy::Track* track : level->tracks()) {
        for (const sy::TrackGate* gate : {&track->leftGate, &track->rightGate})
            EXPECT_EQ(gate->blockages, 0) << gate->ToString();
    }
}

}  // namespace
