/*
 * Builds a button in code from two nodes: a face that holds the image, the two-tone button and its
 * night theme, and a child that holds the text. The text is registered as one of the button's
 * element graphics, so a state change tints face and label in the same transition. The child's
 * name is also the key by which the label is found again later.
 */
#include "ui/controls/flat_button.h"

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/text/text.h"
#include "ui/controls/two_tone_button.h"
#include "ui/layout/ui_node.h"
#include "ui/localisation/text/localised_ui_text.h"
#include "ui/themes/night_time_components.h"

namespace sy {

using engine::Color;
using engine::Vector2;
using engine::ui::RectTransform;

TwoToneButton& FlatButton(engine::Transform& parent, const char* name, const std::string& key, Vector2 anchor,
                          Vector2 position, Vector2 size, Color face, float labelSize) {
    RectTransform& rt = UiNode(parent, name, anchor, position, size);
    auto& image = rt.gameObject().AddComponent<engine::ui::Image>();
    image.SetSprite(engine::ui::UiSprites::Get("button"));
    image.SetType(engine::ui::Image::Type::Sliced);
    auto& button = rt.gameObject().AddComponent<TwoToneButton>();
    // As target graphic the image takes the primary colour of each transition; the button's own
    // list of further graphics stays empty here.
    button.targetGraphic = &image;
    // The face carries the colour and the states tint it.
    image.SetColor(face);
    // Resting a little below white leaves room for the highlight: a face channel of 0.5 shows as
    // 0.46 at rest and as the full 0.5 under the pointer.
    button.colors.normalColor = Color(0.92f, 0.92f, 0.92f, 1.0f);
    button.colors.highlightedColor = Color::White();
    button.colors.pressedColor = Color(0.7f, 0.7f, 0.7f, 1.0f);
    button.colors.disabledColor = Color(0.5f, 0.5f, 0.5f, 0.75f);
    // By night the states tint the face darker.
    auto& night = rt.gameObject().AddComponent<NightTimeSelectableTheme>();
    night.selectable = &button;
    night.colours.normalColor = ThemedColour{"Button_FlatNormal"};
    night.colours.highlightedColor = ThemedColour{"Button_FlatHighlighted"};
    night.colours.pressedColor = ThemedColour{"Button_FlatPressed"};
    // The label keeps off the face's rounded ends.
    RectTransform& textRect =
        UiNode(rt.transform(), "Label", {0.5f, 0.5f}, {0.0f, 0.0f}, size - Vector2(12.0f));
    auto& label = textRect.gameObject().AddComponent<engine::ui::Text>();
    label.SetFontSize(labelSize);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetColor(Color::White());
    label.SetBold(true);
    // The text takes no pointer hits, so they land on the face beneath it.
    label.raycastTarget = false;
    // Without a key no localiser is attached, so none can replace the text that code sets.
    if (!key.empty()) textRect.gameObject().AddComponent<LocalisedUIText>().UpdateString(key);
    button.elementGraphics.emplace_back(&label);
    // The disabled tint is not set here: it keeps the half grey from the TwoToneButton
    // constructor, which dims the label of a disabled button.
    button.elementColors.normalColor = Color::White();
    button.elementColors.highlightedColor = Color::White();
    button.elementColors.pressedColor = FLAT_INK;
    return button;
}

// Expects a button made by FlatButton whose child still bears the name "Label"; neither lookup is
// checked for null.
engine::ui::Text& FlatButtonLabel(TwoToneButton& button) {
    return *button.transform().Find("Label")->gameObject().GetComponent<engine::ui::Text>();
}

}  // namespace sy
