#pragma once
// Real trains on small level worlds: carriage templates made in code, a carriage set that hands them out
// for every label, train definitions with a layout, an engine and a look-ahead, the round's relay of
// moving-state updates and a fixed paced frame time.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "fake_train.h"
#include "support/played_round.h"
#include "track/connection_fixture.h"
#include "track/connections/track_connection.h"
#include "trains/carriage/carriage.h"
#include "trains/carriage/destination_carriage_prefab_sets.h"
#include "trains/data/component_engine_data.h"
#include "trains/data/component_layout_data.h"
#include "trains/data/component_look_ahead_data.h"
#include "trains/train.h"
#include "trains/train_definition.h"
#include "trains/trains_container.h"
#include "trains/trains_moving_events.h"

namespace trains_testing {

inline constexpr float FRAME = 1.0f / 60.0f;

struct EngineTuning {
    float baseSpeed = 10.0f;
    float powerMultiple = 1000.0f;
    float enginePower = 6.0f;
    float engineSpeed = 60.0f;
};

class TrainTest : public track_testing::ConnectionTest {
  protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        pace = std::make_unique<FakePace>(FRAME);
        AddGamePool();
        engine::GameObject& holder = engine::GameObject::Create("Templates");
        holder.SetActive(false);
        templates = &holder.transform();
        engine::GameObject::Create("Trains").AddComponent<sy::TrainsContainer>();
    }
    void TearDown() override {
        pace.reset();
        ConnectionTest::TearDown();
    }

    /// An inactive carriage template: its own trigger box on the carriage layer and a kinematic body.
    sy::Carriage& CarriageTemplate(float length = 10.0f, float weight = 100.0f, float front = 1.0f,
                                   float rear = 1.0f) {
        engine::GameObject& go = engine::GameObject::Create("Carriage", templates);
        go.layer = sy::Carriage::TRAINS_LAYER;
        auto& c = go.AddComponent<sy::Carriage>();
        c.length = length;
        c.carriageWeight = weight;
        c.frontConnectionPoint = front;
        c.rearConnectionPoint = rear;
        auto& box = go.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = engine::Vector3(length, 4.0f, 4.0f);
        auto& body = go.AddComponent<engine::Rigidbody>();
        body.isKinematic = true;
        body.useGravity = false;
        return c;
    }

    /// A carriage set with `carriage` for each of `labels`.
    std::shared_ptr<sy::DestinationCarriagePrefabSets> SetOf(sy::Carriage& carriage,
                                                             const std::vector<std::string>& labels) {
        auto set = std::make_shared<sy::DestinationCarriagePrefabSets>();
        for (const std::string& l : labels)
            set->activeCarriages.emplace_back(&carriage, sy::Destination(l));
        return set;
    }

    /// A definition of `carriages` carriages (from one template, every label 0..9 and "R") with the
    /// engine tuning, and a look-ahead when `lookAhead` points are given.
    std::shared_ptr<sy::TrainDefinition> Definition(int carriages, EngineTuning tuning = {},
                                                    std::vector<float> lookAhead = {},
                                                    bool withLookAhead = false,
                                                    sy::Carriage* carriage = nullptr) {
        auto def = std::make_shared<sy::TrainDefinition>();
        def->name = "TestTrain";
        def->warningTime = 1.0f;
        auto layout = std::make_shared<sy::ComponentLayoutData>();
        layout->name = "Layout";
        layout->numCarriages = sy::IntRange(carriages, carriages);
        sy::ComponentLayoutData::CarriageRule rule;
        rule.end = sy::ComponentLayoutData::CarriageRule::End::ANY;
        std::vector<std::string> labels{"R", "*"};
        for (int i = 0; i < 10; ++i)
            labels.push_back(std::to_string(i));
        rule.SetCarriageSet(SetOf(carriage ? *carriage : CarriageTemplate(), labels));
        layout->carriageRules.push_back(rule);
        auto engineData = std::make_shared<sy::ComponentEngineData>();
        engineData->name = "Engine";
        engineData->baseSpeed = tuning.baseSpeed;
        engineData->powerMultiple = tuning.powerMultiple;
        engineData->enginePower = tuning.enginePower;
        engineData->engineSpeed = tuning.engineSpeed;
        engineData->engineAccelTime = 2.0f;
        engineData->engineBrakePower = 4000.0f;
        engineData->engineCrashBrakePower = 20000.0f;
        def->trainBuilder.components = {layout, engineData};
        if (withLookAhead) {
            auto la = std::make_shared<sy::ComponentLookAheadData>();
            la->name = "LookAhead";
            la->lookAheadPoints = std::move(lookAhead);
            def->trainBuilder.components.push_back(la);
        }
        return def;
    }

    /// A built train of `def` heading `heading` on `track`.
    sy::Train& Spawn(const std::shared_ptr<sy::TrainDefinition>& def, sy::Track& track,
                     sy::Heading heading = sy::Heading::Right, const std::string& destination = "R",
                     float warningMultiplier = 1.0f) {
        sy::Train& t = sy::Train::BuildTrain(def, sy::Destination(destination));
        t.Initialise(&track, heading, nullptr, warningMultiplier);
        return t;
    }

    /// One frame of a moving round state.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            testing_support::PlayedRound().moving.OnTrainsUpdate.Invoke();
            testing_support::PlayedRound().moving.OnTrainsLateUpdate.Invoke();
            eng().Frame(FRAME);
        }
    }

    /// A finalised connection from (from, at, heading) to (to, at, heading).
    sy::TrackConnection& Connect(sy::Track& from, float fromAt, sy::Heading fromHeading, sy::Track& to,
                                 float toAt, sy::Heading toHeading) {
        sy::TrackConnection* c = Template().SpawnNewConnection();
        c->ConnectTracks(sy::TrackConnection::ConnectionPoint(&from, fromAt, fromHeading),
                         sy::TrackConnection::ConnectionPoint(&to, toAt, toHeading),
                         sy::SplineAccuracy::ACCURATE);
        c->FinalizeConnectTracks();
        return *c;
    }

    std::unique_ptr<FakePace> pace;
    engine::Transform* templates = nullptr;
};

}  // namespace trains_testing
