#include "round/level/world_container.h"

#include <algorithm>
#include <cmath>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "track/level_world.h"
#include "track/track.h"

namespace sy {

void WorldContainer::Awake() {
    SingletonBehaviour::Awake();
    if (const LevelWorld* world = gameObject().GetComponent<LevelWorld>()) tracks_ = world->Tracks();
    if (tracks_.empty()) {
        for (engine::Transform* child : tracksContainer().children())
            if (Track* track = child->gameObject().GetComponent<Track>()) tracks_.push_back(track);
        SortTracks(tracks_);
    }
    const bool extend = LevelWorld::ScreenAspectRatio() >= EXTEND_TRACK_ASPECT_RATIO;
    for (Track* track : tracks_)
        track->useExtendedTrackLength = extend;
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
        return std::lround((b->GetEntryPos(Heading::Right).z - a->GetEntryPos(Heading::Right).z) * 100.0f) <
               0;
    });
}

std::vector<Destination> WorldContainer::GetDestinationsInWorld() const {
    std::vector<Destination> out;
    for (const Track* track : tracks_) {
        for (const TrackGate* gate : {&track->rightGate, &track->leftGate}) {
            if (std::find(out.begin(), out.end(), gate->destination) == out.end())
                out.push_back(gate->destination.Clone());
        }
    }
    return out;
}

}  // namespace sy
