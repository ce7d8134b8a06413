#include "tiles/editmode/map_browse_mode_screen.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_group.h"
#include "engine/ui/core/canvas_scaler.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/text/text.h"
#include "tiles/editmode/map_browse_mode_panel.h"
#include "ui/layout/ui_node.h"

namespace sy {

SY_REGISTER_COMPONENT(MapBrowseModeScreen);

namespace {

const engine::Color kPlate{0.13f, 0.16f, 0.24f, 0.9f};
const engine::Color kInk{0.97f, 0.94f, 0.86f, 1.0f};
const engine::Color kTileMark{0.62f, 0.42f, 0.24f, 1.0f};

}  // namespace

void MapBrowseModeScreen::Read(const engine::FieldReader& r) {
    r.Read("browseState", browseState);
    if (browseState.empty()) r.Fail("browseState", "must name the state the panel follows");
}

void MapBrowseModeScreen::Awake() {
    engine::GameObject& go = engine::GameObject::Create("MapBrowseModePanel");
    go.layer = engine::ui::UI_LAYER;
    auto& canvas = go.AddComponent<engine::ui::Canvas>();
    canvas.sortingOrder = SORTING_ORDER;
    go.AddComponent<engine::ui::CanvasScaler>().uiScaleMode = engine::ui::ScaleMode::ConstantPixelSize;
    go.AddComponent<engine::ui::CanvasGroup>();

    // The plate: a small tile mark and the count beside it.
    engine::ui::RectTransform& plate =
        UiNode(go.transform(), "TileCount", {0.0f, 1.0f}, {130.0f, -46.0f}, {220.0f, 56.0f});
    auto& face = plate.gameObject().AddComponent<engine::ui::Image>();
    face.SetSprite(engine::ui::UiSprites::Get("panel"));
    face.SetType(engine::ui::Image::Type::Sliced);
    face.SetColor(kPlate);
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

    auto& panel = go.AddComponent<MapBrowseModePanel>();
    panel.activeState.name = browseState;
    panel.enableCanvasFading = true;
    panel.canvasFadeDuration = 0.25f;
    panel.canvasFadeEasing = engine::EaseType::QuadOut;
    panel.tileCountLabel.label = &text;
    panel_ = &panel;
}

}  // namespace sy
