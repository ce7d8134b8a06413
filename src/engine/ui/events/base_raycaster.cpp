/*
 * Keeps the list of enabled ray casters and turns a pointer position into hits. Casters enter the
 * list in OnEnable and leave it in OnDisable or on destruction; the event system walks it and
 * calls Raycast on each active one. A graphic caster walks its canvas in draw order and tests each
 * graphic's rectangle, while a physics caster shoots a ray from its camera. Both append to the
 * caller's list and leave what is already there.
 */
#include "engine/ui/events/base_raycaster.h"

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/view/camera.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_walker.h"

namespace engine::ui {

SY_REGISTER_COMPONENT(GraphicRaycaster);
SY_REGISTER_COMPONENT(PhysicsRaycaster);

namespace {
std::vector<BaseRaycaster*>& All() {
    static std::vector<BaseRaycaster*> all;
    return all;
}
}  // namespace

BaseRaycaster::~BaseRaycaster() {
    std::erase(All(), this);
}
const std::vector<BaseRaycaster*>& BaseRaycaster::all() {
    return All();
}
void BaseRaycaster::OnEnable() {
    // Enabling again must not list a caster twice, or its hits would be reported twice.
    if (std::find(All().begin(), All().end(), this) == All().end()) All().push_back(this);
}
void BaseRaycaster::OnDisable() {
    std::erase(All(), this);
}

const Camera* GraphicRaycaster::eventCamera() const {
    const Canvas* c = GetComponent<Canvas>();
    return c ? c->eventCamera() : nullptr;
}

// INT_MIN for a canvas that is not an overlay, so an overlay ranks higher even with a negative
// sortingOrder such as -5.
int GraphicRaycaster::sortOrderPriority() const {
    const Canvas* c = GetComponent<Canvas>();
    return c && c->renderMode == RenderMode::ScreenSpaceOverlay ? c->sortingOrder : INT_MIN;
}

int GraphicRaycaster::renderOrderPriority() const {
    Canvas* c = GetComponent<Canvas>();
    return c && c->renderMode == RenderMode::ScreenSpaceOverlay ? c->rootCanvas().sortingOrder : INT_MIN;
}

void GraphicRaycaster::Raycast(const PointerEventData& e, std::vector<RaycastResult>& out) {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isActiveAndEnabled()) return;
    const Camera* cam = canvas->eventCamera();
    int depth = 0;
    // Earlier entries came from other casters; only the hits from here on are sorted at the end.
    const std::size_t first = out.size();
    WalkCanvas(*canvas, false, [&](Graphic& g, const CanvasWalkState& s) {
        // Counted before any test, so the number is the graphic's place in the walk: if the second
        // of three is no raycast target, the others still get 1 and 3.
        ++depth;
        if (!g.raycastTarget || !s.blocksRaycasts) return;
        const RectTransform& rt = g.rectTransform();
        Vector2 local;
        if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, e.position, cam, local)) return;
        if (!g.IsRaycastLocationValid(local)) return;
        if (s.clipped) {
            // The clip is compared in canvas space, so the local point is carried there first. A
            // point exactly on the clip's edge still counts as inside.
            const Vector3 p(s.toCanvas * Vector4(local, 0.0f, 1.0f));
            if (p.x < s.clip.xMin() || p.x > s.clip.xMax() || p.y < s.clip.yMin() || p.y > s.clip.yMax())
                return;
        }
        const Vector3 world = rt.transform().TransformPoint(Vector3(local, 0.0f));
        // A negative dot product means the graphic's forward points against the camera's. Without
        // a camera there is nothing to compare, so the test is skipped.
        if (cam && ignoreReversedGraphics &&
            glm::dot(cam->transform().forward(), rt.transform().forward()) < 0.0f) {
            return;
        }
        RaycastResult r;
        r.gameObject = &g.gameObject();
        r.module = this;
        r.distance = cam ? glm::length(world - cam->transform().position()) : 0.0f;
        r.sortingOrder = canvas->sortingOrder;
        r.depth = depth;
        r.worldPosition = world;
        r.screenPosition = e.position;
        out.push_back(r);
    });
    // The topmost (drawn last) first; each graphic has a depth of its own.
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
              [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
}

const Camera* PhysicsRaycaster::eventCamera() const {
    return GetComponent<Camera>();
}

void PhysicsRaycaster::Raycast(const PointerEventData& e, std::vector<RaycastResult>& out) {
    const Camera* cam = eventCamera();
    if (!cam || !cam->isActiveAndEnabled()) return;
    const Rect px = cam->pixelRect();
    if (!px.Contains(e.position)) return;
    const Ray ray = cam->ScreenPointToRay(Vector3(e.position, 0.0f));
    Physics::RaycastAll(ray, hits_, maxDistance, eventMask);
    for (const RaycastHit& hit : hits_) {
        Collider* c = hit.collider.Get();
        if (!c) continue;
        // sortingOrder and depth keep their defaults, the same for each hit, so distance decides
        // the order among the hits of this caster.
        RaycastResult r;
        r.gameObject = &c->gameObject();
        r.module = this;
        r.distance = hit.distance;
        r.worldPosition = hit.point;
        r.screenPosition = e.position;
        out.push_back(r);
    }
}

}  // namespace engine::ui
