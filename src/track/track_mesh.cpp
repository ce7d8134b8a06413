/*
 * Builds rail meshes out of coloured boxes and fits them onto tracks. AppendStretch lays bed,
 * sleepers and rails over a z range; a segment uses it for the whole slot, a cap for the slot less
 * its beam. The shared meshes sit in function-local statics, so they are built on first use and
 * then handed to every caller. DressTrack assigns them to a track's spline mesh, makes sure a
 * filter and renderer exist, and then has the drawn mesh rebuilt.
 */
#include "track/track_mesh.h"

#include "engine/object/game_object.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/drawing/renderer.h"
#include "engine/spline/spline_mesh.h"
#include "track/track.h"

namespace sy {

// Faces do not share corners, because each vertex carries its own face's normal; a box therefore
// adds 24 vertices and 36 indices. Existing content is kept, so repeated calls build up a shape.
// `min` must lie below `max`: swapping them on one axis would turn the winding against the
// normals.
void AppendBox(engine::MeshData& mesh, const engine::Vector3& min, const engine::Vector3& max,
               const engine::Color& colour) {
    using engine::Vector3;
    // Each face: its normal and four corners counter-clockwise seen from outside.
    const Vector3 c[8] = {{min.x, min.y, min.z}, {max.x, min.y, min.z}, {max.x, max.y, min.z},
                          {min.x, max.y, min.z}, {min.x, min.y, max.z}, {max.x, min.y, max.z},
                          {max.x, max.y, max.z}, {min.x, max.y, max.z}};
    struct Face {
        Vector3 normal;
        int v[4];
    };
    static constexpr Face faces[6] = {
        {{0, 0, -1}, {0, 3, 2, 1}}, {{0, 0, 1}, {4, 5, 6, 7}},  {{-1, 0, 0}, {0, 4, 7, 3}},
        {{1, 0, 0}, {1, 2, 6, 5}},  {{0, -1, 0}, {0, 1, 5, 4}}, {{0, 1, 0}, {3, 7, 6, 2}},
    };
    for (const Face& f : faces) {
        // Indices count from the vertices already present: starting from an empty mesh, the second
        // face has base 4 and adds 4, 5, 6, 4, 6, 7.
        const auto base = static_cast<std::uint32_t>(mesh.positions.size());
        for (int i : f.v) {
            mesh.positions.push_back(c[i]);
            mesh.normals.push_back(f.normal);
            mesh.colors.push_back(colour);
        }
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
            mesh.indices.push_back(base + i);
    }
}

namespace {

void AppendStretch(engine::MeshData& m, const TrackMeshStyle& s, float z0, float z1) {
    // The bed and rails are cut into slices so that the bent copy follows a curve instead of cutting it.
    const int slices = std::max(1, s.slicesPerSegment);
    const float slice = (z1 - z0) / static_cast<float>(slices);
    const float bed = s.bedWidth * 0.5f;
    for (int i = 0; i < slices; ++i)
        AppendBox(m, {-bed, 0.0f, z0 + slice * i}, {bed, 0.2f, z0 + slice * (i + 1)}, s.bedColour);
    const float sleeper = s.sleeperWidth * 0.5f;
    const int count = std::max(1, s.sleepersPerSegment);
    const float step = (z1 - z0) / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        // Each sleeper fills the middle half of its step: with four over 0..1 the step is 0.25, so
        // the first runs from 0.0625 to 0.1875.
        const float a = z0 + step * (static_cast<float>(i) + 0.25f);
        AppendBox(m, {-sleeper, 0.2f, a}, {sleeper, 0.45f, a + step * 0.5f}, s.sleeperColour);
    }
    for (float side : {-1.0f, 1.0f}) {
        // The default gauge of 4.4 puts the rail centres at -2.2 and 2.2; at 0.9 wide, the second
        // rail spans x from 1.75 to 2.65.
        const float x = side * s.gauge * 0.5f;
        for (int i = 0; i < slices; ++i)
            AppendBox(m, {x - s.railWidth * 0.5f, 0.45f, z0 + slice * i},
                      {x + s.railWidth * 0.5f, 0.45f + s.railHeight, z0 + slice * (i + 1)}, s.railColour);
    }
}

}  // namespace

engine::MeshData TrackMeshes::BuildSegment(const TrackMeshStyle& style) {
    engine::MeshData m;
    AppendStretch(m, style, 0.0f, 1.0f);
    return m;
}

