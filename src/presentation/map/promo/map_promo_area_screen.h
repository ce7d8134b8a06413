#pragma once
// MapPromoAreaScreen: puts the world map's promotion area on the screen: a slot in the bottom right corner,
// on a canvas of its own, showing one promotion at a time (the tile shop, a running special event with the
// time it has left), picked by weight each time a listed state gains the focus. The area shows only while
// the map is browsed.
//
// Fields (World scene): "browseState" (the state during which the area shows), "tileShopState" (the state
// the tile shop button opens), "reevaluateOnShow" (state names), "weightings" (an object of button kinds,
// "NONE", "BUY_TILES", "EVENT_RUNNING", to weights above 0).
#include <string>
#include <utility>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "presentation/map/promo/ui_promo_area.h"

namespace engine {
class FieldReader;
namespace ui {
class Canvas;
}
}  // namespace engine

namespace sy {

class MapPromoAreaScreen : public engine::Behaviour {
  public:
    static constexpr int SORTING_ORDER = 12;

    MapPromoAreaScreen() = default;
    MapPromoAreaScreen(const MapPromoAreaScreen& other)
        : Behaviour(other),
          browseState(other.browseState),
          tileShopState(other.tileShopState),
          reevaluateOnShow(other.reevaluateOnShow),
          weightings(other.weightings) {}

    std::string browseState = "Map";
    std::string tileShopState = "TileShop";
    std::vector<std::string> reevaluateOnShow{"Map"};
    std::vector<std::pair<UIPromoArea::ButtonTypes, float>> weightings{
        {UIPromoArea::ButtonTypes::BUY_TILES, 2.0f}, {UIPromoArea::ButtonTypes::EVENT_RUNNING, 1.0f}};

    void Read(const engine::FieldReader& r);
    UIPromoArea* area() const { return area_.Get(); }
    bool isShowing() const;

  protected:
    void Awake() override;
    void LateUpdate() override;

  private:
    engine::Ref<UIPromoArea> area_;
    engine::Ref<engine::ui::Canvas> canvas_;
};

}  // namespace sy
