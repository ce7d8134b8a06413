/*
 * Moves an object through a network by distance. Start finds the network and the first path,
 * Update turns speed and frame time into a distance, Advance spends it on one path after another,
 * and Place writes the pose to the transform. Between frames the state is path_ and progress_, a
 * fraction of the path counted in its running direction.
 */
#include "engine/spline/branching_spline_follower.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"

namespace engine {

SY_REGISTER_COMPONENT(BranchingSplineFollower);

void BranchingSplineFollower::Read(const FieldReader& r) {
    r.Read("startSpline", startSpline);
    const std::string direction = r.Get<std::string>("startDirection", "Forwards");
    if (direction == "Forwards")
        startDirection = BranchDirection::Forwards;
    else if (direction == "Backwards")
        startDirection = BranchDirection::Backwards;
    else
        r.Fail("startDirection", "\"" + direction + "\" is neither \"Forwards\" nor \"Backwards\"");
    r.Read("speed", speed);
    r.Read("heightOffset", heightOffset);
}

void BranchingSplineFollower::Start() {
    // A network set beforehand is kept; otherwise the search begins at the parent, not at this
    // object.
    if (!network.Get())
        if (const Transform* parent = transform().parent())
            network = parent->gameObject().GetComponentInParent<BranchingSpline>();
    BranchingSpline* net = network.Get();
    if (!net) {
        Log::Error(this, "BranchingSplineFollower on '{0}': no branching spline above it", gameObject().name);
        return;
    }
    // The loop runs to its end, so of several splines with this name the last in child order is
    // used.
    for (Spline* spline : net->Splines())
        if (spline->gameObject().name == startSpline) path_ = {Ref<Spline>(*spline), startDirection};
    if (!path_.spline.Get()) {
        Log::Error(
            this,
            "BranchingSplineFollower on '{0}': field 'startSpline' names '{1}', no spline of its network",
            gameObject().name, startSpline);
        return;
    }
    progress_ = 0.0f;
    Place();
}

void BranchingSplineFollower::Update() {
    Advance(speed * Time::deltaTime());
}

void BranchingSplineFollower::Advance(float distance) {
    BranchingSpline* net = network.Get();
    // A path of no length cannot be run; a few of them in a row end the step.
    for (int turns = 0; distance > 0.0f && net && turns < 16; ++turns) {
        const Spline* spline = path_.spline.Get();
        if (!spline) return;
        const float length = spline->Length();
        const float left = (1.0f - progress_) * length;
        // With progress 0.75 on a path 8 long, 2 are left: a distance of 3 uses them up and
        // carries 1 onto the next path. The division is reached only with a length above zero,
        // since distance is positive and less than left.
        if (distance < left) {
            progress_ += distance / length;
            break;
        }
        distance -= left;
        path_ = net->NextPath(path_);
        progress_ = 0.0f;
    }
    Place();
}

void BranchingSplineFollower::Place() {
    const Spline* spline = path_.spline.Get();
    if (!spline) return;
    const bool forwards = path_.direction == BranchDirection::Forwards;
    // Progress counts from the path's start, t from the spline's: 0.25 of a Backwards path is t =
    // 0.75, with the tangent flipped.
    const float t = forwards ? progress_ : 1.0f - progress_;
    Vector3 position = spline->GetPosition(t);
    position.y += heightOffset;
    Vector3 along = spline->GetTangent(t) * (forwards ? 1.0f : -1.0f);
    // Flattening keeps the object level on slopes. On a vertical stretch no heading is left, and
    // it keeps its last rotation.
    along.y = 0.0f;
    transform().SetPosition(position);
    if (glm::length(along) > 1e-5f) transform().SetRotation(LookRotation(glm::normalize(along)));
}

}  // namespace engine
