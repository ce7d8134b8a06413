/*
 * Runs train components against a real TrainComponentList while the surroundings they query are
 * under the test's control. A test sets public fields, raises the train's events itself and then
 * reads what the component left behind, such as distanceMoved or the controller's blocked bits.
 * The pace and clock doubles make themselves current when built and set the current one to null
 * when destroyed, so their lifetimes should not overlap with another of the same kind. The effects
 * double is attached to the round of one scene instead.
 */
#pragma once
// A stand-in train for the component tests: the component list and events of a real train, with every
// route, carriage and speed answer a plain field the test sets. Plus doubles of the round's pace, round
// clock and effect switches.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/time/round_clock.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/render/assets/material.h"
#include "trains/component_base/train_component.h"
#include "trains/component_base/train_component_list.h"
#include "trains/control/train_control.h"
#include "trains/environment/device_effects_quality.h"
#include "trains/environment/game_effects.h"
#include "trains/environment/game_pace_source.h"
#include "trains/train_host.h"
#include "trains/trains_round.h"

namespace trains_testing {

// Being a Behaviour, it must be added to a GameObject, and it then serves as its own
// trainBehaviour. Events are not raised by changing fields: setting exiting, for example, does not
// invoke onBeganExit.
class FakeTrain : public engine::Behaviour, public sy::ITrainHost {
  public:
    // Component framework
    engine::Behaviour& trainBehaviour() override { return *this; }
    engine::Event<>& OnTrainUpdate() override { return onUpdate; }
    engine::Event<>& OnTrainLateUpdate() override { return onLateUpdate; }
    engine::Event<>& OnPostInitialise() override { return onPostInitialise; }
    engine::Event<sy::ITrainHost&>& OnTrainDestroyed() override { return onDestroyed; }
    // Adding, timing, finding and removing all go through the list member with this train as host,
    // so components attach to it by the same list code under test.
    sy::TrainComponent* AddTrainComponent(std::shared_ptr<sy::TrainComponentData> data) override {
        return list.Add(*this, data);
    }
    sy::TrainComponent* AddTimedTrainComponent(std::shared_ptr<sy::TrainComponentData> data,
                                               float s) override {
        return list.AddTimed(*this, data, s);
    }
    void RemoveTrainComponent(sy::TrainComponent& c) override { list.Remove(c); }
    sy::TrainComponent* FindTrainComponent(std::type_index t) const override { return list.Find(t); }

    // Engine
    void SetTrainEngine(sy::TrainEngine* e) override { engine_ = e; }
    // Null until a component or test calls SetTrainEngine, which lets a test cover a train without
    // an engine.
    sy::TrainEngine* engine() const override { return engine_; }
    float GetMass() const override { return mass; }
    float LayoutTotalWeight() const override { return layoutWeight; }
    float SpawnSpeedMultiplier() const override { return spawnSpeedMultiplier; }
    float CurrentTrackSpeedModifier() const override { return trackSpeedModifier; }
    // Sums the distances instead of moving anything, so moves of 2 and then 3 leave distanceMoved
    // at 5 and a negative move takes away from it.
    void MoveTrackHistory(float d) override { distanceMoved += d; }
    bool IsLookAheadBlocked() const override { return lookAheadBlocked; }
    engine::Vector3 LocomotiveVelocity() const override { return locomotiveVelocity; }
    engine::Event<>& OnBeganExit() override { return onBeganExit; }

    // Route and state
    sy::ITrainControl* controller() const override { return controller_; }
    bool HasBegunEntering() const override { return begunEntering; }
    bool IsExiting() const override { return exiting; }
    bool IsOnTargetTrack() const override { return onTargetTrack; }
    bool ExitGateAllowsExit() const override { return exitAllowsExit; }
    float GetDistanceToCurrentExit() const override { return distanceToExit; }
    bool HistoryHasExited() const override { return historyExited; }
    bool HistoryHasExistingOrFutureConnection() const override { return connectionAhead; }

    // Carriages
    int CarriageCount() const override { return static_cast<int>(carriages.size()); }
    // An index outside the list gives null: with three carriages, 0 to 2 return a transform, while
    // -1 and 3 do not.
    engine::Transform* CarriageTransform(int i) const override {
        return i >= 0 && i < CarriageCount() ? &carriages[i]->transform() : nullptr;
    }
    // The train keeps ownership of the material, so the pointer is good only while this train
    // lives.
    engine::Material* LocomotivePrimaryMaterial() const override { return material.get(); }
    engine::Color LocomotiveDefaultColour() const override { return defaultColour; }
    // The handler runs when the test invokes onLocomotiveExited; the returned subscription belongs
    // to the caller.
    engine::Subscription SubscribeLocomotiveExited(std::function<void()> h) override {
        return onLocomotiveExited.Subscribe(std::move(h));
    }

