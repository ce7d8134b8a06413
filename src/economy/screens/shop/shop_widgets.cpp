/*
 * Builds the small UI pieces that shop screens are put together from, and lays out and turns the
 * pages of a paged view. The plate and label helpers add components to a rect the caller has
 * already made, while the button helpers pass straight on to FlatButton. PageView makes a clipped,
 * sideways-scrolling view with a content strip; once pages hang under that strip, LayPages sets
 * its width and their places. PageArrows listens to the view's focus event to keep its two buttons
 * in step.
 */
#include "economy/screens/shop/shop_widgets.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/rect_mask.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/text/text.h"
#include "ui/controls/flat_button.h"
#include "ui/controls/two_tone_button.h"
#include "ui/layout/ui_node.h"
#include "ui/localisation/text/localised_ui_text.h"
#include "ui/tabs/custom_tab_button_goto_tab.h"
#include "ui/tabs/custom_tab_view.h"
#include "ui/tabs/custom_tab_view_item.h"

namespace sy::economy::shopui {

using engine::Color;
using engine::Vector2;
using engine::ui::RectTransform;

void Stretch(RectTransform& rt) {
    rt.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // Between stretched anchors this is added to the parent's size, so any size the rect was made
    // with has to be cleared.
    rt.SetSizeDelta({0.0f, 0.0f});
    rt.SetAnchoredPosition({0.0f, 0.0f});
}

engine::ui::Image& Plate(RectTransform& rt, Color colour) {
    auto& image = rt.gameObject().AddComponent<engine::ui::Image>();
    image.SetSprite(engine::ui::UiSprites::Get("panel"));
    image.SetType(engine::ui::Image::Type::Sliced);
    image.SetColor(colour);
    image.raycastTarget = false;
    return image;
}

engine::ui::Text& Text(RectTransform& rt, float size, Color colour, bool wrap) {
    auto& text = rt.gameObject().AddComponent<engine::ui::Text>();
    text.SetFontSize(size);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetColor(colour);
    text.SetBold(true);
    text.raycastTarget = false;
    if (wrap) text.SetHorizontalOverflow(engine::ui::HorizontalWrapMode::Wrap);
    return text;
}

engine::ui::Text& Localised(RectTransform& rt, const std::string& key, float size, Color colour) {
    engine::ui::Text& text = Text(rt, size, colour);
    rt.gameObject().AddComponent<LocalisedUIText>().UpdateString(key);
    return text;
}

TwoToneButton& Button(engine::Transform& parent, const char* name, const std::string& key, Vector2 anchor,
                      Vector2 position, Vector2 size, Color face) {
    return FlatButton(parent, name, key, anchor, position, size, face);
}

engine::ui::Text& ButtonLabel(TwoToneButton& button) {
    return FlatButtonLabel(button);
}

CustomTabView& PageView(RectTransform& rt, engine::Transform*& content) {
    engine::GameObject& go = rt.gameObject();
    auto& face = go.AddComponent<engine::ui::Image>();
    face.SetColor(Color(0.0f, 0.0f, 0.0f, 0.0f));  // catches drags across the whole page
    go.AddComponent<engine::ui::RectMask>();
    auto& scroll = go.AddComponent<engine::ui::ScrollRect>();
    scroll.vertical = false;
    engine::GameObject& inner = engine::GameObject::Create("Content", &go.transform());
    inner.layer = go.layer;
    RectTransform& innerRect = RectTransform::Of(inner);
    // Tied to the view's left edge over its full height, with the pivot on the left too, so a
    // wider strip grows to the right and the first page stays where it is.
    innerRect.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    innerRect.SetPivot({0.0f, 0.5f});
    // Starts one view wide, 640 for the tile shop. sizeDelta is the real width only while rt's
    // left and right anchors coincide, so a stretched rt would not do here.
    innerRect.SetSizeDelta({rt.sizeDelta().x, 0.0f});
    innerRect.SetAnchoredPosition({0.0f, 0.0f});
    scroll.content = &innerRect;
    content = &inner.transform();
    // Added last, when the ScrollRect on the same object already has its content.
    return go.AddComponent<CustomTabView>();
}

}  // namespace sy::economy::shopui

namespace sy::economy::shopui {

void LayPages(CustomTabView& view, engine::Transform& content, Vector2 page, int index) {
    int n = 0;
    for (engine::Transform* child : content.children()) {
        if (!child->gameObject().activeSelf() || !child->gameObject().GetComponent<CustomTabViewItem>())
            continue;
        RectTransform& rt = RectTransform::Of(child->gameObject());
        rt.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
        rt.SetPivot({0.0f, 0.5f});
        rt.SetSizeDelta(page);
        // Only counted pages advance n, so a skipped child leaves no gap: with three pages of 640
        // and the middle one inactive, the third lands at 640, not 1280.
        rt.SetAnchoredPosition({page.x * static_cast<float>(n), 0.0f});
        ++n;
    }
    // Three pages of 640 make a strip of 1920; with none, it keeps the width of one page instead
    // of shrinking to zero.
    RectTransform::Of(content.gameObject()).SetSizeDelta({page.x * static_cast<float>(std::max(n, 1)), 0.0f});
    view.ForceRelayout(index);
}

void PageArrows(engine::Transform& parent, CustomTabView& view, float y) {
    TwoToneButton& previous =
        Button(parent, "Previous", "", {0.0f, 0.5f}, {60.0f, y}, {70.0f, 90.0f}, kDismiss);
    ButtonLabel(previous).SetText("<");
    TwoToneButton& next = Button(parent, "Next", "", {1.0f, 0.5f}, {-60.0f, y}, {70.0f, 90.0f}, kDismiss);
    ButtonLabel(next).SetText(">");
    // Each arrow goes to the page beside the one in view; an arrow with no page on its side is away.
    auto& back = previous.gameObject().AddComponent<CustomTabButtonGotoTab>();
    back.button = &previous;
    back.tabView = &view;
    back.action = CustomTabButtonGotoTab::Action::PreviousTab;
    auto& on = next.gameObject().AddComponent<CustomTabButtonGotoTab>();
    on.button = &next;
    on.tabView = &view;
    on.action = CustomTabButtonGotoTab::Action::NextTab;
    // The handler holds references, not raw pointers, because the view or an arrow may be
    // destroyed before the other; each is tested before use.
    engine::Ref<CustomTabView> viewRef(&view);
    engine::Ref<CustomTabButtonGotoTab> backRef(&back), onRef(&on);
    view.OnFocusedPanel.Subscribe(previous.gameObject().id(), [viewRef, backRef, onRef](int index) {
        const CustomTabView* v = viewRef.Get();
        if (!v || v->screens() == 0) return;
        // Brings an index outside the pages back to the nearest one, such as -1 to 0. The early
        // return above matters, as an empty view has no page to look up.
        const int shown = std::clamp(index, 0, v->LastViewIndex());
        CustomTabViewItem* page = v->tabs[static_cast<std::size_t>(shown)].Get();
        if (CustomTabButtonGotoTab* b = backRef.Get()) {
            b->myPanel = page;
            // On the first of three pages only Next shows, on the second both, on the last only
            // Previous; a single page hides both.
            b->gameObject().SetActive(shown > 0);
        }
        if (CustomTabButtonGotoTab* n = onRef.Get()) {
            n->myPanel = page;
            n->gameObject().SetActive(shown < v->LastViewIndex());
        }
    });
}

}  // namespace sy::economy::shopui
