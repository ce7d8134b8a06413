/*
 * Offers a city's difficulty levels as a row of buttons and passes the player's choice on to the
 * city's star row. Create builds a slot for every possible level once, and Refresh then shows,
 * places and colours as many as the city has. Show sets the location and forces a full redraw,
 * while later Refresh calls redraw only when a look or the chosen level has changed. The panel
 * does not decide the chosen level itself: Choose hands a click to the stars, and Refresh reads
 * the result back from the city.
 */
#include "mapscreens/location/location_level_choice_panel.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/text/text.h"
#include "ui/controls/two_tone_button.h"
#include "ui/layout/ui_node.h"
#include "ui/localisation/text/localised_ui_text.h"
#include "worldmap/city_location.h"
#include "worldmap/drawing/map_location_base.h"
#include "worldmap/drawing/stars/map_star_indicators.h"
#include "worldmap/locations/map_tile_location.h"

namespace sy {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::RectTransform;

// The first three are the button faces for the looks Done, Open and Locked; PRESSED is the second
// tone they share.
const Color DONE{0.93f, 0.72f, 0.18f, 1.0f};
const Color OPEN{0.32f, 0.72f, 0.38f, 1.0f};
const Color LOCKED{0.36f, 0.40f, 0.46f, 1.0f};
const Color PRESSED{0.13f, 0.19f, 0.27f, 1.0f};
constexpr float GAP = 8.0f;
constexpr float FRAME = 5.0f;

// Indexed by level, so the order matters, and MOST_LEVELS must not outgrow the list: entries
// without a text would be null.
const char* const LEVEL_KEYS[LocationLevelChoicePanel::MOST_LEVELS] = {
    "UI_Difficulty_Normal", "UI_Difficulty_Hard", "UI_Difficulty_Chaos", "UI_Difficulty_ChaosPlus"};

}  // namespace

LocationLevelChoicePanel& LocationLevelChoicePanel::Create(engine::Transform& parent, Vector2 position,
                                                           Vector2 size) {
    RectTransform& root = UiNode(parent, "LevelChoice", {0.5f, 1.0f}, position, size);
    LocationLevelChoicePanel& panel = root.gameObject().AddComponent<LocationLevelChoicePanel>();
    // Slots are sized as if all levels were shown, so buttons keep their width in cities with
    // fewer. If MOST_LEVELS is 4, a row 324 wide gives (324 - 3 * 8) / 4 = 75.
    const float width =
        (size.x - GAP * static_cast<float>(MOST_LEVELS - 1)) / static_cast<float>(MOST_LEVELS);
    for (int i = 0; i < MOST_LEVELS; ++i) {
        const std::string name = "Level" + std::to_string(i + 1);
        // All slots start at the same spot; Refresh spreads them out once the number of levels is
        // known.
        RectTransform& slot = UiNode(root.transform(), name.c_str(), {0.0f, 0.5f}, {0, 0}, {width, size.y});
        // The chosen level's white frame, just larger than its button.
        RectTransform& frameRect =
            UiNode(slot.transform(), "Chosen", {0.5f, 0.5f}, {0, 0}, {width + FRAME * 2, size.y + FRAME * 2});
        auto& frame = frameRect.gameObject().AddComponent<engine::ui::Image>();
        frame.SetSprite(engine::ui::UiSprites::Get("button"));
        frame.SetType(engine::ui::Image::Type::Sliced);
        frame.SetColor(Color::White());
        // The frame reaches past its button by FRAME on each side, and this keeps that rim from
        // taking clicks.
        frame.raycastTarget = false;
        RectTransform& face = UiNode(slot.transform(), "Button", {0.5f, 0.5f}, {0, 0}, {width, size.y});
        auto& image = face.gameObject().AddComponent<engine::ui::Image>();
        image.SetSprite(engine::ui::UiSprites::Get("button"));
        image.SetType(engine::ui::Image::Type::Sliced);
        auto& button = face.gameObject().AddComponent<TwoToneButton>();
        button.targetGraphic = &image;
        button.SetFaceColors(OPEN, PRESSED);
        button.elementColors.normalColor = Color::White();
        button.elementColors.highlightedColor = Color::White();
        // The label takes the face's colour while pressed, so Refresh has to change this together
        // with the face.
        button.elementColors.pressedColor = OPEN;
        RectTransform& textRect = UiNode(face.transform(), "Text", {0.5f, 0.5f}, {0, 0}, {width - 6, size.y});
        auto& label = textRect.gameObject().AddComponent<engine::ui::Text>();
        label.SetFontSize(17);
        label.SetBold(true);
        label.SetAlignment(engine::TextAnchor::MiddleCenter);
        label.SetColor(Color::White());
        label.raycastTarget = false;
        textRect.gameObject().AddComponent<LocalisedUIText>().UpdateString(LEVEL_KEYS[i]);
        button.elementGraphics.emplace_back(&label);
        // The level is captured by value, since i changes with the loop; the panel is captured by
        // reference, which is why OnDestroy clears the subscriptions.
        panel.clicks_ += button.onClick.Subscribe([&panel, i] { panel.Choose(i); });
        panel.buttons.push_back({button, label, frame});
    }
    root.gameObject().SetActive(false);
    return panel;
}

void LocationLevelChoicePanel::OnDestroy() {
    clicks_.Clear();
}

