/*
 * Creates a child object and gives it a rectangle pinned to one point of its parent.
 */
#include "ui/layout/ui_node.h"

#include "engine/object/game_object.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"

namespace sy {

engine::ui::RectTransform& UiNode(engine::Transform& parent, const char* name, engine::Vector2 anchor,
                                  engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject& go = engine::GameObject::Create(name, &parent);
    go.layer = engine::ui::UI_LAYER;
    engine::ui::RectTransform& rt = engine::ui::RectTransform::Of(go);
    // With both anchors on one point the rectangle does not stretch with its parent, so the size
    // delta is the size itself.
    rt.SetAnchors(anchor, anchor);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return rt;
}

}  // namespace sy
