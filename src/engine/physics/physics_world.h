#pragma once
// PhysicsWorld: the Bullet simulation behind one engine's colliders, bodies and joints.
//
// It is made on first use for the running engine and hooks itself onto Engine::onFixedStep, so it lives as
// long as that engine. Each fixed step: bring colliders and bodies up to date with their Transforms, step
// the simulation, write dynamic bodies back, break overloaded joints, then report trigger and collision
// contacts — pairs in order of their collider ids, so the same scene gives the same order.
#include <memory>
#include <vector>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

class Collider;
class Engine;
class HingeJoint;
class Rigidbody;

class PhysicsWorld {
  public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The running engine's physics world, made on first use; nullptr when no engine runs.
    static PhysicsWorld* Current();
    /// The running engine's physics world if it has been made.
    static PhysicsWorld* Find();

    /// One fixed step of `dt` seconds (the engine calls it).
    void Step(float dt);

    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool GetIgnoreLayerCollision(int a, int b) const;
    const LayerCollisionMatrix& layerMatrix() const;
    Vector3 gravity() const;
    void SetGravity(const Vector3& g);

    bool Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit);
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask);
    /// The same hits written into `out` (cleared first); a caller that keeps `out` casts without allocating.
    void RaycastAll(const Ray& ray, float maxDistance, int layerMask, std::vector<RaycastHit>& out);
    bool RaycastCollider(const Collider& collider, const Ray& ray, float maxDistance, RaycastHit& hit);

    /// Pairs of colliders touching after the last step (diagnostics).
    int TouchingPairCount() const;
    int ColliderCount() const;

    // Registration, called by the components themselves.
    void Add(Collider& c);
    void Remove(Collider& c);
    void Add(Rigidbody& b);
    void Remove(Rigidbody& b);
    void Add(HingeJoint& j);
    void Remove(HingeJoint& j);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Subscription stepSubscription_;
};

}  // namespace engine
