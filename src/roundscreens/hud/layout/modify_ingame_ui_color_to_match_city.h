#pragma once
// ModifyIngameUIColorToMatchCity: tints chosen graphics, selectables, two-tone buttons and toggles and
// two-tone graphics of the round's canvas with the round's city's primary, secondary, tertiary and
// highlight colours for the active theme, and tints them again when day turns to night or back. Every
// tint starts from the colours an element had before its first one, so tints never compound.
#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/controls/selectable.h"

namespace engine::ui {
class Graphic;
class Image;
}  // namespace engine::ui

namespace sy {

class TwoToneButton;
class TwoToneToggle;
class TwoToneGraphic;

class ModifyIngameUIColorToMatchCity : public engine::Behaviour {
  public:
    template <typename T>
    using List = std::vector<engine::Ref<T>>;

    List<engine::ui::Graphic> primaryColourGraphics;
    List<engine::ui::Selectable> primaryColourSelectables;
    List<TwoToneButton> primaryElementColorButtons;
    List<TwoToneToggle> primaryElementColorToggles;
    List<TwoToneGraphic> primaryColorTwoToneGraphics;
    List<engine::ui::Graphic> secondaryColourGraphics;
    List<engine::ui::Selectable> secondaryColourSelectables;
    List<TwoToneButton> secondaryElementColorButtons;
    List<TwoToneToggle> secondaryElementColorToggles;
    List<TwoToneGraphic> secondaryColorTwoToneGraphics;
    List<engine::ui::Graphic> tertiaryColourGraphics;
    List<engine::ui::Selectable> tertiaryColourSelectables;
    List<TwoToneButton> tertiaryElementColorButtons;
    List<TwoToneToggle> tertiaryElementColorToggles;
    List<TwoToneGraphic> tertiaryColorTwoToneGraphics;
    List<engine::ui::Graphic> uiHightlightColourGraphics;
    List<engine::ui::Selectable> uiHightlightColourSelectables;
    List<TwoToneButton> uiHightlightColourButtons;
    List<TwoToneToggle> uiHightlightColourToggles;
    List<TwoToneGraphic> uiHighlightColourTwoToneGraphics;
    engine::Ref<engine::ui::Image> backgroundFade;
    engine::Color backgroundFadeColourMultiply = engine::Color::White();

    /// The round's city's four colours for the active theme: primary, secondary, tertiary, highlight.
    std::array<engine::Color, 4> CityColours() const;
    void ApplyColours();
    /// Applies `colours` (primary, secondary, tertiary, highlight).
    void ApplyColours(const std::array<engine::Color, 4>& colours);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    struct Kinds {
        const List<engine::ui::Graphic>& graphics;
        const List<engine::ui::Selectable>& selectables;
        const List<TwoToneButton>& buttons;
        const List<TwoToneToggle>& toggles;
        const List<TwoToneGraphic>& twoTone;
    };
    std::array<Kinds, 4> AllKinds() const;
    engine::Color Untinted(const engine::Object& element, engine::Color current);
    const std::pair<engine::ui::ColorBlock, engine::ui::ColorBlock>& UntintedBlocks(
        engine::ui::Selectable& s);

    /// Keyed by object id (index and generation).
    static std::uint64_t Key(const engine::Object& o) {
        return (static_cast<std::uint64_t>(o.id().generation) << 32) | o.id().index;
    }
    std::map<std::uint64_t, std::pair<engine::ui::ColorBlock, engine::ui::ColorBlock>> originalColorMap;
    std::map<std::uint64_t, engine::Color> originalColors;
    engine::Subscription dayNight_;
};

}  // namespace sy
