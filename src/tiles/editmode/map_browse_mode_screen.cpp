/*
 * Builds the browse panel's whole hierarchy in code, from the state name and optional promotion
 * that Read leaves behind. Awake creates the canvas object switched off, adds the plate, the label
 * and the panel component, and adds the promotion's button when there is one. Switching the object
 * on is the last step, and from then on the panel runs itself from the focus of its state. This
 * component keeps just a reference to it.
 */
#include "tiles/editmode/map_browse_mode_screen.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_group.h"
#include "engine/ui/core/canvas_scaler.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/text/text.h"
#include "tiles/editmode/ab_map_browse_mode_panel_modifications.h"
#include "tiles/editmode/map_browse_mode_panel.h"
#include "tiles/trader/open_tile_shop_button.h"
#include "ui/controls/two_tone_button.h"
#include "ui/layout/ui_node.h"
#include "ui/localisation/text/localised_ui_text.h"
#include "ui/tweens/ui_show_hide_tween.h"

namespace sy {

SY_REGISTER_COMPONENT(MapBrowseModeScreen);

namespace {

const engine::Color kPlate{0.13f, 0.16f, 0.24f, 0.9f};
const engine::Color kInk{0.97f, 0.94f, 0.86f, 1.0f};
const engine::Color kTileMark{0.62f, 0.42f, 0.24f, 1.0f};
const engine::Color kShopFace{0.32f, 0.70f, 0.38f, 1.0f};
// The shop button's place beside the plate (the map's own shop buttons run down the left edge below it),
// and above the screen's top edge while hidden.
const engine::Vector2 kShopShown{362.0f, -46.0f};
// The x is that of the shown place, so the tween moves the button straight down, from 60 to -46,
// level with the plate.
const engine::Vector2 kShopHidden{362.0f, 60.0f};

// The tile shop button of the promotion variant, made switched off and hidden until the panel shows it.
UIShowHideTween& BrowseShopPromotionButton(engine::Transform& parent, const std::string& shopState) {
    engine::ui::RectTransform& rt =
        UiNode(parent, "ShopPromotion", {0.0f, 1.0f}, kShopHidden, {200.0f, 56.0f});
    engine::GameObject& go = rt.gameObject();
    // Off while it is assembled, so that no component wakes before its fields below are set.
    go.SetActive(false);
    auto& face = go.AddComponent<engine::ui::Image>();
    face.SetSprite(engine::ui::UiSprites::Get("button"));
    face.SetType(engine::ui::Image::Type::Sliced);
    face.SetColor(kShopFace);
    auto& button = go.AddComponent<TwoToneButton>();
    button.targetGraphic = &face;
    button.colors.normalColor = engine::Color(0.92f, 0.92f, 0.92f, 1.0f);
    button.colors.highlightedColor = engine::Color::White();
    button.colors.pressedColor = engine::Color(0.7f, 0.7f, 0.7f, 1.0f);
    engine::ui::RectTransform& label =
        UiNode(go.transform(), "Label", {0.5f, 0.5f}, {0.0f, 0.0f}, {190.0f, 48.0f});
    auto& text = label.gameObject().AddComponent<engine::ui::Text>();
    text.SetFontSize(22.0f);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetColor(kInk);
    text.SetBold(true);
    // The label lies over the button's face; as it takes no raycasts, a click on the words reaches
    // the button.
    text.raycastTarget = false;
    label.gameObject().AddComponent<LocalisedUIText>().UpdateString("UI_TileShop_Open");
    auto& open = go.AddComponent<OpenTileShopFromMapButton>();
    open.button = &button;
    open.state.name = shopState;
    open.alsoDisableDuringTutorials = true;
    auto& tween = go.AddComponent<UIShowHideTween>();
    // Must be set before the object is switched on, since it is read on waking.
    tween.hideOnAwake = true;
    // The button ignores its parent's show and hide events; it moves when the list it is put in
    // tells it to.
    tween.showOnParentShowEvent = false;
    tween.hideOnParentHideEvent = false;
    tween.showPosition = kShopShown;
    tween.hidePosition = kShopHidden;
    tween.showDuration = 0.3f;
    tween.hideDuration = 0.25f;
    // Awake calls this while the canvas object above is still off, so the button becomes active
    // together with the panel.
    go.SetActive(true);
    return tween;
}

}  // namespace

void MapBrowseModeScreen::Read(const engine::FieldReader& r) {
    r.Read("browseState", browseState);
    // A panel with an empty state name would skip its focus subscriptions and stay on screen over
    // every other state.
    if (browseState.empty()) r.Fail("browseState", "must name the state the panel follows");
    // Reading again must not keep a promotion from an earlier read.
    shopPromotion.reset();
    if (r.Has("shopPromotion")) {
        const engine::FieldReader p = r.Child("shopPromotion");
        ShopPromotion promotion{ABGroupTest::Read(p), p.Get<std::string>("shopState", "")};
        if (promotion.shopState.empty()) {
            // A missing shop state is logged rather than failed through the reader, and just the
            // promotion is dropped: the count plate works without it.
            engine::Log::Error("{0}: field {1}: must name the tile shop's state; no promotion", r.file(),
                               p.FieldPath("shopState"));
        } else if (promotion.group.group != ABGroup::Unassigned) {
            // Kept only with a shop state and a group other than Unassigned, so Awake need test
            // nothing but whether the optional is set.
            shopPromotion = std::move(promotion);
        }
    }
}

void MapBrowseModeScreen::Awake() {
    engine::GameObject& go = engine::GameObject::Create("MapBrowseModePanel");
    // Made switched off: its components wake together once everything is in place, the A/B variant last.
    go.SetActive(false);
    go.layer = engine::ui::UI_LAYER;
    auto& canvas = go.AddComponent<engine::ui::Canvas>();
    canvas.sortingOrder = SORTING_ORDER;
    go.AddComponent<engine::ui::CanvasScaler>().uiScaleMode = engine::ui::ScaleMode::ConstantPixelSize;
    // The panel looks for this group on its own object in Start; without it there would be no
    // alpha to fade and no input to switch.
    go.AddComponent<engine::ui::CanvasGroup>();

    // The plate: a small tile mark and the count beside it.
    engine::ui::RectTransform& plate =
        UiNode(go.transform(), "TileCount", {0.0f, 1.0f}, {130.0f, -46.0f}, {220.0f, 56.0f});
    auto& face = plate.gameObject().AddComponent<engine::ui::Image>();
    face.SetSprite(engine::ui::UiSprites::Get("panel"));
    face.SetType(engine::ui::Image::Type::Sliced);
    face.SetColor(kPlate);
    // The plate, its mark and its text are for display, so all three let taps through to what lies
    // below.
    face.raycastTarget = false;
    engine::ui::RectTransform& mark =
        UiNode(plate.transform(), "TileMark", {0.0f, 0.5f}, {32.0f, 0.0f}, {30.0f, 30.0f});
    auto& markImage = mark.gameObject().AddComponent<engine::ui::Image>();
    markImage.SetSprite(engine::ui::UiSprites::Get("button"));
    markImage.SetType(engine::ui::Image::Type::Sliced);
    markImage.SetColor(kTileMark);
    markImage.raycastTarget = false;
    engine::ui::RectTransform& label =
        UiNode(plate.transform(), "Label", {0.5f, 0.5f}, {22.0f, 0.0f}, {160.0f, 44.0f});
    auto& text = label.gameObject().AddComponent<engine::ui::Text>();
    text.SetFontSize(24.0f);
    text.SetAlignment(engine::TextAnchor::MiddleLeft);
    text.SetColor(kInk);
    text.SetBold(true);
    text.raycastTarget = false;

    // This panel is made in code and its Read is not called here, so its fields are set by hand.
    // The count's text key keeps its default.
    auto& panel = go.AddComponent<MapBrowseModePanel>();
    panel.activeState.name = browseState;
    panel.enableCanvasFading = true;
    panel.canvasFadeDuration = 0.25f;
    panel.canvasFadeEasing = engine::EaseType::QuadOut;
    // The label lives in the same hierarchy as the panel; without this link UpdateTileCount
    // returns before it writes anything.
    panel.tileCountLabel.label = &text;
    panel_ = &panel;

    if (shopPromotion) {
        auto& variant = go.AddComponent<ABMapBrowseModePanelModifications>();
        // The button is made whatever group the player is in. The group test is handed to the
        // variant component, along with the button, and the panel's own list of tweens is left
        // alone.
        variant.enableWhenInGroup = shopPromotion->group.group;
        variant.enableWhenInHigherGroup = shopPromotion->group.enableForHigher;
        variant.additionalChildrenToShow.emplace_back(
            &BrowseShopPromotionButton(go.transform(), shopPromotion->shopState));
    }
    // Everything above must be in place by now: this wakes the canvas, the panel and any variant.
    go.SetActive(true);
}

}  // namespace sy
