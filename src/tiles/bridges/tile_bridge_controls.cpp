/*
 * Keeps the screen buttons in step with the bridge bubbles and the commit window, by polling both
 * instead of being told of changes. Awake builds two canvases and a hidden panel once; after that
 * each LateUpdate runs Refresh, which reads the bubble controller and the window and adjusts the
 * buttons to match. Control flows back through clicks: a bubble's button calls Press on its
 * bubble, a panel button calls a handler of the window. No bridge state is kept here, only refs to
 * objects that may go at any time, so they are checked before use.
 */
#include "tiles/bridges/tile_bridge_controls.h"

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/view/camera.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/text/text.h"
#include "tiles/bridges/bridge_build_bubble_controller.h"
#include "tiles/bridges/map_commit_bridge_window.h"
#include "tiles/bridges/tile_bridge.h"
#include "tiles/bridges/tile_bridge_hover_button.h"
#include "tiles/editmode/map_overlay_ui.h"
#include "ui/layout/ui_node.h"
#include "ui/localisation/text/localised_ui_text.h"

namespace sy {

SY_REGISTER_COMPONENT(TileBridgeControls);

namespace {

using engine::Color;
using engine::Vector2;
namespace ui = engine::ui;

// Build and destroy colours are used twice, on the bubble buttons and on the panel's buttons, so a
// change here shows in both places.
const Color BUILD_FACE{0.30f, 0.62f, 0.78f, 1.0f};
const Color DESTROY_FACE{0.70f, 0.36f, 0.26f, 1.0f};
const Color CANCEL_FACE{0.45f, 0.47f, 0.52f, 1.0f};
const Color PANEL_FACE{0.13f, 0.19f, 0.27f, 0.96f};
const Vector2 BUBBLE_SIZE{170.0f, 48.0f};
// The bubble floats this far above its bridge's point on the screen.
constexpr float BUBBLE_LIFT = 56.0f;

}  // namespace

void TileBridgeControls::Awake() {
    // Bubbles sit at screen pixels; the panel scales with the screen.
    bubbleCanvas_ =
        &MapOverlayUi::Canvas(transform(), "BridgeBubblesCanvas", SORTING_ORDER, false).gameObject();
    // One order higher than the bubbles, 36 against 35, so the open panel ranks above the bubble
    // buttons.
    engine::Transform& panelCanvas =
        MapOverlayUi::Canvas(transform(), "BridgeWindowCanvas", SORTING_ORDER + 1, true);
    ui::RectTransform& panel =
        UiNode(panelCanvas, "CommitBridgeWindow", {0.5f, 0.5f}, {0.0f, 0.0f}, {460, 240});
    auto& back = panel.gameObject().AddComponent<ui::Image>();
    back.SetSprite(ui::UiSprites::Get("panel"));
    back.SetType(ui::Image::Type::Sliced);
    back.SetColor(PANEL_FACE);
    panel_ = &panel.gameObject();
    engine::Transform& p = panel.transform();
    title_ = &MapOverlayUi::Label(p, "Title", "", {0.5f, 1.0f}, {0, -40}, {420, 44}, 28);
    title_->SetBold(true);
    disclaimer_ = &MapOverlayUi::Label(p, "Disclaimer", "", {0.5f, 1.0f}, {0, -100}, {420, 60}, 19);
    build_ = &MapOverlayUi::Button(p, "Build", "UI_TileBridge_Build", {0.5f, 0.0f}, {-95, 48}, {170, 56},
                                   BUILD_FACE);
    // Takes the same place as the Build button, so the two would overlap if the window showed both
    // at once. Cancel's centre lies 190 units to the right, which with a width of 170 leaves a gap
    // of 20.
    destroy_ = &MapOverlayUi::Button(p, "Destroy", "UI_TileBridge_Destroy", {0.5f, 0.0f}, {-95, 48},
                                     {170, 56}, DESTROY_FACE);
    cancel_ = &MapOverlayUi::Button(p, "Cancel", "UI_TileBridge_Cancel", {0.5f, 0.0f}, {95, 48}, {170, 56},
                                    CANCEL_FACE);
    // The three handlers ask for the window at the moment of the click, so they don't depend on it
    // existing when Awake runs, and a click without a window does nothing.
    build_->onClick.Subscribe(gameObject().id(), [this] {
        if (MapCommitBridgeWindow* w = Window()) w->HandleBuildButton();
    });
    destroy_->onClick.Subscribe(gameObject().id(), [this] {
        if (MapCommitBridgeWindow* w = Window()) w->HandleDestroyButton();
    });
    cancel_->onClick.Subscribe(gameObject().id(), [this] {
        if (MapCommitBridgeWindow* w = Window()) w->ProcessCancelButton();
    });
    // Starts hidden; RefreshPanel turns it on once the window reports that it is showing.
    panel_->SetActive(false);
}

// May return null, so callers check it. While there is no window each call searches again, and
// RefreshPanel calls it every frame.
MapCommitBridgeWindow* TileBridgeControls::Window() {
    // Looked up until found, then kept while it lives.
    if (!window_.IsAlive()) window_ = engine::FindObjectOfType<MapCommitBridgeWindow>();
    return window_.Get();
}

void TileBridgeControls::LateUpdate() {
    Refresh();
}

// Drops the pairs of refs only; no button is destroyed here.
void TileBridgeControls::OnDestroy() {
    bubbles_.clear();
}

void TileBridgeControls::Refresh() {
    RefreshBubbles();
    RefreshPanel();
}

// A linear search by address. A pair whose bubble is gone holds a null ref and so can't match.
ui::Button* TileBridgeControls::ButtonOf(const TileBridgeHoverButton& bubble) const {
    for (const BubbleButton& b : bubbles_)
        if (b.bubble.Get() == &bubble) return b.button.Get();
    return nullptr;
}

bool TileBridgeControls::panelShown() const {
    const engine::GameObject* panel = panel_.Get();
    return panel && panel->activeSelf();
}

// Works in two passes: the first drops buttons whose bubble is gone, the second adds missing ones
// and moves and shows them all. Without a controller the live list is empty, so the first pass
// removes every button and the second does nothing.
void TileBridgeControls::RefreshBubbles() {
    const BridgeBuildBubbleController* controller = BridgeBuildBubbleController::instance();
    const std::vector<TileBridgeHoverButton*> live =
        controller ? controller->activeHoverButtons() : std::vector<TileBridgeHoverButton*>{};
    // Buttons of bubbles that went go with them.
    for (auto it = bubbles_.begin(); it != bubbles_.end();) {
        TileBridgeHoverButton* bubble = it->bubble.Get();
        // The null test must come first, as the other two need the bubble. A hiding bubble loses
        // its button at once, though its own object still shrinks for a moment.
        if (bubble && !bubble->isHiding() && std::find(live.begin(), live.end(), bubble) != live.end()) {
            ++it;
            continue;
        }
        // The button may already be gone, but its pair has to be erased all the same.
        if (ui::Button* button = it->button.Get()) engine::Destroy(&button->gameObject());
        it = bubbles_.erase(it);
    }
    engine::Camera* camera = engine::Camera::main();
    for (TileBridgeHoverButton* bubble : live) {
        // The first pass has just dropped this bubble's button; without the skip a new one would
        // be made here and removed again on the next refresh.
        if (bubble->isHiding()) continue;
        ui::Button* button = ButtonOf(*bubble);
        if (!button) {
            // The type is read only when the button is made, so its caption and colour stay as
            // they are if bubbleType changes later.
            const bool build = bubble->bubbleType == TileBridgeHoverButton::BubbleType::CONSTRUCT;
            button = &MapOverlayUi::Button(
                bubbleCanvas_->transform(), build ? "BuildBubble" : "DestroyBubble",
                build ? "UI_TileBridge_BuildBubble" : "UI_TileBridge_DestroyBubble", {0.0f, 0.0f},
                {0.0f, 0.0f}, BUBBLE_SIZE, build ? BUILD_FACE : DESTROY_FACE);
            // The handler holds a ref, not the loop's raw pointer, since the button can be clicked
            // after its bubble has died.
            engine::Ref<TileBridgeHoverButton> pressed(*bubble);
            button->onClick.Subscribe(button->gameObject().id(), [pressed] {
                if (TileBridgeHoverButton* b = pressed.Get()) b->Press();
            });
            // From the next refresh on ButtonOf finds this pair, so the bubble doesn't get a
            // second button.
            bubbles_.push_back(
                {engine::Ref<TileBridgeHoverButton>(*bubble), engine::Ref<ui::Button>(*button)});
        }
        const TileBridge* bridge = bubble->followingBridge.Get();
        // Stays false without a bridge or a main camera, so the button is then hidden and keeps
        // its last position.
        bool onScreen = false;
        if (bridge && camera) {
            const engine::Vector3 at = camera->WorldToScreenPoint(bridge->transform().position());
            // Only depth is tested: a point behind the camera would still give an x and y, but a
            // misleading one. A point past the screen's edge counts as on screen here.
            onScreen = at.z > 0.0f;
            // The button is anchored at {0, 0} on the unscaled canvas, so screen pixels serve
            // directly as its position: a bridge at (400, 300) puts it at (400, 356).
            ui::RectTransform::Of(button->gameObject()).SetAnchoredPosition({at.x, at.y + BUBBLE_LIFT});
        }
        // Being shown and being pressable are separate: a bubble can stay visible while it takes
        // no press.
        MapOverlayUi::SetShown(button, onScreen && bubble->shown(), bubble->pressable());
    }
}

void TileBridgeControls::RefreshPanel() {
    const MapCommitBridgeWindow* window = Window();
    const bool showing = window && window->isShowing();
    engine::GameObject* panel = panel_.Get();
    if (!panel) return;
    // Switched only on a change, as this runs every frame.
    if (panel->activeSelf() != showing) panel->SetActive(showing);
    // A closed panel keeps its old texts and buttons; they are brought up to date when it next
    // opens. Past this line the window can't be null.
    if (!showing) return;
    for (const auto& [text, key] : {std::pair{title_.Get(), window->titleKey()},
                                    std::pair{disclaimer_.Get(), window->disclaimerKey()}}) {
        if (!text) continue;
        // Awake makes the labels with no key, so the localising component is added the first time
        // the panel shows and reused afterwards.
        auto* localised = text->GetComponent<LocalisedUIText>();
        if (!localised) localised = &text->gameObject().AddComponent<LocalisedUIText>();
        // The text is updated only when the key differs, not on every frame the panel is open.
        if (localised->localisedString.Key() != key) localised->UpdateString(key);
    }
    MapOverlayUi::SetShown(build_.Get(), window->buildButtonShown(), true);
    MapOverlayUi::SetShown(destroy_.Get(), window->destroyButtonShown(), true);
    MapOverlayUi::SetShown(cancel_.Get(), true, true);
}

}  // namespace sy
