// The laid connection's anchors in an assembled round: the round's feedback template places a diamond at
// both ends of a finalised connection (from the shipped anchor template) and, when the connection goes,
// the diamonds fade out over the authored time before they return to the pool.
#include <gtest/gtest.h>

#include "core/effects/material_fade_out.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "extras_round.h"
#include "track/connections/connection_anchor_points.h"
#include "track/connections/track_connection.h"

namespace {

using Point = sy::TrackConnection::ConnectionPoint;

class ConnectionAnchorFadeTest : public extras_testing::ExtrasRoundTest {};

TEST_F(ConnectionAnchorFadeTest, TheAnchorsOfARemovedConnectionFadeOutBeforeTheyGo) {
    StartRound();
    auto* anchors = engine::FindObjectOfType<sy::TrackConnectionAnchorPoints>();
    ASSERT_NE(anchors, nullptr) << "the round's feedback template places the anchors";
    ASSERT_NE(anchors->anchorPrefab, nullptr);
    auto prefab = engine::Resources::Load<engine::Prefab>("trains/connections/track_connection");
    ASSERT_TRUE(prefab);
    engine::GameObject& templ = engine::Instantiate(*prefab);
    templ.SetActive(false);
    sy::TrackConnection* c = templ.GetComponent<sy::TrackConnection>()->SpawnNewConnection();
    ASSERT_NE(c, nullptr);
    c->ConnectTracks(Point(&TrackNamed("Upper"), 0.4f, sy::Heading::Right),
                     Point(&TrackNamed("Lower"), 0.8f, sy::Heading::Right), sy::SplineAccuracy::ACCURATE);
    c->FinalizeConnectTracks();
    ASSERT_EQ(anchors->spawnedAnchors.count(c), 1u);
    engine::GameObject* start = anchors->spawnedAnchors[c].first.Get();
    ASSERT_NE(start, nullptr);
    auto* fade = start->GetComponentInChildren<sy::MaterialFadeOut>();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->alpha(), 1.0f);

    c->Destroy();
    RunFor(anchors->fadeOutTime * 0.5);
    EXPECT_GT(fade->alpha(), 0.2f);
    EXPECT_LT(fade->alpha(), 0.8f) << "half way through its fade";
    RunFor(anchors->fadeOutTime);
    EXPECT_FALSE(start->activeSelf()) << "back in the pool";
}

}  // namespace
