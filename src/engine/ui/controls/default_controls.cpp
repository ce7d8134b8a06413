/*
 * Builds each control by hanging child rectangles under a root centred on the given parent, adding
 * images and texts to them, and then pointing the control component at its parts. Child and Inset
 * do the layout, SlicedImage and Label the visuals. The dropdown's builder also calls the
 * scrollbar's and re-anchors the result, so a change to the scrollbar's inner layout reaches the
 * dropdown's list as well.
 */
#include "engine/ui/controls/default_controls.h"

#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/dropdown_item.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/rect_mask.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/text/text.h"

namespace engine::ui {

namespace {

const Color TEXT_COLOR{0.2f, 0.2f, 0.2f, 1.0f};

// Where both anchors coincide on an axis, sizeDelta is the size on that axis; where they span the
// parent, it is added to the parent's extent, so 0 means as large as the parent.
RectTransform& Child(Transform& parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                     Vector2 position, Vector2 sizeDelta) {
    GameObject& go = GameObject::Create(name, &parent);
    go.layer = UI_LAYER;
    RectTransform& rt = RectTransform::Of(go);
    rt.SetAnchors(anchorMin, anchorMax);
    rt.SetPivot(pivot);
    rt.SetSizeDelta(sizeDelta);
    rt.SetAnchoredPosition(position);
    return rt;
}

/// A child stretched over its parent less the given insets (left, bottom, right, top).
RectTransform& Inset(Transform& parent, const char* name, float l, float b, float r, float t) {
    // The two offsets below decide the final rectangle. Right and top are negated because
    // offsetMax is measured from the parent's upper right corner. Insets 10, 6, 25, 7 in a 160 x
    // 30 parent leave 125 x 17; a negative inset reaches beyond the parent.
    RectTransform& rt = Child(parent, name, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    rt.SetOffsetMin(Vector2(l, b));
    rt.SetOffsetMax(Vector2(-r, -t));
    return rt;
}

Image& SlicedImage(GameObject& go, const char* sprite) {
    Image& img = go.AddComponent<Image>();
    img.SetSprite(UiSprites::Get(sprite));
    img.SetType(Image::Type::Sliced);
    return img;
}

Text& Label(GameObject& go, float size, TextAnchor alignment) {
    Text& t = go.AddComponent<Text>();
    t.SetFontSize(size);
    t.SetAlignment(alignment);
    t.SetColor(TEXT_COLOR);
    return t;
}

}  // namespace

Dropdown& DefaultControls::CreateDropdown(Transform& parent, Dropdown& (*add)(GameObject&)) {
    RectTransform& root =
        Child(parent, "Dropdown", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {160, 30});
    GameObject& go = root.gameObject();
    Image& background = SlicedImage(go, "button");
    Dropdown& dropdown = add ? add(go) : go.AddComponent<Dropdown>();
    dropdown.targetGraphic = &background;

    // The right inset of 25 ends the caption at x = 135 of 160, where the 20-wide arrow, centred
    // 15 from the right edge, begins.
    Text& caption =
        Label(Inset(root.transform(), "Label", 10, 6, 25, 7).gameObject(), 14, TextAnchor::MiddleLeft);
    dropdown.captionText = &caption;
    RectTransform& arrow =
        Child(root.transform(), "Arrow", {1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-15, 0}, {20, 20});
    arrow.gameObject().AddComponent<Image>().SetSprite(UiSprites::Get("arrow"));

    // The list: a scroll view of rows below the dropdown.
    RectTransform& tpl = Child(root.transform(), "Template", {0, 0}, {1, 0}, {0.5f, 1}, {0, 2}, {0, 150});
    // The panel hangs from the dropdown's bottom edge: its anchors lie there and its pivot is its
    // own top, moved up 2 so that the two overlap slightly.
    SlicedImage(tpl.gameObject(), "panel");
    ScrollRect& scroll = tpl.gameObject().AddComponent<ScrollRect>();
    scroll.horizontal = false;
    scroll.movementType = ScrollRect::MovementType::Clamped;
    RectTransform& viewport = Inset(tpl.transform(), "Viewport", 0, 0, 0, 0);
    viewport.SetPivot(Vector2(0, 1));
    viewport.gameObject().AddComponent<RectMask>();
    // The content is 28 high and the item centred in it 20, which leaves margins of 4.
    // Dropdown::Show measures them and keeps them around the full set of rows.
    RectTransform& content =
        Child(viewport.transform(), "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 28});
    scroll.viewport = &viewport;
    scroll.content = &content;
    // A bar down the right edge, shown only when the rows do not fit; the viewport gives it room then.
    Scrollbar& bar = CreateScrollbar(tpl.transform());
    bar.gameObject().name = "Scrollbar";
    RectTransform& barRect = RectTransform::Of(bar.gameObject());
    // The bar arrives centred and 160 x 20, so its whole placement is replaced: 20 wide, as high
    // as the list, flush with the right edge.
    barRect.SetAnchors({1, 0}, {1, 1});
    barRect.SetPivot({1, 1});
    barRect.SetSizeDelta({20, 0});
    barRect.SetAnchoredPosition({0, 0});
    bar.direction = Scrollbar::Direction::BottomToTop;
    scroll.verticalScrollbar = &bar;
    scroll.verticalScrollbarVisibility = ScrollRect::ScrollbarVisibility::AutoHideAndExpandViewport;
    scroll.verticalScrollbarSpacing = -3;

    RectTransform& item =
        Child(content.transform(), "Item", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 20});
    // Dropdown::Show refuses a template whose DropdownItem has no Toggle on the same object.
    Toggle& toggle = item.gameObject().AddComponent<Toggle>();
    item.gameObject().AddComponent<DropdownItem>();
    Image& itemBackground =
        Inset(item.transform(), "Item Background", 0, 0, 0, 0).gameObject().AddComponent<Image>();
    itemBackground.SetColor(Color(0.96f, 0.96f, 0.96f, 1.0f));
    RectTransform& check =
        Child(item.transform(), "Item Checkmark", {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {10, 0}, {20, 20});
    Image& checkmark = check.gameObject().AddComponent<Image>();
    checkmark.SetSprite(UiSprites::Get("checkmark"));
    checkmark.SetColor(TEXT_COLOR);
    // The left inset of 20 clears the checkmark, which covers x = 0 to 20.
    Text& itemLabel =
        Label(Inset(item.transform(), "Item Label", 20, 1, 10, 2).gameObject(), 14, TextAnchor::MiddleLeft);
    toggle.targetGraphic = &itemBackground;
    toggle.graphic = &checkmark;
    toggle.SetIsOnWithoutNotify(true);
    dropdown.itemText = &itemLabel;

    // The template is only a source of copies and stays hidden itself; Dropdown::Show activates
    // the copy.
    tpl.gameObject().SetActive(false);
    dropdown.templateRect = &tpl;
    return dropdown;
}

Slider& DefaultControls::CreateSlider(Transform& parent, Slider& (*add)(GameObject&)) {
    RectTransform& root =
        Child(parent, "Slider", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {160, 20});
    Slider& slider = add ? add(root.gameObject()) : root.gameObject().AddComponent<Slider>();
    SlicedImage(Inset(root.transform(), "Background", 0, 5, 0, 5).gameObject(), "button")
        .SetColor(Color(0.8f, 0.8f, 0.8f, 1.0f));
    // In the 160-wide root the fill area runs from 5 to 145; the fill's insets of -5 widen it to 0
    // to 150.
    RectTransform& fillArea = Inset(root.transform(), "Fill Area", 5, 5, 15, 5);
    RectTransform& fill = Inset(fillArea.transform(), "Fill", -5, 0, -5, 0);
    SlicedImage(fill.gameObject(), "button").SetColor(Color(0.35f, 0.6f, 0.95f, 1.0f));
    // The slide area runs from 10 to 150, so a 20-wide handle centred on either end stays within
    // the root.
    RectTransform& slideArea = Inset(root.transform(), "Handle Slide Area", 10, 0, 10, 0);
    RectTransform& handle =
        Child(slideArea.transform(), "Handle", {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {20, 0});
    Image& knob = handle.gameObject().AddComponent<Image>();
    knob.SetSprite(UiSprites::Get("knob"));
    slider.fillRect = &fill;
    slider.handleRect = &handle;
    slider.targetGraphic = &knob;
    return slider;
}

Scrollbar& DefaultControls::CreateScrollbar(Transform& parent) {
    RectTransform& root =
        Child(parent, "Scrollbar", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {160, 20});
    SlicedImage(root.gameObject(), "frame");
    Scrollbar& bar = root.gameObject().AddComponent<Scrollbar>();
    // The area gives up 10 on every side and the handle takes it back: in 160 x 20 the area is 140
    // x 0 and the handle 160 x 20. Equal insets let the same layout serve an upright bar, as in
    // the dropdown.
    RectTransform& area = Inset(root.transform(), "Sliding Area", 10, 10, 10, 10);
    RectTransform& handle = Inset(area.transform(), "Handle", -10, -10, -10, -10);
    Image& img = SlicedImage(handle.gameObject(), "button");
    img.SetColor(Color(0.75f, 0.75f, 0.75f, 1.0f));
    bar.handleRect = &handle;
    bar.targetGraphic = &img;
    return bar;
}

InputField& DefaultControls::CreateInputField(Transform& parent) {
    RectTransform& root =
        Child(parent, "InputField", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {160, 30});
    Image& background = SlicedImage(root.gameObject(), "frame");
    InputField& field = root.gameObject().AddComponent<InputField>();
    // Both texts have the same insets, so the hint stands where the typed text appears. Neither
    // takes raycasts, which leaves the pointer to the frame behind them.
    Text& hint =
        Label(Inset(root.transform(), "Placeholder", 10, 6, 10, 7).gameObject(), 14, TextAnchor::MiddleLeft);
    hint.SetText("Enter text...");
    hint.SetColor(Color(0.2f, 0.2f, 0.2f, 0.5f));
    hint.raycastTarget = false;
    Text& text =
        Label(Inset(root.transform(), "Text", 10, 6, 10, 7).gameObject(), 14, TextAnchor::MiddleLeft);
    text.raycastTarget = false;
    field.targetGraphic = &background;
    field.textComponent = &text;
    field.placeholder = &hint;
    return field;
}

}  // namespace engine::ui
