/*
 * Builds the exit signs of a level in two stages. The first makes sure that the placement
 * controller holds a placement for each track end that gets a sign; the second instantiates a
 * template for each usable placement and poses the sign and its triggers from it. Tracks and
 * placements are linked by the track's position in the world's list, so both stages must see the
 * same list in the same order. ReplaceLollipopPrefabWithPlacement goes the other way, writing the
 * poses of standing signs back into placements before destroying them.
 */
#include "round/feedback/signs/track_lollipop_creator.h"

#include <algorithm>

#include "core/utils/game_object_utils.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/spline/spline.h"
#include "round/feedback/signs/track_lollipop.h"
#include "round/feedback/signs/track_lollipop_placement.h"
#include "round/feedback/signs/track_lollipop_placement_controller.h"
#include "round/feedback/signs/track_lollipop_pulse_handler.h"
#include "round/level/world_container.h"
#include "track/track.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TrackLollipopCreator);

namespace {

// Multiplying on the right applies the turn in the rotation's own frame, so it goes about the
// sign's up axis even if that is not the world's.
engine::Quaternion TurnedAboutUp(const engine::Quaternion& r, float degrees) {
    return r * engine::Euler(engine::Vector3(0.0f, degrees, 0.0f));
}

}  // namespace

void TrackLollipopCreator::Read(const engine::FieldReader& r) {
    r.Read("distanceFromExit", distanceFromExit);
    r.Read("distanceFromTrack", distanceFromTrack);
    r.Read("banLolliesOnBlockedExits", banLolliesOnBlockedExits);
    // Data without this key leaves the list as it is.
    if (r.Has("lollipopsForTracks")) ReadDestinationAssets(r, "lollipopsForTracks", lollipopsForTracks);
}

// PutPrefabsInWorld runs on each call, while the pulse handler is added just once to the signs'
// parent. A missing world has been logged by then, so this returns quietly.
void TrackLollipopCreator::DoIfNotDone() {
    PutPrefabsInWorld();
    WorldContainer* world = WorldContainer::instance();
    if (!world) return;
    engine::Transform& parent = GetParentTransform(*world);
    if (!parent.gameObject().GetComponent<TrackLollipopPulseHandler>())
        parent.gameObject().AddComponent<TrackLollipopPulseHandler>();
}

void TrackLollipopCreator::PutPrefabsInWorld() {
    WorldContainer* world = WorldContainer::instance();
    if (!world) {
        engine::Log::Error(
            "Could not find WorldContainer instance! Not placing lollipop signs next to tracks.");
        return;
    }
    TrackLollipopPlacementController& controller = GetPlacementController(*world);
    // Placements have to come first, since signs are made from nothing else.
    CreateLollipopPlacementsIfRequired(world->tracks(), controller);
    PlaceLollipopSigns(world->tracks(), controller, GetParentTransform(*world));
}

engine::Transform& TrackLollipopCreator::GetParentTransform(WorldContainer& world) const {
    return GameObjectUtils::FindCreateChild(world.transform(), PARENT_TRANSFORM_NAME);
}

// A controller found anywhere under the world is reused, which is how placements stored with a
// level are picked up. A new one is made only when there is none.
TrackLollipopPlacementController& TrackLollipopCreator::GetPlacementController(WorldContainer& world) const {
    if (auto* found = world.gameObject().GetComponentInChildren<TrackLollipopPlacementController>(true))
        return *found;
    engine::GameObject& go =
        engine::GameObject::Create(LOLLIPOP_PLACEMENT_TRANSFORM_NAME, &world.transform());
    return go.AddComponent<TrackLollipopPlacementController>();
}

// An exit gets a sign in any case. An entrance-only gate gets one just when
// banLolliesOnBlockedExits is off, and a gate that allows neither gets none.
bool TrackLollipopCreator::GetsSign(const TrackGate& gate) const {
    return gate.allowExit || (gate.allowEntrances && !banLolliesOnBlockedExits);
}

