#pragma once
// ITrainHost: what train components need of their train. `Train` implements it (holding a
// TrainComponentList for the component operations); tests use a small double.
#include <functional>
#include <memory>
#include <typeindex>

#include "engine/event/event.h"
#include "engine/math/types.h"

namespace engine {
class Behaviour;
class Material;
class Transform;
}  // namespace engine

namespace sy {

class ITrainControl;
class TrainComponent;
class TrainComponentData;
class TrainEngine;

class ITrainHost {
  public:
    virtual ~ITrainHost() = default;

    // --- Component framework ---
    /// The train's scene component: delayed calls (timed components) run on it and end with it.
    virtual engine::Behaviour& trainBehaviour() = 0;
    /// Raised each round update while the train is alive, in subscription order.
    virtual engine::Event<>& OnTrainUpdate() = 0;
    /// Raised each round late update while the train is alive.
    virtual engine::Event<>& OnTrainLateUpdate() = 0;
    /// Raised once the built train stands on its track history (every built component is attached).
    virtual engine::Event<>& OnPostInitialise() = 0;
    /// Raised once when the train stops being alive; every component leaves on it.
    virtual engine::Event<ITrainHost&>& OnTrainDestroyed() = 0;
    /// Creates, lists and attaches the component that `data` names; none when skipped.
    virtual TrainComponent* AddTrainComponent(std::shared_ptr<TrainComponentData> data) = 0;
    /// As AddTrainComponent without the effect test, removed again after `seconds` of round time.
    virtual TrainComponent* AddTimedTrainComponent(std::shared_ptr<TrainComponentData> data,
                                                   float seconds) = 0;
    /// Takes the component out of the train's list (a component that is not there is ignored).
    virtual void RemoveTrainComponent(TrainComponent& component) = 0;
    /// The first listed component whose exact run-time class is `type`, or null.
    virtual TrainComponent* FindTrainComponent(std::type_index type) const = 0;

    template <typename T>
    T* GetTrainComponent() const {
        return static_cast<T*>(FindTrainComponent(std::type_index(typeid(T))));
    }

    // --- Engine ---
    /// The engine registers itself here when it attaches (null to clear).
    virtual void SetTrainEngine(TrainEngine* engine) = 0;
    /// The registered engine, or null.
    virtual TrainEngine* engine() const = 0;
    /// The sum of the carriages' total masses (carriage weight plus cargo).
    virtual float GetMass() const = 0;
    /// The layout's total weight at creation (the braking mass); 0 without a layout.
    virtual float LayoutTotalWeight() const = 0;
    /// The spawn's current speed multiplier; 1 without spawn settings.
    virtual float SpawnSpeedMultiplier() const = 0;
    /// The current fixed track's speed modifier at the train's position and heading; 1 on a connection.
    virtual float CurrentTrackSpeedModifier() const = 0;
    /// Moves the track history forwards by a signed world distance.
    virtual void MoveTrackHistory(float distance) = 0;
    /// The train has a look-ahead that reports its track blocked just ahead.
    virtual bool IsLookAheadBlocked() const = 0;
    /// The locomotive's velocity; zero without carriages.
    virtual engine::Vector3 LocomotiveVelocity() const = 0;
    /// Raised when this train's locomotive begins exiting (alongside the static train event).
    virtual engine::Event<>& OnBeganExit() = 0;

    // --- Route and state ---
    /// The touch controller, or null while the train has none.
    virtual ITrainControl* controller() const = 0;
    virtual bool HasBegunEntering() const = 0;
    /// Any carriage has begun exiting or has exited.
    virtual bool IsExiting() const = 0;
    /// The history's exit gate allows exit and matches the train's destination.
    virtual bool IsOnTargetTrack() const = 0;
    /// The history's exit gate allows exit.
    virtual bool ExitGateAllowsExit() const = 0;
    /// World distance left to the end of the track history.
    virtual float GetDistanceToCurrentExit() const = 0;
    /// The track history has exited.
    virtual bool HistoryHasExited() const = 0;
    /// The track history holds a connection at or after its current section.
    virtual bool HistoryHasExistingOrFutureConnection() const = 0;

    // --- Carriages ---
    virtual int CarriageCount() const = 0;
    /// The carriage's transform (index 0 is the locomotive), or null when out of range.
    virtual engine::Transform* CarriageTransform(int index) const = 0;
    /// The locomotive's primary renderer's own material instance, or null.
    virtual engine::Material* LocomotivePrimaryMaterial() const = 0;
    /// The locomotive's colour before any tint.
    virtual engine::Color LocomotiveDefaultColour() const = 0;
    /// Calls `handler` when the locomotive's rear has passed the exit, while the subscription lives.
    [[nodiscard]] virtual engine::Subscription SubscribeLocomotiveExited(std::function<void()> handler) = 0;
};

}  // namespace sy
