#pragma once
// LevelWorld: the root of a round's level world: its tracks in the level's fixed order (the order that
// weights a gate's exits) and its obstructions. Built from a level file by LevelWorldBuilder.
//
// When it wakes it puts every track in extended mode when the screen is at least twice as wide as tall.
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "track/world/obstruction.h"

namespace sy {

class Track;

class LevelWorld : public engine::Behaviour {
  public:
    static constexpr float EXTEND_TRACK_ASPECT_RATIO = 2.0f;

    void Awake() override;

    /// The live tracks in level order.
    std::vector<Track*> Tracks() const;
    /// The track's place in level order, or -1 when it is not one of this level's tracks.
    int IndexOf(const Track& track) const;
    /// Sets every track's extended mode for a screen of this aspect ratio (width ÷ height).
    void ApplyAspectRatio(float aspectRatio);
    /// The engine screen's width ÷ height.
    static float ScreenAspectRatio();

    std::vector<engine::Ref<Track>> tracks;
    std::vector<Obstruction> obstructions;
    /// From the round's level data: every track inverts its gates' exit weights at set-up.
    bool invertTrackExitWeighting = false;
};

}  // namespace sy
