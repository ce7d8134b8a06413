/*
 * Keeps one list of placements, filled from two sources: those found under this object and those
 * added at run time. Collect runs once, from Awake or from the first AddPlacement, whichever comes
 * first. Lookup goes by the full key of destination, heading and track index, and both adding and
 * moving a placement rely on it. FindPlacement and SetPlacementPosition do not collect, so they
 * see just what is already listed.
 */
#include "round/feedback/signs/track_lollipop_placement_controller.h"

#include <fmt/format.h>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "round/feedback/signs/track_lollipop_placement.h"

namespace sy {

SY_REGISTER_COMPONENT(TrackLollipopPlacementController);

void TrackLollipopPlacementController::Read(const engine::FieldReader& r) {
    r.Read("useAlternateLollipopBase", useAlternateLollipopBase);
}

void TrackLollipopPlacementController::Awake() {
    Collect();
}

void TrackLollipopPlacementController::Collect() {
    // Placements stored with the level sit under the controller's object.
    if (collected_) return;
    // Added placements become children of this object too, so a second sweep would list them
    // twice; the flag rules that out.
    collected_ = true;
    for (TrackLollipopPlacement* p : gameObject().GetComponentsInChildren<TrackLollipopPlacement>(true)) {
        // Reset comes first so that a listed placement has all three markers ready to be moved.
        p->Reset();
        lollipopPlacements.emplace_back(*p);
    }
}

TrackLollipopPlacement* TrackLollipopPlacementController::FindPlacement(const Destination& destination,
                                                                        Heading entranceHeading,
                                                                        int trackIndex) const {
    // The first match in list order is returned; references whose placement has been destroyed are
    // skipped.
    for (const engine::Ref<TrackLollipopPlacement>& ref : lollipopPlacements)
        if (TrackLollipopPlacement* p = ref.Get(); p && p->Is(destination, entranceHeading, trackIndex))
            return p;
    return nullptr;
}

bool TrackLollipopPlacementController::AddPlacement(const Destination& destination, Heading entranceHeading,
                                                    int trackIndex) {
    // The stored placements must be listed before the duplicate test, or a call made ahead of
    // Awake would add a second placement for a key the level already holds.
    Collect();
    if (FindPlacement(destination, entranceHeading, trackIndex)) return false;
    // Track index 2 gives "lollipopPlacement2". Placements that differ in destination or heading
    // alone share a name, which is harmless here because lookup uses the key.
    engine::GameObject& go = engine::GameObject::Create(
        fmt::format(fmt::runtime(PLACEMENT_NAME_FORMAT), trackIndex), &transform());
    auto& placement = go.AddComponent<TrackLollipopPlacement>();
    // The new object has no children yet, so this creates all three markers under it.
    placement.Reset();
    placement.destination = destination;
    placement.entranceHeading = entranceHeading;
    placement.trackIndex = trackIndex;
    lollipopPlacements.emplace_back(placement);
    return true;
}

void TrackLollipopPlacementController::SetPlacementPosition(
    const Destination& destination, Heading entranceHeading, int trackIndex, const engine::Vector3& position,
    const engine::Quaternion& rotation, const engine::Vector3& clockwisePosition,
    const engine::Quaternion& clockwiseRotation, const engine::Vector3& anticlockwisePosition,
    const engine::Quaternion& anticlockwiseRotation) {
    TrackLollipopPlacement* p = FindPlacement(destination, entranceHeading, trackIndex);
    if (!p) return;
    // Each marker is tested on its own: if one has been destroyed, the other two still move.
    if (engine::Transform* t = p->lollipop.Get()) t->SetPositionAndRotation(position, rotation);
    if (engine::Transform* t = p->clockwiseCollision.Get())
        t->SetPositionAndRotation(clockwisePosition, clockwiseRotation);
    if (engine::Transform* t = p->anticlockwiseCollision.Get())
        t->SetPositionAndRotation(anticlockwisePosition, anticlockwiseRotation);
}

}  // namespace sy
