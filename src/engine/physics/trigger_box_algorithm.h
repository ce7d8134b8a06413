#pragma once
// TriggerBoxAlgorithm: Bullet's narrow phase for two boxes of which one is a trigger (engine-internal;
// includes Bullet).
//
// A trigger pair reports only whether the boxes overlap, never where, so a separating-axis test does: one
// point when they overlap, none when they do not. Bullet's own box-box test clips the boxes' faces against
// each other for up to eight points each step and keeps them from step to step, which a busy round pays for
// on every carriage that overlaps another or a track's trigger.
#include <btBulletCollisionCommon.h>

namespace engine {

/// Whether two boxes (world poses, half extents) overlap; the least overlap along a face normal of
/// either, and that normal pointing from b towards a, when they do.
bool BoxesOverlap(const btTransform& a, const btVector3& halfA, const btTransform& b, const btVector3& halfB,
                  btScalar& depth, btVector3& normalOnB);

class TriggerBoxAlgorithm final : public btActivatingCollisionAlgorithm {
  public:
    TriggerBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* a,
                        const btCollisionObjectWrapper* b);
    ~TriggerBoxAlgorithm() override;

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo& info, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1.0f;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (manifold_) manifolds.push_back(manifold_);
    }

    /// Box pairs with a trigger on either side get this test; the rest, and pairs that must share a
    /// manifold made elsewhere, keep Bullet's.
    struct CreateFunc final : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                       const btCollisionObjectWrapper* a,
                                                       const btCollisionObjectWrapper* b) override;
        btCollisionAlgorithmCreateFunc* solid = nullptr;  // Bullet's box-box: set before the first pair
    };

  private:
    btPersistentManifold* manifold_ = nullptr;  // its own
};

}  // namespace engine
