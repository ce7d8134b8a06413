#pragma once
// MapIndicatorsScreen: the World scene's canvas of the floating indicators that the edit mode raises:
// the marks over cities an edit cut off and over one-off trains whose path it broke (the cities' the edit
// mode's broken-network button steps through) and the bubbles over factories whose slots or keys the edit
// changes (a layout with such a change may not be traded). It hands the edit mode those two answers through
// the map's context it joins; they answer "nothing there" once it is gone.
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace sy {

class DisconnectedCityIndicatorController;
class DisconnectedShipmentTrainController;
class FactoryInfoBubbleController;
class MapContext;
class WorldMapLocations;
class WorldSpaceFollowContainer;

class MapIndicatorsScreen : public engine::Behaviour {
  public:
    static constexpr int SORTING_ORDER = 15;  // over the map's labels, under its windows

    DisconnectedCityIndicatorController* disconnectedCities() const { return disconnected_.Get(); }
    FactoryInfoBubbleController* factoryBubbles() const { return factories_.Get(); }
    DisconnectedShipmentTrainController* disconnectedTrains() const { return trains_.Get(); }
    /// Answers the edit mode of `context`: the active cut-off marks (and a tap on one), and whether a
    /// factory bubble shows a change not yet kept.
    void JoinMap(MapContext& context) const;

  protected:
    void Awake() override;
    void Start() override;

  private:
    /// The container's list of connected cities, from the registry's last rebuild.
    void RefreshConnectedCities();

    engine::Ref<DisconnectedCityIndicatorController> disconnected_;
    engine::Ref<FactoryInfoBubbleController> factories_;
    engine::Ref<DisconnectedShipmentTrainController> trains_;
    engine::Ref<WorldSpaceFollowContainer> container_;
    engine::Ref<WorldMapLocations> registry_;
    engine::Subscription pathsRebuilt_;
};

}  // namespace sy
