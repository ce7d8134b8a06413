/*
 * Spreads a list of objects along a curve by giving the object at index i its own curve parameter.
 * Awake must find the spline and fill the list before Place has anything to do; Update then
 * repeats Place, so changes to the position or to the curve show in the next frame. WrapValue
 * holds the arithmetic that keeps parameters inside the curve and touches no state.
 */
#include "presentation/props/spline_multiple_follower.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/spline/spline.h"

namespace sy {

SY_REGISTER_COMPONENT(SplineMultipleFollower);

namespace {

bool FollowerWrapModeFromName(const std::string& name, SplineMultipleFollower::WrapMode& out) {
    using W = SplineMultipleFollower::WrapMode;
    static const std::pair<const char*, W> names[] = {{"Default", W::Default},
                                                      {"Once", W::Once},
                                                      {"Loop", W::Loop},
                                                      {"PingPong", W::PingPong},
                                                      {"ClampForever", W::ClampForever}};
    for (const auto& [n, w] : names) {
        if (name == n) {
            out = w;
            return true;
        }
    }
    return false;
}

}  // namespace

void SplineMultipleFollower::Read(const engine::FieldReader& r) {
    r.Read("position", position);
    r.Read("distanceBetween", distanceBetween);
    r.Read("updateRotation", updateRotation);
    r.Read("spline", splineObject_);
    if (r.Has("wrapMode")) {
        const nlohmann::json& j = r.json().at("wrapMode");
        if (j.is_number_integer()) {
            // A number is taken as it stands; one that names no mode reaches the default case of
            // WrapValue, which leaves the parameter unwrapped.
            wrapMode = static_cast<WrapMode>(j.get<int>());
        } else if (!j.is_string() || !FollowerWrapModeFromName(j.get<std::string>(), wrapMode)) {
            engine::Log::Error("{0}: field '{1}': unknown wrap mode {2}; 'Once' is used", r.file(),
                               r.FieldPath("wrapMode"), j.dump());
            wrapMode = WrapMode::Once;
        }
    }
}

float SplineMultipleFollower::WrapValue(float v, float start, float end, int mode) {
    const float span = end - start;
    switch (mode) {
        case static_cast<int>(WrapMode::Default):
        case static_cast<int>(WrapMode::Loop): {
            if (span <= 0.0f) return start;
            // fmod keeps the sign of its first argument, so -0.25 in 0..1 gives -0.25 and needs
            // one span added to become 0.75. The end itself wraps to the start: 1 becomes 0.
            float m = std::fmod(v - start, span);
            if (m < 0.0f) m += span;
            return start + m;
        }
        case static_cast<int>(WrapMode::Once):
        case static_cast<int>(WrapMode::ClampForever):
            // std::clamp needs its bounds in ascending order, hence the min and max for a reversed
            // range.
            return std::clamp(v, std::min(start, end), std::max(start, end));
        case static_cast<int>(WrapMode::PingPong): {
            if (span <= 0.0f) return start;
            // One period is there and back, two spans long: in 0..1, 1.25 lies past the turn and
            // gives 2 - 1.25 = 0.75.
            float m = std::fmod(v - start, 2.0f * span);
            if (m < 0.0f) m += 2.0f * span;
            return start + (m <= span ? m : 2.0f * span - m);
        }
        default:
            return v;
    }
}

void SplineMultipleFollower::Awake() {
    engine::Transform* holder = &transform();
    if (!splineObject_.empty()) {
        holder = transform().Find(splineObject_);
        // Own children come first; the parent is searched only when none of them matches.
        if (!holder && transform().parent()) holder = transform().parent()->Find(splineObject_);
        if (!holder) {
            engine::Log::Error("SplineMultipleFollower '{0}': field 'spline': no object '{1}'",
                               gameObject().name, splineObject_);
        }
    }
    // A spline that was set before waking is kept.
    if (holder && !spline.IsAlive()) spline = holder->gameObject().GetComponent<engine::Spline>();
    if (transforms.empty()) {
        for (engine::Transform* child : transform().children()) {
            // A child that carries a spline is left out, or the curve's holder would be moved
            // along its own curve.
            if (!child->gameObject().GetComponent<engine::Spline>()) transforms.emplace_back(child);
        }
    }
    Place();
}

void SplineMultipleFollower::Place() {
    const engine::Spline* curve = spline.Get();
    if (!curve || transforms.empty()) return;
    for (std::size_t i = 0; i < transforms.size(); ++i) {
        engine::Transform* t = transforms[i].Get();
        // A lost object leaves its gap empty: the index still counts, so the others keep their
        // places.
        if (!t) continue;
        // With position 0.95 and distance 0.1, the second object gets 1.05, which Loop turns into
        // 0.05 and Once holds at 1.
        const float p = WrapValue(position + distanceBetween * static_cast<float>(i), 0.0f, 1.0f,
                                  static_cast<int>(wrapMode));
        t->SetPosition(curve->GetPosition(p));
        if (updateRotation) t->SetRotation(curve->GetRotation(p));
    }
}

}  // namespace sy
