/*
 * Reduces the values reported by the layout elements on one object to a single number per size,
 * and tells whether the object opts out of layout. The size getters go through Property, which
 * picks the winning element; the axis versions take width for axis 0 and height for any other
 * value. Nothing is cached, so each call walks the element list again.
 */
#include "engine/ui/layout/layout_utility.h"

#include <algorithm>
#include <functional>

#include "engine/object/game_object.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/layout/layout_interfaces.h"

namespace engine::ui::LayoutUtility {

namespace {
// A negative value means the element has no say in this size. Among the rest the highest priority
// wins, and equal priorities give the larger value: 100 at priority 0, 40 and 60 at priority 1 and
// -1 at priority 2 give 60.
float Property(const RectTransform& rt, float fallback, float (ILayoutElement::*get)() const) {
    float value = fallback;
    int priority = -1000000;
    for (const auto& part : rt.parts().elements) {
        if (!part.live()) continue;
        const ILayoutElement* e = part.part;
        const float v = (e->*get)();
        if (v < 0.0f) continue;
        const int p = e->layoutPriority();
        if (p > priority) {
            priority = p;
            value = v;
        } else if (p == priority && v > value) {
            value = v;
        }
    }
    return value;
}
}  // namespace

float GetMinSize(const RectTransform& rt, int axis) {
    return axis == 0 ? GetMinWidth(rt) : GetMinHeight(rt);
}

float GetPreferredSize(const RectTransform& rt, int axis) {
    return axis == 0 ? GetPreferredWidth(rt) : GetPreferredHeight(rt);
}

float GetFlexibleSize(const RectTransform& rt, int axis) {
    return axis == 0 ? Property(rt, 0.0f, &ILayoutElement::flexibleWidth)
                     : Property(rt, 0.0f, &ILayoutElement::flexibleHeight);
}

float GetMinWidth(const RectTransform& rt) {
    return Property(rt, 0.0f, &ILayoutElement::minWidth);
}

float GetPreferredWidth(const RectTransform& rt) {
    // A minimum of 80 with a preferred width of 50 gives 80.
    return std::max(GetMinWidth(rt), Property(rt, 0.0f, &ILayoutElement::preferredWidth));
}

float GetMinHeight(const RectTransform& rt) {
    return Property(rt, 0.0f, &ILayoutElement::minHeight);
}

float GetPreferredHeight(const RectTransform& rt) {
    return std::max(GetMinHeight(rt), Property(rt, 0.0f, &ILayoutElement::preferredHeight));
}

bool IgnoresLayout(const RectTransform& rt) {
    for (const auto& part : rt.parts().ignorers) {
        if (part.live() && part.part->ignoreLayout()) return true;
    }
    return false;
}

}  // namespace engine::ui::LayoutUtility
