/*
 * Drives UI events each frame, tracks the selected object and ranks what lies under a pointer.
 * Enabled systems share one list, and only its front entry processes input, through the
 * TouchInputModule on the same object. RaycastAll collects hits from the active casters, numbers
 * them in arrival order and sorts them with Before, so the first entry is the one on top.
 */
#include "engine/ui/events/event_system.h"

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "engine/render/view/camera.h"
#include "engine/ui/events/base_raycaster.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/events/execute_events.h"
#include "engine/ui/events/touch_input_module.h"

namespace engine::ui {

SY_REGISTER_COMPONENT(EventSystem);

namespace {
std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> all;
    return all;
}

// Whether a goes ahead of b. Casters are compared only when the hits come from different ones. An
// overlay canvas has no event camera, so the camera step is skipped for it and its sort priority,
// above INT_MIN, puts it ahead of camera casters.
bool Before(const RaycastResult& a, const RaycastResult& b) {
    if (a.module != b.module) {
        const Camera* ca = a.module->eventCamera();
        const Camera* cb = b.module->eventCamera();
        if (ca && cb && ca != cb && ca->depth != cb->depth) return ca->depth > cb->depth;
        if (a.module->sortOrderPriority() != b.module->sortOrderPriority())
            return a.module->sortOrderPriority() > b.module->sortOrderPriority();
        if (a.module->renderOrderPriority() != b.module->renderOrderPriority())
            return a.module->renderOrderPriority() > b.module->renderOrderPriority();
    }
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    // Depth counts graphics within one caster's walk, so numbers from two casters cannot be
    // compared.
    if (a.depth != b.depth && a.module == b.module) return a.depth > b.depth;
    if (a.distance != b.distance) return a.distance < b.distance;
    // Arrival order settles full ties, which keeps the result the same from one cast to the next.
    return a.index < b.index;
}
}  // namespace

const Camera* PointerEventData::pressEventCamera() const {
    return pointerPressRaycast.module ? pointerPressRaycast.module->eventCamera() : nullptr;
}

const Camera* PointerEventData::enterEventCamera() const {
    return pointerCurrentRaycast.module ? pointerCurrentRaycast.module->eventCamera() : nullptr;
}

EventSystem::~EventSystem() {
    std::erase(Systems(), this);
}

EventSystem* EventSystem::current() {
    return Systems().empty() ? nullptr : Systems().front();
}

void EventSystem::OnEnable() {
    if (std::find(Systems().begin(), Systems().end(), this) == Systems().end()) Systems().push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(Systems(), this);
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    if (selecting_ || go == selected_.Get()) return;
    selecting_ = true;  // a handler that selects again must not recurse
    BaseEventData e;
    ExecuteEvents::Execute<IDeselectHandler>(selected_.Get(), [&](IDeselectHandler& h) { h.OnDeselect(e); });
    // Changed between the two events: deselect handlers still see the old object as selected,
    // select handlers see the new one. With null only the deselect event reaches anyone.
    selected_ = go;
    ExecuteEvents::Execute<ISelectHandler>(go, [&](ISelectHandler& h) { h.OnSelect(e); });
    selecting_ = false;
}

void EventSystem::RaycastAll(const PointerEventData& e, std::vector<RaycastResult>& out) const {
    out.clear();
    // A copy: a caster may switch casters on or off. Taken into a kept list when no other cast is using it.
    std::vector<BaseRaycaster*> local;
    // A cast started from inside a caster gets its own list, because refilling modules_ would
    // break the loop of the outer cast.
    std::vector<BaseRaycaster*>& modules = castingNow_ ? local : modules_;
    modules.assign(BaseRaycaster::all().begin(), BaseRaycaster::all().end());
    // Read before the flag is set, so only the outermost cast clears it again.
    const bool outer = !castingNow_;
    castingNow_ = true;
    for (BaseRaycaster* m : modules) {
        if (m->isActiveAndEnabled()) m->Raycast(e, out);
    }
    if (outer) castingNow_ = false;
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i].index = static_cast<int>(i);
    // A stable insertion sort: the hits are few, and it needs no buffer.
    for (std::size_t i = 1; i < out.size(); ++i) {
        // Already in place behind its neighbour. Otherwise the hit is lifted out and those it
        // beats move back one slot: distances 2, 5, 3, equal in all else, become 2, 3, 5.
        if (!Before(out[i], out[i - 1])) continue;
        RaycastResult moving = out[i];
        std::size_t j = i;
        for (; j > 0 && Before(moving, out[j - 1]); --j)
            out[j] = out[j - 1];
        out[j] = moving;
    }
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const auto* module = GetComponent<TouchInputModule>();
    return module && module->IsPointerOverGameObject(pointerId);
}

void EventSystem::Update() {
    // With several systems enabled, the others stay idle, so input is not processed twice in a
    // frame.
    if (current() != this) return;
    if (auto* module = GetComponent<TouchInputModule>(); module && module->enabled()) module->Process(*this);
}

}  // namespace engine::ui
