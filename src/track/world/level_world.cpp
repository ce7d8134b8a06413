/*
 * Keeps the level's track list and switches its tracks between standard and extended length by
 * screen shape.
 */
#include "track/world/level_world.h"

#include "engine/app/screen.h"
#include "track/track.h"

namespace sy {

void LevelWorld::Awake() {
    ApplyAspectRatio(ScreenAspectRatio());
}

std::vector<Track*> LevelWorld::Tracks() const {
    std::vector<Track*> out;
    out.reserve(tracks.size());
    for (const auto& t : tracks) {
        // Refs without a live track are skipped, so an index into this result can be lower than
        // the one IndexOf gives.
        if (Track* p = t.Get()) out.push_back(p);
    }
    return out;
}

int LevelWorld::IndexOf(const Track& track) const {
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (tracks[i].Get() == &track) return static_cast<int>(i);
    }
    return -1;
}

void LevelWorld::ApplyAspectRatio(float aspectRatio) {
    // The bound is inclusive: 2000 x 1000 extends, 1920 x 1080 (about 1.78) doesn't.
    const bool extend = aspectRatio >= EXTEND_TRACK_ASPECT_RATIO;
    for (Track* t : Tracks())
        t->useExtendedTrackLength = extend;
}

float LevelWorld::ScreenAspectRatio() {
    return static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
}

}  // namespace sy
