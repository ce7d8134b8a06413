/*
 * Builds the object tree of a level from its data. Load fetches the data asset and hands it to
 * Build, which creates the root, then one object per track through BuildTrack, and activates the
 * root last.
 */
#include "track/world/level_world_builder.h"

#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_mesh.h"
#include "track/track.h"
#include "track/world/level_world.h"

namespace sy {
namespace {

Track& BuildTrack(const TrackData& d, engine::Transform& parent) {
    engine::GameObject& go = engine::GameObject::Create(d.name, &parent);
    go.transform().localPosition = d.position;

    auto& spline = go.AddComponent<engine::Spline>();
    // Nodes, closedness and accuracy are all set before Recompute, so that it works from the final
    // shape.
    spline.SetNodes(d.nodes);
    spline.SetClosed(d.closed);
    spline.SetInterpolationAccuracy(d.accuracy);
    spline.Recompute();
    go.AddComponent<engine::SplineMesh>();

    auto& track = go.AddComponent<Track>();
    track.leftGate = d.leftGate;
    track.rightGate = d.rightGate;
    // The gates were just copied from the data, so each must be pointed at the track that now owns
    // it; this has to follow the assignments above, which would overwrite it.
    track.leftGate.track = &track;
    track.rightGate.track = &track;
    track.extraTrackLengthAtExit = d.extraTrackLengthAtExit;
    track.meshSize = d.meshSize;
    track.colour = d.colour;
    track.oneWayTrack = d.oneWayTrack;
    track.blockages = d.blockages;
    track.trackSections = d.trackSections;
    return track;
}

}  // namespace

LevelWorld& LevelWorldBuilder::Build(const LevelWorldData& data, engine::Transform* parent,
                                     bool invertTrackExitWeighting) {
    engine::GameObject& root = engine::GameObject::Create("World", parent);
    // LevelWorld::Awake walks the track list to set the extended mode. If it ran as soon as the
    // component was added, the list would still be empty and no track would be switched.
    root.SetActive(false);
    engine::GameObject& tracksContainer = engine::GameObject::Create("Tracks", &root.transform());
    engine::GameObject::Create("Components", &root.transform());

    auto& world = root.AddComponent<LevelWorld>();
    world.invertTrackExitWeighting = invertTrackExitWeighting;
    world.obstructions = data.obstructions;
    // Appending in file order is what makes a track's index in the file its IndexOf.
    for (const TrackData& t : data.tracks)
        world.tracks.emplace_back(BuildTrack(t, tracksContainer.transform()));

    root.SetActive(true);
    return world;
}

LevelWorld* LevelWorldBuilder::Load(std::string_view path, engine::Transform* parent,
                                    bool invertTrackExitWeighting) {
    auto data = engine::Resources::Load<LevelWorldData>(path);
    if (!data) return nullptr;
    return &Build(*data, parent, invertTrackExitWeighting);
}

}  // namespace sy
