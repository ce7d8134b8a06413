#include "presentation/map/promo/map_promo_area_screen.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_scaler.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/events/base_raycaster.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/text/text.h"
#include "presentation/map/promo/ui_promo_button.h"
#include "presentation/map/promo/ui_promo_button_event_active.h"
#include "tiles/trader/open_tile_shop_button.h"
#include "ui/controls/two_tone_button.h"
#include "ui/layout/ui_node.h"
#include "ui/localisation/localised_ui_text.h"
#include "ui/windows/simple_state.h"

namespace sy {

SY_REGISTER_COMPONENT(MapPromoAreaScreen);

namespace {

using Kind = UIPromoArea::ButtonTypes;

const engine::Color PROMO_INK{0.97f, 0.94f, 0.86f, 1.0f};
const engine::Color PROMO_SHOP_FACE{0.32f, 0.70f, 0.38f, 1.0f};
const engine::Color PROMO_EVENT_FACE{0.80f, 0.36f, 0.52f, 1.0f};
const engine::Vector2 PROMO_SLOT_AT{-130.0f, 46.0f};
const engine::Vector2 PROMO_SLOT_SIZE{220.0f, 56.0f};

bool PromoKindFromName(const std::string& name, Kind& out) {
    static constexpr std::pair<const char*, Kind> kinds[] = {
        {"NONE", Kind::NONE}, {"BUY_TILES", Kind::BUY_TILES}, {"EVENT_RUNNING", Kind::EVENT_RUNNING}};
    for (const auto& [n, k] : kinds)
        if (name == n) {
            out = k;
            return true;
        }
    return false;
}

/// A slot button: its face, a label and the button; made inactive.
engine::GameObject& PromoButtonFace(engine::Transform& parent, const char* name, const engine::Color& colour,
                                    engine::ui::Text*& label, TwoToneButton*& button) {
    engine::ui::RectTransform& rt = UiNode(parent, name, {0.5f, 0.5f}, {0.0f, 0.0f}, PROMO_SLOT_SIZE);
    engine::GameObject& go = rt.gameObject();
    go.SetActive(false);
    auto& face = go.AddComponent<engine::ui::Image>();
    face.SetSprite(engine::ui::UiSprites::Get("button"));
    face.SetType(engine::ui::Image::Type::Sliced);
    face.SetColor(colour);
    auto& b = go.AddComponent<TwoToneButton>();
    b.targetGraphic = &face;
    b.colors.normalColor = engine::Color(0.92f, 0.92f, 0.92f, 1.0f);
    b.colors.highlightedColor = engine::Color::White();
    b.colors.pressedColor = engine::Color(0.7f, 0.7f, 0.7f, 1.0f);
    button = &b;
    engine::ui::RectTransform& text =
        UiNode(go.transform(), "Label", {0.5f, 0.5f}, {0.0f, 0.0f}, {206.0f, 48.0f});
    auto& t = text.gameObject().AddComponent<engine::ui::Text>();
    t.SetFontSize(22.0f);
    t.SetAlignment(engine::TextAnchor::MiddleCenter);
    t.SetColor(PROMO_INK);
    t.SetBold(true);
    t.raycastTarget = false;
    label = &t;
    return go;
}

}  // namespace

void MapPromoAreaScreen::Read(const engine::FieldReader& r) {
    r.Read("browseState", browseState);
    r.Read("tileShopState", tileShopState);
    r.Read("reevaluateOnShow", reevaluateOnShow);
    if (r.Has("weightings")) {
        weightings.clear();
        const engine::FieldReader w = r.Child("weightings");
        for (const auto& item : w.json().items()) {
            const std::string& key = item.key();
            Kind kind = Kind::NONE;
            const float weight = w.Get<float>(key);
            if (!PromoKindFromName(key, kind)) {
                engine::Log::Error("{0}: field {1}: no promotion of that kind; ignored", r.file(),
                                   w.FieldPath(key));
                continue;
            }
            if (!(weight > 0.0f)) {
                engine::Log::Error("{0}: field {1}: the weight must be above 0; ignored", r.file(),
                                   w.FieldPath(key));
                continue;
            }
            weightings.emplace_back(kind, weight);
        }
    }
}

void MapPromoAreaScreen::Awake() {
    engine::GameObject& go = engine::GameObject::Create("MapPromoArea");
    go.SetActive(false);
    go.layer = engine::ui::UI_LAYER;
    auto& canvas = go.AddComponent<engine::ui::Canvas>();
    canvas.sortingOrder = SORTING_ORDER;
    go.AddComponent<engine::ui::CanvasScaler>().uiScaleMode = engine::ui::ScaleMode::ConstantPixelSize;
    go.AddComponent<engine::ui::GraphicRaycaster>();
    canvas_ = canvas;
    engine::ui::RectTransform& slot =
        UiNode(go.transform(), "Slot", {1.0f, 0.0f}, PROMO_SLOT_AT, PROMO_SLOT_SIZE);

    engine::ui::Text* shopLabel = nullptr;
    TwoToneButton* shopButton = nullptr;
    engine::GameObject& shop =
        PromoButtonFace(slot.transform(), "BuyTiles", PROMO_SHOP_FACE, shopLabel, shopButton);
    shopLabel->gameObject().AddComponent<LocalisedUIText>().UpdateString("UI_Promo_BuyTiles");
    auto& open = shop.AddComponent<OpenTileShopFromMapButton>();
    open.button = shopButton;
    open.state.name = tileShopState;
    open.alsoDisableDuringTutorials = true;
    auto& buyTiles = shop.AddComponent<UIPromoButton_BuyTiles>();

    engine::ui::Text* eventLabel = nullptr;
    TwoToneButton* eventButton = nullptr;
    engine::GameObject& event =
        PromoButtonFace(slot.transform(), "EventRunning", PROMO_EVENT_FACE, eventLabel, eventButton);
    auto& eventActive = event.AddComponent<UIPromoButton_EventActive>();
    eventActive.timeRemainingText = eventLabel;
    eventActive.requiresInternet = true;

    auto& area = go.AddComponent<UIPromoArea>();
    area.buttons.resize(static_cast<std::size_t>(Kind::EVENT_RUNNING) + 1);
    area.buttons[static_cast<std::size_t>(Kind::BUY_TILES)] = buyTiles;
    area.buttons[static_cast<std::size_t>(Kind::EVENT_RUNNING)] = eventActive;
    for (const std::string& state : reevaluateOnShow)
        area.reevaluateOnShow.emplace_back(state);
    for (const auto& [kind, weight] : weightings)
        area.weightings.Add(kind, weight);
    area_ = area;
    go.SetActive(true);
}

bool MapPromoAreaScreen::isShowing() const {
    const engine::ui::Canvas* canvas = canvas_.Get();
    return canvas && canvas->enabled();
}

void MapPromoAreaScreen::LateUpdate() {
    engine::ui::Canvas* canvas = canvas_.Get();
    if (!canvas) return;
    const SimpleState* state = SimpleStateRef(browseState).state();
    const bool show = state && state->focused();
    if (canvas->enabled() != show) canvas->SetEnabled(show);
}

}  // namespace sy
