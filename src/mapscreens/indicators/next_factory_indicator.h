#pragma once
// NextFactoryIndicator: the bubble the location window puts over the nearest other factory with cargo
// to collect while a factory is focused; a tap goes there and clears that factory's cargo (a city is
// only moved to).
#include <vector>

#include "mapscreens/indicators/map_object_floating_indicator.h"

namespace engine::ui {
class Graphic;
}

namespace sy {

class NextFactoryIndicator : public MapObjectFloatingIndicator {
  public:
    std::vector<engine::Ref<engine::ui::Graphic>> graphicElements;

    void MakeInteractable(bool interactable) override;
    void HandleOnClickIndicator() override;
};

}  // namespace sy
