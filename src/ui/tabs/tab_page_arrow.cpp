/*
 * Builds a page-turning arrow from code: a sliced button image on the page's edge, a text glyph on
 * top of it, and the component that ties the button to its action and page. The caller gets that
 * last component back for further set-up.
 */
#include "ui/tabs/tab_page_arrow.h"

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/text/text.h"
#include "ui/layout/ui_node.h"
#include "ui/tabs/custom_tab_view_item.h"

namespace sy {

CustomTabButtonGotoTab& TabPageArrow(engine::Transform& page, CustomTabButtonGotoTab::Action action,
                                     engine::Color face, engine::Color glyph) {
    // An action other than NextTab gets the left edge, the name PreviousPage and the "<" glyph.
    const bool next = action == CustomTabButtonGotoTab::Action::NextTab;
    constexpr float ARROW_WIDTH = 24.0f;
    // The anchor lies on the page's edge and the offset is half the width inwards: -12 on the
    // right, +12 on the left, so a 24-wide arrow centred there ends flush with the edge.
    engine::ui::RectTransform& arrow =
        UiNode(page, next ? "NextPage" : "PreviousPage", {next ? 1.0f : 0.0f, 0.5f},
               {next ? -ARROW_WIDTH * 0.5f : ARROW_WIDTH * 0.5f, 0.0f}, {ARROW_WIDTH, 64.0f});
    auto& image = arrow.gameObject().AddComponent<engine::ui::Image>();
    image.SetSprite(engine::ui::UiSprites::Get("button"));
    image.SetType(engine::ui::Image::Type::Sliced);
    image.SetColor(face);
    auto& button = arrow.gameObject().AddComponent<engine::ui::Button>();
    button.targetGraphic = &image;
    engine::ui::RectTransform& glyphRect =
        UiNode(arrow.transform(), "Glyph", {0.5f, 0.5f}, {0.0f, 0.0f}, {ARROW_WIDTH, 40.0f});
    auto& text = glyphRect.gameObject().AddComponent<engine::ui::Text>();
    text.SetFontSize(22.0f);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetColor(glyph);
    text.SetBold(true);
    text.SetText(next ? ">" : "<");
    // The glyph covers the button, so it leaves pointer hits to the image beneath.
    text.raycastTarget = false;
    auto& go = arrow.gameObject().AddComponent<CustomTabButtonGotoTab>();
    go.button = &button;
    go.action = action;
    // The page needs its CustomTabViewItem before this call; otherwise myPanel stays unset.
    if (CustomTabViewItem* item = page.gameObject().GetComponent<CustomTabViewItem>()) go.myPanel = item;
    return go;
}

}  // namespace sy
