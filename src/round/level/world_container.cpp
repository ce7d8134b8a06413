/*
 * Collects the world's tracks once in Awake, sets their extended-length flag from the screen shape
 * and keeps references to them. Later queries go through tracks(), which filters out tracks that
 * have since gone and leaves the stored list alone. Until Awake has run, tracks() and
 * GetDestinationsInWorld() have nothing to return.
 */
#include "round/level/world_container.h"

#include <algorithm>
#include <cmath>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "track/track.h"
#include "track/world/level_world.h"

namespace sy {

void WorldContainer::Awake() {
    SingletonBehaviour::Awake();
    std::vector<Track*> found;
    if (const LevelWorld* world = gameObject().GetComponent<LevelWorld>()) found = world->Tracks();
    // Only this fallback is sorted; an order supplied by LevelWorld is kept as it is.
    if (found.empty()) {
        for (engine::Transform* child : tracksContainer().children())
            if (Track* track = child->gameObject().GetComponent<Track>()) found.push_back(track);
        SortTracks(found);
    }
    const bool extend = LevelWorld::ScreenAspectRatio() >= EXTEND_TRACK_ASPECT_RATIO;
    for (Track* track : found)
        track->useExtendedTrackLength = extend;
    tracks_.assign(found.begin(), found.end());
}

std::vector<Track*> WorldContainer::tracks() const {
    return engine::LiveObjects(tracks_);
}

void WorldContainer::OnDestroy() {
    SingletonBehaviour::OnDestroy();
}

engine::Transform& WorldContainer::tracksContainer() {
    if (engine::Transform* found = transform().Find("Tracks")) return *found;
    engine::GameObject& go = engine::GameObject::Create("Tracks", &transform());
    return go.transform();
}

void WorldContainer::SortTracks(std::vector<Track*>& tracks) {
    // Whole hundredths, so near-equal tracks compare equal and keep their found order.
    std::stable_sort(tracks.begin(), tracks.end(), [](const Track* a, const Track* b) {
        // Negative puts a first: entries at z 12 and 10 give (10 - 12) * 100 = -200, so the track
        // at 12 leads.
        return std::lround((b->GetEntryPos(Heading::Right).z - a->GetEntryPos(Heading::Right).z) * 100.0f) <
               0;
    });
}

std::vector<Destination> WorldContainer::GetDestinationsInWorld() const {
    std::vector<Destination> out;
    for (const Track* track : tracks()) {
        for (const TrackGate* gate : {&track->rightGate, &track->leftGate}) {
            // Looks through the destinations collected so far, so two gates sharing one add it
            // once.
            if (std::find(out.begin(), out.end(), gate->destination) == out.end())
                out.push_back(gate->destination.Clone());
        }
    }
    return out;
}

}  // namespace sy
