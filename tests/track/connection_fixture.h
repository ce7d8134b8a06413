#pragma once
// Levels with a "GamePool" pool and an arched connection template, for the connection and graph tests.
#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/pool/pool.h"
#include "track/connections/track_connection.h"
#include "track/connections/track_connection_spline.h"
#include "track_fixture.h"

namespace track_testing {

class ConnectionTest : public TrackTest {
  protected:
    /// Adds the round's "GamePool" pool to the scene.
    engine::Pool& AddGamePool() {
        engine::GameObject& go = engine::GameObject::Create("Pools");
        auto& pool = go.AddComponent<engine::Pool>();
        pool.poolName = "GamePool";
        return pool;
    }
    sy::TrackConnectionSpline& Template() {
        if (!template_) template_ = &sy::TrackConnectionSpline::CreateTemplate();
        return *template_;
    }
    /// Two straight parallel tracks `length` long, `gap` apart in z (track 0 at z 0, track 1 at z −gap).
    sy::LevelWorld& TwoTracks(float length = 600.0f, float gap = 100.0f) {
        sy::LevelWorldData data;
        data.tracks.push_back(StraightTrack("A", 0.0f, length, "1", "2"));
        data.tracks.push_back(StraightTrack("B", -gap, length, "3", "4"));
        return Build(data);
    }
    static sy::Track& TrackAt(sy::LevelWorld& w, int i) { return *w.Tracks()[static_cast<std::size_t>(i)]; }

  private:
    sy::TrackConnectionSpline* template_ = nullptr;
};

}  // namespace track_testing
