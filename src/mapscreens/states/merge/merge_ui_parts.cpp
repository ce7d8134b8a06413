/*
 * Makes the windows' pieces by adding components to nodes: Plate adds an image, PlainText a text,
 * and KeyText puts a localised string on top of PlainText. CaptionButton joins them, with a plate
 * as the button's face and a KeyText on a child node as its caption. The pieces come back as
 * references, so that a caller can adjust them further.
 */
#include "mapscreens/states/merge/merge_ui_parts.h"

#include "engine/object/game_object.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "ui/controls/two_tone_button.h"
#include "ui/layout/ui_node.h"
#include "ui/localisation/text/localised_ui_text.h"

namespace sy::merge_ui {

engine::ui::RectTransform& Node(engine::Transform& parent, const char* name, engine::Vector2 anchor,
                                engine::Vector2 position, engine::Vector2 size) {
    return UiNode(parent, name, anchor, position, size);
}

engine::ui::Image& Plate(engine::ui::RectTransform& rt, engine::Color colour, const char* sprite) {
    auto& image = rt.gameObject().AddComponent<engine::ui::Image>();
    image.SetSprite(engine::ui::UiSprites::Get(sprite));
    // Sliced keeps the sprite's borders at their size while the middle stretches, so one sprite
    // serves plates of many sizes. A caller that draws an icon sets the type back to Simple.
    image.SetType(engine::ui::Image::Type::Sliced);
    image.SetColor(colour);
    return image;
}

engine::ui::Text& PlainText(engine::ui::RectTransform& rt, float size, engine::TextAnchor anchor,
                            engine::Color colour) {
    auto& text = rt.gameObject().AddComponent<engine::ui::Text>();
    text.SetFontSize(size);
    text.SetAlignment(anchor);
    text.SetColor(colour);
    // Texts let clicks pass, so that a caption does not take them from the plate beneath it.
    text.raycastTarget = false;
    return text;
}

engine::ui::Text& KeyText(engine::ui::RectTransform& rt, const char* key, float size,
                          engine::TextAnchor anchor, engine::Color colour) {
    engine::ui::Text& text = PlainText(rt, size, anchor, colour);
    rt.gameObject().AddComponent<LocalisedUIText>().UpdateString(key);
    return text;
}

engine::ui::Button& CaptionButton(engine::Transform& parent, const char* name, const char* key,
                                  engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                                  engine::Color colour) {
    engine::ui::RectTransform& rt = UiNode(parent, name, anchor, position, size);
    engine::ui::Image& image = Plate(rt, colour, "button");
    auto& button = rt.gameObject().AddComponent<TwoToneButton>();
    button.targetGraphic = &image;
    button.colors.normalColor = colour;
    // Halfway from the colour to white: ACCENT (0.96, 0.70, 0.20) becomes (0.98, 0.85, 0.60).
    button.colors.highlightedColor =
        engine::Color(colour.r * 0.5f + 0.5f, colour.g * 0.5f + 0.5f, colour.b * 0.5f + 0.5f, 1.0f);
    // Pressing swaps the two tones: the plate turns to PANEL while the caption takes the button's
    // colour, so the caption stays readable.
    button.colors.pressedColor = PANEL;
    button.elementColors.normalColor = PANEL;
    button.elementColors.highlightedColor = PANEL;
    button.elementColors.pressedColor = colour;
    // The caption is 12 narrower and 6 lower than its button: a 320 x 50 button gets a 308 x 44
    // text.
    engine::ui::RectTransform& caption =
        UiNode(rt.transform(), "Text", {0.5f, 0.5f}, {0, 0}, {size.x - 12.0f, size.y - 6.0f});
    engine::ui::Text& text = KeyText(caption, key, 19, engine::TextAnchor::MiddleCenter, PANEL);
    text.SetBold(true);
    button.elementGraphics.emplace_back(&text);
    return button;
}

}  // namespace sy::merge_ui
