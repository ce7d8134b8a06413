// The plate of a thank-you or announcement window made from a template: a dimmed screen, a panel with
// the title in the accent colour, the message, an attach point for a reward box, and the OK button.
#include "engine/object/game_object.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/text/text.h"
#include "presentation/map/upgrade_thank_you_panel.h"
#include "ui/controls/two_tone_button.h"
#include "ui/layout/ui_node.h"
#include "ui/localisation/localised_ui_text.h"

namespace sy {

namespace {

const engine::Color THANKS_PANEL{0.16f, 0.22f, 0.30f, 1.0f};
const engine::Color THANKS_INK{0.95f, 0.95f, 0.92f, 1.0f};

engine::ui::Image& ThanksPlate(engine::ui::RectTransform& rt, engine::Color colour, const char* sprite) {
    auto& image = rt.gameObject().AddComponent<engine::ui::Image>();
    image.SetSprite(engine::ui::UiSprites::Get(sprite));
    image.SetType(engine::ui::Image::Type::Sliced);
    image.SetColor(colour);
    return image;
}

engine::ui::Text& ThanksText(engine::ui::RectTransform& rt, const std::string& key, float size,
                             engine::Color colour) {
    auto& text = rt.gameObject().AddComponent<engine::ui::Text>();
    text.SetFontSize(size);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetColor(colour);
    text.raycastTarget = false;
    rt.gameObject().AddComponent<LocalisedUIText>().UpdateString(key);
    return text;
}

}  // namespace

void UpgradeThankYouPanel::BuildLayout() {
    engine::ui::RectTransform& root = engine::ui::RectTransform::Of(gameObject());
    root.StretchToParent();
    ThanksPlate(root, engine::Color(0.0f, 0.0f, 0.0f, 0.45f), "white").raycastTarget = true;

    engine::ui::RectTransform& panel = UiNode(transform(), "Panel", {0.5f, 0.5f}, {0, 0}, {600, 360});
    ThanksPlate(panel, THANKS_PANEL, "panel");
    engine::ui::RectTransform& band = UiNode(panel.transform(), "Band", {0.5f, 1.0f}, {0, -40}, {600, 80});
    ThanksPlate(band, accentColor, "panel");
    ThanksText(UiNode(band.transform(), "Title", {0.5f, 0.5f}, {0, 0}, {560, 60}), titleKey, 30, THANKS_PANEL)
        .SetBold(true);
    ThanksText(UiNode(panel.transform(), "Message", {0.5f, 0.5f}, {0, 10}, {540, 150}), messageKey, 22,
               THANKS_INK);
    attachPoint =
        UiNode(panel.transform(), "RewardAttachPoint", {0.5f, 0.5f}, {0, -50}, {80, 80}).gameObject();

    engine::ui::RectTransform& ok = UiNode(panel.transform(), "OK", {0.5f, 0.0f}, {0, 50}, {220, 56});
    engine::ui::Image& image = ThanksPlate(ok, accentColor, "button");
    auto& button = ok.gameObject().AddComponent<TwoToneButton>();
    button.targetGraphic = &image;
    button.colors.normalColor = accentColor;
    button.colors.highlightedColor = engine::Color(accentColor.r * 0.5f + 0.5f, accentColor.g * 0.5f + 0.5f,
                                                   accentColor.b * 0.5f + 0.5f, 1.0f);
    button.colors.pressedColor = THANKS_PANEL;
    button.elementColors.normalColor = THANKS_PANEL;
    button.elementColors.highlightedColor = THANKS_PANEL;
    button.elementColors.pressedColor = accentColor;
    engine::ui::Text& caption = ThanksText(UiNode(ok.transform(), "Text", {0.5f, 0.5f}, {0, 0}, {208, 50}),
                                           buttonKey, 21, THANKS_PANEL);
    caption.SetBold(true);
    button.elementGraphics.emplace_back(&caption);
    btnOK = &button;
}

}  // namespace sy