void TrackLollipopCreator::CreateLollipopPlacementsIfRequired(
    const std::vector<Track*>& tracks, TrackLollipopPlacementController& controller) const {
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        Track* track = tracks[i];
        const engine::Spline* spline = track ? track->GetSplineOrNull() : nullptr;
        // A skipped track still uses up its index. With a list of A, null, B the placements of B
        // carry index 2, which is what PlaceLollipopSigns looks up.
        if (!spline) continue;
        const int index = static_cast<int>(i);
        // The left gate's sign stands inward of it (heading Right), the right gate's inward of that.
        for (const bool right : {false, true}) {
            const TrackGate& gate = right ? track->rightGate : track->leftGate;
            if (!GetsSign(gate)) continue;
            const Heading heading = right ? Heading::Left : Heading::Right;
            // The offset is added in distance units and turned back into a normalised value below.
            // On a spline 400 long with gates at both ends and the default 40, the left sign
            // stands at 40 and the right one at 360.
            const float along = spline->NormalizedToDistance(gate.standardDistanceOnTrack()) +
                                (right ? -distanceFromExit : distanceFromExit);
            // A refusal skips the positioning, so a placement that is already stored keeps its
            // pose.
            if (!controller.AddPlacement(gate.destination, heading, index)) continue;
            engine::Vector3 p;
            engine::Quaternion r;
            GetPositionRotationForLollipop(*track, spline->DistanceToNormalized(along), p, r);
            // Sign and triggers share the one point p; the triggers differ just in their turn,
            // plus and minus TRIGGER_TURN_DEGREES.
            controller.SetPlacementPosition(gate.destination, heading, index, p, r, p,
                                            TurnedAboutUp(r, TRIGGER_TURN_DEGREES), p,
                                            TurnedAboutUp(r, -TRIGGER_TURN_DEGREES));
        }
    }
}

void TrackLollipopCreator::GetPositionRotationForLollipop(const Track& track, float distance,
                                                          engine::Vector3& position,
                                                          engine::Quaternion& rotation) const {
    const engine::Spline* spline = track.GetSplineOrNull();
    // Without a spline, position and rotation are left untouched, so the caller's values stand.
    if (!spline) return;
    const engine::Vector3 a = glm::normalize(spline->GetTangent(distance));
    const engine::Vector3 n = glm::normalize(spline->GetNormal(distance));
    engine::Vector3 s = glm::cross(a, n);
    // The flip keeps signs on the same side whichever way a track was drawn. Take normal (0,1,0):
    // tangent (1,0,0) gives s = (0,0,1), and tangent (-1,0,0) gives (0,0,-1), which is flipped to
    // (0,0,1). With the default 15 both signs are moved by (0,0,-15) and face +z. A tangent at
    // right angles to the x axis is not flipped.
    if (glm::dot(a, engine::Vector3(1.0f, 0.0f, 0.0f)) < 0.0f) s = -s;
    position = spline->GetPosition(distance) + s * -distanceFromTrack;
    rotation = engine::LookRotation(s, engine::Vector3(0.0f, 1.0f, 0.0f));
}

// A placement that cannot be used is skipped by itself and the others still get their signs.
void TrackLollipopCreator::PlaceLollipopSigns(const std::vector<Track*>& tracks,
                                              TrackLollipopPlacementController& controller,
                                              engine::Transform& parent) const {
    const bool useAlt = controller.useAlternateLollipopBase;
    for (const engine::Ref<TrackLollipopPlacement>& ref : controller.lollipopPlacements) {
        TrackLollipopPlacement* placement = ref.Get();
        if (!placement) continue;
        // The index is stored data and may not fit the current tracks; -1 is what
        // ReplaceLollipopPrefabWithPlacement writes for a sign whose track is not in the list.
        if (placement->trackIndex < 0 || placement->trackIndex >= static_cast<int>(tracks.size())) {
            engine::Log::Error("Track index for lollipop is out of range!");
            continue;
        }
        Track* track = tracks[static_cast<std::size_t>(placement->trackIndex)];
        TrackLollipop* sign = InstantiateLollipopForDestination(*track, placement->destination,
                                                                placement->entranceHeading, useAlt);
        // There is no template for this destination, so this end stays without a sign.
        if (!sign) continue;
        // A missing marker leaves the target at the pose it already has.
        auto copy = [](const engine::Ref<engine::Transform>& from, engine::Transform* to) {
            if (const engine::Transform* f = from.Get(); f && to)
                to->SetPositionAndRotation(f->position(), f->rotation());
        };
        // The sign is posed before its triggers: they are its children, so moving it afterwards
        // would carry them away from their markers.
        copy(placement->lollipop, &sign->transform());
        sign->transform().SetParent(&parent);
        // The triggers are made when the sign starts; they stand where the placement says.
        for (auto [marker, name] :
             {std::pair{&placement->clockwiseCollision, TrackLollipop::CLOCKWISE_TRIGGER},
              std::pair{&placement->anticlockwiseCollision, TrackLollipop::ANTICLOCKWISE_TRIGGER}}) {
            engine::Transform* t = sign->transform().Find(name);
            // Created under the same names that TrackLollipop::MakeTriggers searches for, so the
            // sign adds its collider and listener to these objects and makes no second pair.
            if (!t) t = &engine::GameObject::Create(name, &sign->transform()).transform();
            copy(*marker, t);
            (name == TrackLollipop::CLOCKWISE_TRIGGER ? sign->clockwiseTrigger : sign->anticlockwiseTrigger) =
                *t;
        }
    }
}

