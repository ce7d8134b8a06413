#pragma once
// LocationDetailOverview: the head of the location window: the location's name and, for a city, the best
// score of its first level with its caption. A factory has no score: both are hidden for it. A count-up on
// the score's label counts to the score each time a city is shown.
#include <functional>

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine::ui {
class Text;
}

namespace sy {

class MapTileLocation;

class LocationDetailOverview : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Text> locationTitle;
    engine::Ref<engine::ui::Text> highscore;
    engine::Ref<engine::ui::Text> highscoreLabel;
    /// The best score of the city's first level; none: 0.
    std::function<int(const MapTileLocation&)> highScoreOf;

    void DisplayLocationDetails(const MapTileLocation& location);
};

}  // namespace sy
