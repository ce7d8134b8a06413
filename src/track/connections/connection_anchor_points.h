#pragma once
// TrackConnectionAnchorPoints: puts an anchor object at both ends of every finalised connection, scaled
// by the mesh size of the track it joins; when the connection is removed the anchors fade out over
// `fadeOutTime` (every MaterialFadeOut under them) and go back to the pool a little after.
//
// Authored (the round's feedback template): "anchorPrefab" (resource path of the anchor template; one
// that is not there is an error naming the field), "fadeOutTime" (seconds, not negative).
#include <memory>
#include <unordered_map>
#include <utility>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/pool/pool.h"

namespace engine {
class FieldReader;
class GameObject;
class Prefab;
}  // namespace engine

namespace sy {

class TrackConnection;

class TrackConnectionAnchorPoints : public engine::Behaviour {
  public:
    static constexpr const char* SPAWN_POOL = "GamePool";

    TrackConnectionAnchorPoints() = default;
    TrackConnectionAnchorPoints(const TrackConnectionAnchorPoints& other)
        : Behaviour(other), anchorPrefab(other.anchorPrefab), fadeOutTime(other.fadeOutTime) {}

    void Read(const engine::FieldReader& r);

    /// Looks the pool up ("Could not find spawn pool '{0}'!" when missing) and joins the connections'
    /// finalised and removed events.
    void Start() override;
    void OnDestroy() override;

    void HandleOnFinalizedConnection(TrackConnection& c);
    void HandleOnConnectionRemoved(TrackConnection& c);

    std::shared_ptr<engine::Prefab> anchorPrefab;
    float fadeOutTime = 0.33f;
    engine::Ref<engine::Pool> spawnPool;
    /// Per connection its start and end anchors.
    std::unordered_map<const TrackConnection*,
                       std::pair<engine::Ref<engine::GameObject>, engine::Ref<engine::GameObject>>>
        spawnedAnchors;

  private:
    engine::Subscription finalised_;
    engine::Subscription removed_;
};

}  // namespace sy
