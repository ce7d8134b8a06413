#pragma once
// Levels for the track tests: straight tracks along x, built through the level file's own types.
#include <string>
#include <vector>

#include "support/engine_fixture.h"
#include "track/track.h"
#include "track/world/level_world.h"
#include "track/world/level_world_builder.h"
#include "track/world/level_world_data.h"

namespace track_testing {

/// A straight track `length` units long along x at depth z, gates at 0.1 and 0.9 (extended 0.05, 0.95),
/// left gate labelled `leftLabel`, right gate `rightLabel`.
inline sy::TrackData StraightTrack(const std::string& name, float z, float length = 100.0f,
                                   const std::string& leftLabel = "L", const std::string& rightLabel = "R") {
    sy::TrackData t;
    t.name = name;
    t.nodes = {{-length / 2.0f, 0.0f, z}, {length / 2.0f, 0.0f, z}};
    t.leftGate = sy::TrackGate(0.1f, 0.05f);
    t.rightGate = sy::TrackGate(0.9f, 0.95f);
    t.leftGate.destination = sy::Destination(leftLabel);
    t.rightGate.destination = sy::Destination(rightLabel);
    return t;
}

/// A closed square loop of side `side` with its gates at the very ends.
inline sy::TrackData LoopTrack(const std::string& name, float side = 100.0f) {
    sy::TrackData t;
    t.name = name;
    t.nodes = {{0, 0, 0}, {side, 0, 0}, {side, 0, side}, {0, 0, side}};
    t.closed = true;
    t.leftGate = sy::TrackGate(0.0f, 0.0f);
    t.rightGate = sy::TrackGate(1.0f, 1.0f);
    return t;
}

class TrackTest : public testing_support::EngineTest {
  protected:
    /// Builds the level and runs one frame so every track has set itself up.
    sy::LevelWorld& Build(const sy::LevelWorldData& data, bool invert = false) {
        sy::LevelWorld& w = sy::LevelWorldBuilder::Build(data, nullptr, invert);
        eng().Frame(1.0 / 60.0);
        return w;
    }
    /// `count` straight tracks in level order; track i's right gate is labelled i + 1.
    sy::LevelWorld& BuildTracks(int count, bool invert = false) {
        sy::LevelWorldData data;
        for (int i = 0; i < count; ++i) {
            data.tracks.push_back(StraightTrack("T" + std::to_string(i), -50.0f * i, 100.0f,
                                                "L" + std::to_string(i + 1), std::to_string(i + 1)));
        }
        return Build(data, invert);
    }
};

inline std::vector<int> Weights(const sy::TrackGate& g) {
    std::vector<int> w;
    for (const auto& e : g.potentialExits)
        w.push_back(e.Second());
    return w;
}

inline std::vector<std::string> Labels(const sy::TrackGate& g) {
    std::vector<std::string> l;
    for (const auto& e : g.potentialExits)
        l.push_back(e.First().label);
    return l;
}

}  // namespace track_testing
