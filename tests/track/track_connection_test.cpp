// Connections: spawned from a template through "GamePool", laid, reshaped, tested, finalised, faded and
// despawned; the spline's accuracy by length; end caps at gates.
#include <gtest/gtest.h>

#include "connection_fixture.h"
#include "engine/log/log.h"
#include "engine/object/world.h"
#include "engine/spline/spline.h"
#include "track/connections/track_connection_ref.h"
#include "track/connections/track_connection_tunnel.h"

using sy::Heading;
using sy::SplineAccuracy;
using sy::TrackConnection;
using Point = sy::TrackConnection::ConnectionPoint;

namespace track_testing {
namespace {

class TrackConnectionTest : public ConnectionTest {};

// Follows one connection through a drag: spawn, lay, lay again with a new far end, cancel. Laying
// it again reuses the same object, so nothing has to be reset between the two calls.
TEST_F(TrackConnectionTest, SpawnedFromTheGamePoolLaidAndReshaped) {
    engine::Pool& pool = AddGamePool();
    sy::LevelWorld& w = TwoTracks();
    sy::Track& a = TrackAt(w, 0);
    sy::Track& b = TrackAt(w, 1);

    TrackConnection* c = Template().SpawnNewConnection();
    ASSERT_NE(c, nullptr);
    // The template itself must never be laid or despawned; the spawned connection is a separate
    // object.
    EXPECT_NE(c, &Template());
    EXPECT_TRUE(pool.IsSpawned(c->gameObject()));

    c->ConnectTracks(Point(&a, 0.4f, Heading::Right), Point(&b, 0.6f, Heading::Right),
                     SplineAccuracy::ACCURATE);
    EXPECT_NEAR(glm::distance(c->GetEntry(), a.spline->GetPosition(0.4f)), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(c->GetExit(), b.spline->GetPosition(0.6f)), 0.0f, 1e-3f);
    EXPECT_EQ(c->GetExitTrack(), &b);
    // The connection arrives heading Right, so the gate it leads to is b's right one.
    EXPECT_EQ(c->GetExitGate(), &b.rightGate);

    // Dragged on: the far end follows the finger.
    c->ConnectTracks(Point(&a, 0.4f, Heading::Right), Point(&b, 0.8f, Heading::Right),
                     SplineAccuracy::ACCURATE);
    EXPECT_NEAR(glm::distance(c->GetExit(), b.spline->GetPosition(0.8f)), 0.0f, 1e-3f);
    EXPECT_TRUE(c->IsValid());

    bool removed = false;
    auto sub = TrackConnection::OnConnectionRemoved.Subscribe([&](TrackConnection&) { removed = true; });
    // Cancelling despawns at once and raises no event, unlike Destroy, which announces the removal
    // and then fades out.
    c->CancelConnection();
    EXPECT_FALSE(pool.IsSpawned(c->gameObject()));
    EXPECT_FALSE(removed);  // a cancelled connection is simply put back
}

// No pool is added here, so spawning has to fail with null and an error that names the missing
// pool.
TEST_F(TrackConnectionTest, MissingPoolIsALoggedErrorNotACrash) {
    TwoTracks();
    engine::LogCapture log;
    EXPECT_EQ(Template().SpawnNewConnection(), nullptr);
    EXPECT_GE(log.Count(engine::LogLevel::Error, "GamePool"), 1);
}

TEST_F(TrackConnectionTest, AccuracyFollowsTheSplineLength) {
    AddGamePool();
    sy::LevelWorld& w = TwoTracks();
    // Each row holds the two track positions and the accuracy expected at each level. A longer
    // spline gets higher numbers for the two finer levels, while FAST stays at 1.
    struct Case {
        float fromD, toD;
        int fast, accurate, ultra;
    };
    // About 490 units long, then about 160.
    for (const Case& k : {Case{0.1f, 0.9f, 1, 4, 9}, Case{0.4f, 0.6f, 1, 3, 6}}) {
        TrackConnection* c = Template().SpawnNewConnection();
        ASSERT_NE(c, nullptr);
        c->ConnectTracks(Point(&TrackAt(w, 0), k.fromD, Heading::Right),
                         Point(&TrackAt(w, 1), k.toD, Heading::Right), SplineAccuracy::FAST);
        EXPECT_EQ(c->GetAccuracy(SplineAccuracy::FAST), k.fast);
        EXPECT_EQ(c->GetAccuracy(SplineAccuracy::ACCURATE), k.accurate);
        EXPECT_EQ(c->GetAccuracy(SplineAccuracy::ULTRA_ACCURATE), k.ultra);
        // The connection was laid with FAST, but finalising must raise the spline to the
        // ULTRA_ACCURATE value, so a finished connection doesn't keep the coarse setting of the
        // drag.
        c->FinalizeConnectTracks();
        EXPECT_EQ(c->spline()->interpolationAccuracy(), k.ultra);
        c->CancelConnection();
    }
}

// One connection is laid again and again so that a different reason makes it invalid each time,
// and a last layout shows that it becomes valid again. No result may carry over from the layout
// before.
TEST_F(TrackConnectionTest, CurvatureShortcutAndObstructionMakeItInvalid) {
    AddGamePool();
    sy::LevelWorldData data;
    data.tracks.push_back(StraightTrack("A", 0.0f, 500.0f, "1", "2"));
    data.tracks.push_back(StraightTrack("B", -100.0f, 500.0f, "3", "4"));
    // The obstruction sits halfway between the tracks, with a radius of 25.
    data.obstructions.push_back({engine::Vector3(0.0f, 0.0f, -50.0f), 25.0f});
    sy::LevelWorld& w = Build(data);
    sy::Track& a = TrackAt(w, 0);
    sy::Track& b = TrackAt(w, 1);
    TrackConnection* c = Template().SpawnNewConnection();
    ASSERT_NE(c, nullptr);

    // Along its own track: straight (no curvature) but running along the track is shorter.
    c->ConnectTracks(Point(&a, 0.05f, Heading::Right), Point(&a, 0.95f, Heading::Right),
                     SplineAccuracy::ACCURATE);
    EXPECT_NEAR(c->TightestCurvature(), 0.0f, 0.01f);
    EXPECT_TRUE(c->IsSameTrackFaster());  // 450 < about 450 + 40
    EXPECT_FALSE(c->IsValid());

    // A U-turn onto the other track.
    c->ConnectTracks(Point(&a, 0.3f, Heading::Right), Point(&b, 0.3f, Heading::Left),
                     SplineAccuracy::ACCURATE);
    // Both ends are at 0.3 with opposite headings, so the curve has to turn right round within the
    // 100 units between the tracks.
    EXPECT_GT(c->TightestCurvature(), c->maxCurvature);
    EXPECT_FALSE(c->IsValid());

    // Across the obstruction, and clear of it.
    c->ConnectTracks(Point(&a, 0.2f, Heading::Right), Point(&b, 0.8f, Heading::Right),
                     SplineAccuracy::ACCURATE);
    // Curvature is ruled out first, so it can't be the reason for the invalid result below.
    EXPECT_LT(c->TightestCurvature(), c->maxCurvature);
    EXPECT_TRUE(c->IsObstructed());
    EXPECT_FALSE(c->IsValid());
    c->ConnectTracks(Point(&a, 0.05f, Heading::Right), Point(&b, 0.55f, Heading::Right),
                     SplineAccuracy::ACCURATE);
    // Going from 0.05 to 0.55 puts the curve's middle at 0.3 of the track length instead of 0.5.
    // That is 0.2 × 500 = 100 units away from the obstruction, well beyond its radius.
    EXPECT_FALSE(c->IsObstructed());
    EXPECT_FALSE(c->IsSameTrackFaster());
    EXPECT_TRUE(c->IsValid());

    // A tunnel is never obstructed.
    engine::GameObject& tunnelGo = engine::GameObject::Create("Tunnel");
    // This tunnel is built by hand, not spawned from the pool. Its spline gets seven nodes before
    // the tunnel component is added, and ConnectTracks then moves them into place.
    tunnelGo.AddComponent<engine::Spline>().SetNodes(std::vector<engine::Vector3>(7, engine::Vector3(0.0f)));
    auto& tunnel = tunnelGo.AddComponent<sy::TrackConnectionTunnel>();
    // Seen from above, 0.4 to 0.6 passes the same middle point as the obstructed layout, so a
    // surface connection here would be blocked.
    tunnel.ConnectTracks(Point(&a, 0.4f, Heading::Right), Point(&b, 0.6f, Heading::Right),
                         SplineAccuracy::ACCURATE);
    EXPECT_FALSE(tunnel.IsObstructed());
    EXPECT_LT(tunnel.spline()->GetPosition(0.5f).y, -20.0f);  // it dips underground
}

// The ends are 0.005 × 600 = 3 units apart along the tracks and 10 across, so a direct line is
// about 10.4 units long.
TEST_F(TrackConnectionTest, ShortConnectionHasNoCurvature) {
    AddGamePool();
    sy::LevelWorld& w = TwoTracks(600.0f, 10.0f);
    TrackConnection* c = Template().SpawnNewConnection();
    ASSERT_NE(c, nullptr);
    // Curve and arch settings are zeroed so that they can't lengthen the spline. The assert on the
    // length below confirms that the connection really came out short.
    c->curveDistance = 0.0f;
    c->curveRatio = 0.0f;
    // The cast is unchecked and relies on the template being a TrackConnectionSpline.
    static_cast<sy::TrackConnectionSpline*>(c)->middleNodeArchHeight = engine::Vector3(0.0f);
    c->ConnectTracks(Point(&TrackAt(w, 0), 0.5f, Heading::Right),
                     Point(&TrackAt(w, 1), 0.505f, Heading::Right), SplineAccuracy::ACCURATE);
    ASSERT_LT(c->spline()->Length(), 20.0f);
    EXPECT_EQ(c->TightestCurvature(), 0.0f);
}

// The pool reuses objects, so an equal address doesn't prove that it is still the same connection.
// A handle has to stand for one use of the object and go dead when that use ends.
TEST_F(TrackConnectionTest, AHandleEndsWhenItsConnectionGoesBackToThePool) {
    AddGamePool();
    TwoTracks();
    TrackConnection* c = Template().SpawnNewConnection();
    ASSERT_NE(c, nullptr);
    const sy::TrackConnectionRef held(c);
    EXPECT_EQ(held.Get(), c);

    c->CancelConnection();
    EXPECT_EQ(held.Get(), nullptr);
    TrackConnection* next = Template().SpawnNewConnection();
    ASSERT_EQ(next, c) << "the pool hands the same object out for the next drag";
    EXPECT_FALSE(held.IsAlive()) << "the handle of the first use must not answer for the second";
    // IsSet and IsAlive differ: a handle that was given a connection stays set after that
    // connection has ended.
    EXPECT_TRUE(held.IsSet());
    EXPECT_EQ(sy::TrackConnectionRef(next).Get(), next);

    const sy::TrackConnectionRef current(next);
    // Here the object is destroyed outright instead of going back to the pool. next dangles from
    // now on, and only the handle may still be asked.
    engine::DestroyImmediate(&next->gameObject());
    EXPECT_EQ(current.Get(), nullptr);
}

TEST_F(TrackConnectionTest, DestroyFadesOutOnceThenDespawns) {
    engine::Pool& pool = AddGamePool();
    sy::LevelWorld& w = TwoTracks();
    TrackConnection* c = Template().SpawnNewConnection();
    ASSERT_NE(c, nullptr);
    c->ConnectTracks(Point(&TrackAt(w, 0), 0.4f, Heading::Right), Point(&TrackAt(w, 1), 0.6f, Heading::Right),
                     SplineAccuracy::ACCURATE);
    c->FinalizeConnectTracks();

    int removed = 0;
    auto sub = TrackConnection::OnConnectionRemoved.Subscribe([&](TrackConnection&) { ++removed; });
    c->Destroy();
    c->Destroy();
    EXPECT_EQ(removed, 1);
    EXPECT_TRUE(c->beingDestroyed());
    eng().RunSeconds(0.25);
    EXPECT_TRUE(pool.IsSpawned(c->gameObject()));  // still fading
    eng().RunSeconds(0.15);
    EXPECT_FALSE(pool.IsSpawned(c->gameObject()));
    EXPECT_EQ(removed, 1);
}

// Finalising 0.1 seconds into the fade must call off the removal.
TEST_F(TrackConnectionTest, FinalisingDuringTheFadeKeepsTheConnection) {
    engine::Pool& pool = AddGamePool();
    sy::LevelWorld& w = TwoTracks();
    TrackConnection* c = Template().SpawnNewConnection();
    ASSERT_NE(c, nullptr);
    c->ConnectTracks(Point(&TrackAt(w, 0), 0.4f, Heading::Right), Point(&TrackAt(w, 1), 0.6f, Heading::Right),
                     SplineAccuracy::ACCURATE);
    int finalised = 0;
    auto sub = TrackConnection::OnFinalizedConnection.Subscribe([&](TrackConnection&) { ++finalised; });
    c->Destroy();
    eng().RunSeconds(0.1);
    c->FinalizeConnectTracks();
    EXPECT_EQ(finalised, 1);
    // One second is well past the 0.4 seconds by which a fading connection is gone, so a despawn
    // still pending would show here.
    eng().RunSeconds(1.0);
    EXPECT_TRUE(pool.IsSpawned(c->gameObject()));
    EXPECT_FALSE(c->beingDestroyed());
}

// Hidden end caps are counted per track, not flagged, because several connections can share a
// gate. Each finalised connection adds one for each of its ends that lies at a gate, and gives it
// back when destroyed.
TEST_F(TrackConnectionTest, EndCapsOfAGateStayHiddenWhileAnyConnectionUsesIt) {
    AddGamePool();
    sy::LevelWorld& w = TwoTracks();
    sy::Track& a = TrackAt(w, 0);
    sy::Track& b = TrackAt(w, 1);
    // The gates' own distances are used as connection points, so these ends fall exactly on the
    // gates.
    const float exitA = a.GetExitGate(Heading::Right).distanceOnTrack();
    const float entryB = b.GetEntranceGate(Heading::Left).distanceOnTrack();  // B's right gate, heading Left

    TrackConnection* first = Template().SpawnNewConnection();
    TrackConnection* second = Template().SpawnNewConnection();
    ASSERT_TRUE(first && second);
    first->ConnectTracks(Point(&a, exitA, Heading::Right), Point(&b, 0.5f, Heading::Right),
                         SplineAccuracy::ACCURATE);
    second->ConnectTracks(Point(&a, exitA, Heading::Right), Point(&b, entryB, Heading::Left),
                          SplineAccuracy::ACCURATE);
    EXPECT_EQ(a.endCapHideCount(), 0);  // not while dragging
    first->FinalizeConnectTracks();
    second->FinalizeConnectTracks();
    EXPECT_TRUE(first->hidTrackFromCap());
    // The first connection ends at 0.5, in the middle of b and away from its gates, so it hides no
    // cap there.
    EXPECT_FALSE(first->hidTrackToCap());
    EXPECT_TRUE(second->hidTrackToCap());
    // Both connections leave through a's gate, which makes 2; only the second arrives at a gate of
    // b, which makes 1.
    EXPECT_EQ(a.endCapHideCount(), 2);
    EXPECT_EQ(b.endCapHideCount(), 1);

    // The count drops as soon as Destroy is called, without waiting for the fade, since no time
    // passes before the check.
    first->Destroy();
    EXPECT_EQ(a.endCapHideCount(), 1);  // the second connection still uses the gate
    second->Destroy();
    // The repeated call must not give the same cap back twice, or the counts would fall below
    // zero.
    second->Destroy();
    EXPECT_EQ(a.endCapHideCount(), 0);
    EXPECT_EQ(b.endCapHideCount(), 0);
}

}  // namespace
}  // namespace track_testing
