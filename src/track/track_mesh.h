#pragma once
// TrackMeshes: the drawn rails of tracks and connections, modelled in code. A rail segment is one
// stretch of bed, sleepers and two rails laid along +Z over 0..1 (the spline mesh stretches it over one
// slot); the end caps are the same stretch closed by a buffer beam at the track's end. Widths are world
// units across the track (X), heights above it (Y).
//
// DressTrack gives a track its rails: the spline mesh gets the segment and cap meshes, the object a
// renderer with a material of the track's colour, and the drawn span is laid out again.
#include <memory>

#include "engine/math/types.h"
#include "engine/render/assets/mesh_data.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace sy {

class Track;

struct TrackMeshStyle {
    float bedWidth = 9.0f;
    float gauge = 4.4f;  // distance between the rails' centres
    float railWidth = 0.9f;
    float railHeight = 0.8f;
    float sleeperWidth = 7.0f;
    int sleepersPerSegment = 4;
    int slicesPerSegment = 6;  // the bed and each rail, so a bent segment follows its curve
    engine::Color bedColour{0.42f, 0.40f, 0.38f, 1.0f};
    engine::Color sleeperColour{0.36f, 0.26f, 0.18f, 1.0f};
    engine::Color railColour{0.86f, 0.86f, 0.88f, 1.0f};
};

class TrackMeshes {
  public:
    /// One stretch of rails over z 0..1.
    static engine::MeshData BuildSegment(const TrackMeshStyle& style = {});
    /// A stretch ending in a buffer beam: at z = 1 for the end cap, at z = 0 for the start cap.
    static engine::MeshData BuildCap(bool atEnd, const TrackMeshStyle& style = {});

    /// The shared meshes, built once.
    static const std::shared_ptr<const engine::Mesh>& Segment();
    static const std::shared_ptr<const engine::Mesh>& StartCap();
    static const std::shared_ptr<const engine::Mesh>& EndCap();

    /// A lit-free material showing the meshes' own colours tinted by `colour`.
    static std::shared_ptr<engine::Material> MakeMaterial(const engine::Color& colour);

    /// Gives the track the rail meshes, renderer and material it lacks, then lays out its drawn span.
    static void DressTrack(Track& track);
};

/// Appends an axis-aligned box from `min` to `max` with one colour and outward normals.
void AppendBox(engine::MeshData& mesh, const engine::Vector3& min, const engine::Vector3& max,
               const engine::Color& colour);

}  // namespace sy
