#pragma once
// LevelLabel: the round's city and level ("Mons - Level 2"), from a format with {0} the city's name
// (without rich-text tags) and {1} the number of the level played, counted from 1 as the city's detail on
// the map counts it. It follows language changes.
#include <memory>
#include <string>

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace sy {

class CityLocation;
class LevelLaunchConfig;

class LevelLabel : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Text> label;
    /// Hidden while the label has nothing to show (a round without a city); optional.
    engine::Ref<engine::GameObject> hideWhenEmpty;
    /// A localisation key of the format; used as the format itself when the tables lack it.
    std::string formatKey = "UI_Round_CityLevel";

    /// The label's text for the round's city.
    static std::string TextFor(const std::string& format, const std::string& city, int level);
    /// The number shown for the launched level of `city`: its place in the city's levels, from 1.
    static int LevelNumber(const LevelLaunchConfig& config, const CityLocation* city);
    void UpdateText();

  protected:
    /// Fills the label and refills it on every language change.
    void Start() override;
};

}  // namespace sy
