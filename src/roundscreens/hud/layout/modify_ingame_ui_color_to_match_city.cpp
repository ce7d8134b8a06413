/*
 * Multiplies the starting colours of listed interface elements by four city colours. CityColours
 * looks the four up, AllKinds groups the element lists in the same order, and ApplyColours walks
 * both by index. Two maps remember an element's colours from just before its first tint, and later
 * passes start from those. Awake runs a first pass and subscribes to day and night changes, which
 * repeat it until OnDestroy.
 */
#include "roundscreens/hud/layout/modify_ingame_ui_color_to_match_city.h"

#include "engine/assets/type_registry.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/image.h"
#include "round/assembly/round_context.h"
#include "round/level/level_controller.h"
#include "ui/controls/two_tone_button.h"
#include "ui/controls/two_tone_graphic.h"
#include "ui/controls/two_tone_toggle.h"
#include "ui/themes/city_theme_colours.h"
#include "ui/themes/day_night.h"
#include "ui/themes/theme.h"
#include "ui/themes/theme_manager.h"

namespace sy {

SY_REGISTER_COMPONENT(ModifyIngameUIColorToMatchCity);

namespace {

using engine::Color;
using engine::ui::ColorBlock;

// Keeps the base alpha, so a half-transparent graphic stays half transparent whatever alpha the
// city colour has. A red of 0.8 under a tint of 0.5 becomes 0.4.
Color Rgb(Color base, Color tint) {
    return {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a};
}
Color Rgba(Color base, Color tint) {
    return {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a};
}
// Works on a copy, so the remembered block passed in stays untinted.
ColorBlock Tinted(ColorBlock block, Color tint) {
    block.normalColor = Rgba(block.normalColor, tint);
    block.highlightedColor = Rgba(block.highlightedColor, tint);
    block.pressedColor = Rgba(block.pressedColor, tint);
    block.selectedColor = Rgba(block.selectedColor, tint);
    block.disabledColor = Rgba(block.disabledColor, tint);
    return block;
}

}  // namespace

std::array<Color, 4> ModifyIngameUIColorToMatchCity::CityColours() const {
    const RoundContext* round = RoundContext::Of(*this);
    const RoundLevelController* level = round ? round->level() : nullptr;
    const RoundCity* city = level ? level->cityLocation() : nullptr;
    // When the round supplies no city, the launch configuration's city is used.
    if (!city) city = LevelController::StaticLaunchConfiguration().CityLocation().get();
    const CityThemeColours* table = CityThemeColours::instance();
    const Theme* theme = ThemeManager::ActiveTheme();
    std::array<Color, 4> out{Color::White(), Color::White(), Color::White(), Color(0, 0, 0, 0)};
    // A city without colours of its own leaves the interface as it is.
    if (!city || !table || !table->cities.contains(city->name())) return out;
    const std::string themeName = theme ? theme->themeName() : std::string();
    // The order must match AllKinds: position 0 colours the primary lists, position 3 the
    // highlight lists.
    const char* keys[] = {Theme::LevelData_Primary, Theme::LevelData_Secondary, Theme::LevelData_Tertiary,
                          Theme::LevelData_Highlight};
    for (int i = 0; i < 4; ++i)
        out[static_cast<std::size_t>(i)] = table->Colour(city->name(), themeName, keys[i]);
    return out;
}

void ModifyIngameUIColorToMatchCity::Awake() {
    ApplyColours();
    // The handler ignores the time of day it is given and looks the colours up again for the theme
    // active at that moment.
    dayNight_ = DayNight::OnChangedDayNight().Subscribe([this](TimeOfDay) { ApplyColours(); });
}

void ModifyIngameUIColorToMatchCity::OnDestroy() {
    dayNight_ = {};
}

// The groups hold references to the member lists, so no list is copied and the result must not
// outlive the component.
std::array<ModifyIngameUIColorToMatchCity::Kinds, 4> ModifyIngameUIColorToMatchCity::AllKinds() const {
    return {Kinds{primaryColourGraphics, primaryColourSelectables, primaryElementColorButtons,
                  primaryElementColorToggles, primaryColorTwoToneGraphics},
            Kinds{secondaryColourGraphics, secondaryColourSelectables, secondaryElementColorButtons,
                  secondaryElementColorToggles, secondaryColorTwoToneGraphics},
            Kinds{tertiaryColourGraphics, tertiaryColourSelectables, tertiaryElementColorButtons,
                  tertiaryElementColorToggles, tertiaryColorTwoToneGraphics},
            Kinds{uiHightlightColourGraphics, uiHightlightColourSelectables, uiHightlightColourButtons,
                  uiHightlightColourToggles, uiHighlightColourTwoToneGraphics}};
}

// The current colour is stored on an element's first visit and ignored afterwards, when it may
// already be tinted. An original 0.8 tinted by 0.5 shows 0.4; a later white tint brings back 0.8.
Color ModifyIngameUIColorToMatchCity::Untinted(const engine::Object& element, Color current) {
    return originalColors.try_emplace(Key(element), current).first->second;
}

// Both blocks are saved on the first visit, before either is written, because a two-tone button
// may sit in a selectables list as well as a buttons list.
const std::pair<ColorBlock, ColorBlock>& ModifyIngameUIColorToMatchCity::UntintedBlocks(
    engine::ui::Selectable& s) {
    auto it = originalColorMap.find(Key(s));
    if (it != originalColorMap.end()) return it->second;
    // A plain selectable has no element colours, so its second entry repeats the first.
    ColorBlock element = s.colors;
    if (auto* button = dynamic_cast<TwoToneButton*>(&s)) element = button->elementColors;
    if (auto* toggle = dynamic_cast<TwoToneToggle*>(&s)) element = toggle->elementColors;
    return originalColorMap.emplace(Key(s), std::make_pair(s.colors, element)).first->second;
}

void ModifyIngameUIColorToMatchCity::ApplyColours() {
    ApplyColours(CityColours());
}

void ModifyIngameUIColorToMatchCity::ApplyColours(const std::array<Color, 4>& colours) {
    const std::array<Kinds, 4> kinds = AllKinds();
    // A graphic listed under two ranks is not tinted twice: the later rank starts from the same
    // original and overwrites the earlier result.
    for (std::size_t i = 0; i < 4; ++i)
        for (const auto& ref : kinds[i].graphics)
            if (engine::ui::Graphic* g = ref.Get()) g->SetColor(Rgb(Untinted(*g, g->color()), colours[i]));
    for (std::size_t i = 0; i < 4; ++i)
        for (const auto& ref : kinds[i].selectables)
            if (engine::ui::Selectable* s = ref.Get())
                s->colors = Tinted(UntintedBlocks(*s).first, colours[i]);
    for (std::size_t i = 0; i < 4; ++i)
        for (const auto& ref : kinds[i].buttons)
            if (TwoToneButton* b = ref.Get()) {
                b->elementColors = Tinted(UntintedBlocks(*b).second, colours[i]);
                b->ForceUpdate();
            }
    for (std::size_t i = 0; i < 4; ++i)
        for (const auto& ref : kinds[i].toggles)
            if (TwoToneToggle* t = ref.Get()) {
                t->elementColors = Tinted(UntintedBlocks(*t).second, colours[i]);
                t->ForceUpdate();
            }
    for (std::size_t i = 0; i < 4; ++i)
        for (const auto& ref : kinds[i].twoTone)
            if (TwoToneGraphic* g = ref.Get())
                g->secondaryColour = Rgba(Untinted(*g, g->secondaryColour), colours[i]);
    // The fade needs no remembered original: its colour comes from the primary colour and the
    // configured multiplier, never from what it shows now.
    if (engine::ui::Image* fade = backgroundFade.Get())
        fade->SetColor(Rgba(colours[0], backgroundFadeColourMultiply));
}

}  // namespace sy
