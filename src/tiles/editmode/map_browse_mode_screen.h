#pragma once
// MapBrowseModeScreen: puts the browse-mode panel on the world map's screen: a plate in the top left
// corner, on a canvas of its own, that counts the player's tiles while the map is browsed and fades away
// while another state (the edit mode, a location's window) has the focus.
//
// Fields (World scene): "browseState": the state the panel follows; "shopPromotion" (optional): a prepared
// A/B variant, a button below the count that opens the tile shop, shown to players of its group
// ({"group", "enableForHigher", "shopState": the tile shop's state}).
#include <optional>
#include <string>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "playerdata/ab/ab_testing_controller.h"
#include "tiles/editmode/map_browse_mode_panel.h"

namespace engine {
class FieldReader;
}

namespace sy {

class MapBrowseModeScreen : public engine::Behaviour {
  public:
    static constexpr int SORTING_ORDER = 12;

    MapBrowseModeScreen() = default;
    MapBrowseModeScreen(const MapBrowseModeScreen& other)
        : Behaviour(other), browseState(other.browseState), shopPromotion(other.shopPromotion) {}

    struct ShopPromotion {
        ABGroupTest group;
        std::string shopState;
    };

    std::string browseState = "Map";
    std::optional<ShopPromotion> shopPromotion;

    void Read(const engine::FieldReader& r);
    MapBrowseModePanel* panel() const { return panel_.Get(); }

  protected:
    void Awake() override;

  private:
    engine::Ref<MapBrowseModePanel> panel_;
};

}  // namespace sy
