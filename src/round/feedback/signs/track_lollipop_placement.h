#pragma once
// TrackLollipopPlacement: where one exit sign stands, stored with the level so a designer can move it:
// three marker children (the sign and its two trigger volumes) and the (destination, entrance heading,
// track index) that names the sign.
#include "core/heading.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "track/destinations/destination.h"

namespace engine {
class FieldReader;
class Transform;
}  // namespace engine

namespace sy {

class TrackLollipopPlacement : public engine::Behaviour {
  public:
    static constexpr const char* LollipopTransform = "LollipopTransform";
    static constexpr const char* ClockwiseTransform = "ClockwiseTransform";
    static constexpr const char* AnticlockwiseTransform = "AnticlockwiseTransform";

    engine::Ref<engine::Transform> lollipop;
    engine::Ref<engine::Transform> clockwiseCollision;
    engine::Ref<engine::Transform> anticlockwiseCollision;
    Destination destination;
    Heading entranceHeading = Heading::Right;
    int trackIndex = 0;

    /// Authored: "destination", "entranceHeading" ("Left"/"Right"), "trackIndex".
    void Read(const engine::FieldReader& r);
    /// Takes the three markers from the children by name, reports and removes any other child, and makes
    /// the markers still missing.
    void Reset();
    bool Is(const Destination& d, Heading heading, int index) const {
        return destination == d && entranceHeading == heading && trackIndex == index;
    }
};

}  // namespace sy
