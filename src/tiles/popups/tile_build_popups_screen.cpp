/*
 * Builds the popup's screen objects and connects them to ShowTileBuildPopups, which knows nothing
 * of the canvas. That component moves and scales an empty anchor in the world; LateUpdate projects
 * the anchor through the camera and copies position and scale to the plate on the canvas. Awake
 * makes both, fills in the component's texts, pictures and callbacks, and leaves the plate at
 * scale zero until a warning is shown.
 */
#include "tiles/popups/tile_build_popups_screen.h"

#include <string>

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/render/view/camera.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_scaler.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/text/text.h"
#include "tiles/popups/show_tile_build_popups.h"
#include "tiles/popups/tile_build_failed_popup.h"
#include "ui/layout/ui_node.h"
#include "ui/localisation/language/localisation.h"
#include "ui/localisation/text/localised_ui_text.h"
#include "worldmap/map_cell.h"

namespace sy {

SY_REGISTER_COMPONENT(TileBuildPopupsScreen);

namespace {

using engine::Color;
using engine::ui::RectTransform;

const Color kPlate{0.98f, 0.95f, 0.86f, 0.97f};
const Color kInk{0.20f, 0.16f, 0.12f, 1.0f};
// The tile values as the drawer colours them, Wood to Platinum.
const Color kValues[4] = {{0.62f, 0.42f, 0.24f, 1.0f},
                          {0.56f, 0.63f, 0.70f, 1.0f},
                          {0.40f, 0.70f, 0.66f, 1.0f},
                          {0.86f, 0.86f, 0.92f, 1.0f}};
// Indexed by tile value like kValues and tileDisplays, so all three must keep the same order. Each
// key also names its picture's node.
const char* const kValueKeys[4] = {"UI_TileValue_Wood", "UI_TileValue_Iron", "UI_TileValue_Alloy",
                                   "UI_TileValue_Platinum"};

engine::ui::Text& Line(RectTransform& rt, float size, Color colour) {
    auto& text = rt.gameObject().AddComponent<engine::ui::Text>();
    text.SetFontSize(size);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetColor(colour);
    text.SetBold(true);
    // The text takes no pointer hits, so a tap on the popup is not caught by it; the plate and the
    // chips are set the same way.
    text.raycastTarget = false;
    return text;
}

}  // namespace

void TileBuildPopupsScreen::Awake() {
    engine::GameObject& canvasObject = engine::GameObject::Create("TileBuildPopupCanvas");
    canvasObject.layer = engine::ui::UI_LAYER;
    canvasObject.AddComponent<engine::ui::Canvas>().sortingOrder = SORTING_ORDER;
    // One canvas unit stays one screen pixel, which lets LateUpdate use the projected point
    // directly as the plate's position. With another scale mode the plate would drift away from
    // its cell.
    canvasObject.AddComponent<engine::ui::CanvasScaler>().uiScaleMode =
        engine::ui::ScaleMode::ConstantPixelSize;

    // Anchored at the canvas corner (0, 0), the origin that the screen points in LateUpdate are
    // measured from.
    RectTransform& plate =
        UiNode(canvasObject.transform(), "TileBuildPopup", {0.0f, 0.0f}, {0.0f, 0.0f}, {300.0f, 96.0f});
    auto& face = plate.gameObject().AddComponent<engine::ui::Image>();
    face.SetSprite(engine::ui::UiSprites::Get("panel"));
    face.SetType(engine::ui::Image::Type::Sliced);
    face.SetColor(kPlate);
    face.raycastTarget = false;
    plate.transform().localScale = engine::Vector3(0.0f);
    plate_ = &plate.transform();

    engine::GameObject& anchor = engine::GameObject::Create("TileBuildPopupAnchor");
    anchor_ = &anchor.transform();

    auto& popups = gameObject().AddComponent<ShowTileBuildPopups>();
    // The component gets the world anchor, not the plate, because it sets positions in world
    // space. This has to be in place before its Start, which sets the popup's scale to zero.
    popups.popup = &anchor.transform();
    RectTransform& terrain =
        UiNode(plate.transform(), "Terrain", {0.5f, 1.0f}, {0.0f, -26.0f}, {280.0f, 36.0f});
    popups.terrainText = &Line(terrain, 24.0f, kInk);
    // Nearly fills the plate and overlaps the terrain line and the pictures; the component
    // therefore shows either this line or the other two.
    RectTransform& line = UiNode(plate.transform(), "Warning", {0.5f, 0.5f}, {0.0f, 0.0f}, {284.0f, 84.0f});
    popups.bridgesText = &Line(line, 21.0f, kInk);
    for (int v = 0; v < 4; ++v) {
        // All four pictures sit on the same spot, so only one may be active at a time;
        // ShowTileValueWarning sees to that.
        RectTransform& picture =
            UiNode(plate.transform(), kValueKeys[v], {0.5f, 0.0f}, {0.0f, 28.0f}, {150.0f, 34.0f});
        auto& chip = picture.gameObject().AddComponent<engine::ui::Image>();
        chip.SetSprite(engine::ui::UiSprites::Get("button"));
        chip.SetType(engine::ui::Image::Type::Sliced);
        chip.SetColor(kValues[v]);
        chip.raycastTarget = false;
        RectTransform& name =
            UiNode(picture.transform(), "Name", {0.5f, 0.5f}, {0.0f, 0.0f}, {150.0f, 34.0f});
        // The name is a child of the picture, so it is switched on and off with it.
        Line(name, 19.0f, Color::White());
        name.gameObject().AddComponent<LocalisedUIText>().UpdateString(kValueKeys[v]);
        // Starts hidden; the component switches on the one it needs.
        picture.gameObject().SetActive(false);
        popups.tileDisplays[v] = &picture.gameObject();
    }
    // Fills the table by terrain number, so each key is the prefix plus that terrain's name. The
    // CLOUDS entry is also the text of the hidden-cell warning.
    for (int t = 0; t < static_cast<int>(popups.terrainTypeTexts.size()); ++t)
        popups.terrainTypeTexts[t] =
            std::string("UI_Terrain_") + MapCell::TerrainName(static_cast<MapCell::TerrainType>(t));
    // The refusing cell flashes red under the popup.
    popups.makeFailedBuildHighlight = []() -> TileBuildFailedPopup& {
        return TileBuildFailedPopup::MakeMarker();
    };
    // Without these two callbacks the component would show the raw keys and the city's unlocalised
    // name.
    popups.localise = [](const std::string& key) { return Localisation::GetString(key); };
    popups.localiseNoun = [](const std::string& key) { return Localisation::GetNounString(key); };
    popups_ = &popups;
}

// Runs after the Update pass, so the plate follows the anchor's scale of this frame and any camera
// movement already made. If the anchor, plate or camera is missing, the plate keeps its last
// state.
void TileBuildPopupsScreen::LateUpdate() {
    const engine::Transform* anchor = anchor_.Get();
    engine::Transform* plate = plate_.Get();
    const engine::Camera* camera = engine::Camera::main();
    if (!anchor || !plate || !camera) return;
    const engine::Vector3 at = camera->WorldToScreenPoint(anchor->position());
    // Behind the camera it would show mirrored: hidden instead.
    const float scale = at.z > 0.0f ? anchor->localScale.x : 0.0f;
    RectTransform::Of(plate->gameObject()).SetAnchoredPosition({at.x, at.y});
    plate->localScale = engine::Vector3(scale);
}

void TileBuildPopupsScreen::OnDestroy() {
    // The anchor was created without a parent, so it does not go away with this object and is
    // destroyed by hand. The reference may already be empty if the anchor went first.
    if (engine::Transform* anchor = anchor_.Get()) engine::Destroy(&anchor->gameObject());
}

}  // namespace sy
