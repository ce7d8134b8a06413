/*
 * Follows fingers from frame to frame in pointers_ and tells receivers of their presses, drags and
 * lifts. Process adds an entry when a finger goes down on an object with a receiver, and removes
 * it before reporting the lift or cancel. The entry keeps the object that was hit rather than the
 * receiver, so the receiver is looked up again on later frames and may have changed or gone by
 * then.
 */
#include "round/input/input_manager_pointer_events.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace sy {

// Walks from the object up through its parents to the first receiver that is not marked for
// destruction and, if it is a behaviour, is active and enabled. A null object gives null.
InputPointerReceiver* InputPointerEvents::ReceiverOf(const engine::GameObject* go) {
    for (; go != nullptr; go = go->transform().parent() ? &go->transform().parent()->gameObject() : nullptr) {
        for (const auto& c : go->components()) {
            if (auto* r = dynamic_cast<InputPointerReceiver*>(c.get()); r && !c->IsMarkedForDestroy()) {
                auto* b = dynamic_cast<engine::Behaviour*>(c.get());
                if (b == nullptr || b->isActiveAndEnabled()) return r;
            }
        }
    }
    return nullptr;
}

engine::GameObject* InputPointerEvents::ReceiverObjectUnder(const engine::Camera* camera,
                                                            engine::Vector2 screen, int eventMask,
                                                            float maxDistance) {
    if (camera == nullptr) return nullptr;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(engine::Vector3(screen, 0.0f)), hit, maxDistance,
                                  eventMask)) {
        return nullptr;
    }
    engine::Collider* collider = hit.collider.Get();
    return collider ? &collider->gameObject() : nullptr;
}

InputPointerEvents::Pointer* InputPointerEvents::Find(int id) {
    for (auto& p : pointers_) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

void InputPointerEvents::Process(const engine::Camera* camera, int eventMask, float maxDistance) {
    // A copy: receivers may run code that injects or reads input while we walk.
    const std::vector<engine::Touch> touches = engine::Input::touches();
    for (const engine::Touch& t : touches) {
        if (t.phase == engine::TouchPhase::Began) {
            // An entry left from an earlier touch with the same id is dropped first, so that Find
            // meets one entry per finger.
            std::erase_if(pointers_, [&](const Pointer& p) { return p.id == t.fingerId; });
            engine::GameObject* hitObject = ReceiverObjectUnder(camera, t.position, eventMask, maxDistance);
            if (ReceiverOf(hitObject) == nullptr) continue;
            Pointer p;
            p.id = t.fingerId;
            p.target = hitObject;
            p.pressPosition = t.position;
            p.lastPosition = t.position;
            pointers_.push_back(p);
            ReceiverOf(hitObject)->OnPointerDown({t.fingerId, t.position, t.position, false});
            continue;
        }
        Pointer* p = Find(t.fingerId);
        if (p == nullptr) continue;
        // Null once the object or its receiver is gone; the finger is still tracked until it
        // lifts, but without events.
        InputPointerReceiver* receiver = ReceiverOf(p->target.Get());
        const bool cancelled = t.phase == engine::TouchPhase::Canceled;
        const bool released = t.phase == engine::TouchPhase::Ended || cancelled;
        if (receiver != nullptr && !cancelled && t.position != p->lastPosition) {
            // A press at (100, 100) that moves to (106, 108) has gone exactly 10 pixels and starts
            // the drag. OnDrag follows in the same pass, and moving back toward the press point
            // does not end the drag.
            if (!p->dragging && glm::distance(t.position, p->pressPosition) >= DRAG_THRESHOLD) {
                p->dragging = true;
                receiver->OnBeginDrag({t.fingerId, t.position, p->pressPosition, true});
            }
            if (p->dragging) {
                receiver->OnDrag({t.fingerId, t.position, p->pressPosition, true});
            }
        }
        p->lastPosition = t.position;
        if (!released) continue;
        // Copied because the erase below invalidates `p`, while the events still need its press
        // position and drag state.
        const Pointer done = *p;
        std::erase_if(pointers_, [&](const Pointer& q) { return q.id == t.fingerId; });
        if (receiver == nullptr) continue;
        const InputPointerEvent e{t.fingerId, t.position, done.pressPosition, done.dragging};
        if (cancelled) {
            receiver->OnPointerCancel(e);
            continue;
        }
        receiver->OnPointerUp(e);
        // A new ray cast finds what lies under the lift. A drag that ends over its own receiver
        // counts as a click too.
        if (ReceiverOf(ReceiverObjectUnder(camera, t.position, eventMask, maxDistance)) == receiver) {
            receiver->OnPointerClick(e);
        }
        if (done.dragging) receiver->OnEndDrag(e);
    }
}

}  // namespace sy
