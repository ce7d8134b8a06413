#pragma once
// EventActivePromoButton: the map's button of the running special event; a tap takes the camera to the
// city that holds the event's earliest available objective (nothing when no event has one).
#include <functional>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "worldmap/map_coord_utils.h"

namespace engine::ui {
class Button;
}

namespace sy {

class MapTileLocation;

class EventActivePromoButton : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Button> button;
    /// The cell of the running event's location (Invalid when there is none).
    std::function<MapCoord()> eventLocation;
    /// The map's location on a cell (none when there is none).
    std::function<MapTileLocation*(MapCoord)> locationAt;

    /// The location the button leads to now, or none.
    MapTileLocation* EventLocation() const;
    /// The tap; false when it led nowhere.
    bool HandleClick();

  protected:
    void Start() override;
    void OnDestroy() override { click_ = {}; }

  private:
    engine::Subscription click_;
};

}  // namespace sy
