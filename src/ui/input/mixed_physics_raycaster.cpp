/*
 * Runs the base physics cast, then walks the hits it added and looks up the tree from each hit
 * object for the nearest graphic. That graphic's position in a walk of its root canvas becomes the
 * hit's depth.
 */
#include "ui/input/mixed_physics_raycaster.h"

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_walker.h"
#include "engine/ui/graphics/graphic.h"

namespace sy {

SY_REGISTER_COMPONENT(MixedPhysicsRaycaster);

namespace {
// The search starts at the parent, so a graphic on the hit object itself does not count.
engine::ui::Graphic* GraphicAbove(engine::GameObject& go) {
    for (engine::Transform* t = go.transform().parent(); t; t = t->parent())
        if (auto* g = t->gameObject().GetComponent<engine::ui::Graphic>()) return g;
    return nullptr;
}
}  // namespace

int MixedPhysicsRaycaster::AbsoluteDepth(const engine::ui::Graphic& g) {
    engine::ui::Canvas* c = g.canvas();
    if (!c) return 0;
    int depth = 0, found = 0;
    engine::ui::WalkCanvas(c->rootCanvas(), false, [&](engine::ui::Graphic& visited, const auto&) {
        // Counted before the comparison, so the third graphic visited gets 3 and 0 is left to mean
        // not visited.
        ++depth;
        if (&visited == &g) found = depth;
    });
    return found;
}

void MixedPhysicsRaycaster::Raycast(const engine::ui::PointerEventData& e,
                                    std::vector<engine::ui::RaycastResult>& out) {
    // The list may already hold other results; hits before this index stay untouched.
    const std::size_t first = out.size();
    PhysicsRaycaster::Raycast(e, out);
    for (std::size_t i = first; i < out.size(); ++i) {
        engine::ui::RaycastResult& r = out[i];
        engine::GameObject* go = r.gameObject.Get();
        if (r.depth != 0 || !go) continue;
        const engine::ui::Graphic* g = GraphicAbove(*go);
        if (!g) continue;
        r.depth = AbsoluteDepth(*g);
        if (engine::ui::Canvas* c = g->canvas()) r.sortingOrder = c->rootCanvas().sortingOrder;
    }
}

}  // namespace sy