    /// Carriage objects under the train's object.
    void MakeCarriages(int n) {
        // Each call appends to the list and numbers its names from 0 again, so calling with 2 and
        // then 1 gives three carriages, two of them named "Carriage0".
        for (int i = 0; i < n; ++i)
            carriages.push_back(&engine::GameObject::Create("Carriage" + std::to_string(i), &transform()));
    }
    /// What a real train does when it dies: the destroyed event, every component leaves.
    void Die() { onDestroyed.Invoke(*this); }

    sy::TrainComponentList list;
    engine::Event<> onUpdate, onLateUpdate, onPostInitialise, onBeganExit, onLocomotiveExited;
    engine::Event<sy::ITrainHost&> onDestroyed;
    // Null by default, so a component that needs a controller must be given one by the test before
    // it uses it.
    sy::ITrainControl* controller_ = nullptr;
    float mass = 100.0f, layoutWeight = 100.0f, spawnSpeedMultiplier = 1.0f, trackSpeedModifier = 1.0f;
    float distanceMoved = 0.0f, distanceToExit = 1000.0f;
    // The starting state is a train that has begun entering, is not exiting and is not yet on its
    // target track, with an exit gate that would let it out.
    bool lookAheadBlocked = false, begunEntering = true, exiting = false, onTargetTrack = false;
    bool exitAllowsExit = true, historyExited = false, connectionAhead = false;
    engine::Vector3 locomotiveVelocity{0.0f};
    // Plain pointers that own nothing; the objects are children of this train's object.
    std::vector<engine::GameObject*> carriages;
    std::unique_ptr<engine::Material> material = std::make_unique<engine::Material>();
    engine::Color defaultColour = engine::Color::White();

  private:
    sy::TrainEngine* engine_ = nullptr;
};

// Records what a component asks of the controls and changes no train, so a test compares the
// fields before and after.
class FakeController : public sy::ITrainControl {
  public:
    // Reasons are kept as bits and not counted. With reasons valued 1 and 2, blocking both gives 3
    // and unblocking 1 leaves 2; blocking the same reason twice is undone by one unblock.
    void BlockPlayerInput(sy::TrainInputBlockReason r) override { blocked |= static_cast<int>(r); }
    void UnblockPlayerInput(sy::TrainInputBlockReason r) override { blocked &= ~static_cast<int>(r); }
    bool IsMakingConnection() const override { return makingConnection; }
    void ConnectToBestTrack() override { ++connections; }
    // The argument is ignored, and the default factor of 1 means no slowing.
    float GetTrainSpeedSlowEffectForNoMoreConnection(float) const override { return slowFactor; }

    int blocked = 0;
    bool makingConnection = false;
    int connections = 0;
    float slowFactor = 1.0f;
};

/// A fixed paced frame time, registered while it lives.
class FakePace : public sy::IGamePace {
  public:
    // Each call to deltaTime returns the dt held at that time, so a test can change the frame
    // length while the pace is in use.
    explicit FakePace(float dt_ = 0.1f) : dt(dt_) { sy::IGamePace::SetCurrent(this); }
    // Sets null and does not bring back an earlier pace, so of two nested ones the outer is no
    // longer current after the inner ends.
    ~FakePace() override { sy::IGamePace::SetCurrent(nullptr); }
    float deltaTime() const override { return dt; }
    float dt;
};

/// A round clock the test moves by hand, registered while it lives.
class FakeRoundClock : public sy::RoundClock {
  public:
    FakeRoundClock() { sy::RoundClock::SetCurrent(this); }
    ~FakeRoundClock() override { sy::RoundClock::SetCurrent(nullptr); }
    float levelTime() const override { return time; }
    // Moves only when the test writes to it, so a wait of a given length is tested by adding that
    // length here.
    float time = 0.0f;
};

/// Effect switches, the device's quality of the scene of `inScene` while they live; every effect on unless
/// listed as off.
class FakeEffects : public sy::IEffectsQuality {
  public:
    // The component must be in a scene that has a round, because the round is used below without a
    // check.
    explicit FakeEffects(const engine::Component& inScene) : round_(sy::TrainsRound::Of(inScene)) {
        // The source is set before the round gets the quality object, so the round is not handed
        // one that has no switches behind it.
        quality_.SetSource(this);
        round_->SetEffectsQuality(&quality_);
    }
    ~FakeEffects() override {
        // The round holds a pointer to quality_, a member that dies with this object, so it has to
        // be cleared here. The round may have gone first, which the Ref reports as null.
        if (sy::TrainsRound* round = round_.Get()) round->SetEffectsQuality(nullptr);
    }
    // Only the presence of the key counts, not its value: off[e] = false also turns the effect
    // off.
    bool IsEnabled(sy::GameEffects e) const override { return off.count(e) == 0; }
    std::map<sy::GameEffects, bool> off;

  private:
    sy::DeviceEffectsQuality quality_;
    engine::Ref<sy::TrainsRound> round_;
};

}  // namespace trains_testing
