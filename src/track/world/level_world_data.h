#pragma once
// LevelWorldData: a level's world as authored in a level file (data/level_worlds/<name>.json, "type":
// "LevelWorldData"): its tracks in level order with their spline nodes, gates, sections and blockages, and
// its obstructions. data/level_worlds/README.md describes the format. A malformed file fails to load with the
// file and the field named.
#include <string>
#include <vector>

#include "core/heading.h"
#include "engine/assets/data_asset.h"
#include "engine/math/types.h"
#include "engine/spline/spline_curve.h"
#include "track/gates/track_gate.h"
#include "track/track.h"
#include "track/track_section_modifier.h"
#include "track/world/obstruction.h"

namespace sy {

struct TrackData {
    std::string name;
    engine::Vector3 position{0.0f};
    std::vector<engine::Vector3> nodes;  // local to the track's object
    bool closed = false;
    int accuracy = engine::SplineCurve::DEFAULT_ACCURACY;
    TrackGate leftGate;
    TrackGate rightGate;
    float extraTrackLengthAtExit = 40.0f;
    float meshSize = 32.0f;
    engine::Color colour = engine::Color::White();
    OptionalHeading oneWayTrack = OptionalHeading::None;
    std::vector<Track::Blockage> blockages;
    std::vector<TrackSectionModifier> trackSections;
};

class LevelWorldData : public engine::DataAsset {
  public:
    // What a level may hold. Levels are a few hundred units across; far larger coordinates and lengths
    // break the spline code's float arithmetic, and a track shorter than a train's step (or a blockage
    // or speed section that stops every train) makes a round that never ends.
    static constexpr float MAX_COORDINATE = 10000.0f;
    static constexpr float MAX_LENGTH = 10000.0f;
    static constexpr float MIN_TRACK_LENGTH = 1.0f;
    static constexpr float MIN_SPEED_MODIFIER = 0.05f;
    static constexpr float MAX_SPEED_MODIFIER = 20.0f;
    static constexpr std::size_t MAX_TRACKS = 64;
    static constexpr std::size_t MAX_NODES = 512;
    static constexpr std::size_t MAX_PER_TRACK = 64;  // gates' exits, blockages, sections, obstructions
    static constexpr int MAX_EXIT_WEIGHT = 1000;

    void Read(const engine::FieldReader& r) override;
    /// Parses a level from JSON text; `file` names it in errors. Throws engine::AssetError.
    static LevelWorldData Parse(const std::string& text, const std::string& file);

    std::vector<TrackData> tracks;
    std::vector<Obstruction> obstructions;
};

}  // namespace sy
