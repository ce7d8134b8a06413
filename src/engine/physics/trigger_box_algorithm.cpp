/*
 * Decides whether a pair of boxes overlaps and hands the answer to Bullet as one contact point or
 * none. CreateFunc picks the algorithm once, when Bullet asks for one for a pair: with a trigger
 * it is the test here, otherwise the one from solid. The constructor takes a manifold from the
 * dispatcher and the destructor gives it back; in between, processCollision empties and refills it
 * from BoxesOverlap.
 */
#include "engine/physics/trigger_box_algorithm.h"

#include <new>

namespace engine {

// Returns false at the first axis with a gap, leaving depth and normalOnB unwritten. Boxes that
// just touch count as overlapping.
bool BoxesOverlap(const btTransform& a, const btVector3& halfA, const btTransform& b, const btVector3& halfB,
                  btScalar& depth, btVector3& normalOnB) {
    // The separating-axis test of two oriented boxes: the three face normals of each, then the nine cross
    // products of an edge of one with an edge of the other, all worked in a's frame.
    const btMatrix3x3& ba = a.getBasis();
    const btMatrix3x3& bb = b.getBasis();
    btScalar r[3][3];
    btScalar absR[3][3];
    // A small term keeps near-parallel edges, whose cross product is almost nothing, from separating.
    constexpr btScalar EPSILON = btScalar(1e-6);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // Bullet indexes a basis by row, so a box's axes are its columns: r[i][j] is a's axis
            // i dotted with b's axis j.
            r[i][j] = ba[0][i] * bb[0][j] + ba[1][i] * bb[1][j] + ba[2][i] * bb[2][j];
            absR[i][j] = btFabs(r[i][j]) + EPSILON;
        }
    }
    const btVector3 d = b.getOrigin() - a.getOrigin();
    btScalar t[3];
    for (int i = 0; i < 3; ++i)
        t[i] = d[0] * ba[0][i] + d[1] * ba[1][i] + d[2] * ba[2][i];

    btScalar least = BT_LARGE_FLOAT;
    btVector3 axis(0, 1, 0);
    for (int i = 0; i < 3; ++i) {
        const btScalar rb = halfB[0] * absR[i][0] + halfB[1] * absR[i][1] + halfB[2] * absR[i][2];
        // Half sizes less centre distance. For aligned boxes with half extents of 1 and b 1.5
        // along x, s is about 1 + 1 - 1.5 = 0.5 on x and 2 on y and z, so depth is 0.5 and the
        // axis (-1, 0, 0).
        const btScalar s = halfA[i] + rb - btFabs(t[i]);
        if (s < 0) return false;
        if (s < least) {
            least = s;
            axis = btVector3(ba[0][i], ba[1][i], ba[2][i]) * (t[i] > 0 ? -1 : 1);
        }
    }
    for (int j = 0; j < 3; ++j) {
        const btScalar ra = halfA[0] * absR[0][j] + halfA[1] * absR[1][j] + halfA[2] * absR[2][j];
        const btScalar tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        const btScalar s = ra + halfB[j] - btFabs(tj);
        if (s < 0) return false;
        if (s < least) {
            least = s;
            axis = btVector3(bb[0][j], bb[1][j], bb[2][j]) * (tj > 0 ? -1 : 1);
        }
    }
    // Edge against edge: axis a_i × b_j.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const btScalar ra = halfA[i1] * absR[i2][j] + halfA[i2] * absR[i1][j];
            const btScalar rb = halfB[j1] * absR[i][j2] + halfB[j2] * absR[i][j1];
            // These axes only reject: a cross product of unit axes need not have unit length, so
            // its overlap is no distance to compare with least.
            if (btFabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
        }
    }
    depth = least;
    normalOnB = axis;
    return true;
}

TriggerBoxAlgorithm::TriggerBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& ci,
                                         const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b)
    : btActivatingCollisionAlgorithm(ci, a, b) {
    // When the dispatcher wants no collision for the pair, manifold_ stays null and
    // processCollision does nothing.
    if (m_dispatcher->needsCollision(a->getCollisionObject(), b->getCollisionObject()))
        manifold_ = m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject());
}

TriggerBoxAlgorithm::~TriggerBoxAlgorithm() {
    if (manifold_) m_dispatcher->releaseManifold(manifold_);
}

void TriggerBoxAlgorithm::processCollision(const btCollisionObjectWrapper* a,
                                           const btCollisionObjectWrapper* b, const btDispatcherInfo&,
                                           btManifoldResult* result) {
    if (!manifold_) return;
    const auto* boxA = static_cast<const btBoxShape*>(a->getCollisionShape());
    const auto* boxB = static_cast<const btBoxShape*>(b->getCollisionShape());
    result->setPersistentManifold(manifold_);
    // Each step says afresh whether they overlap: nothing is carried over.
    manifold_->clearManifold();
    // Bullet takes a negative distance as penetration, hence -depth below. The point passed with
    // it is b's centre, not a place of contact.
    btScalar depth = 0;
    btVector3 normal;
    if (BoxesOverlap(a->getWorldTransform(), boxA->getHalfExtentsWithMargin(), b->getWorldTransform(),
                     boxB->getHalfExtentsWithMargin(), depth, normal))
        result->addContactPoint(normal, b->getWorldTransform().getOrigin(), -depth);
}

btCollisionAlgorithm* TriggerBoxAlgorithm::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* a,
    const btCollisionObjectWrapper* b) {
    const bool trigger =
        !a->getCollisionObject()->hasContactResponse() || !b->getCollisionObject()->hasContactResponse();
    // A manifold passed in has to be the one filled, whereas this class fills only its own.
    if (!trigger || ci.m_manifold) return solid->CreateCollisionAlgorithm(ci, a, b);
    void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(TriggerBoxAlgorithm));
    return new (memory) TriggerBoxAlgorithm(ci, a, b);
}

}  // namespace engine
