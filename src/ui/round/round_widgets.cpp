/*
 * Builds a round's widgets in layers: Node makes the rectangle, Panel or Label puts an image or a
 * text on it, and Button combines a panel, a button component and a child label. Panels and labels
 * ignore raycasts, so they don't block what lies behind them; Button turns this back on for its
 * face.
 */
#include "ui/round/round_widgets.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/text/text.h"
#include "ui/layout/ui_node.h"
#include "ui/localisation/text/localised_ui_text.h"

namespace sy::round_ui {

engine::ui::RectTransform& Node(engine::Transform& parent, const char* name, engine::Vector2 anchor,
                                engine::Vector2 position, engine::Vector2 size) {
    return UiNode(parent, name, anchor, position, size);
}

engine::ui::Image& Panel(engine::ui::RectTransform& node, engine::Color colour, const char* sprite) {
    auto& image = node.gameObject().AddComponent<engine::ui::Image>();
    image.SetSprite(engine::ui::UiSprites::Get(sprite));
    image.SetType(engine::ui::Image::Type::Sliced);
    image.SetColor(colour);
    image.raycastTarget = false;
    return image;
}

engine::ui::Text& Label(engine::ui::RectTransform& node, float size, engine::Color colour, bool bold) {
    auto& text = node.gameObject().AddComponent<engine::ui::Text>();
    text.SetFontSize(size);
    text.SetBold(bold);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetColor(colour);
    text.raycastTarget = false;
    return text;
}

engine::ui::Text& LocalisedLabel(engine::ui::RectTransform& node, const char* key, float size,
                                 engine::Color colour, bool bold) {
    engine::ui::Text& text = Label(node, size, colour, bold);
    // Label has already put the Text on this object when the localising component is added and
    // given its key.
    node.gameObject().AddComponent<LocalisedUIText>().UpdateString(key);
    return text;
}

engine::ui::Button& Button(engine::Transform& parent, const char* name, const char* key,
                           engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                           engine::Color face) {
    engine::ui::RectTransform& rt = Node(parent, name, anchor, position, size);
    // The button's colours tint a white face.
    engine::ui::Image& image = Panel(rt, engine::Color::White(), "button");
    // Panel switched raycasts off, but the face has to receive the pointer for the button to work.
    image.raycastTarget = true;
    auto& button = rt.gameObject().AddComponent<engine::ui::Button>();
    button.targetGraphic = &image;
    button.colors.normalColor = face;
    // Each channel is raised by 12 percent and capped at 1: 0.80 becomes 0.896, while 0.95 would
    // reach 1.064 and is held at 1. Alpha is 1 whatever the face's alpha.
    button.colors.highlightedColor = engine::Color(
        std::min(1.0f, face.r * 1.12f), std::min(1.0f, face.g * 1.12f), std::min(1.0f, face.b * 1.12f), 1.0f);
    button.colors.pressedColor = PANEL;
    engine::ui::RectTransform& label = Node(rt.transform(), "Text", {0.5f, 0.5f}, {0, 0}, size);
    // The key must not be null, as its first character is read. An empty key gives a plain label
    // for the caller to fill. The font size follows the height: 40 gives 18, and heights above
    // about 62 stay at 28.
    if (key[0] != '\0')
        LocalisedLabel(label, key, std::min(28.0f, size.y * 0.45f), INK, true);
    else
        Label(label, std::min(28.0f, size.y * 0.45f), INK, true);
    return button;
}

}  // namespace sy::round_ui
