/*
 * Turns raw touches into pinch and rotate events and then lets the base module handle the same
 * touches as ordinary pointers. Each frame first updates which two fingers are selected, then
 * compares the vector between them with the one remembered from earlier. The mode, that vector and
 * the object found under both fingers carry the gesture from frame to frame. Detection runs only
 * once an object is held, and its result decides whether an event goes out.
 */
#include "ui/input/multi_touch_input_module.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/time/time.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/execute_events.h"

namespace sy {

SY_REGISTER_COMPONENT(MultiTouchInputModule);

using engine::TouchPhase;
using engine::Vector2;

namespace {
float UnsignedAngle(Vector2 a, Vector2 b) {
    const float la = glm::length(a);
    const float lb = glm::length(b);
    // A vector of no length has no direction; returning 0 avoids dividing by zero, and such a pair
    // counts as no turn.
    if (la <= 0.0f || lb <= 0.0f) return 0.0f;
    // Rounding can push the quotient slightly past 1, where acos would give NaN.
    const float c = std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f);
    return std::acos(c) * engine::Mathf::Rad2Deg;
}

const engine::Touch* FindTouch(const std::vector<engine::Touch>& touches, int fingerId) {
    for (const auto& t : touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}
}  // namespace

// Casts with a throwaway pointer that carries just a position, and takes the first hit. Null means
// nothing was hit.
engine::GameObject* MultiTouchInputModule::ObjectUnder(engine::ui::EventSystem& system, Vector2 position) {
    engine::ui::PointerEventData probe;
    probe.position = position;
    std::vector<engine::ui::RaycastResult> hits;
    system.RaycastAll(probe, hits);
    return hits.empty() ? nullptr : hits.front().gameObject.Get();
}

void MultiTouchInputModule::Select2Fingers(engine::ui::EventSystem& system,
                                           const std::vector<engine::Touch>& touches) {
    // With no touches left both slots are emptied, which also drops a finger that disappeared
    // without an Ended phase.
    if (touches.empty()) {
        fingerIDs_ = {notSelected, notSelected};
        return;
    }
    for (std::size_t i = 0; i < touches.size(); ++i) {
        const engine::Touch& t = touches[i];
        if (t.phase == TouchPhase::Ended) {
            if (fingerIDs_[1] == t.fingerId) {
                fingerIDs_[1] = notSelected;
            } else if (fingerIDs_[0] == t.fingerId) {
                // The second finger moves down so that slot 0 is filled whenever slot 1 is. With
                // {4, 7} selected, lifting finger 4 leaves {7, notSelected}, and the next finger
                // to qualify takes slot 1.
                fingerIDs_[0] = fingerIDs_[1];
                fingerIDs_[1] = notSelected;
            }
        } else if (t.phase == TouchPhase::Began) {
            // Selection is decided where the finger lands. One that lands elsewhere and slides
            // onto a handler later is not picked up.
            engine::GameObject* over = ObjectUnder(system, t.position);
            if (enableDebugLogging) {
                engine::Log::Info("Touch{0} - OnTouchBegan: {1}", i, over ? over->name : std::string("none"));
            }
            const bool handles = engine::ui::ExecuteEvents::CanHandle<IPinchHandler>(over) ||
                                 engine::ui::ExecuteEvents::CanHandle<IRotateHandler>(over);
            if (!handles) continue;
            if (fingerIDs_[0] == notSelected) {
                // The first free slot is taken in order of landing; a third finger finds both
                // taken and is ignored. The id comparison below keeps one finger from filling both
                // slots.
                fingerIDs_[0] = t.fingerId;
            } else if (fingerIDs_[1] == notSelected && fingerIDs_[0] != t.fingerId) {
                fingerIDs_[1] = t.fingerId;
            }
        }
    }
}

bool MultiTouchInputModule::DetectMultiTouchMotion(Vector2 v) {
    switch (touchMode_) {
        case MultiTouchMode::Began:
            // The remembered vector stays put until a threshold is passed, so slow movement adds
            // up: with a threshold of 10, turns of 4 degrees a frame measure 4, 8 and then 12, and
            // the third frame picks rotation.
            if (UnsignedAngle(prevVector_, v) > minRotationThreshold) {
                touchMode_ = MultiTouchMode::Rotating;
                prevVector_ = v;
            }
            // If rotation was just picked, the remembered vector already equals v and the
            // difference is 0, so a frame that passes both thresholds stays a rotation.
            if (std::abs(glm::length(v) - glm::length(prevVector_)) > minPinchThreshold) {
                touchMode_ = MultiTouchMode::Pinching;
                prevVector_ = v;
            }
            // The frame that picks the kind delivers nothing. Deltas start with the next one,
            // measured from the vector stored here.
            return false;
        case MultiTouchMode::Pinching:
            // Change of finger distance since the last delivered frame: from 100 to 112 gives +12,
            // so spreading is positive and closing negative.
            pinchRotateData_.pinchDelta = glm::length(v) - glm::length(prevVector_);
            prevVector_ = v;
            return true;
        case MultiTouchMode::Rotating: {
            const float a = UnsignedAngle(prevVector_, v);
            // The angle itself has no sign; the z part of the cross product supplies it. Going
            // from (1, 0) to (0, 1) gives 1 and so +90 degrees, going to (0, -1) gives -90.
            const float crossZ = prevVector_.x * v.y - prevVector_.y * v.x;
            pinchRotateData_.rotateDelta = crossZ >= 0.0f ? a : -a;
            prevVector_ = v;
            return true;
        }
        case MultiTouchMode::Idle:
            break;
    }
    return false;
}

void MultiTouchInputModule::Process(engine::ui::EventSystem& system) {
    // Taken before the base Process at the end of this method, which empties the injected touches.
    const std::vector<engine::Touch> touches = CurrentTouches();
    Select2Fingers(system, touches);
    if (fingerIDs_[0] != notSelected && fingerIDs_[1] != notSelected) {
        // The gesture is read from the touches themselves, so two fingers that land in the same frame
        // start it at once rather than waiting for their pointer data.
        const engine::Touch zero{};
        const engine::Touch* a = FindTouch(touches, fingerIDs_[0]);
        const engine::Touch* b = FindTouch(touches, fingerIDs_[1]);
        const engine::Touch& t0 = a ? *a : zero;
        const engine::Touch& t1 = b ? *b : zero;
        // The pointer checks keep the phase of the default touch, which stands in when a finger is
        // not found, from being counted.
        const auto either = [&](TouchPhase p) { return (a && t0.phase == p) || (b && t1.phase == p); };
        const Vector2 v = t1.position - t0.position;
        // Tested before Moved: when one finger lands while the other moves, the frame sets the
        // starting vector and measures nothing.
        if (either(TouchPhase::Began)) {
            touchMode_ = MultiTouchMode::Began;
            prevVector_ = v;
        } else if (either(TouchPhase::Moved)) {
            engine::GameObject* over0 = ObjectUnder(system, t0.position);
            engine::GameObject* over1 = ObjectUnder(system, t1.position);
            // The object is chosen once and then kept, so the gesture goes on reaching it when the
            // fingers slide off. While none is held, the test below stops before detection and the
            // starting vector stays as it was.
            if (!pinchingObject_.IsAlive() && over0 != nullptr && over0 == over1) pinchingObject_ = over0;
            if (engine::GameObject* target = pinchingObject_.Get(); target && DetectMultiTouchMotion(v)) {
                const engine::ui::PointerEventData* d0 = GetPointerData(t0.fingerId);
                const engine::ui::PointerEventData* d1 = GetPointerData(t1.fingerId);
                pinchRotateData_.data[0] = d0 ? *d0 : engine::ui::PointerEventData{};
                pinchRotateData_.data[1] = d1 ? *d1 : engine::ui::PointerEventData{};
                // The base class updates its pointers after this point, so the copied data can lag
                // behind; the positions are replaced with those of the current touches.
                pinchRotateData_.data[0].position = t0.position;
                pinchRotateData_.data[1].position = t1.position;
                // Midpoint of the two fingers: (100, 200) and (300, 200) give (200, 200).
                pinchRotateData_.position = (t0.position + t1.position) * 0.5f;
                if (touchMode_ == MultiTouchMode::Rotating) {
                    engine::ui::ExecuteEvents::Execute<IRotateHandler>(target, [&](IRotateHandler& h) {
                        MultiTouchModuleEvents::rotateHandler(h, pinchRotateData_);
                    });
                } else if (touchMode_ == MultiTouchMode::Pinching) {
                    engine::ui::ExecuteEvents::Execute<IPinchHandler>(target, [&](IPinchHandler& h) {
                        MultiTouchModuleEvents::pinchHandler(h, pinchRotateData_);
                    });
                }
            }
        } else if (either(TouchPhase::Ended) || either(TouchPhase::Canceled)) {
            touchMode_ = MultiTouchMode::Idle;
            prevVector_ = Vector2(0.0f);
            pinchingObject_.Reset();
        }
        if (either(TouchPhase::Stationary)) {
            stationaryTime_ += engine::Time::deltaTime();
            if (stationaryTime_ > stationaryTimeThreshold) {
                // Back to Began with the present vector as the start: the next movement looks for
                // an object again and may settle on the other kind of gesture.
                touchMode_ = MultiTouchMode::Began;
                prevVector_ = v;
                stationaryTime_ = 0.0f;
                pinchingObject_.Reset();
            }
        }
    } else {
        // Without two fingers there is no gesture: a later pair must find its own object.
        pinchingObject_.Reset();
    }
    OverridableTouchInputModule::Process(system);
}

void MultiTouchInputModule::CancelTouches(engine::ui::EventSystem* system) {
    // Fingers still held down are not selected again after this, because selection needs a new
    // Began phase.
    fingerIDs_ = {notSelected, notSelected};
    OverridableTouchInputModule::CancelTouches(system);
}

void MultiTouchInputModule::OnApplicationPause(bool) {
    fingerIDs_ = {notSelected, notSelected};
}

}  // namespace sy
