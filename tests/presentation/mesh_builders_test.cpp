// The code-built meshes of the round: rails, end caps, carriage bodies, and a dressed track.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/object/game_object.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/drawing/renderer.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_mesh.h"
#include "support/engine_fixture.h"
#include "track/track.h"
#include "track/track_mesh.h"
#include "track/world/level_world.h"
#include "track/world/level_world_builder.h"
#include "track/world/level_world_data.h"
#include "trains/carriage/carriage_model.h"

namespace {

using engine::Vector3;
using sy::CarriageModel;
using sy::TrackMeshes;
using sy::TrackMeshStyle;

// The first tests build single meshes from a style or from plain sizes and measure their bounds
// and vertex counts. The last one dresses a real track and checks its spline mesh against the
// counts of one segment and one cap. Boxes are counted at 24 vertices, four for each of six faces,
// so a part that shares corners or is not a box would upset the totals.
constexpr int kVerticesPerBox = 24;

TEST(TrackMeshes, SegmentSpansOneSlotAndTheBedWidth) {
    const TrackMeshStyle style;
    const engine::MeshData m = TrackMeshes::BuildSegment(style);
    ASSERT_TRUE(m.IsValid());
    const engine::Bounds b = m.CalculateBounds();
    EXPECT_FLOAT_EQ(b.min().z, 0.0f);
    EXPECT_FLOAT_EQ(b.max().z, 1.0f);
    EXPECT_FLOAT_EQ(b.size().x, style.bedWidth);
    EXPECT_FLOAT_EQ(b.min().y, 0.0f);
    // Bed and two rails, each a box per slice, and the sleepers.
    EXPECT_EQ(
        m.VertexCount(),
        static_cast<std::size_t>((3 * style.slicesPerSegment + style.sleepersPerSegment) * kVerticesPerBox));
    // The slices meet end to end: every slice boundary along the segment has bed vertices.
    for (int i = 0; i <= style.slicesPerSegment; ++i) {
        // The loop includes both ends, so n slices give n + 1 boundaries; four slices would give
        // 0, 0.25, 0.5, 0.75 and 1. Only vertices at height 0, the underside of the mesh, are
        // accepted, so a rail higher up cannot hide a gap in the bed.
        const float z = static_cast<float>(i) / static_cast<float>(style.slicesPerSegment);
        EXPECT_TRUE(std::any_of(m.positions.begin(), m.positions.end(),
                                [&](const Vector3& p) { return std::abs(p.z - z) < 1e-5f && p.y == 0.0f; }))
            << "slice boundary " << z;
    }
    // Colours and normals are matched to positions by index, so each vertex needs one of both.
    EXPECT_EQ(m.colors.size(), m.VertexCount());
    EXPECT_EQ(m.normals.size(), m.VertexCount());
}

TEST(TrackMeshes, CapsCloseTheirEndWithABufferBeam) {
    const TrackMeshStyle style;
    for (bool atEnd : {false, true}) {
        const engine::MeshData m = TrackMeshes::BuildCap(atEnd, style);
        ASSERT_TRUE(m.IsValid());
        const engine::Bounds b = m.CalculateBounds();
        EXPECT_FLOAT_EQ(b.min().z, 0.0f);
        EXPECT_FLOAT_EQ(b.max().z, 1.0f);
        EXPECT_GT(b.max().y, style.railHeight + 0.45f) << "the beam stands above the rails";
        // The tallest vertices sit at the capped end.
        const float tallZ = atEnd ? 1.0f : 0.0f;
        for (const Vector3& p : m.positions) {
            if (p.y == b.max().y) {
                // The tolerance leaves room for the thickness of the beam: at the far end its top
                // vertices may lie from 0.87 to 1, at the near end from 0 to 0.13.
                EXPECT_NEAR(p.z, tallZ, 0.13f);
            }
        }
        // A cap is a full segment plus two boxes, 48 vertices more. It can therefore stand in for
        // a segment, which the counts on the dressed track rely on.
        EXPECT_EQ(m.VertexCount(), TrackMeshes::BuildSegment(style).VertexCount() + 2 * kVerticesPerBox);
    }
}

TEST(CarriageModel, BodiesHaveTheAuthoredSizeAlongTravel) {
    struct Case {
        CarriageModel::Shape shape;
        float length, width, height;
    };
    for (const Case c :
         {Case{CarriageModel::Shape::Locomotive, 14, 5, 6}, Case{CarriageModel::Shape::Wagon, 10, 5, 5}}) {
        const engine::MeshData m = CarriageModel::Build(c.shape, c.length, c.width, c.height);
        ASSERT_TRUE(m.IsValid());
        const engine::Bounds b = m.CalculateBounds();
        EXPECT_NEAR(b.size().x, c.length, 1e-4f);  // along the direction of travel
        EXPECT_NEAR(b.center.x, 0.0f, 1e-4f);
        EXPECT_NEAR(b.min().y, 0.0f, 1e-4f);
        // The body may miss the asked height a little: a locomotive of 6 may be 5.94 to 6.42 high,
        // a wagon of 5 from 4.95 to 5.35. The width has a similar allowance, 5.3 for 5.
        EXPECT_LE(b.max().y, c.height * 1.07f);
        EXPECT_GE(b.max().y, c.height * 0.99f);
        EXPECT_NEAR(b.center.z, 0.0f, 1e-4f);
        EXPECT_LE(b.size().z, c.width * 1.06f);
    }
    // Both shapes are built at the same size here, so the difference in vertices comes from the
    // shape alone.
    EXPECT_GT(CarriageModel::Build(CarriageModel::Shape::Locomotive, 14, 5, 6).VertexCount(),
              CarriageModel::Build(CarriageModel::Shape::Wagon, 14, 5, 6).VertexCount());
}

class DressedTrack : public testing_support::EngineTest {};

TEST_F(DressedTrack, RailsRunOverTheDrawnSpanWithCapsAtBothEnds) {
    sy::LevelWorldData data;
    sy::TrackData t;
    t.name = "Straight";
    t.nodes = {{-300, 0, 0}, {300, 0, 0}};
    // Standard and extended distances are equal on each gate. On this 600 unit track, 0.1 and 0.9
    // put the gates at x = -240 and x = 240.
    t.leftGate.SetStandardDistanceOnTrack(0.1f);
    t.leftGate.SetExtendedDistanceOnTrack(0.1f);
    t.rightGate.SetStandardDistanceOnTrack(0.9f);
    t.rightGate.SetExtendedDistanceOnTrack(0.9f);
    data.tracks.push_back(t);
    sy::LevelWorld& world = sy::LevelWorldBuilder::Build(data);
    eng().RunFrames(1);
    sy::Track& track = *world.Tracks().front();

    TrackMeshes::DressTrack(track);
    TrackMeshes::DressTrack(track);  // a second call adds nothing
    EXPECT_EQ(track.gameObject().GetComponents<engine::MeshRenderer>().size(), 1u);
    auto* splineMesh = track.gameObject().GetComponent<engine::SplineMesh>();
    ASSERT_NE(splineMesh, nullptr);
    EXPECT_EQ(track.startCapMesh, TrackMeshes::StartCap());
    EXPECT_EQ(track.endCapMesh, TrackMeshes::EndCap());

    const float span = track.VisibleRightLimit() - track.VisibleLeftLimit();
    // The drawn fraction times the track length gives the drawn units, and the nearest whole
    // number of meshes fills them. A span of 0.8 would be 480 units, or 48 segments if meshSize
    // were 10. Rounding keeps a small float error from losing a segment.
    const int segments = static_cast<int>(std::lround(span * track.FullLength() / track.meshSize));
    EXPECT_EQ(splineMesh->segmentCount(), segments);
    const std::size_t perSegment = TrackMeshes::Segment()->vertexCount();
    const std::size_t perCap = TrackMeshes::StartCap()->vertexCount();
    // The caps replace the first and the last segment and are not added to them: 48 segments would
    // be 46 plain ones and two caps.
    EXPECT_EQ(splineMesh->mesh()->vertexCount(), (segments - 2) * perSegment + 2 * perCap);
    const engine::Bounds b = splineMesh->mesh()->bounds();
    // The limits are fractions of the track, so they are scaled by its 600 units and shifted to
    // its start at -300; 0.1 gives -240.
    EXPECT_NEAR(b.min().x, -300.0f + 600.0f * track.VisibleLeftLimit(), 1.0f);
    EXPECT_NEAR(b.max().x, -300.0f + 600.0f * track.VisibleRightLimit(), 1.0f);

    // A connection joining at a gate hides the cap there; the rails then end plainly.
    track.HideEndCap(sy::Track::EndCap::End);
    // The mesh is rebuilt before it is counted again. The end slot then holds a plain segment, so
    // all segments but the first are plain and one cap remains.
    splineMesh->Rebuild();
    EXPECT_EQ(splineMesh->mesh()->vertexCount(), (splineMesh->segmentCount() - 1) * perSegment + perCap);
    track.ShowEndCap(sy::Track::EndCap::End);
    // No rebuild follows ShowEndCap, so this checks that the cap is assigned again, not the
    // vertices.
    EXPECT_EQ(splineMesh->endCapMesh(), TrackMeshes::EndCap());
}

}  // namespace
