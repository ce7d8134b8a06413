// An extra mesh of a track fitted to it by the level tools: it draws along the track's spline over the
// track's visible span in segments of about its mesh size, and stands at the track's place plus its offset.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/spline/spline_mesh.h"
#include "track/track_mesh_reference.h"
#include "track_fixture.h"

namespace {

class TrackMeshReferenceTest : public track_testing::TrackTest {};

TEST_F(TrackMeshReferenceTest, ItsMeshFollowsTheTracksVisibleSpanInSegmentsOfItsSize) {
    sy::LevelWorldData data;
    data.tracks.push_back(track_testing::StraightTrack("A", 20.0f, 300.0f));
    sy::Track& track = *Build(data).Tracks().front();
    engine::GameObject& parapet = engine::GameObject::Create("Parapet");
    auto& mesh = parapet.AddComponent<engine::SplineMesh>();
    auto& reference = parapet.AddComponent<sy::TrackMeshReference>();
    EXPECT_FALSE(reference.TrackUpdate()) << "no track: nothing to fit";

    reference.track = &track;
    reference.meshSize = 50.0f;
    reference.offset = {0.0f, 2.0f, 0.0f};
    ASSERT_TRUE(reference.TrackUpdate());
    EXPECT_EQ(reference.splineMesh.Get(), &mesh) << "the spline mesh of its own object";
    EXPECT_EQ(mesh.spline(), track.GetSplineOrNull());
    EXPECT_FLOAT_EQ(mesh.segmentStart(), track.VisibleLeftLimit());
    EXPECT_FLOAT_EQ(mesh.segmentEnd(), track.VisibleRightLimit());
    EXPECT_EQ(mesh.segmentCount(), static_cast<int>(std::lround(track.visibleLength / 50.0f)));
    EXPECT_GT(mesh.mesh()->vertexCount(), 0u);
    const engine::Vector3 at = parapet.transform().position() - track.transform().position();
    EXPECT_NEAR(glm::distance(at, engine::Vector3(0.0f, 2.0f, 0.0f)), 0.0f, 1e-4f);

    // A mesh longer than the whole track still draws once.
    reference.meshSize = track.visibleLength * 4.0f;
    ASSERT_TRUE(reference.TrackUpdate());
    EXPECT_EQ(mesh.segmentCount(), 1);
}

}  // namespace
