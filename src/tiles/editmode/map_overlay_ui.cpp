/*
 * Builds the on-screen pieces laid over the world map out of game objects and UI components.
 * Canvas makes the root, and Button and Label place nodes under whatever parent they are given;
 * Button calls Label for its own words. The functions keep no state between calls: the returned
 * references are the caller's handles, and SetShown takes such a button later to switch it.
 */
#include "tiles/editmode/map_overlay_ui.h"

#include "engine/object/game_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_scaler.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/events/base_raycaster.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/text/text.h"
#include "ui/layout/ui_node.h"
#include "ui/localisation/text/localised_ui_text.h"
#include "ui/themes/night_time_components.h"

namespace sy {

namespace ui = engine::ui;

engine::Transform& MapOverlayUi::Canvas(engine::Transform& parent, const char* name, int sortingOrder,
                                        bool scaled) {
    engine::GameObject& canvasObject = engine::GameObject::Create(name, &parent);
    canvasObject.layer = ui::UI_LAYER;
    auto& canvas = canvasObject.AddComponent<ui::Canvas>();
    canvas.sortingOrder = sortingOrder;
    if (scaled) canvasObject.AddComponent<ui::CanvasScaler>();
    // Pointer input on this canvas goes through the raycaster; without it the buttons below would
    // be drawn but could not be pressed.
    canvasObject.AddComponent<ui::GraphicRaycaster>();
    return canvasObject.transform();
}

ui::Text& MapOverlayUi::Label(engine::Transform& parent, const char* name, const char* key,
                              engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                              float fontSize) {
    ui::RectTransform& rt = UiNode(parent, name, anchor, position, size);
    auto& text = rt.gameObject().AddComponent<ui::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetColor(engine::Color::White());
    // The words lie over a button's face, so they must not catch the pointer meant for it.
    text.raycastTarget = false;
    // A null or empty key adds no localising component and leaves the text blank.
    if (key && *key) rt.gameObject().AddComponent<LocalisedUIText>().UpdateString(key);
    return text;
}

ui::Button& MapOverlayUi::Button(engine::Transform& parent, const char* name, const char* key,
                                 engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                                 engine::Color face) {
    ui::RectTransform& rt = UiNode(parent, name, anchor, position, size);
    auto& image = rt.gameObject().AddComponent<ui::Image>();
    image.SetSprite(ui::UiSprites::Get("button"));
    image.SetType(ui::Image::Type::Sliced);
    image.SetColor(face);
    auto& button = rt.gameObject().AddComponent<ui::Button>();
    button.targetGraphic = &image;
    button.colors.disabledColor = engine::Color(0.55f, 0.55f, 0.58f, 0.7f);
    // By night the face dims with the map.
    auto& night = rt.gameObject().AddComponent<NightTimeSelectableTheme>();
    night.selectable = &button;
    night.colours.normalColor = ThemedColour{"Map_ButtonTint"};
    // Inside the face's rounded edge, and smaller when a language's words are longer than the room.
    const engine::Vector2 room = size - engine::Vector2(BUTTON_TEXT_MARGIN * 2.0f, 8.0f);
    // A 200 x 60 button leaves 168 x 52 for the words: 16 off each side, 4 off the top and the
    // bottom.
    ui::Text& text = Label(rt.transform(), "Text", key, {0.5f, 0.5f}, {0.0f, 0.0f}, room, 22.0f);
    text.SetBold(true);
    text.SetResizeTextForBestFit(true);
    text.SetBestFitRange(14.0f, 22.0f);
    return button;
}

void MapOverlayUi::SetShown(ui::Button* button, bool shown, bool interactable) {
    // A button that was never made is passed as null and skipped.
    if (!button) return;
    if (button->gameObject().activeSelf() != shown) button->gameObject().SetActive(shown);
    if (button->interactable() != interactable) button->SetInteractable(interactable);
}

}  // namespace sy
