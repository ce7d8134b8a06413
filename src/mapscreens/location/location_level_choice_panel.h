#pragma once
// LocationLevelChoicePanel: the row of a city's levels in the location detail window, one button per
// level, named by its difficulty: done (gold), open to play (green), locked (grey, not tappable); the
// level the next round plays stands out with a white frame. Tapping an open level chooses it as a tap
// on the city's star does (the map's star row takes the choice, so the two always agree; an objective
// that needs a harder level refuses it the same way). The row follows the city's levels every frame the
// window shows, so a choice made on the stars shows here at once.
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace sy {

class CityLocation;
class MapTileLocation;
class TwoToneButton;

class LocationLevelChoicePanel : public engine::Behaviour {
  public:
    /// How a level's button shows.
    enum class LevelLook { Done, Open, Locked };
    static constexpr int MOST_LEVELS = 4;

    /// The row, `size` at `position` from the top middle of `parent`.
    static LocationLevelChoicePanel& Create(engine::Transform& parent, engine::Vector2 position,
                                            engine::Vector2 size);

    struct LevelButton {
        engine::Ref<TwoToneButton> button;
        engine::Ref<engine::ui::Text> label;
        engine::Ref<engine::ui::Image> frame;
    };
    std::vector<LevelButton> buttons;

    /// Shows the levels of `location`; a location without levels (a factory) hides the row.
    void Show(const MapTileLocation* location);
    /// Shows the city's levels as they are now (a new choice, a new unlock, a language change).
    void Refresh();
    /// Chooses `level` of the shown city, as a tap on its button does.
    void Choose(int level);

    /// What the row shows now: each level's look, and the chosen level (-1 while hidden).
    const std::vector<LevelLook>& looks() const { return looks_; }
    int chosen() const { return chosen_; }

    static LevelLook LookOf(const CityLocation& city, int level);

  protected:
    void OnDestroy() override;

  private:
    const CityLocation* City() const;

    engine::Ref<MapTileLocation> location_;
    std::vector<LevelLook> looks_;
    int chosen_ = -1;
    engine::SubscriptionSet clicks_;
};

}  // namespace sy
