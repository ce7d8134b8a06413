#pragma once
// TrainImpatienceRing: the red ring a train fires when it runs out of patience. It grows from nothing at
// the spread speed (a ring of radius 1 at scale 1 reaches a train when that train catches the impatience)
// and goes back to its pool, or is destroyed without one, after its lifetime.
#include "engine/object/component.h"
#include "engine/pool/poolable.h"

namespace engine {
class FieldReader;
}

namespace sy {

class TrainImpatienceRing : public engine::Behaviour, public engine::IPoolable {
  public:
    static constexpr const char* SPAWN_POOL = "GamePool";

    float lifetime = 3.0f;
    float speed = 100.0f;
    float currentLifetime = 0.0f;
    bool isExpanding = false;

    /// Authored: "lifetime".
    void Read(const engine::FieldReader& r);
    void Awake() override;
    void Expand(float spreadSpeed);
    void OnSpawned(engine::Pool& pool) override;
    void Update() override;
    /// Grows by `seconds` of scaled time; true when the ring has outlived its lifetime.
    bool Grow(float seconds);
};

}  // namespace sy
