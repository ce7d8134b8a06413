#pragma once
// TrackLollipopCreator: puts an exit sign beside every track end trains can leave by when a level starts.
// Each sign stands where its placement says; a missing placement is computed from the track (the sign
// `distanceFromExit` inward from the gate and `distanceFromTrack` to the side, its two triggers turned
// 14.692 degrees either way) and stored in the running level, so placements a level keeps, or a designer
// moved, are used as they are.
#include <string>
#include <vector>

#include "core/heading.h"
#include "engine/assets/data_asset.h"
#include "engine/math/types.h"
#include "engine/object/ref.h"
#include "track/destinations/destination.h"
#include "trains/data/component_indicator_data.h"

namespace engine {
class Transform;
}

namespace sy {

class Track;
class TrackGate;
class TrackLollipop;
class TrackLollipopPlacementController;
class WorldContainer;

class TrackLollipopCreator : public engine::DataAsset {
  public:
    static constexpr const char* PARENT_TRANSFORM_NAME = "lollipops";
    static constexpr const char* LOLLIPOP_PLACEMENT_TRANSFORM_NAME = "lollipopPlacement";
    static constexpr float TRIGGER_TURN_DEGREES = 14.692f;

    float distanceFromExit = 40.0f;
    float distanceFromTrack = 15.0f;
    bool banLolliesOnBlockedExits = true;
    /// The sign template (resource path) for each destination.
    std::vector<DestinationAssetPair> lollipopsForTracks;

    void Read(const engine::FieldReader& r) override;

    void DoIfNotDone();
    void PutPrefabsInWorld();
    engine::Transform& GetParentTransform(WorldContainer& world) const;
    TrackLollipopPlacementController& GetPlacementController(WorldContainer& world) const;
    /// Adds the placements the level lacks for the tracks in `tracks`, in order (index = position).
    void CreateLollipopPlacementsIfRequired(const std::vector<Track*>& tracks,
                                            TrackLollipopPlacementController& controller) const;
    /// Where a sign beside `track` at normalised distance `distance` stands, and its facing: on the side
    /// opposite a x n (a the tangent, n the normal, flipped so it keeps to one side of the world's right
    /// axis), looking along that side.
    void GetPositionRotationForLollipop(const Track& track, float distance, engine::Vector3& position,
                                        engine::Quaternion& rotation) const;
    /// A sign for every placement whose track and template exist.
    void PlaceLollipopSigns(const std::vector<Track*>& tracks, TrackLollipopPlacementController& controller,
                            engine::Transform& parent) const;
    TrackLollipop* InstantiateLollipopForDestination(Track& track, const Destination& destination,
                                                     Heading entranceHeading,
                                                     bool useAlternateBaseModel) const;

    /// Turns the signs standing under the world's signs object (hand-placed ones too) into placements at
    /// their own positions, then removes them: the level then holds placements only. The number of signs
    /// replaced; -1 (logged) without a world container.
    int ReplaceLollipopPrefabWithPlacement();

    /// The gate at this end gets a sign.
    bool GetsSign(const TrackGate& gate) const;
};

}  // namespace sy
