/*
 * Loads a sign placement's key from authored fields and ties its three marker references to child
 * transforms. Read and Reset touch separate fields, so neither needs the other to have run first.
 * Reset can be run again: it keeps markers that are already there and creates just the missing
 * ones.
 */
#include "round/feedback/signs/track_lollipop_placement.h"

#include <string>
#include <vector>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"

namespace sy {

SY_REGISTER_COMPONENT(TrackLollipopPlacement);

void TrackLollipopPlacement::Read(const engine::FieldReader& r) {
    std::string label;
    r.Read("destination", label);
    // A missing or empty label leaves the default-constructed destination in place.
    if (!label.empty()) destination = Destination(label);
    std::string heading;
    r.Read("entranceHeading", heading);
    // Only the exact text "Left" changes the heading; other text leaves it as it was, Right by
    // default.
    if (heading == "Left") entranceHeading = Heading::Left;
    r.Read("trackIndex", trackIndex);
}

void TrackLollipopPlacement::Reset() {
    lollipop.Reset();
    clockwiseCollision.Reset();
    anticlockwiseCollision.Reset();
    // The children are listed before the loop below, so that destroying one cannot disturb the
    // walk by index.
    std::vector<engine::Transform*> children;
    for (int i = 0; i < transform().childCount(); ++i)
        children.push_back(transform().GetChild(i));
    for (engine::Transform* child : children) {
        const std::string& name = child->gameObject().name;
        // The first child with a marker's name wins; a second one of the same name falls through
        // to the last branch and is destroyed.
        if (name == LollipopTransform && !lollipop.IsAlive()) {
            lollipop = *child;
        } else if (name == ClockwiseTransform && !clockwiseCollision.IsAlive()) {
            clockwiseCollision = *child;
        } else if (name == AnticlockwiseTransform && !anticlockwiseCollision.IsAlive()) {
            anticlockwiseCollision = *child;
        } else {
            engine::Log::Error("Unwanted child {0}", name);
            engine::Destroy(child->gameObject());
        }
    }
    auto make = [this](engine::Ref<engine::Transform>& marker, const char* name) {
        if (!marker.IsAlive()) marker = engine::GameObject::Create(name, &transform()).transform();
    };
    make(lollipop, LollipopTransform);
    make(clockwiseCollision, ClockwiseTransform);
    make(anticlockwiseCollision, AnticlockwiseTransform);
}

}  // namespace sy
