#pragma once
// TrackLollipopPlacementController: the level's list of exit-sign placements, under its world container.
// A placement is added once per (destination, entrance heading, track index) and then kept, so placements
// stored with the level, or moved by hand, stay where they are.
#include <vector>

#include "core/heading.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "track/destinations/destination.h"

namespace engine {
class FieldReader;
}

namespace sy {

class TrackLollipopPlacement;

class TrackLollipopPlacementController : public engine::Behaviour {
  public:
    static constexpr const char* PLACEMENT_NAME_FORMAT = "lollipopPlacement{0}";

    std::vector<engine::Ref<TrackLollipopPlacement>> lollipopPlacements;
    bool useAlternateLollipopBase = false;

    /// Authored: "useAlternateLollipopBase". The placements under its object are collected when it wakes.
    void Read(const engine::FieldReader& r);
    void Awake() override;

    TrackLollipopPlacement* FindPlacement(const Destination& destination, Heading entranceHeading,
                                          int trackIndex) const;
    /// False when the placement exists; else a new one named by the track index, and true.
    bool AddPlacement(const Destination& destination, Heading entranceHeading, int trackIndex);
    /// Moves the placement's three markers; nothing when there is no such placement.
    void SetPlacementPosition(const Destination& destination, Heading entranceHeading, int trackIndex,
                              const engine::Vector3& position, const engine::Quaternion& rotation,
                              const engine::Vector3& clockwisePosition,
                              const engine::Quaternion& clockwiseRotation,
                              const engine::Vector3& anticlockwisePosition,
                              const engine::Quaternion& anticlockwiseRotation);

  private:
    bool collected_ = false;
    void Collect();
};

}  // namespace sy
