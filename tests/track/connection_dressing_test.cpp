// What dresses the connections: anchors at the ends of laid connections, direction particles and trails,
// and connections that hug the ground.
#include <gtest/gtest.h>

#include "connection_fixture.h"
#include "engine/assets/prefab.h"
#include "engine/log/log.h"
#include "engine/particles/particle_system.h"
#include "engine/spline/spline.h"
#include "track/connections/connection_anchor_points.h"
#include "track/connections/connection_particles.h"
#include "track/connections/track_connection_utils.h"
#include "track/world/ground_hug.h"

using sy::Heading;
using sy::SplineAccuracy;
using sy::TrackConnection;
using Point = sy::TrackConnection::ConnectionPoint;

namespace track_testing {
namespace {

// Builds a prefab whose objects get a particle system with half the start lifetime, so that bursts
// end soon. The trail test depends on this: it expects an empty pool after 2.3 simulated seconds.
std::shared_ptr<engine::Prefab> ParticlePrefab(const std::string& name) {
    return std::make_shared<engine::Prefab>(name, [](engine::GameObject& go) {
        go.AddComponent<engine::ParticleSystem>().SetStartLifetimeMultiplier(0.5f);
    });
}

class ConnectionDressingTest : public ConnectionTest {
  protected:
    // The particle component asks for this pool by the name "Particles" and only warns when there
    // is none. A test that expects particles must therefore call this before the hover or the
    // finalising that spawns them.
    engine::Pool& AddParticlesPool() {
        engine::GameObject& go = engine::GameObject::Create("ParticlesPool");
        auto& pool = go.AddComponent<engine::Pool>();
        pool.poolName = "Particles";
        return pool;
    }
    // Lays a connection from 0.4 along track 0 to 0.8 along track 1, both heading Right, and
    // returns it not yet finalised. The caller decides between FinalizeConnectTracks and Destroy,
    // because anchors and build trails appear only on finalising. Anything added to Template()
    // must be added before this call, since the connection is spawned from it.
    TrackConnection* Laid(sy::LevelWorld& w) {
        TrackConnection* c = Template().SpawnNewConnection();
        c->ConnectTracks(Point(&TrackAt(w, 0), 0.4f, Heading::Right),
                         Point(&TrackAt(w, 1), 0.8f, Heading::Right), SplineAccuracy::ACCURATE);
        return c;
    }
};

TEST_F(ConnectionDressingTest, AnchorsComeWithAFinalisedConnectionAndGoAfterItsRemoval) {
    engine::Pool& pool = AddGamePool();
    sy::LevelWorld& w = TwoTracks();
    engine::GameObject& go = engine::GameObject::Create("Anchors");
    auto& anchors = go.AddComponent<sy::TrackConnectionAnchorPoints>();
    anchors.anchorPrefab = std::make_shared<engine::Prefab>("Anchor", [](engine::GameObject&) {});
    // Gives the new component a frame before the first connection is laid, so that it is running
    // when that connection is finalised or removed.
    eng().Frame(1.0 / 60.0);

    TrackConnection* never = Laid(w);
    never->Destroy();  // removed without being finalised: nothing to take away
    EXPECT_TRUE(anchors.spawnedAnchors.empty());

    TrackConnection* c = Laid(w);
    c->FinalizeConnectTracks();
    // The map is keyed by the connection, with the entry anchor first and the exit anchor second.
    // Only the finalised connection may have an entry; the one destroyed above left nothing
    // behind.
    ASSERT_EQ(anchors.spawnedAnchors.count(c), 1u);
    engine::GameObject* start = anchors.spawnedAnchors[c].first.Get();
    engine::GameObject* end = anchors.spawnedAnchors[c].second.Get();
    ASSERT_TRUE(start && end);
    EXPECT_NEAR(glm::distance(start->transform().position(), c->GetEntry()), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(end->transform().position(), c->GetExit()), 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(start->transform().localScale.x, TrackAt(w, 0).meshSize);

    c->Destroy();
    EXPECT_TRUE(anchors.spawnedAnchors.empty());
    // The entry leaves the map as soon as the connection is destroyed, but the anchor object goes
    // back to the pool only after its fade. The raw pointers taken earlier are what allow the pool
    // to be asked about it now; half a second covers the fade.
    EXPECT_TRUE(pool.IsSpawned(*start));  // fading
    eng().RunSeconds(0.5);
    EXPECT_FALSE(pool.IsSpawned(*start));
    EXPECT_FALSE(pool.IsSpawned(*end));
}

TEST_F(ConnectionDressingTest, DirectionParticlesOnTheHoveredTrack) {
    AddGamePool();
    AddParticlesPool();
    sy::LevelWorldData data;
    sy::TrackData a = StraightTrack("A", 0.0f, 500.0f, "1", "2");
    a.leftGate = sy::TrackGate(0.0f, 0.0f);
    data.tracks.push_back(a);
    data.tracks.push_back(LoopTrack("Loop"));
    sy::LevelWorld& w = Build(data);
    engine::GameObject& go = engine::GameObject::Create("Particles");
    auto& particles = go.AddComponent<sy::TrackConnectionParticles>();
    particles.trackDirectionParticles = ParticlePrefab("Direction");
    // Returns red whatever the destination, so the colour check below does not depend on which
    // gate the left particles stand for.
    particles.directionColour = [](const sy::Destination&) { return engine::Color::Red(); };
    eng().Frame(1.0 / 60.0);

    sy::Track& track = TrackAt(w, 0);
    // Heading Right, a left gate at 0, 50 from the end: the left particles stand at the gate itself.
    EXPECT_FLOAT_EQ(particles.LeftParticlePosition(track, Heading::Right), 0.0f);
    sy::TrackHoverEvents::OnTrackHover.Invoke(nullptr, track, Heading::Right);
    ASSERT_NE(particles.leftParticles.Get(), nullptr);
    ASSERT_NE(particles.rightParticles.Get(), nullptr);
    engine::GameObject* left = particles.leftParticles.Get();
    EXPECT_EQ(left->GetComponent<engine::ParticleSystem>()->startColor(), engine::Color::Red());
    sy::TrackHoverEvents::OnTrackHover.Invoke(nullptr, track, Heading::Left);
    EXPECT_EQ(particles.leftParticles.Get(), left);  // one object per end, moved

    // Ending the hover clears both handles' state first. Without it the object left from track 0
    // would still be there, and the null check after hovering the loop would say nothing about
    // looped tracks.
    sy::TrackHoverEvents::OnTrackEndHover.Invoke(nullptr);
    EXPECT_EQ(particles.leftParticles.Get(), nullptr);
    sy::TrackHoverEvents::OnTrackHover.Invoke(nullptr, TrackAt(w, 1), Heading::Right);
    EXPECT_EQ(particles.leftParticles.Get(), nullptr);  // none on a looped track
}

TEST_F(ConnectionDressingTest, TrailsSpreadTheirBurstsOverTheirTime) {
    AddGamePool();
    engine::Pool& pool = AddParticlesPool();
    sy::LevelWorld& w = TwoTracks();
    engine::GameObject& go = engine::GameObject::Create("Particles");
    auto& particles = go.AddComponent<sy::TrackConnectionParticles>();
    // A burst every 25 units along the spline, with the whole trail spread over 1 second.
    particles.buildParticles = {ParticlePrefab("Build"), 25.0f, 1.0f};
    eng().Frame(1.0 / 60.0);

    TrackConnection* c = Laid(w);
    // Uses the same 25 unit step as buildParticles, so n is the number of bursts the trail will
    // make. With n = 10 they would come 0.1 s apart and about four would be out after 0.3 s, which
    // is why the count is expected strictly between 1 and n.
    const int n = static_cast<int>(sy::TrackConnectionUtils::StepAlongSpline(*c, 25.0f).ToVector().size());
    c->FinalizeConnectTracks();
    EXPECT_EQ(pool.SpawnedCount(), 1);  // the first at once, then one every 1 / n s
    eng().RunSeconds(0.3);
    EXPECT_GT(pool.SpawnedCount(), 1);
    EXPECT_LT(pool.SpawnedCount(), n);
    eng().RunSeconds(2.0);
    EXPECT_EQ(pool.SpawnedCount(), 0);  // each burst back once its particles are done
}

TEST_F(ConnectionDressingTest, MissingParticlesPoolIsWarnedAbout) {
    AddGamePool();
    sy::LevelWorld& w = TwoTracks();
    engine::GameObject& go = engine::GameObject::Create("Particles");
    auto& particles = go.AddComponent<sy::TrackConnectionParticles>();
    particles.trackDirectionParticles = ParticlePrefab("Direction");
    // Capturing starts before the first frame, so a warning given when the component starts counts
    // as well as the one given on hover.
    engine::LogCapture log;
    eng().Frame(1.0 / 60.0);
    sy::TrackHoverEvents::OnTrackHover.Invoke(nullptr, TrackAt(w, 0), Heading::Right);
    EXPECT_EQ(particles.leftParticles.Get(), nullptr);
    EXPECT_GE(log.Count(engine::LogLevel::Warning, "Could not find spawn pool 'Particles'!"),
              2);  // asked again
}

TEST_F(ConnectionDressingTest, GroundHuggingConnectionKeepsItsNodesAtOneHeight) {
    AddGamePool();
    sy::LevelWorld& w = TwoTracks();
    auto& hug = Template().gameObject().AddComponent<sy::TrackConnectionStayOnGround>();
    // Set on the template before Laid, so that the spawned connection carries the component and
    // its height.
    hug.forceYPosition = 1.5f;
    TrackConnection* c = Laid(w);
    ASSERT_NE(c, nullptr);
    for (const engine::Vector3& n : c->spline()->nodes())
        EXPECT_FLOAT_EQ(n.y, 1.5f);
    // The nodes must hold the height exactly, while a point between them is interpolated and gets
    // a small tolerance.
    EXPECT_NEAR(c->spline()->GetPosition(0.5f).y, 1.5f, 1e-3f);
}

}  // namespace
}  // namespace track_testing
