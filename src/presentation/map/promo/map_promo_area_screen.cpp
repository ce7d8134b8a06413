/*
 * Assembles the promotion slot and its two buttons in code and hands them to a UIPromoArea,
 * together with the weights and state names that it works with. Read takes the settings, Awake
 * builds everything from them once, and LateUpdate then switches the canvas on or off to follow
 * the browse state. The choice between the promotions isn't made here.
 */
#include "presentation/map/promo/map_promo_area_screen.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/text/text.h"
#include "presentation/map/promo/ui_promo_button.h"
#include "presentation/map/promo/ui_promo_button_event_active.h"
#include "tiles/editmode/map_overlay_ui.h"
#include "tiles/trader/open_tile_shop_button.h"
#include "ui/layout/ui_node.h"
#include "ui/windows/simple_state.h"

namespace sy {

SY_REGISTER_COMPONENT(MapPromoAreaScreen);

namespace {

using Kind = UIPromoArea::ButtonTypes;

const engine::Color PROMO_SHOP_FACE{0.32f, 0.70f, 0.38f, 1.0f};
const engine::Color PROMO_EVENT_FACE{0.80f, 0.36f, 0.52f, 1.0f};
const engine::Vector2 PROMO_SLOT_AT{-130.0f, 46.0f};
const engine::Vector2 PROMO_SLOT_SIZE{220.0f, 56.0f};

// Leaves `out` untouched when the name is unknown. The match is exact, so case matters.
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

}  // namespace

// Has to run before Awake, which copies the shop state, the state names and the weights into the
// parts it builds. browseState is the exception: LateUpdate looks it up afresh each time.
void MapPromoAreaScreen::Read(const engine::FieldReader& r) {
    r.Read("browseState", browseState);
    r.Read("tileShopState", tileShopState);
    r.Read("reevaluateOnShow", reevaluateOnShow);
    if (r.Has("weightings")) {
        // A given object replaces the default weights instead of merging with them: with just
        // "BUY_TILES": 3, EVENT_RUNNING loses its default of 1 and has no entry.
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
            // Written as a negation so that NaN is refused along with zero and negative weights.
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
    engine::Transform& root = MapOverlayUi::Canvas(transform(), "MapPromoArea", SORTING_ORDER, true);
    canvas_ = root.gameObject().GetComponent<engine::ui::Canvas>();
    engine::ui::RectTransform& slot = UiNode(root, "Slot", {1.0f, 0.0f}, PROMO_SLOT_AT, PROMO_SLOT_SIZE);

    engine::ui::Button& shop =
        MapOverlayUi::Button(slot.transform(), "BuyTiles", "UI_Promo_BuyTiles", {0.5f, 0.5f}, {0.0f, 0.0f},
                             PROMO_SLOT_SIZE, PROMO_SHOP_FACE);
    // Both buttons are switched off as soon as they are made, so no promotion is on view while the
    // area is being put together.
    shop.gameObject().SetActive(false);
    auto& open = shop.gameObject().AddComponent<OpenTileShopFromMapButton>();
    open.button = &shop;
    open.state.name = tileShopState;
    open.alsoDisableDuringTutorials = true;
    auto& buyTiles = shop.gameObject().AddComponent<UIPromoButton_BuyTiles>();

    // The event's button writes its time left over the fallback text.
    engine::ui::Button& event = MapOverlayUi::Button(slot.transform(), "EventRunning", "", {0.5f, 0.5f},
                                                     {0.0f, 0.0f}, PROMO_SLOT_SIZE, PROMO_EVENT_FACE);
    event.gameObject().SetActive(false);
    auto& eventActive = event.gameObject().AddComponent<UIPromoButton_EventActive>();
    // The button is already inactive here, hence the `true`, which includes inactive objects in
    // the search.
    eventActive.timeRemainingText = event.gameObject().GetComponentInChildren<engine::ui::Text>(true);
    eventActive.requiresInternet = true;

    auto& area = root.gameObject().AddComponent<UIPromoArea>();
    // The list is indexed by kind, so it needs one place more than the highest value used, and
    // places without a button stay empty. A new kind with a value above EVENT_RUNNING needs a
    // larger size here.
    area.buttons.resize(static_cast<std::size_t>(Kind::EVENT_RUNNING) + 1);
    area.buttons[static_cast<std::size_t>(Kind::BUY_TILES)] = buyTiles;
    area.buttons[static_cast<std::size_t>(Kind::EVENT_RUNNING)] = eventActive;
    for (const std::string& state : reevaluateOnShow)
        area.reevaluateOnShow.emplace_back(state);
    for (const auto& [kind, weight] : weightings)
        area.weightings.Add(kind, weight);
    area_ = area;
}

// Tells whether the canvas is on, not whether a promotion is on view in it.
bool MapPromoAreaScreen::isShowing() const {
    const engine::ui::Canvas* canvas = canvas_.Get();
    return canvas && canvas->enabled();
}

void MapPromoAreaScreen::LateUpdate() {
    engine::ui::Canvas* canvas = canvas_.Get();
    if (!canvas) return;
    // A state that can't be found counts as not focused and hides the area. Only the canvas is
    // switched; the objects under it keep their own active flags.
    const SimpleState* state = SimpleStateRef(browseState).state();
    const bool show = state && state->focused();
    if (canvas->enabled() != show) canvas->SetEnabled(show);
}

}  // namespace sy
