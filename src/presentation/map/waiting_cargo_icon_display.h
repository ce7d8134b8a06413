#pragma once
// WaitingCargoIconDisplay: the models of the cargo waiting at a city to be played, one per pedestal beside
// the town, in the order the cargo waits. It follows deliveries to the city (one-off shipments and factory
// routes' stops) and hides while the layout editor is open. When the player fades into a round at the
// city, the cargo on the first plinth (the one the round carries) plays its animation.
#include <memory>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Material;
}

namespace sy {

class CityLocation;
class MapTileLocation;
class WaitingCargoPedestal;

class WaitingCargoIconDisplay : public engine::Behaviour {
  public:
    WaitingCargoIconDisplay() = default;
    WaitingCargoIconDisplay(const WaitingCargoIconDisplay& other)
        : Behaviour(other), maxCargoPerPedestal(other.maxCargoPerPedestal) {}
    WaitingCargoIconDisplay& operator=(const WaitingCargoIconDisplay&) = delete;

    /// A display on its own object under `parent` with `count` pedestals in a row along the town's front.
    static WaitingCargoIconDisplay& Create(engine::Transform& parent, int count);

    std::vector<engine::Ref<WaitingCargoPedestal>> pedestals;
    int maxCargoPerPedestal = 20;  // kept from the authored data; nothing reads it

    void Initialise(std::shared_ptr<CityLocation> city);
    /// Pedestal i shows waiting entry i's cargo, or is cleared when there is no such entry or it is empty.
    void UpdateIcons();
    void SetCityMaterial(const std::shared_ptr<engine::Material>& material);
    const CityLocation* location() const { return location_.get(); }
    /// Plays the first plinth's cargo animation when `location` is this display's city.
    void HandleFadeIntoLocation(const MapTileLocation& location);

  private:
    void ClearAll();
    void SetShown(bool shown);

    std::shared_ptr<CityLocation> location_;
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy
