#pragma once
// The guards that keep the player on a location while the early game teaches factories:
// EnableComponentUntilLocationConnected switches a component on until a location joins the network;
// ForceFactoryReselectionWhenFull brings the camera and focus back to its factory when the player leaves it
// while a stack is full; ForceLocationReselectionUntilTutorialCondition does the same for any location
// until a tutorial's conditions hold (the tutorial is asked through predicates set from above).
//
// A reselection blocks the map camera and the input of every location until it has refocused; when it is
// stopped early (replaced, its guard switched off or destroyed) it lifts those blocks itself.
//
// Scene fields of EnableComponentUntilLocationConnected: "componentToEnable" (the registered type name of a
// component on the same object), "componentIndex" (which of several of that type, from 0),
// "locationToCheckRef" (the location's name). ForceLocationReselectionUntilTutorialCondition is read by the
// tutorials, which know its condition.
#include <functional>
#include <string>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "shipments/map/factory_map_services.h"

namespace engine {
class FieldReader;
}

namespace sy {

class MapContext;
class MapLocationFactory;
class MapTileLocation;

class EnableComponentUntilLocationConnected : public engine::Behaviour {
  public:
    engine::Ref<engine::Behaviour> componentToEnable;
    engine::Ref<MapTileLocation> locationToCheck;
    /// The names read from the scene; resolved on first use.
    std::string componentToEnableType;
    int componentIndex = 0;
    std::string locationToCheckRef;
    void Read(const engine::FieldReader& r);
    void EnableOrDisableComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void ResolveReferences();
    engine::Subscription added_;
    bool settled_ = false;
};

/// The shared routine: block, wait while the location stays focused, wait a little, refocus, unblock.
class LocationReselectionGuard : public engine::Behaviour {
  public:
    float deselectionDuration = 0.1f;
    bool IsReselecting() const { return running_; }
    void StopReselection();
    /// Joins the map whose location view the guard watches and whose camera it holds; an enabled guard
    /// listens to the map's focus changes from then on.
    void JoinMap(MapContext& map);

  protected:
    /// The services of the map joined (those of a map without screens before).
    FactoryMapServices mapServices() const;
    /// Listens to the focus changes of the map joined (none before).
    virtual void ListenToMap() {}
    void OnEnable() override { ListenToMap(); }
    /// Asked when the wait is over; false gives the reselection up (the blocks are lifted all the same).
    virtual bool MayRefocusNow() const { return true; }
    void StartReselection(MapTileLocation& target);
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    engine::Subscription unfocused_;

  private:
    engine::Ref<MapContext> map_;
    engine::Ref<MapTileLocation> target_;
    bool running_ = false;
    bool waitingForUnfocus_ = true;
    float wait_ = 0.0f;
};

class ForceFactoryReselectionWhenFull : public LocationReselectionGuard {
  public:
    engine::Ref<MapLocationFactory> mapLocationFactory;

  protected:
    void ListenToMap() override;
};

class ForceLocationReselectionUntilTutorialCondition : public LocationReselectionGuard {
  public:
    engine::Ref<MapTileLocation> mapLocation;
    /// The tutorial's answers, set from above; empty: completed (nothing is guarded).
    std::function<bool()> tutorialCompleted;
    std::function<bool()> conditionsMet;
    bool ConditionIsUnMet() const;
    void CheckToRefocus();

  protected:
    bool MayRefocusNow() const override;
    void Start() override;
    void ListenToMap() override;
};

}  // namespace sy
