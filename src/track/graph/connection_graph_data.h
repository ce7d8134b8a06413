#pragma once
// ConnectionGraphData: a level's baked connection graph as stored beside its level file
// (data/level_worlds/<name>.graph.json, "type": "ConnectionGraphData"). Tracks are named by their place in
// the level's track order, gates by their track and side; nodes, lists and areas keep their baked order.
//
// A graph whose tracks fingerprint differs from the level's own was baked from other tracks: it is still
// used, and warned about once (ConnectionGraph).
#include <string>
#include <string_view>
#include <vector>

#include "core/containers/ranges.h"
#include "core/heading.h"
#include "engine/assets/data_asset.h"

namespace sy {

class ConnectionGraph;
class LevelWorld;
class Track;

class ConnectionGraphData : public engine::DataAsset {
  public:
    struct List {
        int track = 0;
        std::vector<FloatRange> rightAreas, leftAreas, rightAreasStandard, leftAreasStandard;
    };
    struct Node {
        float distOnTrack = 0.0f;
        int index = -1;
        int nodeFlags = 0;
        std::vector<List> connectionListsRight, connectionListsLeft;
    };
    /// The exit gate of a track for a heading: Right is its right gate, Left its left gate.
    struct Gate {
        int track = 0;
        Heading side = Heading::Right;
    };
    struct Graph {
        int track = 0;
        float nodeRadius = 0.0f;
        std::vector<Gate> directlyConnectableGatesRight, directlyConnectableGatesLeft;
        std::vector<Node> nodes;
    };

    void Read(const engine::FieldReader& r) override;
    /// Throws engine::AssetError naming `file` and the field at fault.
    static ConnectionGraphData Parse(const std::string& text, const std::string& file);
    /// The stored form of a baked graph over the level's tracks (in level order).
    static ConnectionGraphData FromGraph(const ConnectionGraph& graph, const std::vector<Track*>& tracks,
                                         std::string tracksFingerprint);
    /// JSON text, one node a line.
    std::string ToText() const;

    /// Puts the graph on the level world's object (replacing what a graph there held). Nullptr, with the
    /// error logged, when the data names tracks the level does not have.
    ConnectionGraph* Apply(LevelWorld& world) const;

    /// "level_worlds/a.json" → "level_worlds/a.graph.json"; the resource path "level_worlds/a" →
    /// "level_worlds/a.graph".
    static std::string GraphPathFor(std::string_view levelPath);
    /// Loads the graph stored beside the level at resource path `levelPath` and applies it; nullptr when
    /// there is none or it is broken (logged).
    static ConnectionGraph* LoadFor(LevelWorld& world, std::string_view levelPath);

    int currentVersion = 0;
    float nodeSpacing = 20.0f;
    bool onlyAllowCorrectDestinationConnections = false;
    int restrictions = 0;
    std::string tracksFingerprint;
    std::vector<Graph> graphs;
    /// The file it was read from (empty for a graph baked in memory), named in the errors of Apply.
    std::string file;
};

}  // namespace sy
