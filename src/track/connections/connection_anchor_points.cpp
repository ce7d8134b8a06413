/*
 * Spawns a pair of pooled anchors when a connection is finalised and hands them back when it is
 * removed. Both handlers share spawnedAnchors, keyed by the connection's address, which is how a
 * removal finds the pair it has to fade.
 */
#include "track/connections/connection_anchor_points.h"

#include "core/effects/material_fade_out.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/pool/pool_manager.h"
#include "engine/spline/spline.h"
#include "track/connections/track_connection.h"
#include "track/track.h"

namespace sy {

SY_REGISTER_COMPONENT(TrackConnectionAnchorPoints);

void TrackConnectionAnchorPoints::Read(const engine::FieldReader& r) {
    if (r.Has("anchorPrefab")) {
        const std::string path = r.Get<std::string>("anchorPrefab");
        anchorPrefab = engine::Resources::Load<engine::Prefab>(path);
        if (!anchorPrefab) r.Fail("anchorPrefab", "no anchor template at '" + path + "'");
    }
    r.Read("fadeOutTime", fadeOutTime);
    if (fadeOutTime < 0.0f) r.Fail("fadeOutTime", "must not be negative");
}

void TrackConnectionAnchorPoints::Start() {
    spawnPool = engine::PoolManager::Find(SPAWN_POOL);
    // A missing pool is only a warning: the events are still joined, and the finalised handler
    // returns early without a pool.
    if (!spawnPool.Get()) engine::Log::Warning("Could not find spawn pool '{0}'!", SPAWN_POOL);
    finalised_ = TrackConnection::OnFinalizedConnection.Subscribe(
        [this](TrackConnection& c) { HandleOnFinalizedConnection(c); });
    removed_ = TrackConnection::OnConnectionRemoved.Subscribe(
        [this](TrackConnection& c) { HandleOnConnectionRemoved(c); });
}

void TrackConnectionAnchorPoints::OnDestroy() {
    // The handlers capture this, so they must be disconnected before the object goes.
    finalised_.Reset();
    removed_.Reset();
}

void TrackConnectionAnchorPoints::HandleOnFinalizedConnection(TrackConnection& c) {
    engine::Pool* pool = spawnPool.Get();
    const engine::Spline* s = c.spline();
    if (!pool || !anchorPrefab || !s) return;
    // Places one anchor at spline parameter t, 0 for the start and 1 for the end. The scale is
    // uniform: a meshSize of 1.5 gives 1.5 on each axis, and an end without a track gets 1. A
    // failed spawn gives null, and the other end is still placed.
    auto place = [&](float t, const Track* track) -> engine::GameObject* {
        engine::Transform* a = pool->Spawn(*anchorPrefab, s->GetPosition(t), s->GetRotation(t));
        if (!a) return nullptr;
        a->localScale = engine::Vector3(track ? track->meshSize : 1.0f);
        return &a->gameObject();
    };
    engine::GameObject* start = place(0.0f, c.from().track.Get());
    engine::GameObject* end = place(1.0f, c.to().track.Get());
    spawnedAnchors[&c] = {start, end};
}

void TrackConnectionAnchorPoints::HandleOnConnectionRemoved(TrackConnection& c) {
    const auto it = spawnedAnchors.find(&c);
    if (it == spawnedAnchors.end()) return;
    if (engine::Pool* pool = spawnPool.Get()) {
        for (engine::GameObject* a : {it->second.first.Get(), it->second.second.Get()}) {
            // An anchor that is gone or that the pool no longer counts as spawned is left alone.
            if (!a || !pool->IsSpawned(*a)) continue;
            for (MaterialFadeOut* fade : a->GetComponentsInChildren<MaterialFadeOut>())
                fade->FadeOut(fadeOutTime);
            // The delay outlasts the fade, so the anchor is not taken back while still visible: a
            // fadeOutTime of 0.33 gives 0.43 seconds.
            pool->Despawn(*a, fadeOutTime + 0.1f);
        }
    }
    // Erased even without a pool, because a later connection may get the same address as key.
    spawnedAnchors.erase(it);
}

}  // namespace sy