engine::MeshData TrackMeshes::BuildCap(bool atEnd, const TrackMeshStyle& style) {
    engine::MeshData m;
    // The rails run on for most of the slot; a buffer beam across the bed closes the track.
    constexpr float beam = 0.12f;
    if (atEnd) {
        // The counts per segment stay the same over the shorter range, so slices and sleepers are
        // squeezed into 0.88 of the slot.
        AppendStretch(m, style, 0.0f, 1.0f - beam);
        AppendBox(m, {-style.bedWidth * 0.5f, 0.0f, 1.0f - beam}, {style.bedWidth * 0.5f, 0.2f, 1.0f},
                  style.bedColour);
        AppendBox(m, {-style.sleeperWidth * 0.5f, 0.2f, 1.0f - beam}, {style.sleeperWidth * 0.5f, 1.8f, 1.0f},
                  style.railColour);
    } else {
        AppendBox(m, {-style.bedWidth * 0.5f, 0.0f, 0.0f}, {style.bedWidth * 0.5f, 0.2f, beam},
                  style.bedColour);
        AppendBox(m, {-style.sleeperWidth * 0.5f, 0.2f, 0.0f}, {style.sleeperWidth * 0.5f, 1.8f, beam},
                  style.railColour);
        AppendStretch(m, style, beam, 1.0f);
    }
    return m;
}

const std::shared_ptr<const engine::Mesh>& TrackMeshes::Segment() {
    static const std::shared_ptr<const engine::Mesh> mesh =
        std::make_shared<engine::Mesh>(BuildSegment(), "RailSegment");
    return mesh;
}

const std::shared_ptr<const engine::Mesh>& TrackMeshes::StartCap() {
    static const std::shared_ptr<const engine::Mesh> mesh =
        std::make_shared<engine::Mesh>(BuildCap(false), "RailStartCap");
    return mesh;
}

const std::shared_ptr<const engine::Mesh>& TrackMeshes::EndCap() {
    static const std::shared_ptr<const engine::Mesh> mesh =
        std::make_shared<engine::Mesh>(BuildCap(true), "RailEndCap");
    return mesh;
}

// Each call makes a new material, so tinting the one made for a track leaves those of other tracks
// alone.
std::shared_ptr<engine::Material> TrackMeshes::MakeMaterial(const engine::Color& colour) {
    auto material = std::make_shared<engine::Material>("Custom/VertexColour");
    material->name = "Rails";
    material->SetColor(colour);
    return material;
}

void TrackMeshes::DressTrack(Track& track) {
    engine::GameObject& go = track.gameObject();
    engine::SplineMesh* splineMesh = go.GetComponent<engine::SplineMesh>();
    if (!splineMesh) return;
    // Only what the level left unset is filled in, so authored meshes and materials win.
    if (!splineMesh->segmentMesh()) {
        // Caps are filled in only when the segment mesh was missing too; a track with an authored
        // segment mesh keeps its caps as they are, even unset.
        splineMesh->SetSegmentMesh(Segment());
        // A loop has no ends: buffer beams would stand at its join.
        if (!track.startCapMesh && !track.IsLoopedTrack()) track.startCapMesh = StartCap();
        if (!track.endCapMesh && !track.IsLoopedTrack()) track.endCapMesh = EndCap();
        // A cap a connection has hidden stays hidden; the track puts back the one it recorded.
        if (track.startCapHideCount() == 0) splineMesh->SetStartCapMesh(track.startCapMesh);
        if (track.endCapHideCount() == 0) splineMesh->SetEndCapMesh(track.endCapMesh);
    }
    auto* filter = go.GetComponent<engine::MeshFilter>();
    if (!filter) filter = &go.AddComponent<engine::MeshFilter>();
    if (!filter->mesh()) filter->SetMesh(splineMesh->mesh());
    auto* renderer = go.GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = &go.AddComponent<engine::MeshRenderer>();
    if (!renderer->sharedMaterial())
        renderer->SetSharedMaterial(track.normalMat ? track.normalMat : MakeMaterial(track.colour));
    // Records the renderer's material, authored or just made, as the track's normal one. An
    // existing `normalMat` stays, even if the renderer already had a different material.
    if (!track.normalMat) track.normalMat = renderer->sharedMaterial();
    // These two run even when nothing was missing, so dressing a track again still refreshes its
    // drawn rails.
    track.UpdateSplineAndMesh();
    splineMesh->Rebuild();
}

}  // namespace sy
