#pragma once
// LocationFreightLabel: what the next round of the city shown in the location window delivers, and what one
// crate of it is worth: the first cargo waiting at the city (a targets round has texts of its own), or the
// no-cargo texts when none waits. It follows the window's view of a location; its image shows the cargo's
// icon.
#include <string>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace sy {

class MapTileLocation;

class LocationFreightLabel : public engine::Behaviour {
  public:
    LocationFreightLabel() = default;
    LocationFreightLabel(const LocationFreightLabel& o)
        : engine::Behaviour(o),
          deliverCargoString(o.deliverCargoString),
          cargoWorthString(o.cargoWorthString),
          targetRoundString(o.targetRoundString),
          targetRoundWorthString(o.targetRoundWorthString),
          noCargoString(o.noCargoString),
          noCargoWorthString(o.noCargoWorthString),
          hideImageIfEmpty(o.hideImageIfEmpty) {}

    engine::Ref<engine::ui::Text> deliverCargoLabel;
    engine::Ref<engine::ui::Text> cargoWorthLabel;
    // Localisation keys: the delivery takes {0} the cargo and {1} the city, the worth {0} the value of one
    // crate and {1} its currency.
    std::string deliverCargoString = "UI_Location_Freight";
    std::string cargoWorthString = "UI_Location_FreightWorth";
    std::string targetRoundString = "UI_Location_FreightTargets";
    std::string targetRoundWorthString = "UI_Location_FreightTargetsWorth";
    std::string noCargoString = "UI_Location_NoFreight";
    std::string noCargoWorthString = "UI_Location_NoFreightWorth";
    bool hideImageIfEmpty = true;
    engine::Ref<engine::ui::Image> cargoImage;

    /// Writes the labels for `location`.
    void Show(const MapTileLocation& location);
    /// The location shown last, written again in the current language.
    void Refresh();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void ShowNoCargo();

    engine::Ref<const MapTileLocation> shown_;
    engine::Subscription viewed_;
};

}  // namespace sy
