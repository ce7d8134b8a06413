/*
 * Plays a hand gesture as a small state machine over Phase. MoveToFrom starts it, Update feeds
 * time to Advance, Advance steps through the phases, and Place turns the phase and its elapsed
 * time into position and scale. The visible part is a child object found by name, so hiding it
 * leaves this component able to run.
 */
#include "round/feedback/warnings/pointing_hand.h"

#include <algorithm>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/drawing/renderer.h"
#include "engine/time/time.h"
#include "track/track_mesh.h"

namespace sy {

SY_REGISTER_COMPONENT(PointingHand);

namespace {

constexpr const char* LOOK = "HandLook";

/// A white hand lying flat with a dark rim, its fingertip at the origin pointing to +z.
engine::MeshData HandMesh() {
    const engine::Color white{0.98f, 0.97f, 0.95f, 1.0f};
    const engine::Color rim{0.10f, 0.10f, 0.12f, 1.0f};
    struct Part {
        float x0, z0, x1, z1;
    };
    const Part parts[] = {
        {-1.3f, -7.5f, 1.3f, 0.0f},     // pointing finger
        {-3.6f, -14.0f, 3.2f, -6.5f},   // palm with the folded fingers
        {-5.8f, -11.5f, -3.6f, -8.5f},  // thumb
        {-2.8f, -17.0f, 2.4f, -14.0f},  // wrist
    };
    // Each rim box is 0.8 wider on every side and fills heights 0 to 0.6; the white boxes lie on
    // top from 0.6 to 1.2. The finger's white spans x -1.3 to 1.3 and its rim -2.1 to 2.1. Since
    // all the white lies above all the rims, no dark line crosses the hand where parts meet.
    engine::MeshData m;
    for (const Part& p : parts)
        AppendBox(m, {p.x0 - 0.8f, 0.0f, p.z0 - 0.8f}, {p.x1 + 0.8f, 0.6f, p.z1 + 0.8f}, rim);
    for (const Part& p : parts)
        AppendBox(m, {p.x0, 0.6f, p.z0}, {p.x1, 1.2f, p.z1}, white);
    return m;
}

// Smooth start and stop: 0.25 gives 0.0625 * 2.5 = 0.156, and 0.5 gives 0.5. Input outside 0 to 1
// is clamped, so a pose never overshoots.
float Ease(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

void PointingHand::Read(const engine::FieldReader& r) {
    r.Read("appearTime", appearTime);
    r.Read("pressTime", pressTime);
    r.Read("dragTime", dragTime);
    r.Read("liftTime", liftTime);
    r.Read("hoverHeight", hoverHeight);
    r.Read("scale", scale);
}

void PointingHand::Awake() {
    if (!transform().Find(LOOK)) {
        // One mesh is shared by all hands that need the built-in look, while each gets its own
        // material.
        static const std::shared_ptr<engine::Mesh> mesh = std::make_shared<engine::Mesh>(HandMesh(), "Hand");
        engine::GameObject& look = engine::GameObject::Create(LOOK, &transform());
        look.AddComponent<engine::MeshFilter>().SetMesh(mesh);
        auto material = std::make_shared<engine::Material>("Custom/VertexColour");
        material->name = "PointingHand";
        // Without writing depth: a train under it does not count as hidden (see-through zones).
        material->SetRenderQueue(engine::render_queue::TRANSPARENT);
        look.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::move(material));
    }
    ShowLook(false);
}

void PointingHand::MoveToFrom(const engine::Vector3& from, const engine::Vector3& to) {
    from_ = from;
    to_ = to;
    // A gesture still running is dropped and restarted from the beginning, without raising the
    // finished event.
    phase_ = Phase::Appear;
    phaseTime_ = 0.0f;
    ShowLook(true);
    // Placed at once, so the hand does not show at its previous position until the next Update.
    Place();
}

// Raises no event, so a listener that repeats the gesture on finish is not set off by a stop.
void PointingHand::StopHint() {
    phase_ = Phase::Hidden;
    phaseTime_ = 0.0f;
    ShowLook(false);
}

void PointingHand::Update() {
    Advance(engine::Time::unscaledDeltaTime());
}

void PointingHand::Advance(float seconds) {
    if (phase_ == Phase::Hidden) return;
    phaseTime_ += seconds;
    // Leftover time carries into the next phase. With the default times, a step of 0.5 from the
    // start uses 0.25 for Appear and 0.15 for Press, and lands 0.1 into Drag. A phase of zero
    // length is passed within the same step.
    for (;;) {
        const float length = phase_ == Phase::Appear  ? appearTime
                             : phase_ == Phase::Press ? pressTime
                             : phase_ == Phase::Drag  ? dragTime
                                                      : liftTime;
        if (phaseTime_ < length) break;
        phaseTime_ -= length;
        if (phase_ == Phase::Lift) {
            // Hidden before the event, so that a listener may call MoveToFrom right away; hiding
            // afterwards would cancel the new gesture.
            StopHint();
            OnHandyHintFinished.Invoke();
            return;
        }
        // Relies on the order of the enum: Appear, Press, Drag, Lift.
        phase_ = static_cast<Phase>(static_cast<int>(phase_) + 1);
    }
    Place();
}

void PointingHand::Place() {
    float height = hoverHeight;
    engine::Vector3 at = from_;
    float size = scale;
    switch (phase_) {
        case Phase::Appear:
            // Grows from 60% to full size. The lower bound on the divisor, here and below,
            // prevents division by zero when a phase time is 0.
            size = scale * (0.6f + 0.4f * Ease(phaseTime_ / std::max(appearTime, 1e-4f)));
            break;
        case Phase::Press:
            // Sinks from hoverHeight to 0.34 of it, 12 to 4.08 by default. Drag holds that height
            // and Lift starts from it, so the three factors must change together or the hand jumps
            // between phases.
            height = hoverHeight * (1.0f - 0.66f * Ease(phaseTime_ / std::max(pressTime, 1e-4f)));
            break;
        case Phase::Drag:
            height = hoverHeight * 0.34f;
            at = from_ + (to_ - from_) * Ease(phaseTime_ / std::max(dragTime, 1e-4f));
            break;
        case Phase::Lift:
            at = to_;
            height = hoverHeight * (0.34f + 0.66f * Ease(phaseTime_ / std::max(liftTime, 1e-4f)));
            break;
        case Phase::Hidden:
            return;
    }
    // Pressed, the hand looks a little smaller, as if pushed away from the eye.
    if (isPressed()) size *= 0.9f;
    transform().SetPosition(at + engine::Vector3(0.0f, height, 0.0f));
    transform().localScale = engine::Vector3(size);
}

void PointingHand::ShowLook(bool shown) {
    if (engine::Transform* look = transform().Find(LOOK))
        if (look->gameObject().activeSelf() != shown) look->gameObject().SetActive(shown);
}

}  // namespace sy
