/*
 * Derives a rectangle's size from aspectRatio, either from its own other side or from its parent's
 * size. All the work happens in the vertical layout pass; the horizontal one does nothing.
 */
#include "engine/ui/layout/aspect_ratio_fitter.h"

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "engine/ui/core/rect_transform.h"

namespace engine::ui {

SY_REGISTER_COMPONENT(AspectRatioFitter);

void AspectRatioFitter::Fit() {
    if (aspectRatio <= 0.0f) return;
    RectTransform& rt = RectTransform::Of(gameObject());
    const Vector2 size = rt.size();
    switch (aspectMode) {
        case AspectMode::None:
            return;
        case AspectMode::WidthControlsHeight:
            rt.SetSizeWithCurrentAnchors(Axis::Vertical, size.x / aspectRatio);
            return;
        case AspectMode::HeightControlsWidth:
            rt.SetSizeWithCurrentAnchors(Axis::Horizontal, size.y * aspectRatio);
            return;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            const RectTransform* parent = rt.parentRect();
            if (!parent) return;
            const Vector2 p = parent->size();
            Vector2 s(p.y * aspectRatio, p.y);
            const bool tooWide = s.x > p.x;
            // Starts from full parent height and switches to full width if the mode needs it. In a
            // 200 by 100 parent with ratio 1, fitting keeps 100 by 100 and enveloping takes 200 by
            // 200.
            if ((aspectMode == AspectMode::FitInParent) == tooWide) s = Vector2(p.x, p.x / aspectRatio);
            rt.SetAnchors(Vector2(0.0f), Vector2(1.0f));
            rt.SetAnchoredPosition(Vector2(0.0f));
            // With the anchors stretched over the parent, the size delta is the difference from
            // the parent's size.
            rt.SetSizeDelta(s - p);
            return;
        }
    }
}

}  // namespace engine::ui