// With an unlocked level of 1, level 0 is Done, 1 is Open and 2 is Locked.
LocationLevelChoicePanel::LevelLook LocationLevelChoicePanel::LookOf(const CityLocation& city, int level) {
    const int unlocked = city.UnlockedCityLevel();
    if (level < unlocked) return LevelLook::Done;
    return level == unlocked ? LevelLook::Open : LevelLook::Locked;
}

// Null when nothing is set, the location is gone, or it is no city; callers treat these alike.
const CityLocation* LocationLevelChoicePanel::City() const {
    const MapTileLocation* location = location_.Get();
    return location && location->isCity ? location->locationData.get() : nullptr;
}

void LocationLevelChoicePanel::Show(const MapTileLocation* location) {
    location_ = location ? engine::Ref<MapTileLocation>(const_cast<MapTileLocation*>(location))
                         : engine::Ref<MapTileLocation>();
    looks_.clear();
    // No refreshed choice can equal -1, so the Refresh below cannot take its unchanged shortcut
    // and lays the row out anew. A null location ends up hiding the panel.
    chosen_ = -1;
    Refresh();
}

void LocationLevelChoicePanel::Refresh() {
    const CityLocation* city = City();
    // MaxLevel is the highest index, not a count: 2 means three levels, and 0 means a single one,
    // which hides the panel.
    const int levels = city ? std::min(city->MaxLevel() + 1, MOST_LEVELS) : 0;
    // A city with a single level has nothing to choose.
    if (levels < 2) {
        if (gameObject().activeSelf()) gameObject().SetActive(false);
        // Forgetting the last state makes the row be drawn in full when it next appears.
        looks_.clear();
        chosen_ = -1;
        return;
    }
    std::vector<LevelLook> looks;
    for (int i = 0; i < levels; ++i)
        looks.push_back(LookOf(*city, i));
    // Keeps the frame on a button that is shown. At least two levels are certain here, so the
    // bounds are in order.
    const int chosen = std::clamp(city->CityLevelForCurrentObjective(), 0, levels - 1);
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    // Makes repeated calls cheap: layout and colours are only redone after a change.
    if (looks == looks_ && chosen == chosen_) return;
    looks_ = std::move(looks);
    chosen_ = chosen;
    auto* rect = engine::ui::RectTransform::Find(gameObject());
    const float rowWidth = rect ? rect->rect().width : 0.0f;
    // Must match the width worked out in Create, or the centres below would not fit the buttons.
    const float width =
        (rowWidth - GAP * static_cast<float>(MOST_LEVELS - 1)) / static_cast<float>(MOST_LEVELS);
    // The levels shown stand centred in the row.
    const float used = width * static_cast<float>(levels) + GAP * static_cast<float>(levels - 1);
    // For a row 324 wide with buttons of 75 and three levels, used is 241 and left is 41.5, which
    // puts the centres at 79, 162 and 245, the middle one at the row's centre.
    const float left = (rowWidth - used) * 0.5f;
    // Runs over all buttons rather than the city's levels, so slots left over from a city with
    // more levels are switched off.
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        const LevelButton& b = buttons[static_cast<std::size_t>(i)];
        TwoToneButton* button = b.button.Get();
        if (!button) continue;
        engine::Transform* slot = button->transform().parent();
        if (!slot) continue;
        const bool shown = i < levels;
        // The slot holds both button and frame, so switching it hides the two together.
        slot->gameObject().SetActive(shown);
        if (!shown) continue;
        if (auto* slotRect = engine::ui::RectTransform::Find(slot->gameObject()))
            slotRect->SetAnchoredPosition(
                {left + width * 0.5f + (width + GAP) * static_cast<float>(i), 0.0f});
        const LevelLook look = looks_[static_cast<std::size_t>(i)];
        const Color face = look == LevelLook::Done ? DONE : look == LevelLook::Open ? OPEN : LOCKED;
        button->SetFaceColors(face, PRESSED);
        button->elementColors.pressedColor = face;
        button->SetInteractable(look != LevelLook::Locked);
        // Follows the changes to colours and interactable state, so that it works with the new
        // values.
        button->ForceUpdate();
        if (engine::ui::Image* frame = b.frame.Get()) frame->gameObject().SetActive(i == chosen_);
        if (engine::ui::Text* label = b.label.Get())
            label->SetColor(look == LevelLook::Locked ? Color(0.75f, 0.78f, 0.82f, 1.0f) : Color::White());
    }
}

void LocationLevelChoicePanel::Choose(int level) {
    const MapTileLocation* location = location_.Get();
    const CityLocation* city = City();
    if (!location || !city || level < 0 || level > city->MaxLevel()) return;
    // Asks the city afresh instead of relying on the button's state, which dates from the last
    // Refresh.
    if (LookOf(*city, level) == LevelLook::Locked) return;
    // The city's star row holds the choice's rules (the objective's minimum, the level that stands for
    // the top one) and shows it on the map.
    const auto* base = location->GetComponent<MapLocationBase>();
    MapStarIndicators* stars = base ? base->stars.Get() : nullptr;
    // Without a star row nothing can take the choice, so the click has no effect.
    if (!stars) return;
    stars->SelectedNewStar(level);
    // The level is read back from the city rather than assumed, so if the star row settles on
    // another one, the frame marks that.
    Refresh();
}

}  // namespace sy
