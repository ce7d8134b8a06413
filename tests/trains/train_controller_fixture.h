/*
 * Sets up a two-track level with steerable trains and answers the controller's calls to the round
 * from a fake. ControllerTest lends its `round` member to the played round in SetUp and withdraws
 * it in TearDown, so the round never holds a pointer to a dead fixture. A test calls BuildLevel
 * first, because A and B dereference `world`, then spawns a train, hands Touch values to the
 * controller from Ctl and advances time with Step.
 */
#pragma once
// Trains with a touch controller on two parallel tracks with a baked connection graph, a stand-in for the
// round's controller services (nearest track wins, own track favoured on a tie) and scripted touches.
#include <glm/geometric.hpp>
#include <memory>
#include <vector>

#include "support/played_round.h"
#include "track/connections/track_connection_spline.h"
#include "track/graph/connection_graph.h"
#include "track/track_utils.h"
#include "train_fixture.h"
#include "trains/control/train_controller.h"
#include "trains/control/train_controller_round.h"
#include "trains/data/component_controller_data.h"

namespace trains_testing {

class FakeControllerRound : public sy::ITrainControllerRound {
  public:
    const sy::TrainControllerSettings& settings() const override { return values; }
    sy::TrackParameter FindNearestFavouredTrack(const std::vector<sy::Track*>& tracks,
                                                const engine::Vector3& position, const engine::Vector3&,
                                                const sy::Destination&, const sy::Track*) const override {
        // Squared distances suffice for finding the nearest track. The strict comparison keeps the
        // earlier track of two equally near ones, and an empty list gives a default
        // TrackParameter.
        sy::Track* best = nullptr;
        float bestD = 0.0f;
        for (sy::Track* t : tracks) {
            const float d = sy::TrackUtils::DistanceFromPositionSq(*t, position);
            // Testing `best` first accepts the first track whatever its distance, so the initial
            // zero in bestD is never compared.
            if (!best || d < bestD) {
                best = t;
                bestD = d;
            }
        }
        if (!best) return {};
        return sy::TrackParameter(best, sy::TrackUtils::DistanceAlongTrack(*best, position));
    }
    bool IsTutorialRunning() const override { return false; }
    bool IsWaitingForCrash() const override { return false; }
    void ClearTouchHandler(sy::TrainController&) override { ++cleared; }
    sy::TrackConnection* ConnectionTemplate(const std::string&) override { return nullptr; }

    sy::TrainControllerSettings values;
    int cleared = 0;
};

class ControllerTest : public TrainTest {
  protected:
    void SetUp() override {
        TrainTest::SetUp();
        testing_support::PlayedRound().SetControllerRound(&round);
    }
    void TearDown() override {
        // Comes before the base teardown, so nothing in there can reach the fake through the
        // played round.
        testing_support::PlayedRound().SetControllerRound(nullptr);
        TrainTest::TearDown();
    }

    /// Tracks A (z 0) and B (z −100), 600 long, with their graph baked.
    void BuildLevel(bool withGraph = true) {
        world = &TwoTracks(600.0f, 100.0f);
        if (!withGraph) return;
        sy::ConnectionGraph& g = world->gameObject().AddComponent<sy::ConnectionGraph>();
        // The graph's settings are filled in before BuildTrackGraph, which needs them in place.
        g.nodeSpacing = 40.0f;
        g.trackConnection = &Template();
        g.BuildTrackGraph(0);
        eng().Frame(FRAME);
    }
    sy::Track& A() { return TrackAt(*world, 0); }
    sy::Track& B() { return TrackAt(*world, 1); }

    /// A train with a controller on `track`, stepped until it has entered and runs.
    sy::Train& ControlledTrain(sy::Track& track,
                               std::shared_ptr<sy::ComponentControllerData> data = nullptr) {
        auto def = Definition(1);
        if (!data) data = std::make_shared<sy::ComponentControllerData>();
        data->name = "Controller";
        def->trainBuilder.components.push_back(data);
        sy::Train& t = Spawn(def, track, sy::Heading::Right, "R", 0.0f);
        // The limit of 120 steps keeps a train that never enters from hanging the test. The train
        // is returned either way, so a test that depends on entry asserts HasBegunEntering itself.
        for (int i = 0; i < 120 && !t.HasBegunEntering(); ++i)
            Step();
        return t;
    }
    // Requires an attached controller: the lookup gives null without one, and the result is
    // dereferenced.
    static sy::TrainController& Ctl(sy::Train& t) { return *t.GetTrainComponent<sy::TrainController>(); }

    static sy::TrainTouch Touch(int finger, const engine::Vector3& at) {
        return sy::TrainTouch{finger, at, {}};
    }
    /// Ground point on `track` at normalised `p`.
    static engine::Vector3 At(sy::Track& track, float p) {
        return sy::TrackUtils::GetPositionAtDistance(track, p);
    }

    FakeControllerRound round;
    sy::LevelWorld* world = nullptr;
};

}  // namespace trains_testing
