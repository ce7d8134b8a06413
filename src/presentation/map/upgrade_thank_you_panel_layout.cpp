// The plate of a thank-you or announcement window made from a template: a dimmed screen, a panel with
// the title on a band of the accent colour, the message, an attach point for a reward box, and the OK
// button. A window whose template fills pages (PopulateCustomTabView) gets a paged view under a shorter
// message, with the active page's number beside the OK button.
#include "engine/object/game_object.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/rect_mask.h"
#include "engine/ui/text/text.h"
#include "presentation/map/upgrade_thank_you_panel.h"
#include "ui/controls/flat_button.h"
#include "ui/controls/two_tone_button.h"
#include "ui/round/round_widgets.h"
#include "ui/tabs/custom_tab_view.h"
#include "ui/tabs/populate_custom_tab_view.h"

namespace sy {

namespace upgrade_thank_you_layout_detail {

const engine::Vector2 PAGE_SIZE{560, 180};

/// A masked strip the player drags sideways between pages laid side by side in a row.
CustomTabView& PageStrip(engine::Transform& parent) {
    namespace rui = round_ui;
    engine::ui::RectTransform& view = rui::Node(parent, "Pages", {0.5f, 1.0f}, {0, -128}, PAGE_SIZE);
    view.SetPivot({0.5f, 1.0f});
    view.SetAnchoredPosition({0, -128});
    auto& dragArea = view.gameObject().AddComponent<engine::ui::Image>();
    dragArea.SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));  // catches drags across the whole page
    view.gameObject().AddComponent<engine::ui::RectMask>();
    auto& scroll = view.gameObject().AddComponent<engine::ui::ScrollRect>();
    scroll.vertical = false;
    engine::ui::RectTransform& content =
        rui::Node(view.transform(), "Content", {0.0f, 1.0f}, {0, 0}, PAGE_SIZE);
    content.SetPivot({0.0f, 1.0f});
    content.SetAnchoredPosition({0, 0});
    CustomTabView::LayOutPagesInRow(scroll, content);
    return view.gameObject().AddComponent<CustomTabView>();
}

}  // namespace upgrade_thank_you_layout_detail

void UpgradeThankYouPanel::BuildLayout() {
    namespace rui = round_ui;
    const engine::Color panelColour{0.16f, 0.22f, 0.30f, 1.0f};
    engine::ui::RectTransform& root = engine::ui::RectTransform::Of(gameObject());
    root.StretchToParent();
    rui::Panel(root, engine::Color(0.0f, 0.0f, 0.0f, 0.45f), "white").raycastTarget = true;

    // A window with a box gives it a row of its own under the message (or the pages).
    const bool withBox = rewardBox != nullptr;
    PopulateCustomTabView* pages = GetComponent<PopulateCustomTabView>();
    const float height = pages ? (withBox ? 510.0f : 410.0f) : (withBox ? 470.0f : 360.0f);
    engine::ui::RectTransform& panel = rui::Node(transform(), "Panel", {0.5f, 0.5f}, {0, 0}, {600, height});
    rui::Panel(panel, panelColour);
    engine::ui::RectTransform& band = rui::Node(panel.transform(), "Band", {0.5f, 1.0f}, {0, -40}, {600, 80});
    rui::Panel(band, accentColor);
    rui::LocalisedLabel(rui::Node(band.transform(), "Title", {0.5f, 0.5f}, {0, 0}, {560, 60}),
                        titleKey.c_str(), 30, panelColour, true);
    if (pages) {
        rui::LocalisedLabel(rui::Node(panel.transform(), "Message", {0.5f, 1.0f}, {0, -104}, {540, 40}),
                            messageKey.c_str(), 18, FLAT_INK);
        CustomTabView& view = upgrade_thank_you_layout_detail::PageStrip(panel.transform());
        engine::ui::Text& number =
            rui::Label(rui::Node(panel.transform(), "PageNumber", {1.0f, 0.0f}, {-70, 50}, {90, 30}), 18,
                       rui::SOFT, true);
        view.tabTitle = number;
        customTabView = view;
        if (!pages->customTabView.IsAlive()) pages->customTabView = view;
    } else {
        rui::LocalisedLabel(rui::Node(panel.transform(), "Message", {0.5f, 1.0f}, {0, -160}, {540, 150}),
                            messageKey.c_str(), 22, FLAT_INK);
    }
    engine::ui::RectTransform& attach = rui::Node(panel.transform(), "RewardAttachPoint", {0.5f, 0.0f},
                                                  {0, pages ? 150.0f : 170.0f}, {120, 90});
    // The box model is made in world units; this many pixels to the unit fits it to its row.
    attach.transform().localScale = engine::Vector3(withBox ? 20.0f : 1.0f);
    attachPoint = attach.gameObject();
    btnOK = &FlatButton(panel.transform(), "OK", buttonKey, {0.5f, 0.0f}, {0, 50}, {220, 56}, accentColor);
}

}  // namespace sy