// The first entry with an equal destination wins and later duplicates are ignored. The result is
// null when no entry matches or its template does not load.
TrackLollipop* TrackLollipopCreator::InstantiateLollipopForDestination(Track& track,
                                                                       const Destination& destination,
                                                                       Heading entranceHeading,
                                                                       bool useAlternateBaseModel) const {
    const DestinationAssetPair* pair = nullptr;
    for (const DestinationAssetPair& p : lollipopsForTracks)
        if (p.destination == destination) {
            pair = &p;
            break;
        }
    std::shared_ptr<engine::Prefab> prefab =
        pair ? engine::Resources::Load<engine::Prefab>(pair->asset) : nullptr;
    if (!prefab) return nullptr;
    engine::GameObject& go = engine::Instantiate(*prefab, nullptr);
    auto* sign = go.GetComponent<TrackLollipop>();
    // A template without the component still becomes a working sign, with default settings.
    if (!sign) sign = &go.AddComponent<TrackLollipop>();
    // The track is set right after creation because the sign's Start needs it to find its gate.
    sign->AssignTrack(&track, entranceHeading, useAlternateBaseModel);
    return sign;
}

int TrackLollipopCreator::ReplaceLollipopPrefabWithPlacement() {
    WorldContainer* world = WorldContainer::instance();
    if (!world) {
        engine::Log::Error("Could not find WorldContainer instance! Replacement failed.");
        return -1;
    }
    const std::vector<Track*> tracks = world->tracks();
    TrackLollipopPlacementController& controller = GetPlacementController(*world);
    // Ends without a standing sign get computed placements here; the loop below then overwrites
    // those of ends that have one.
    CreateLollipopPlacementsIfRequired(tracks, controller);
    const std::vector<TrackLollipop*> signs =
        GetParentTransform(*world).gameObject().GetComponentsInChildren<TrackLollipop>(true);
    for (TrackLollipop* sign : signs) {
        const auto found = std::find(tracks.begin(), tracks.end(), sign->track.Get());
        const int index = found == tracks.end() ? -1 : static_cast<int>(found - tracks.begin());
        const Destination destination = sign->destination();
        // The return value does not matter here: whether the placement is new or was already
        // there, SetPlacementPosition gives it the sign's pose.
        controller.AddPlacement(destination, sign->entranceHeading, index);
        const engine::Transform& at = sign->transform();
        const engine::Transform* clockwise = sign->clockwiseTrigger.Get();
        const engine::Transform* anticlockwise = sign->anticlockwiseTrigger.Get();
        // A sign that has no trigger yet lends its own pose, so the placement gets a complete set
        // of three.
        if (!clockwise) clockwise = &at;
        if (!anticlockwise) anticlockwise = &at;
        controller.SetPlacementPosition(destination, sign->entranceHeading, index, at.position(),
                                        at.rotation(), clockwise->position(), clockwise->rotation(),
                                        anticlockwise->position(), anticlockwise->rotation());
    }
    // Destruction waits until the poses of all signs have been read. The pointers in the list are
    // dead after this loop, and just its size is used.
    for (TrackLollipop* sign : signs)
        engine::DestroyImmediate(&sign->gameObject());
    return static_cast<int>(signs.size());
}

}  // namespace sy
