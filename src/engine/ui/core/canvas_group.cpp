/*
 * Combines group settings by climbing from an object to the root: alphas multiply, while the two
 * flags hold only if no group on the way turns them off. Without groups the answers are 1 and
 * true.
 */
#include "engine/ui/core/canvas_group.h"

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

namespace engine::ui {

SY_REGISTER_COMPONENT(CanvasGroup);

namespace {
/// Calls `f` for each enabled group from `go` upwards until one ignores its parents.
template <typename F>
void ForEachGroup(const GameObject& go, F&& f) {
    for (const Transform* t = &go.transform(); t; t = t->parent()) {
        for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            f(*g);
            // Tested after the call, so the ignoring group's own setting still counts: two nested
            // groups of 0.5 give 0.25, or 0.5 when the lower one ignores its parents.
            if (g->ignoreParentGroups) return;
        }
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& go) {
    float a = 1.0f;
    ForEachGroup(go, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject& go) {
    bool ok = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { ok = ok && g.interactable; });
    return ok;
}

bool CanvasGroup::BlocksRaycasts(const GameObject& go) {
    bool ok = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
    return ok;
}

}  // namespace engine::ui
