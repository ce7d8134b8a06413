/*
 * Polls a text on each update and resizes a rectangle, and optionally a layout element's minimum,
 * when the remembered inputs differ from the current ones. Awake fills in references that were
 * left unset, and Update stores what it fitted so that unchanged frames return early.
 */
#include "ui/adapters/fit_to_text_size.h"

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"

namespace sy {

SY_REGISTER_COMPONENT(FitToTextSize);

void FitToTextSize::Read(const engine::FieldReader& r) {
    r.Read("setWidth", setWidth);
    r.Read("setHeight", setHeight);
    r.Read("neverGetSmaller", neverGetSmaller);
    r.Read("padding", padding);
}

void FitToTextSize::Awake() {
    if (!thisTransform.IsAlive()) thisTransform = &engine::ui::RectTransform::Of(gameObject());
    if (!layoutElement.IsAlive()) layoutElement = GetComponent<engine::ui::LayoutElement>();
}

void FitToTextSize::Update() {
    engine::ui::Text* text = targetText.Get();
    engine::ui::RectTransform* rt = thisTransform.Get();
    if (!text || !rt) return;
    // The fitted_ flag forces the first pass even when the text and padding equal the initial
    // values. Changing setWidth or setHeight alone does not cause a refit.
    if (fitted_ && text->text() == lastText_ && text->fontSize() == lastFontSize_ && padding == lastPadding_)
        return;
    engine::ui::LayoutElement* element = layoutElement.Get();
    if (setWidth) {
        const float w = text->preferredWidth() + padding.x;
        rt->SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, w);
        largestSizeSoFar_.x = std::max(largestSizeSoFar_.x, w);
        // With padding 10, preferred widths of 110 and then 80 give rectangles of 120 and 90,
        // while minW stays 120 under neverGetSmaller. The rectangle itself does shrink.
        if (element) element->minW = neverGetSmaller ? largestSizeSoFar_.x : w;
    }
    if (setHeight) {
        const float h = text->preferredHeight() + padding.y;
        rt->SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, h);
        largestSizeSoFar_.y = std::max(largestSizeSoFar_.y, h);
        if (element) element->minH = neverGetSmaller ? largestSizeSoFar_.y : h;
    }
    fitted_ = true;
    lastText_ = text->text();
    lastFontSize_ = text->fontSize();
    lastPadding_ = padding;
}

}  // namespace sy
