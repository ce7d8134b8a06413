#pragma once
// MapThemeColoursLink: tells the world map's location colours which interface theme (day or night) is
// active, when the World scene wakes and whenever the theme changes, so the map's pieces take each
// location's colours of that theme from its data. It sits on a World scene object; its subscription ends
// with it.
#include "engine/event/event.h"
#include "engine/object/component.h"

namespace sy {

class Theme;

class MapThemeColoursLink : public engine::Behaviour {
  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static void Follow(const Theme* theme);
    engine::Subscription changed_;
};

}  // namespace sy
