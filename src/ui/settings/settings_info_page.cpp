/*
 * Builds a text page once, in Awake, as two overlapping layers under the page: a card with
 * heading, rule and body, and a marker card that starts hidden. Each layer has its own
 * CanvasGroup, so a single alpha fades all its contents. The groups are then handed to the
 * SettingsSidePanel on the same object, which from then on decides which layer is seen.
 */
#include "ui/settings/settings_info_page.h"

#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/ui/core/canvas_group.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/text/text.h"
#include "ui/layout/ui_node.h"
#include "ui/localisation/text/localised_ui_text.h"
#include "ui/settings/settings_side_panel.h"
#include "ui/tabs/tab_page_arrow.h"

namespace sy {

SY_REGISTER_COMPONENT(SettingsInfoPage);

namespace settings_info_page_detail {

using engine::Color;
using engine::Vector2;
using engine::ui::RectTransform;

const Color CARD{0.93f, 0.91f, 0.85f, 1.0f};
const Color CARD_INK{0.16f, 0.20f, 0.27f, 1.0f};
// The arrows' colours are fixed here, so a page's accentColor does not reach them.
const Color ARROW_FACE{0.24f, 0.31f, 0.41f, 1.0f};
const Color ARROW_GLYPH{0.96f, 0.70f, 0.20f, 1.0f};
/// The card leaves the page's edges to the arrows.
const Vector2 CARD_INSET{30, 4};

// Fills the parent less `inset` on each side. The size is relative to the stretched anchors, hence
// the doubled negative: CARD_INSET {30, 4} gives {-60, -8}, which is 30 off left and right and 4
// off top and bottom.
RectTransform& StretchedLayer(engine::Transform& parent, const char* name, Vector2 inset) {
    RectTransform& rt = UiNode(parent, name, {0.5f, 0.5f}, {0, 0}, {0, 0});
    rt.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rt.SetSizeDelta(-inset * 2.0f);
    rt.SetAnchoredPosition({0, 0});
    return rt;
}

engine::ui::Text& PageText(RectTransform& rt, const std::string& key, float size,
                           engine::TextAnchor alignment, Color colour) {
    auto& text = rt.gameObject().AddComponent<engine::ui::Text>();
    text.SetFontSize(size);
    text.SetAlignment(alignment);
    text.SetColor(colour);
    text.SetHorizontalOverflow(engine::ui::HorizontalWrapMode::Wrap);
    text.raycastTarget = false;
    rt.gameObject().AddComponent<LocalisedUIText>().UpdateString(key);
    return text;
}

engine::ui::Image& Card(RectTransform& rt, Color colour) {
    auto& image = rt.gameObject().AddComponent<engine::ui::Image>();
    image.SetSprite(engine::ui::UiSprites::Get("panel"));
    image.SetType(engine::ui::Image::Type::Sliced);
    image.SetColor(colour);
    image.raycastTarget = false;
    return image;
}

}  // namespace settings_info_page_detail

// Awake uses these values once to build the page, so they must be in place before it runs;
// changing them later does not alter the layers.
void SettingsInfoPage::Read(const engine::FieldReader& r) {
    r.Read("titleKey", titleKey);
    r.Read("bodyKey", bodyKey);
    r.Read("peekKey", peekKey);
    r.Read("accentColor", accentColor);
    r.Read("previousArrow", previousArrow);
    r.Read("nextArrow", nextArrow);
}

void SettingsInfoPage::Awake() {
    using namespace settings_info_page_detail;
    RectTransform::Of(gameObject());  // a page of the view, laid out by its window
    engine::Transform& page = transform();

    // In view: the card with its heading, an accent rule under it and the body.
    RectTransform& content = StretchedLayer(page, "Content", CARD_INSET);
    Card(content, CARD);
    auto& contentGroup = content.gameObject().AddComponent<engine::ui::CanvasGroup>();
    RectTransform& heading = UiNode(content.transform(), "PageTitle", {0.5f, 1.0f}, {0, -28}, {360, 36});
    PageText(heading, titleKey, 24, engine::TextAnchor::MiddleCenter, CARD_INK).SetBold(true);
    RectTransform& rule = UiNode(content.transform(), "Rule", {0.5f, 1.0f}, {0, -50}, {120, 4});
    // Card sets the sprite to Sliced, so the type is replaced afterwards for this strip, which is
    // only 4 units high.
    Card(rule, accentColor).SetType(engine::ui::Image::Type::Simple);
    RectTransform& body = StretchedLayer(content.transform(), "Body", {22, 0});
    // From under the rule to near the card's foot.
    body.SetSizeDelta({-44, -70});
    // The body is 70 shorter than the card and its centre sits 27 lower, so with a centred pivot
    // it starts 35 + 27 = 62 below the top, 10 under the rule's lower edge at 52, and ends 35 - 27
    // = 8 above the foot.
    body.SetAnchoredPosition({0, -27});
    engine::ui::Text& bodyText = PageText(body, bodyKey, 19, engine::TextAnchor::UpperLeft, CARD_INK);
    bodyText.SetLineSpacing(1.15f);
    // As large as the page allows: the pages are as tall as the settings list.
    bodyText.SetResizeTextForBestFit(true);
    // The upper bound equals the size given to PageText: long text may shrink to 13, but short
    // text never grows past 19.
    bodyText.SetBestFitRange(13, 19);

    // Out of view: the page's marker, large, in the accent colour.
    RectTransform& peek = StretchedLayer(page, "Peek", CARD_INSET);
    Card(peek, Color(0.20f, 0.27f, 0.36f, 1.0f));
    auto& peekGroup = peek.gameObject().AddComponent<engine::ui::CanvasGroup>();
    // Zero alpha and an inactive object are the state CrossFade leaves behind after showing the
    // content, so a page that starts in view needs no fade.
    peekGroup.alpha = 0.0f;
    RectTransform& marker = StretchedLayer(peek.transform(), "Marker", {10, 10});
    PageText(marker, peekKey, 34, engine::TextAnchor::MiddleCenter, accentColor).SetBold(true);
    peek.gameObject().SetActive(false);

    // The arrows are given the page itself as parent, not a layer, so the cross-fade neither dims
    // nor deactivates them.
    if (previousArrow)
        TabPageArrow(page, CustomTabButtonGotoTab::Action::PreviousTab, ARROW_FACE, ARROW_GLYPH);
    if (nextArrow) TabPageArrow(page, CustomTabButtonGotoTab::Action::NextTab, ARROW_FACE, ARROW_GLYPH);

    // Layers already assigned to the side panel are kept. Without a side panel nothing switches
    // the layers, and the card simply stays in view.
    if (SettingsSidePanel* side = GetComponent<SettingsSidePanel>()) {
        if (!side->showingPanel.IsAlive()) side->showingPanel = &contentGroup;
        if (!side->hidingPanel.IsAlive()) side->hidingPanel = &peekGroup;
    }
}

}  // namespace sy
