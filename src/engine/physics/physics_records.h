#pragma once
// What the physics world keeps for each collider, body and joint (engine-internal; includes Bullet).
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/types.h"
#include "engine/object/object_id.h"
#include "engine/physics/collider.h"

namespace engine {

class HingeJoint;
class Transform;
class Rigidbody;
struct BodyRecord;

/// Tags in btCollisionObject::getUserIndex(), telling what getUserPointer() holds.
enum ProxyKind : int { PROXY_NONE = 0, PROXY_COLLIDER = 1, PROXY_BODY = 2 };

struct ColliderRecord {
    Collider* collider = nullptr;  // valid while registered: the collider leaves before it is freed
    ObjectId id;
    std::unique_ptr<btCollisionShape> shape;
    ColliderGeometry geometry;                  // the shape's last applied form
    std::unique_ptr<btCollisionObject> object;  // when standing alone (static, kinematic or a trigger)
    BodyRecord* body = nullptr;                 // the registered body it belongs to
    bool child = false;                         // a solid part of a dynamic body's compound shape
    bool attached = false;                      // in the Bullet world (alone or as a child)
    int layer = 0;
    bool trigger = false;
    int childIndex = -1;
    btTransform pose = btTransform::getIdentity();       // alone: world pose
    btTransform localPose = btTransform::getIdentity();  // child: pose in the body's frame
    // The last lookup of its rigid body, and what it depended on.
    std::vector<const Transform*> ancestors;
    std::uint64_t bodiesVersion = 0;
    Rigidbody* attachedBody = nullptr;
    // What its geometry was last worked out from: while neither changes, the geometry stands.
    std::uint64_t transformStamp = 0;
    ColliderLocalShape local;
    bool aabbStale = false;  // moved since Bullet last boxed it
};

struct BodyRecord {
    Rigidbody* rigidbody = nullptr;
    ObjectId id;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;  // only while dynamic
    std::vector<ColliderRecord*> children;
    bool dynamic = false;
    bool rebuild = false;
    int layer = 0;
    float mass = 1.0f;
    bool useGravity = true;
    Vector3 writtenPosition{0.0f};  // the pose written to the Transform after the last step
    Quaternion writtenRotation = IdentityQuaternion();
    Vector3 sentVelocity{0.0f};
    Vector3 sentAngularVelocity{0.0f};
};

struct JointRecord {
    HingeJoint* joint = nullptr;
    ObjectId id;
    std::unique_ptr<btHingeConstraint> constraint;
    btJointFeedback feedback;
    btRigidBody* a = nullptr;
    btRigidBody* b = nullptr;
    bool collide = false;
    Vector3 anchor{0.0f};
    Vector3 axis{0.0f};
};

}  // namespace engine
