#include "tiles/editmode/map_edit_mode_buttons.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_scaler.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/events/base_raycaster.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/text/text.h"
#include "tiles/bridges/tile_bridge.h"
#include "tiles/drawer/tile_drawer_screen.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "ui/layout/ui_node.h"
#include "ui/localisation/localised_ui_text.h"

namespace sy {

SY_REGISTER_COMPONENT(MapEditModeButtons);

namespace {

using engine::Color;
using engine::Vector2;
namespace ui = engine::ui;

const Color EDIT_FACE{0.22f, 0.46f, 0.74f, 1.0f};
const Color OK_FACE{0.30f, 0.68f, 0.36f, 1.0f};
const Color CANCEL_FACE{0.62f, 0.30f, 0.28f, 1.0f};
const Color WARN_FACE{0.90f, 0.62f, 0.20f, 1.0f};
const Vector2 BUTTON_SIZE{190.0f, 58.0f};

// A flat button anchored at the canvas's top right corner, its label taken from the UI table.
ui::Button& CornerButton(engine::Transform& canvas, const char* name, const char* key, float x, Color face) {
    ui::RectTransform& rt = UiNode(canvas, name, {1.0f, 1.0f}, {x, -48.0f}, BUTTON_SIZE);
    auto& image = rt.gameObject().AddComponent<ui::Image>();
    image.SetSprite(ui::UiSprites::Get("button"));
    image.SetType(ui::Image::Type::Sliced);
    image.SetColor(face);
    auto& button = rt.gameObject().AddComponent<ui::Button>();
    button.targetGraphic = &image;
    button.colors.disabledColor = Color(0.55f, 0.55f, 0.58f, 0.7f);
    ui::RectTransform& textRect = UiNode(rt.transform(), "Text", {0.5f, 0.5f}, {0.0f, 0.0f}, BUTTON_SIZE);
    auto& text = textRect.gameObject().AddComponent<ui::Text>();
    text.SetFontSize(22);
    text.SetBold(true);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetColor(Color::White());
    text.raycastTarget = false;
    textRect.gameObject().AddComponent<LocalisedUIText>().UpdateString(key);
    return button;
}

void Show(ui::Button* button, bool shown, bool interactable) {
    if (!button) return;
    if (button->gameObject().activeSelf() != shown) button->gameObject().SetActive(shown);
    if (button->interactable() != interactable) button->SetInteractable(interactable);
}

}  // namespace

void MapEditModeButtons::Read(const engine::FieldReader& r) {
    r.Read("browsingState", browsingState.name);
}

void MapEditModeButtons::Awake() {
    engine::GameObject& canvasObject = engine::GameObject::Create("EditModeButtonsCanvas", &transform());
    canvasObject.layer = ui::UI_LAYER;
    auto& canvas = canvasObject.AddComponent<ui::Canvas>();
    canvas.sortingOrder = SORTING_ORDER;
    canvasObject.AddComponent<ui::CanvasScaler>();
    canvasObject.AddComponent<ui::GraphicRaycaster>();
    engine::Transform& root = canvasObject.transform();
    open_ = &CornerButton(root, "EditTracks", "UI_EditMode_Open", -115.0f, EDIT_FACE);
    cancel_ = &CornerButton(root, "Cancel", "UI_EditMode_Cancel", -115.0f, CANCEL_FACE);
    ok_ = &CornerButton(root, "OK", "UI_EditMode_OK", -320.0f, OK_FACE);
    broken_ = &CornerButton(root, "BrokenNetwork", "UI_EditMode_BrokenNetwork", -320.0f, WARN_FACE);
}

void MapEditModeButtons::Start() {
    subscriptions_ += open_->onClick.Subscribe([] { MapTileEditMode::EnterEditLayoutMode(); });
    subscriptions_ += ok_->onClick.Subscribe([] {
        if (MapTileEditMode* window = MapTileEditMode::instance()) window->HandleOKButtonClick();
    });
    subscriptions_ += cancel_->onClick.Subscribe([] {
        if (MapTileEditMode* window = MapTileEditMode::instance()) window->HandleCancelButtonClick();
    });
    subscriptions_ += broken_->onClick.Subscribe([] {
        if (MapTileEditMode* window = MapTileEditMode::instance()) window->HandleBrokenNetworkButtonClick();
    });
    // Without a camera controller the broken-network button moves the drawer screen's camera.
    if (MapTileEditMode* window = MapTileEditMode::instance(); window && !window->focusOnBridge) {
        window->focusOnBridge = [](TileBridge& bridge) {
            if (!bridge.MedianCell().IsValid()) return;
            if (auto* screen = engine::FindObjectOfType<TileDrawerScreen>())
                screen->FocusOn(bridge.MedianCell());
        };
    }
    Refresh();
}

void MapEditModeButtons::LateUpdate() {
    Refresh();
}

void MapEditModeButtons::OnDestroy() {
    subscriptions_.Clear();
}

bool MapEditModeButtons::OpenButtonWanted() const {
    if (MapTileEditMode::isInEditingMode || !MapTileEditMode::instance()) return false;
    if (browsingState.name.empty()) return true;
    const StateManager* manager = StateManager::instance();
    const SimpleState* browsing = browsingState.state();
    return manager && browsing && manager->GetTopState() == browsing;
}

void MapEditModeButtons::Refresh() {
    const MapTileEditMode* window = MapTileEditMode::instance();
    const bool editing = window && window->isShowing();
    Show(open_.Get(), OpenButtonWanted(), true);
    if (!editing) {
        Show(ok_.Get(), false, false);
        Show(cancel_.Get(), false, false);
        Show(broken_.Get(), false, false);
        return;
    }
    const MapTileEditMode::Buttons& b = window->buttons();
    const bool group = b.groupInteractable;
    Show(cancel_.Get(), !b.withdrawn, group && b.cancelInteractable);
    Show(ok_.Get(), b.okShown, group && b.okInteractable);
    Show(broken_.Get(), b.brokenNetworkShown, group && b.brokenNetworkInteractable);
}

}  // namespace sy
