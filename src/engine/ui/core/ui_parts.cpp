/*
 * Sorts an object's components into the roles the UI asks about, in one pass, so that later
 * queries need no casts. Of returns the list kept by the object's RectTransform, or fills a
 * per-thread scratch list when the object has none. Find does the scan and stamps the result with
 * the component version it was made from.
 */
#include "engine/ui/core/ui_parts.h"

#include "engine/object/game_object.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_group.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/rect_mask.h"
#include "engine/ui/layout/layout_interfaces.h"

namespace engine::ui {

void UiParts::Find(const GameObject& go, UiParts& out) {
    out.graphic = nullptr;
    out.canvas = nullptr;
    out.mask = nullptr;
    out.group = nullptr;
    out.elements.clear();
    out.selfControllers.clear();
    out.groups.clear();
    out.ignorers.clear();
    for (const auto& c : go.components()) {
        Component* comp = c.get();
        if (comp->IsMarkedForDestroy()) continue;
        const auto* b = dynamic_cast<const Behaviour*>(comp);
        if (auto* g = dynamic_cast<Graphic*>(comp)) {
            if (!out.graphic) out.graphic = g;
        } else if (auto* m = dynamic_cast<RectMask*>(comp)) {
            if (!out.mask) out.mask = m;
        } else if (auto* cg = dynamic_cast<CanvasGroup*>(comp)) {
            if (!out.group) out.group = cg;
        } else if (auto* cv = dynamic_cast<Canvas*>(comp)) {
            if (!out.canvas) out.canvas = cv;
        }
        // Outside the chain above, so a graphic that is also a layout element is listed in both
        // places.
        if (auto* e = dynamic_cast<ILayoutElement*>(comp)) out.elements.push_back({comp, b, e});
        // Tested first because a self controller is an ILayoutController too and would otherwise
        // land in groups.
        if (auto* s = dynamic_cast<ILayoutSelfController*>(comp)) {
            out.selfControllers.push_back({comp, b, s});
        } else if (auto* l = dynamic_cast<ILayoutController*>(comp)) {
            out.groups.push_back({comp, b, l});
        }
        if (auto* i = dynamic_cast<ILayoutIgnorer*>(comp)) out.ignorers.push_back({comp, b, i});
    }
    out.version = go.componentsVersion();
}

const UiParts& UiParts::Of(const GameObject& go) {
    if (const auto* rt = RectTransform::Find(go)) return rt->parts();
    // Overwritten by the next such call on this thread, so the returned reference must not be
    // kept.
    thread_local UiParts scratch;
    Find(go, scratch);
    return scratch;
}

}  // namespace engine::ui
