/*
 * Keeps a Bullet world in step with the scene's colliders, rigid bodies and hinge joints, runs the
 * fixed step and answers ray casts. Registering a component only makes a record; Sync turns
 * records into Bullet objects later, at the start of a step or a ray query. A step syncs, feeds in
 * velocities and forces, simulates, writes poses back, breaks overloaded joints, then gathers
 * contacts and delivers enter, stay and exit calls, in that order. Records and components point at
 * each other, and Bullet's user pointers lead back to the records. Handlers may destroy objects,
 * so delivery carries ids and resolves them again before each call.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <type_traits>
#include <unordered_map>

#include "engine/engine.h"
#include "engine/log/log.h"
#include "engine/math/insertion_sort.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/collision.h"
#include "engine/physics/contact_pairs.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics_records.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/trigger_box_algorithm.h"

namespace engine {

namespace {

constexpr float MIN_EXTENT = 1e-4f;     // Bullet shapes need some thickness (flat ground boxes)
constexpr float MAX_RAY_LENGTH = 1e6f;  // "no limit" rays stop here
// Group and mask are left wide open because PairFilter, set as the pair cache's callback, decides
// instead. Giving them explicitly also keeps Bullet from choosing its default groups for static
// objects.
constexpr short ALL_FILTER = static_cast<short>(btBroadphaseProxy::AllFilter);

// Neither pointer owns anything: the engine's fixed-step event holds the world, and the world's
// destructor erases the entry.
struct Registration {
    Engine* engine;
    PhysicsWorld* world;
};
// One physics world per running engine; each entry leaves with its world.
std::vector<Registration>& Registry() {
    // Function-local, so it exists from the first call on, whatever order the program's other
    // statics are built in.
    static std::vector<Registration> registry;
    return registry;
}

// Sizes are floored at MIN_EXTENT one by one: a flat ground with half extents (5, 0, 5) becomes a
// box of (5, 0.0001, 5). The result is null only for a shape value outside the three cases.
std::unique_ptr<btCollisionShape> MakeShape(const ColliderGeometry& g) {
    switch (g.shape) {
        case ColliderShape::Box:
            return std::make_unique<btBoxShape>(ToBt(glm::max(g.halfExtents, Vector3(MIN_EXTENT))));
        case ColliderShape::Sphere:
            return std::make_unique<btSphereShape>(std::max(g.radius, MIN_EXTENT));
        case ColliderShape::Capsule: {
            const float r = std::max(g.radius, MIN_EXTENT);
            // Bullet measures a capsule's height between the centres of its two end balls. Radius
            // 0.5 with halfSegment 0.5 gives h = 1, and the whole capsule is 2 long.
            const float h = g.halfSegment * 2.0f;
            if (g.direction == 0) return std::make_unique<btCapsuleShapeX>(r, h);
            if (g.direction == 2) return std::make_unique<btCapsuleShapeZ>(r, h);
            // Any direction other than 0 or 2 ends up along Y.
            return std::make_unique<btCapsuleShape>(r, h);
        }
    }
    return nullptr;
}

// The shapes are built around their own origin, so the collider's centre and rotation must travel
// in the pose.
btTransform PoseOf(const ColliderGeometry& g) {
    return ToBt(g.rotation, g.center);
}

// The cast is unchecked: the id must be one taken from a collider. Callers test the result for
// null before using it.
Collider* LiveCollider(ObjectId id) {
    return static_cast<Collider*>(ResolveObject(id));
}

// What the pair filter needs to know of one broadphase proxy.
struct ProxyInfo {
    int layer = 0;
    bool trigger = false;
    bool dynamic = false;
    const BodyRecord* body = nullptr;
};

// Reads the records through the user pointer, so the answer follows their present layer, trigger
// flag and body. Only a dynamic body has a PROXY_BODY object, hence the fixed dynamic = true
// there. An object with neither tag counts as a solid on layer 0 without a body.
ProxyInfo InfoOf(const btCollisionObject* o) {
    ProxyInfo info;
    if (o->getUserIndex() == PROXY_COLLIDER) {
        const auto* r = static_cast<const ColliderRecord*>(o->getUserPointer());
        info.layer = r->layer;
        info.trigger = r->trigger;
        info.body = r->body;
    } else if (o->getUserIndex() == PROXY_BODY) {
        const auto* b = static_cast<const BodyRecord*>(o->getUserPointer());
        info.layer = b->layer;
        info.dynamic = true;
        info.body = b;
    }
    return info;
}

// Decides which broadphase pairs Bullet looks at: layers the matrix lets collide; triggers only when one
// side belongs to a body; solids only when one side is dynamic; never two parts of the same body.
struct PairFilter : btOverlapFilterCallback {
    // Must be set before a pair is filtered; Impl's constructor does so before anything is added.
    const LayerCollisionMatrix* matrix = nullptr;

    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const ProxyInfo a = InfoOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
        const ProxyInfo b = InfoOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
        // Needed for a body's trigger against its own compound, and for two colliders of one
        // kinematic body, which are separate objects. The null test matters: two static colliders
        // both have a null body and are not one body.
        if (a.body && a.body == b.body) return false;
        if (!matrix->Collides(a.layer, b.layer)) return false;
        // A trigger in static scenery ignores a static wall, but meets a collider of a kinematic
        // body, although neither side is dynamic.
        if (a.trigger || b.trigger) return a.body != nullptr || b.body != nullptr;
        return a.dynamic || b.dynamic;
    }
};

// childIndex is the part of a compound that was hit, or -1 when Bullet names none. The normal is
// already in world space.
struct RawRayHit {
    const btCollisionObject* object;
    int childIndex;
    float fraction;
    btVector3 normal;
};

// Collects into a buffer lent by the caller and clears it first, so repeated casts reuse its
// capacity.
struct AllRayHits : btCollisionWorld::RayResultCallback {
    explicit AllRayHits(std::vector<RawRayHit>& into) : hits(into) { hits.clear(); }
    std::vector<RawRayHit>& hits;

    // Nothing is turned away by group or mask here. One compound is one proxy while its parts may
    // have different layers, so the caller's layer mask is tested later on each collider's record.
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        btVector3 n = r.m_hitNormalLocal;
        // Only the rotation is applied, because a normal is a direction and must not pick up the
        // object's position.
        if (!normalInWorldSpace) n = r.m_collisionObject->getWorldTransform().getBasis() * n;
        // For a compound shape Bullet passes the child's index in m_triangleIndex; a plain convex
        // shape comes without shape info.
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        hits.push_back({r.m_collisionObject, child, static_cast<float>(r.m_hitFraction), n});
        m_collisionObject = r.m_collisionObject;
        return m_closestHitFraction;  // keep looking: every hit is wanted
    }
};

// The behaviours (colliders aside) that were enabled on each object when this step's delivery first
// reached it; every behaviour is still re-checked before each call. Which components are behaviours, and
// which of those handle OnTriggerStay, is looked up again only when the object's components change: the
// type tests stay off the hot path. The step's lists sit end to end in one kept buffer, each object's
// spans in the slot of its id, so that after the first busy steps no step allocates.
class Receivers {
  public:
    // An offset and a length rather than a pointer, so a span stays readable when the buffer
    // grows. It holds until NextStep clears the buffer.
    struct Span {
        std::uint32_t begin = 0;
        std::uint32_t count = 0;
    };

    /// Starts a step: every list is to be made again when first asked for.
    void NextStep() {
        // Raising the number makes every slot's list out of date without visiting the slots. From
        // the first call on it is at least 1, which leaves 0 free to mean "not filled".
        ++step_;
        ids_.clear();
    }

    /// The object's receivers this step (with `stay`, only those that handle OnTriggerStay: most pairs
    /// stay touching step after step, and few classes listen to that); read them with At, as a later Of
    /// may move the buffer.
    Span Of(const GameObject& go, bool stay = false) {
        const ObjectId id = go.id();
        // Growing comes before the reference below is taken, since a resize may move every slot.
        if (id.index >= lists_.size()) lists_.resize(id.index + 1);
        List& list = lists_[id.index];
        // The slot is indexed by id.index alone, so the generation tells a new object from an
        // earlier one that had the same index. The version catches components added to or taken
        // from the same object.
        if (!list.known || list.generation != id.generation || list.version != go.componentsVersion()) {
            list.known = true;
            list.generation = id.generation;
            list.version = go.componentsVersion();
            list.count = 0;
            list.many = false;
            for (const auto& c : go.components()) {
                auto* b = detail::CastComponent<Behaviour>(c.get());
                // A collider passes the cast to Behaviour too, but it is not a receiver and must
                // not take up room in the slot.
                if (!b || detail::CastComponent<Collider>(c.get())) continue;
                // Eight behaviours fit; meeting a ninth sets `many`, after which the partial list
                // is not read and FillFromComponents does the work.
                if (list.count == SLOT_ROOM) {
                    list.many = true;  // found again each step, as it is rare
                    break;
                }
                list.behaviours[list.count++] = {b->id(), b->handlesTriggerStay(), false};
            }
            // Forces a fill just below, even if the slot was already filled in this step. When a
            // handler changes the object's components in mid-step, new spans are appended and
            // those handed out before still read the same ids.
            list.step = 0;
        }
        // The first request in a step takes the snapshot and later ones share it. A behaviour
        // enabled halfway through delivery therefore waits for the next step, unless the object's
        // components changed as well.
        if (list.step != step_) {
            list.step = step_;
            if (list.many) {
                FillFromComponents(go, list);
            } else {
                FillFromKnown(list);
            }
        }
        return stay ? list.stay : list.all;
    }

    // Returns a copy, so the id stays good when the buffer moves.
    ObjectId At(Span span, std::uint32_t k) const { return ids_[span.begin + k]; }

  private:
    // Behaviours a slot keeps; an object with more (rare) has its components looked at each step.
    static constexpr std::uint32_t SLOT_ROOM = 8;
    // Holds an id, not a pointer, because the behaviour can be destroyed between two steps.
    struct Entry {
        ObjectId id;
        bool stay = false;     // handles OnTriggerStay
        bool enabled = false;  // this step
    };
    // One slot per object index, kept across steps. `behaviours`, `count` and `many` last until
    // the components change, while the two spans belong to the step named in `step`.
    struct List {
        bool known = false;
        bool many = false;  // more behaviours than SLOT_ROOM
        std::uint32_t generation = 0;
        std::uint64_t version = 0;  // of the object's components when `behaviours` was made
        std::array<Entry, SLOT_ROOM> behaviours;
        std::uint32_t count = 0;
        std::uint64_t step = 0;
        Span all;
        Span stay;
    };

    // Writes two runs back to back. With 10 ids in the buffer and three enabled behaviours of
    // which one handles stay, `all` becomes begin 10, count 3 and `stay` becomes begin 13, count
    // 1.
    void FillFromKnown(List& list) {
        list.all.begin = static_cast<std::uint32_t>(ids_.size());
        for (std::uint32_t k = 0; k < list.count; ++k) {
            Entry& e = list.behaviours[k];
            const auto* b = static_cast<const Behaviour*>(ResolveObject(e.id));
            // Whether a behaviour is enabled can change without a new component version, so it is
            // asked afresh in each step, and the second loop reuses the answer.
            e.enabled = b && b->isActiveAndEnabled();
            if (e.enabled) ids_.push_back(e.id);
        }
        list.all.count = static_cast<std::uint32_t>(ids_.size()) - list.all.begin;
        list.stay.begin = static_cast<std::uint32_t>(ids_.size());
        for (std::uint32_t k = 0; k < list.count; ++k)
            if (list.behaviours[k].enabled && list.behaviours[k].stay) ids_.push_back(list.behaviours[k].id);
        list.stay.count = static_cast<std::uint32_t>(ids_.size()) - list.stay.begin;
    }

    // Gives the same two runs as FillFromKnown, but casts every component again and has no limit
    // on how many it takes.
    void FillFromComponents(const GameObject& go, List& list) {
        list.all.begin = static_cast<std::uint32_t>(ids_.size());
        for (const auto& c : go.components()) {
            auto* b = detail::CastComponent<Behaviour>(c.get());
            if (b && b->isActiveAndEnabled() && !detail::CastComponent<Collider>(c.get()))
                ids_.push_back(b->id());
        }
        list.all.count = static_cast<std::uint32_t>(ids_.size()) - list.all.begin;
        list.stay.begin = static_cast<std::uint32_t>(ids_.size());
        for (std::uint32_t k = 0; k < list.all.count; ++k) {
            // Read by index because push_back may move the buffer while its first run is still
            // being walked.
            const ObjectId b = ids_[list.all.begin + k];
            // There is no null test as the ids were taken from the object's own components just
            // above, with no handler run in between.
            if (static_cast<const Behaviour*>(ResolveObject(b))->handlesTriggerStay()) ids_.push_back(b);
        }
        list.stay.count = static_cast<std::uint32_t>(ids_.size()) - list.stay.begin;
    }

    std::vector<List> lists_;
    std::vector<ObjectId> ids_;
    std::uint64_t step_ = 0;
};

// One contact point of a solid pair in this step, as Bullet reported it (normal from b towards a).
struct StepContact {
    ContactPair key;
    // Sides a and b keep the order in which Bullet reported them, which may differ from the key's.
    // The sign of the normal depends on this order, so MakeCollision compares against `a` here and
    // not against the key.
    ObjectId a;
    ObjectId b;
    Vector3 point;
    Vector3 normal;
    float separation;
    std::uint32_t order = 0;  // its place in the step's list, which ties keep
};

}  // namespace

// Member order matters. Bullet's world comes after the dispatcher, broadphase and solver it points
// to, so it is destroyed before them. The records come after the world and are destroyed first,
// which is why the destructor must take their objects out of the world by hand.
struct PhysicsWorld::Impl {
    // Bullet's world, but a step boxes only what can have moved (see UpdateMovedAabbs): boxing every static
    // object again each step cost a tenth of a busy frame, and kept every object in the broadphase's tree of
    // moving objects.
    class SyncedDynamicsWorld final : public btDiscreteDynamicsWorld {
      public:
        // Impl is still being built when this runs, so the owner is only stored and not used.
        SyncedDynamicsWorld(Impl& owner, btDispatcher* d, btBroadphaseInterface* b, btConstraintSolver* s,
                            btCollisionConfiguration* c)
            : btDiscreteDynamicsWorld(d, b, s, c), owner_(owner) {}
        // Bullet calls this within its step, before it looks for overlapping pairs.
        void updateAabbs() override { owner_.UpdateMovedAabbs(); }

      private:
        Impl& owner_;
    };

    btDefaultCollisionConfiguration config;
    // The dispatcher keeps a pointer to this, so it is declared first and outlives the dispatcher.
    TriggerBoxAlgorithm::CreateFunc triggerBoxes;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    SyncedDynamicsWorld world{*this, &dispatcher, &broadphase, &solver, &config};
    PairFilter filter;
    std::vector<RawRayHit> rayHits;  // the raw hits of one ray cast, kept for the next
    LayerCollisionMatrix matrix;
    // Set when the layer matrix changes and used up by the next Sync. Bullet consults the filter
    // when a pair is formed, so existing objects must be taken out and put back for a new matrix
    // to count.
    bool reAddAll = false;
    // Starts at 1 while a new collider record starts at 0, so a collider's first lookup of its
    // body cannot be mistaken for a cached one.
    std::uint64_t bodiesVersion = 1;  // changes whenever a body comes or goes
    Vector3 gravity{0.0f, -9.81f, 0.0f};

    std::vector<std::unique_ptr<ColliderRecord>> colliders;
    std::vector<std::unique_ptr<BodyRecord>> bodies;
    std::vector<std::unique_ptr<JointRecord>> joints;
    std::vector<std::unique_ptr<btCollisionShape>> retiredShapes;  // freed once no compound holds them
    ContactPairs pairs;
    std::vector<StepContact> contacts;  // sorted by key
    // Buffers of each step, kept so that a step does not allocate.
    std::vector<ContactPair> touching;
    std::vector<StepContact> delivered;  // this step's contacts as the handlers are given them
    Receivers receivers;

    Impl() {
        filter.matrix = &matrix;
        // The dispatcher's stock box-box maker is handed over as `solid`, then triggerBoxes takes
        // its place in the table. Other shape pairs keep Bullet's own algorithms.
        triggerBoxes.solid = config.getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE);
        dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &triggerBoxes);
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        // Moving boxes meet the still ones once a step, tree against tree, not one search per box moved.
        broadphase.m_deferedcollide = true;
        world.setGravity(ToBt(gravity));
    }

    // Constraints go before the bodies they link. Clearing record_ and world_ leaves a component
    // that outlives this world without a dangling pointer, and lets it be added to another one, as
    // Add returns early while world_ is set.
    ~Impl() {
        for (auto& j : joints) {
            RemoveConstraint(*j);
            if (j->joint) j->joint->record_ = nullptr, j->joint->world_ = nullptr;
        }
        for (auto& c : colliders) {
            // Child colliders were not added to the world themselves; they leave with their body's
            // compound.
            if (c->object && c->attached && !c->child) world.removeCollisionObject(c->object.get());
            c->attached = false;
            if (c->collider) c->collider->record_ = nullptr, c->collider->world_ = nullptr;
        }
        for (auto& b : bodies) {
            if (b->body) world.removeRigidBody(b->body.get());
            if (b->rigidbody) b->rigidbody->record_ = nullptr, b->rigidbody->world_ = nullptr;
        }
    }

    // --- attachment ------------------------------------------------------------------------------------

    void Detach(ColliderRecord& r) {
        // Detaching keeps the record, its shape and its object for reuse. It reads `child` and
        // `body` to find out where the collider sits, so callers must detach before they overwrite
        // those two.
        if (!r.attached) return;
        r.attached = false;
        if (r.child) {
            auto& kids = r.body->children;
            kids.erase(std::remove(kids.begin(), kids.end(), &r), kids.end());
            // The compound still refers to the shape until RebuildBody runs, so the shape must not
            // be freed before that.
            r.body->rebuild = true;
        } else {
            world.removeCollisionObject(r.object.get());
        }
    }

    // Expects a detached record whose shape, pose, layer, trigger flag and body are already filled
    // in: they go to Bullet here, or are read by the pair filter through the user pointer. The
    // object is made once and reused on later calls.
    void AttachAlone(ColliderRecord& r) {
        if (!r.object) {
            r.object = std::make_unique<btCollisionObject>();
            r.object->setUserIndex(PROXY_COLLIDER);
            r.object->setUserPointer(&r);
        }
        // A collider of a registered body is kinematic, even a trigger on a dynamic body, since it
        // is moved by Sync and not by the solver. Without a body it is static.
        int flags = r.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        // Bullet still finds the trigger's contacts, which CollectTouching needs, but the solver
        // does not push anything because of them.
        if (r.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        r.object->setCollisionFlags(flags);
        r.object->setCollisionShape(r.shape.get());
        r.object->setWorldTransform(r.pose);
        // Bullet skips a pair when both sides are inactive. Keeping this object active means that
        // a trigger is still tested against a body that has fallen asleep inside it.
        r.object->forceActivationState(DISABLE_DEACTIVATION);
        world.addCollisionObject(r.object.get(), ALL_FILTER, ALL_FILTER);
        r.attached = true;
    }

    // Makes a new compound from the children list and numbers the parts by their place in it.
    // RecordOf relies on that: Bullet reports a part's index, and it must select the same collider
    // in `children`.
    void RebuildBody(BodyRecord& b) {
        b.rebuild = false;
        // A kinematic body has no Bullet body, so clearing the flag is all there is to do.
        if (!b.body) return;
        auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.children.size()));
        for (std::size_t i = 0; i < b.children.size(); ++i) {
            compound->addChildShape(b.children[i]->localPose, b.children[i]->shape.get());
            b.children[i]->childIndex = static_cast<int>(i);
        }
        // Taking the body out drops its cached pairs and contacts, which were made for the old
        // compound. Adding it again below boxes the new shape and has the pairs filtered afresh.
        world.removeRigidBody(b.body.get());
        b.body->setCollisionShape(compound.get());
        // This frees the old compound, so the body must already point at the new one.
        b.compound = std::move(compound);
        ApplyMass(b);
        world.addRigidBody(b.body.get(), ALL_FILTER, ALL_FILTER);
    }

    // Needs a live Bullet body and a mass above zero, since Bullet treats zero mass as static.
    void ApplyMass(BodyRecord& b) {
        btVector3 inertia(0, 0, 0);
        if (b.compound && b.compound->getNumChildShapes() > 0) {
            b.compound->calculateLocalInertia(b.mass, inertia);
        } else {
            // A zero inertia would leave the body unable to answer any torque. One tenth of the
            // mass is that of a solid ball of radius 0.5: a mass of 2 gives 0.4 * 2 * 0.25 = 0.2
            // on each axis.
            inertia.setValue(b.mass * 0.1f, b.mass * 0.1f, b.mass * 0.1f);  // no shape: a small ball
        }
        b.body->setMassProps(b.mass, inertia);
        // The world-space inverse inertia is derived from the values just set, and ApplyBodyInputs
        // reads it before the next simulation.
        b.body->updateInertiaTensor();
    }

    // Zero gravity alone would not last: adding a body to the world hands it the world's gravity
    // unless the flag is set, and RebuildBody adds it again.
    void ApplyGravity(BodyRecord& b) {
        if (!b.body) return;
        if (b.useGravity) {
            b.body->setFlags(b.body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
            b.body->setGravity(ToBt(gravity));
        } else {
            b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            b.body->setGravity(btVector3(0, 0, 0));
        }
    }

    // The body starts with an empty compound. Sync's pass over the colliders moves the solid ones
    // in, and the rebuild flag set at the end makes the real shape in the same sync.
    void MakeDynamic(BodyRecord& b) {
        Rigidbody& rb = *b.rigidbody;
        Transform& t = rb.transform();
        b.mass = rb.mass > 0.0f ? rb.mass : 1.0f;
        b.useGravity = rb.useGravity;
        b.layer = rb.gameObject().layer;
        b.compound = std::make_unique<btCompoundShape>(true, 0);
        // No motion state is given, so poses are written to and read from the body directly.
        btRigidBody::btRigidBodyConstructionInfo info(b.mass, nullptr, b.compound.get());
        info.m_startWorldTransform = ToBt(t.rotation(), t.position());
        b.body = std::make_unique<btRigidBody>(info);
        b.body->setUserIndex(PROXY_BODY);
        b.body->setUserPointer(&b);
        b.body->setLinearVelocity(ToBt(rb.velocity_));
        b.body->setAngularVelocity(ToBt(rb.angularVelocity_));
        // The sent velocities and written pose start out equal to the component's. Otherwise the
        // next comparison would take the difference for a push or a move made by hand.
        b.sentVelocity = rb.velocity_;
        b.sentAngularVelocity = rb.angularVelocity_;
        b.writtenPosition = t.position();
        b.writtenRotation = t.rotation();
        ApplyMass(b);
        world.addRigidBody(b.body.get(), ALL_FILTER, ALL_FILTER);
        // Comes after the add, which may have set the world's gravity on the body.
        ApplyGravity(b);
        b.dynamic = true;
        b.rebuild = true;
    }

    // Also used by Remove for a body about to leave. Constraints go first because they refer to
    // the Bullet body, and the body goes before the compound it points to.
    void MakeKinematic(BodyRecord& b) {
        for (auto& j : joints) {
            if (j->a == b.body.get() || j->b == b.body.get()) RemoveConstraint(*j);
        }
        // The whole compound is about to go, so the parts are only marked as detached rather than
        // taken out singly. The next sync finds them unattached and lets them stand alone.
        for (ColliderRecord* c : b.children) {
            c->attached = false;
            c->child = false;
        }
        b.children.clear();
        if (b.body) world.removeRigidBody(b.body.get());
        b.body.reset();
        b.compound.reset();
        b.dynamic = false;
        b.rebuild = false;
    }

    // Does nothing without a constraint, so callers need not check. Clearing a and b keeps
    // SyncJoints from comparing against bodies that may since have been freed.
    void RemoveConstraint(JointRecord& j) {
        if (!j.constraint) return;
        world.removeConstraint(j.constraint.get());
        j.constraint.reset();
        j.a = nullptr;
        j.b = nullptr;
    }

    // --- bringing Bullet up to date with the scene ---------------------------------------------------------

    BodyRecord* BodyOf(const Rigidbody* rb, const PhysicsWorld* self) const {
        // A body that is not registered, or belongs to another world, counts as none.
        return rb && rb->world_ == self ? rb->record_ : nullptr;
    }

    // The collider's rigid body, looked up again only when its chain of parents or the set of bodies changed.
    Rigidbody* AttachedBody(ColliderRecord& r) const {
        // Walks up the parents and compares pointers with the stored chain. The length test after
        // the loop catches a chain that got shorter: stored [arm, torso, root] against [arm,
        // torso] matches at each step, but 2 is not 3.
        bool same = r.bodiesVersion == bodiesVersion;
        std::size_t n = 0;
        for (const Transform* t = &r.collider->transform(); t && same; t = t->parent(), ++n) {
            same = n < r.ancestors.size() && r.ancestors[n] == t;
        }
        if (same && n == r.ancestors.size()) return r.attachedBody;
        r.ancestors.clear();
        for (const Transform* t = &r.collider->transform(); t; t = t->parent())
            r.ancestors.push_back(t);
        r.bodiesVersion = bodiesVersion;
        r.attachedBody = r.collider->attachedRigidbody();
        return r.attachedBody;
    }

    // Compares each component with its record and sends Bullet only the differences. It runs
    // before every step and every ray query, so changes made in between need no notice. The passes
    // depend on each other: bodies, colliders, compound rebuilds and moved poses, then joints.
    void Sync(const PhysicsWorld* self) {
        // Bodies first: whether each is dynamic decides where its colliders go.
        for (auto& bp : bodies) {
            BodyRecord& b = *bp;
            Rigidbody& rb = *b.rigidbody;
            const bool dynamic = rb.gameObject().activeInHierarchy() && !rb.isKinematic;
            if (dynamic != b.dynamic) {
                if (dynamic) {
                    MakeDynamic(b);
                } else {
                    MakeKinematic(b);
                }
            }
            if (!b.dynamic) continue;
            // The same fallback as in MakeDynamic, so that a component with mass 0 compares equal
            // to the stored 1 and is not seen as changed in each sync.
            const float mass = rb.mass > 0.0f ? rb.mass : 1.0f;
            if (mass != b.mass) {
                b.mass = mass;
                ApplyMass(b);
            }
            if (rb.useGravity != b.useGravity) {
                b.useGravity = rb.useGravity;
                ApplyGravity(b);
                // A sleeping body would otherwise stay where it is in spite of the new gravity
                // setting.
                b.body->activate(true);
            }
            if (rb.gameObject().layer != b.layer || reAddAll) {
                b.layer = rb.gameObject().layer;
                b.rebuild = true;  // re-adding re-runs the pair filter
            }
        }

        for (auto& cp : colliders) {
            ColliderRecord& r = *cp;
            const Collider& c = *r.collider;
            const int layer = c.gameObject().layer;
            // Most colliders stand still: when neither the object's world values nor the collider's own
            // fields, its body or its filter changed, Bullet already has it as it is.
            const std::uint64_t stamp = c.transform().worldStamp();
            const ColliderLocalShape local = c.LocalShape();
            // A stamp of 0 rules out the shortcut. The last term covers a body that has just
            // become dynamic, which leaves bodiesVersion alone: its solid colliders still have
            // child = false and must move into the compound.
            if (r.attached && stamp != 0 && stamp == r.transformStamp && local == r.local &&
                r.bodiesVersion == bodiesVersion && layer == r.layer && c.isTrigger == r.trigger &&
                !reAddAll && (r.body && r.body->dynamic && !c.isTrigger) == r.child)
                continue;
            r.transformStamp = stamp;
            r.local = local;
            BodyRecord* body = BodyOf(AttachedBody(r), self);
            const ColliderGeometry g = c.WorldGeometry();
            const bool child = body && body->dynamic && !c.isTrigger;
            const bool shapeChanged = !r.shape || !g.SameShape(r.geometry);
            const bool placeChanged = body != r.body || child != r.child;
            // A child has no proxy of its own to add again. Its new layer is simply stored below,
            // and CollectTouching and the ray queries read it from there.
            const bool filterChanged = !child && (layer != r.layer || c.isTrigger != r.trigger || reAddAll);
            r.layer = layer;
            if (!r.attached || placeChanged || shapeChanged || filterChanged) {
                Detach(r);
                if (shapeChanged) {
                    // Detach has only marked the compound for rebuilding, so it may still hold
                    // this shape. The shape is parked until the rebuilds further down are done.
                    if (r.shape) retiredShapes.push_back(std::move(r.shape));
                    r.shape = MakeShape(g);
                }
                r.geometry = g;
                r.body = body;
                r.child = child;
                r.trigger = c.isTrigger;
                r.pose = PoseOf(g);
                if (child) {
                    // The pose in the body's frame: with the body at x = 10 and the collider at x
                    // = 12, both unrotated, the local x is 2.
                    r.localPose = BodyPose(*body).inverse() * r.pose;
                    body->children.push_back(&r);
                    body->rebuild = true;
                    r.attached = true;
                } else {
                    AttachAlone(r);
                }
                continue;
            }
            const btTransform pose = PoseOf(g);
            if (!child) {
                if (!SamePose(pose, r.pose)) {
                    r.pose = pose;
                    r.object->setWorldTransform(pose);
                    // Bullet's box for the object is now out of date; UpdateMovedAabbs renews it
                    // before the next step or ray cast over the world.
                    r.aabbStale = true;
                }
            } else {
                // When the collider moves along with its body this local pose stays the same, so
                // ordinary motion leaves the compound alone.
                const btTransform local = BodyPose(*body).inverse() * pose;
                if (!SamePose(local, r.localPose)) {
                    r.localPose = local;
                    // With a rebuild pending, childIndex may belong to the old compound, and
                    // RebuildBody will read the new localPose anyway.
                    if (!body->rebuild && r.childIndex >= 0)
                        body->compound->updateChildTransform(r.childIndex, local);
                }
            }
        }
        // Cleared only now, as both the bodies and the colliders had to see it.
        reAddAll = false;

        for (auto& bp : bodies) {
            BodyRecord& b = *bp;
            if (b.rebuild) RebuildBody(b);
            if (!b.body) continue;
            // A Transform moved by hand since the last write teleports the body.
            const Transform& t = b.rigidbody->transform();
            const Vector3 p = t.position();
            const Quaternion q = t.rotation();
            // An exact comparison works because the stored values were read back from the
            // Transform after it was written, so its own rounding does not look like a move.
            if (p != b.writtenPosition || q != b.writtenRotation) {
                b.body->setWorldTransform(ToBt(q, p));
                // Bullet keeps a second pose for interpolation; left behind, it would still
                // describe the place before the jump.
                b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
                b.body->activate(true);
                b.writtenPosition = p;
                b.writtenRotation = q;
            }
        }
        retiredShapes.clear();
        // Joints come last since their pivots are worked out from the bodies' Bullet poses, which
        // the loop above may just have changed.
        SyncJoints(self);
    }

    // Brings the broadphase boxes up to date, for a step or for a query between steps: those of the
    // colliders a sync moved since, and of every dynamic body (a step moves them after it has boxed them).
    // Colliders that came or changed shape were boxed when they went in; the rest stand where they were.
    void UpdateMovedAabbs() {
        for (auto& cp : colliders) {
            ColliderRecord& r = *cp;
            if (!r.aabbStale) continue;
            r.aabbStale = false;
            // The flag may remain from before the collider was detached or joined a compound, so
            // its present state is checked.
            if (r.attached && !r.child && r.object) world.updateSingleAabb(r.object.get());
        }
        for (auto& bp : bodies) {
            if (bp->body) world.updateSingleAabb(bp->body.get());
        }
    }

    // Taken from the Transform, since Bullet's own pose lags behind a move by hand until the end
    // of Sync. Scale is left out: it is already in the colliders' world geometry.
    static btTransform BodyPose(const BodyRecord& b) {
        const Transform& t = b.rigidbody->transform();
        return ToBt(t.rotation(), t.position());
    }

    // Looks up both bodies each time and makes the constraint anew when a body, the anchor, the
    // axis or the collision setting differs. A missing or kinematic connected body gives a null b,
    // and the hinge is then fixed to the world.
    void SyncJoints(const PhysicsWorld* self) {
        for (auto& jp : joints) {
            JointRecord& j = *jp;
            HingeJoint& hj = *j.joint;
            btRigidBody* a = nullptr;
            btRigidBody* b = nullptr;
            if (!hj.broken_ && hj.gameObject().activeInHierarchy()) {
                if (BodyRecord* ra = BodyOf(hj.gameObject().GetComponent<Rigidbody>(), self))
                    a = ra->body.get();
                if (BodyRecord* rb = BodyOf(hj.connectedBody.Get(), self)) b = rb->body.get();
            }
            // Without a dynamic body on the joint's own object there is nothing to constrain; the
            // joint is tried again at each sync.
            if (!a) {
                RemoveConstraint(j);
                continue;
            }
            if (j.constraint && j.a == a && j.b == b && j.collide == hj.enableCollision &&
                j.anchor == hj.anchor && j.axis == hj.axis) {
                continue;
            }
            RemoveConstraint(j);
            const Transform& t = hj.transform();
            const btVector3 anchor = ToBt(t.TransformPoint(hj.anchor));
            Vector3 axisWorld = t.TransformDirection(hj.axis);
            // Normalizing an axis of almost no length would divide by zero and feed NaN to the
            // solver, so the object's right direction stands in.
            axisWorld = glm::length(axisWorld) > 1e-6f ? glm::normalize(axisWorld) : t.right();
            const btTransform poseA = a->getWorldTransform();
            // Bullet wants pivot and axis in each body's own frame. With an unrotated body at (1,
            // 0, 0), a world anchor at (1, 2, 0) becomes (0, 2, 0). For the axis, the transposed
            // rotation is the inverse one.
            const btVector3 pivotA = poseA.inverse() * anchor;
            const btVector3 axisA = poseA.getBasis().transpose() * ToBt(axisWorld);
            if (b) {
                const btTransform poseB = b->getWorldTransform();
                j.constraint =
                    std::make_unique<btHingeConstraint>(*a, *b, pivotA, poseB.inverse() * anchor, axisA,
                                                        poseB.getBasis().transpose() * ToBt(axisWorld));
            } else {
                j.constraint = std::make_unique<btHingeConstraint>(*a, pivotA, axisA);
            }
            // Bullet reports a joint's forces only into a struct it was given. This one sits in
            // the heap-held record, so its address holds when the joints vector grows.
            j.constraint->setJointFeedback(&j.feedback);
            j.constraint->enableFeedback(true);
            // The second argument turns off collisions between the linked bodies, hence the
            // negation.
            world.addConstraint(j.constraint.get(), !hj.enableCollision);
            a->activate(true);
            if (b) b->activate(true);
            j.a = a;
            j.b = b;
            j.collide = hj.enableCollision;
            j.anchor = hj.anchor;
            j.axis = hj.axis;
        }
    }

    // --- stepping -------------------------------------------------------------------------------------

    void ApplyBodyInputs(float dt) {
        for (auto& bp : bodies) {
            BodyRecord& b = *bp;
            Rigidbody& rb = *b.rigidbody;
            // Copied and cleared before the kinematic check, so forces given to a kinematic body
            // are dropped and do not pile up until it turns dynamic.
            const Rigidbody::Pending p = rb.pending_;
            rb.pending_ = {};
            if (!b.body) continue;  // kinematic bodies ignore forces
            // A velocity that differs from the one last read back was set through the component.
            // Waking the body only for such changes lets an undisturbed one fall asleep.
            const bool pushed =
                p.Any() || rb.velocity_ != b.sentVelocity || rb.angularVelocity_ != b.sentAngularVelocity;
            const float invMass = 1.0f / b.mass;
            const btMatrix3x3 invInertia = b.body->getInvInertiaTensorWorld();
            // Force and acceleration act over dt, impulse and velocity change at once. With mass
            // 2, dt 0.02, force 10 and impulse 4, the speed grows by 10 / 2 * 0.02 + 4 / 2 = 2.1.
            Vector3 v = rb.velocity_ + (p.force * invMass + p.acceleration) * dt + p.impulse * invMass +
                        p.velocityChange;
            // Torque and angular impulse go through the inverse inertia; angular acceleration and
            // velocity change bypass it.
            Vector3 w = rb.angularVelocity_ + FromBt(invInertia * ToBt(p.torque * dt + p.angularImpulse)) +
                        p.angularAcceleration * dt + p.angularVelocityChange;
            // Dividing, instead of subtracting drag * dt, can slow a body but not reverse it,
            // however large the drag. Drag 5 at dt 0.02 leaves 1 / 1.1, about 91 percent. Negative
            // drag counts as none.
            v *= 1.0f / (1.0f + dt * std::max(0.0f, rb.drag));
            w *= 1.0f / (1.0f + dt * std::max(0.0f, rb.angularDrag));
            b.body->setLinearVelocity(ToBt(v));
            b.body->setAngularVelocity(ToBt(w));
            if (pushed) b.body->activate(true);
        }
    }

    // Runs straight after the simulation, so joint and contact handlers find the new poses and
    // velocities in the components.
    void WriteBack() {
        for (auto& bp : bodies) {
            BodyRecord& b = *bp;
            if (!b.body) continue;
            Rigidbody& rb = *b.rigidbody;
            const btTransform& pose = b.body->getWorldTransform();
            Transform& t = rb.transform();
            t.SetPositionAndRotation(FromBt(pose.getOrigin()), glm::normalize(FromBt(pose.getRotation())));
            // Read back from the Transform instead of copied from Bullet: converting through a
            // parent may round, and Sync would take that difference for a move by hand.
            b.writtenPosition = t.position();
            b.writtenRotation = t.rotation();
            rb.velocity_ = FromBt(b.body->getLinearVelocity());
            rb.angularVelocity_ = FromBt(b.body->getAngularVelocity());
            b.sentVelocity = rb.velocity_;
            b.sentAngularVelocity = rb.angularVelocity_;
        }
    }

    // Carries an id because a break handler may destroy other joints in the list.
    struct Break {
        ObjectId joint;
        float force;
    };

    // Only measures and collects. Step runs the handlers afterwards, so the joints vector cannot
    // change under this loop.
    std::vector<Break> CheckJoints() {
        std::vector<Break> breaks;
        for (auto& jp : joints) {
            JointRecord& j = *jp;
            HingeJoint& hj = *j.joint;
            if (!j.constraint) {
                // Keeps a joint that has no constraint from showing the forces of an earlier step.
                hj.currentForce_ = Vector3(0.0f);
                hj.currentTorque_ = Vector3(0.0f);
                continue;
            }
            const btVector3 force = j.feedback.m_appliedForceBodyA;
            // Bullet gives the torque about body A's centre; the joint carries it about the anchor.
            const btVector3 anchor = j.a->getWorldTransform() * j.constraint->getFrameOffsetA().getOrigin();
            const btVector3 lever = anchor - j.a->getCenterOfMassPosition();
            // A force (0, 10, 0) acting at a lever of (2, 0, 0) contributes a torque of (0, 0, 20)
            // about the centre. Subtracting it leaves what the hinge itself carries.
            const btVector3 torque = j.feedback.m_appliedTorqueBodyA - lever.cross(force);
            hj.currentForce_ = FromBt(force);
            hj.currentTorque_ = FromBt(torque);
            const float f = force.length();
            const float tq = torque.length();
            if (f > hj.breakForce || tq > hj.breakTorque) breaks.push_back({hj.id(), f});
        }
        return breaks;
    }

    // A joint the solver passes over, for instance because its bodies sleep, would otherwise be
    // judged again by the forces of an earlier step.
    void ClearFeedback() {
        for (auto& j : joints) {
            j->feedback.m_appliedForceBodyA.setZero();
            j->feedback.m_appliedTorqueBodyA.setZero();
            j->feedback.m_appliedForceBodyB.setZero();
            j->feedback.m_appliedTorqueBodyB.setZero();
        }
    }

    // --- contacts -------------------------------------------------------------------------------------

    ColliderRecord* RecordOf(const btCollisionObject* o, int childIndex) const {
        // An object standing alone is one collider, whatever the index says. For a compound the
        // index selects the child, and one out of range, such as -1, gives null.
        if (o->getUserIndex() == PROXY_COLLIDER) return static_cast<ColliderRecord*>(o->getUserPointer());
        if (o->getUserIndex() == PROXY_BODY) {
            const auto* b = static_cast<const BodyRecord*>(o->getUserPointer());
            if (childIndex >= 0 && childIndex < static_cast<int>(b->children.size()))
                return b->children[childIndex];
        }
        return nullptr;
    }

    /// Fills `touching` with this step's pairs and `contacts` with their points.
    void CollectTouching() {
        touching.clear();
        contacts.clear();
        const int n = dispatcher.getNumManifolds();
        for (int i = 0; i < n; ++i) {
            const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            for (int k = 0; k < m->getNumContacts(); ++k) {
                const btManifoldPoint& pt = m->getContactPoint(k);
                // Bullet keeps points whose surfaces are still slightly apart; a positive distance
                // is such a gap and does not count as touching.
                if (pt.getDistance() > 0.0f) continue;
                ColliderRecord* r0 = RecordOf(m->getBody0(), pt.m_index0);
                ColliderRecord* r1 = RecordOf(m->getBody1(), pt.m_index1);
                if (!r0 || !r1 || r0 == r1) continue;
                // The pair filter knows a compound only by its body's layer, so the layer of the
                // part that was actually hit is tested here as well.
                if (!matrix.Collides(r0->layer, r1->layer)) continue;
                const bool trigger = r0->trigger || r1->trigger;
                if (trigger && !r0->body && !r1->body) continue;
                const ContactPair key = ContactPair::Make(r0->id, r1->id, trigger);
                // Pushed once per point: a box resting on four points puts its key in the list
                // four times.
                touching.push_back(key);
                if (!trigger) {
                    const Vector3 point =
                        (FromBt(pt.getPositionWorldOnA()) + FromBt(pt.getPositionWorldOnB())) * 0.5f;
                    contacts.push_back({key, r0->id, r1->id, point, FromBt(pt.m_normalWorldOnB),
                                        pt.getDistance(), static_cast<std::uint32_t>(contacts.size())});
                }
            }
        }
        // By pair, ties in the order met: a sort that keeps order by itself (std::stable_sort) takes a
        // scratch buffer every step.
        std::sort(contacts.begin(), contacts.end(), [](const StepContact& l, const StepContact& r) {
            if (l.key.KeyLess(r.key)) return true;
            if (r.key.KeyLess(l.key)) return false;
            return l.order < r.order;
        });
    }
};

// --- the world's face -----------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

// The registry entry goes first, so Find cannot return a world that is being taken down.
PhysicsWorld::~PhysicsWorld() {
    auto& reg = Registry();
    std::erase_if(reg, [this](const Registration& r) { return r.world == this; });
    impl_.reset();
}

// Unlike Current, this makes no world: the answer is null without a current engine or before its
// world exists.
PhysicsWorld* PhysicsWorld::Find() {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    for (const Registration& r : Registry()) {
        if (r.engine == e) return r.world;
    }
    return nullptr;
}

PhysicsWorld* PhysicsWorld::Current() {
    if (PhysicsWorld* w = Find()) return w;
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    // The step handler owns the world, so it lives exactly as long as the engine's fixed-step event.
    auto world = std::make_shared<PhysicsWorld>();
    PhysicsWorld* raw = world.get();
    // The handler's copy of the shared pointer keeps the world alive once the local one is gone,
    // so `raw` holds for as long as the event keeps the handler.
    raw->stepSubscription_ = e->onFixedStep.Subscribe([world](float dt) { world->Step(dt); });
    Registry().push_back({e, raw});
    return raw;
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!LayerCollisionMatrix::Valid(a) || !LayerCollisionMatrix::Valid(b)) {
        Log::Error("IgnoreLayerCollision: layers must be 0 to 31, got {0} and {1}", a, b);
        return;
    }
    // Skipping a setting that is already in force avoids adding every object again for nothing.
    if (impl_->matrix.Collides(a, b) == !ignore) return;
    impl_->matrix.SetIgnore(a, b, ignore);
    impl_->reAddAll = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (!LayerCollisionMatrix::Valid(a) || !LayerCollisionMatrix::Valid(b)) return false;
    return !impl_->matrix.Collides(a, b);
}

const LayerCollisionMatrix& PhysicsWorld::layerMatrix() const {
    return impl_->matrix;
}

Vector3 PhysicsWorld::gravity() const {
    return impl_->gravity;
}

// The world's value serves bodies added later. Each existing body carries its own copy and may be
// asleep, so each is updated and woken.
void PhysicsWorld::SetGravity(const Vector3& g) {
    impl_->gravity = g;
    impl_->world.setGravity(ToBt(g));
    for (auto& b : impl_->bodies) {
        impl_->ApplyGravity(*b);
        if (b->body) b->body->activate(true);
    }
}

int PhysicsWorld::TouchingPairCount() const {
    return impl_->pairs.size();
}
int PhysicsWorld::ColliderCount() const {
    return static_cast<int>(impl_->colliders.size());
}

// --- registration ---------------------------------------------------------------------------------------

void PhysicsWorld::Add(Collider& c) {
    if (c.world_) return;
    auto r = std::make_unique<ColliderRecord>();
    r->ancestors.reserve(8);  // a collider's chain of parents, filled on its first step
    r->collider = &c;
    r->id = c.id();
    c.world_ = this;
    c.record_ = r.get();
    impl_->colliders.push_back(std::move(r));
}

// Works at once and does not wait for a sync, because the caller may free the collider next.
// Dropping its pairs also lets a delivery in progress notice, as Step looks each pair up again.
void PhysicsWorld::Remove(Collider& c) {
    if (c.world_ != this || !c.record_) return;
    ColliderRecord* r = c.record_;
    BodyRecord* body = r->child ? r->body : nullptr;
    impl_->Detach(*r);
    if (body) impl_->RebuildBody(*body);  // its compound must not keep this shape
    impl_->pairs.Remove(r->id);
    auto& list = impl_->colliders;
    std::erase_if(list, [r](const std::unique_ptr<ColliderRecord>& p) { return p.get() == r; });
    c.world_ = nullptr;
    c.record_ = nullptr;
}

void PhysicsWorld::Add(Rigidbody& b) {
    if (b.world_) return;
    auto r = std::make_unique<BodyRecord>();
    r->rigidbody = &b;
    r->id = b.id();
    b.world_ = this;
    b.record_ = r.get();
    impl_->bodies.push_back(std::move(r));
    // The new body may sit between a collider and the body it used before, so every cached lookup
    // must be made again.
    ++impl_->bodiesVersion;
}

void PhysicsWorld::Remove(Rigidbody& b) {
    if (b.world_ != this || !b.record_) return;
    BodyRecord* r = b.record_;
    // Frees the Bullet body, its compound and the constraints on it. The former solid children are
    // unattached afterwards, so Detach in the loop below acts only on colliders that stood alone.
    impl_->MakeKinematic(*r);
    // Its colliders stand alone again from the next sync; until then they must not point at it.
    for (auto& c : impl_->colliders) {
        if (c->body != r) continue;
        impl_->Detach(*c);
        c->body = nullptr;
        c->child = false;
    }
    std::erase_if(impl_->bodies, [r](const std::unique_ptr<BodyRecord>& p) { return p.get() == r; });
    ++impl_->bodiesVersion;
    b.world_ = nullptr;
    b.record_ = nullptr;
}

// Only the record is made here; SyncJoints creates the constraint once the joint's object has a
// dynamic body.
void PhysicsWorld::Add(HingeJoint& j) {
    if (j.world_) return;
    auto r = std::make_unique<JointRecord>();
    r->joint = &j;
    r->id = j.id();
    j.world_ = this;
    j.record_ = r.get();
    impl_->joints.push_back(std::move(r));
}

void PhysicsWorld::Remove(HingeJoint& j) {
    if (j.world_ != this || !j.record_) return;
    JointRecord* r = j.record_;
    // The constraint points at the feedback struct inside the record, so it must go before the
    // record is erased.
    impl_->RemoveConstraint(*r);
    std::erase_if(impl_->joints, [r](const std::unique_ptr<JointRecord>& p) { return p.get() == r; });
    j.world_ = nullptr;
    j.record_ = nullptr;
}

// --- queries --------------------------------------------------------------------------------------------

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> out;
    RaycastAll(ray, maxDistance, layerMask, out);
    return out;
}

void PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                              std::vector<RaycastHit>& out) {
    out.clear();
    const float length = std::min(maxDistance, MAX_RAY_LENGTH);
    // Written as a negation so that a NaN length is turned away along with zero and negative ones.
    if (!(length > 0.0f)) return;
    // Both calls are needed: Sync moves the objects, and the ray finds them through the broadphase
    // boxes, which UpdateMovedAabbs renews.
    impl_->Sync(this);
    impl_->UpdateMovedAabbs();
    const btVector3 from = ToBt(ray.origin);
    const btVector3 to = ToBt(ray.origin + ray.direction * length);
    AllRayHits cb(impl_->rayHits);
    impl_->world.rayTest(from, to, cb);
    for (const RawRayHit& h : cb.hits) {
        ColliderRecord* r = impl_->RecordOf(h.object, h.childIndex);
        if (!r || !LayerMask(layerMask).Contains(r->layer)) continue;
        RaycastHit hit;
        // A fraction of 0.25 on a length of 40 gives 10. Distances count in lengths of
        // ray.direction, so they are world units when it has unit length.
        hit.distance = h.fraction * length;
        hit.point = ray.GetPoint(hit.distance);
        hit.normal = glm::normalize(FromBt(h.normal));
        hit.collider = r->collider;
        out.push_back(hit);
    }
    // Nearest first, ties by collider id.
    InsertionSort(out, [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return IdLess(a.collider.id(), b.collider.id());
    });
}

// Takes the first entry of the sorted list, which is the nearest. On a miss `hit` is left as it
// was.
bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit) {
    std::vector<RaycastHit> all = RaycastAll(ray, maxDistance, layerMask);
    if (all.empty()) return false;
    hit = all.front();
    return true;
}

// Tests one collider's shape through a temporary object that is not added to the world, so other
// colliders, layers and the broadphase play no part. `hit` is written only on success.
bool PhysicsWorld::RaycastCollider(const Collider& collider, const Ray& ray, float maxDistance,
                                   RaycastHit& hit) {
    if (collider.world_ != this || !collider.record_) return false;
    const float length = std::min(maxDistance, MAX_RAY_LENGTH);
    if (!(length > 0.0f)) return false;
    // A collider registered since the last sync has no shape until this runs.
    impl_->Sync(this);
    ColliderRecord& r = *collider.record_;
    btCollisionObject probe;
    probe.setCollisionShape(r.shape.get());
    probe.setWorldTransform(PoseOf(r.geometry));
    const btTransform from(btQuaternion::getIdentity(), ToBt(ray.origin));
    const btTransform to(btQuaternion::getIdentity(), ToBt(ray.origin + ray.direction * length));
    btCollisionWorld::ClosestRayResultCallback cb(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &probe, r.shape.get(), probe.getWorldTransform(), cb);
    if (!cb.hasHit()) return false;
    hit.distance = static_cast<float>(cb.m_closestHitFraction) * length;
    hit.point = ray.GetPoint(hit.distance);
    hit.normal = glm::normalize(FromBt(cb.m_hitNormalWorld));
    hit.collider = const_cast<Collider*>(&collider);
    return true;
}

// --- the fixed step -------------------------------------------------------------------------------------

namespace {

// Calls `fn` on every enabled receiver of type T on the object, re-checking each before the call: an
// earlier handler may have disabled or destroyed it, or the whole object.
template <typename T, typename Fn>
void ForEachReceiver(Receivers& receivers, ObjectId objectId, Fn&& fn, bool triggerStay = false) {
    auto* go = static_cast<GameObject*>(ResolveObject(objectId));
    if (!go) return;
    const Receivers::Span span = receivers.Of(*go, triggerStay);
    for (std::uint32_t k = 0; k < span.count; ++k) {
        auto* b = static_cast<Behaviour*>(ResolveObject(receivers.At(span, k)));
        if (!b || !b->isActiveAndEnabled()) continue;
        // Every receiver is a Behaviour already, so that case compiles without the cast; other
        // types are filtered by it.
        if constexpr (std::is_same_v<T, Behaviour>) {
            fn(*b);
        } else if (auto* t = detail::CastComponent<T>(b)) {
            fn(*t);
        }
    }
}

// Only the object holding the collider hears of triggers, while SendCollision also tells the
// body's object. The other collider is resolved again for each receiver, since the one before may
// have destroyed it.
void SendTrigger(Receivers& receivers, ObjectId selfId, ObjectId otherId, PairPhase phase) {
    Collider* self = LiveCollider(selfId);
    if (!self) return;
    ForEachReceiver<Behaviour>(
        receivers, self->gameObject().id(),
        [&](Behaviour& b) {
            Collider* other = LiveCollider(otherId);
            if (!other) return;
            switch (phase) {
                case PairPhase::Enter:
                    b.OnTriggerEnter(*other);
                    break;
                case PairPhase::Stay:
                    b.OnTriggerStay(*other);
                    break;
                case PairPhase::Exit:
                    b.OnTriggerExit(*other);
                    break;
            }
        },
        phase == PairPhase::Stay);
}

Collision MakeCollision(const Collider& self, const Collider& other, const std::vector<StepContact>& contacts,
                        const ContactPair& key, bool withContacts) {
    Collision c;
    c.collider = const_cast<Collider*>(&other);
    Rigidbody* otherBody = other.attachedRigidbody();
    Rigidbody* selfBody = self.attachedRigidbody();
    c.rigidbody = otherBody;
    // The other side's velocity as seen from self; a side without a body counts as at rest.
    c.relativeVelocity = (otherBody ? otherBody->velocity() : Vector3(0.0f)) -
                         (selfBody ? selfBody->velocity() : Vector3(0.0f));
    if (!withContacts) return c;
    // Finds the pair's run by binary search, which relies on CollectTouching having sorted the
    // contacts by the same KeyLess.
    auto it = std::lower_bound(contacts.begin(), contacts.end(), key,
                               [](const StepContact& l, const ContactPair& k) { return l.key.KeyLess(k); });
    for (; it != contacts.end() && it->key.SameKey(key); ++it) {
        const bool selfIsA = it->a == self.id();
        ContactPoint p;
        p.point = it->point;
        // The stored normal points from b to a, and each side is given one that points towards
        // itself. For a ball a on a floor b, the ball gets (0, 1, 0) and the floor (0, -1, 0).
        p.normal = selfIsA ? it->normal : -it->normal;
        p.separation = it->separation;
        p.thisCollider = const_cast<Collider*>(&self);
        p.otherCollider = const_cast<Collider*>(&other);
        c.contacts.push_back(p);
    }
    return c;
}

void SendCollision(Receivers& receivers, ObjectId selfId, ObjectId otherId, PairPhase phase,
                   const std::vector<StepContact>& contacts, const ContactPair& key) {
    Collider* self = LiveCollider(selfId);
    if (!self) return;
    // The collider's own object hears it, and the object of the body it belongs to.
    ObjectId objects[2] = {self->gameObject().id(), {}};
    if (Rigidbody* rb = self->attachedRigidbody(); rb && &rb->gameObject() != &self->gameObject()) {
        // Filled in only for a different object, so that a collider sitting beside its rigid body
        // is not told twice.
        objects[1] = rb->gameObject().id();
    }
    // Both ids were taken before any handler ran, because `self` may be gone after the first call.
    for (ObjectId objectId : objects) {
        if (!objectId.IsSet()) continue;
        ForEachReceiver<CollisionReceiver>(receivers, objectId, [&](CollisionReceiver& r) {
            Collider* s = LiveCollider(selfId);
            Collider* o = LiveCollider(otherId);
            if (!s || !o) return;
            // Built again for each receiver, as an earlier one may have changed a velocity. An
            // exit carries no contact points.
            const Collision c = MakeCollision(*s, *o, contacts, key, phase != PairPhase::Exit);
            switch (phase) {
                case PairPhase::Enter:
                    r.OnCollisionEnter(c);
                    break;
                case PairPhase::Stay:
                    r.OnCollisionStay(c);
                    break;
                case PairPhase::Exit:
                    r.OnCollisionExit(c);
                    break;
            }
        });
    }
}

}  // namespace

void PhysicsWorld::Step(float dt) {
    // Zero, negative and NaN steps do nothing, and pending forces stay for the next real step.
    if (!(dt > 0.0f)) return;
    Impl& im = *impl_;
    im.Sync(this);
    im.ApplyBodyInputs(dt);
    im.ClearFeedback();
    // Zero substeps makes Bullet take one step of exactly dt, without saving up time or
    // interpolating, so WriteBack reads the pose at the end of this step.
    im.world.stepSimulation(dt, 0);
    im.WriteBack();

    for (const Impl::Break& br : im.CheckJoints()) {
        auto* joint = static_cast<HingeJoint*>(ResolveObject(br.joint));
        if (!joint || joint->broken_) continue;
        // Set before the handler runs: a ray cast in it would sync, and SyncJoints would otherwise
        // make the constraint again.
        joint->broken_ = true;
        if (joint->record_) im.RemoveConstraint(*joint->record_);
        const ObjectId id = joint->id();
        joint->onJointBreak.Invoke(br.force);
        // The handler may have destroyed the joint itself, so it is looked up by the id saved
        // beforehand.
        if (auto* still = static_cast<HingeJoint*>(ResolveObject(id))) Destroy(still);
    }

    im.CollectTouching();
    const std::vector<PairEvent>& events = im.pairs.Update(im.touching);
    im.delivered = im.contacts;  // handlers may cast rays, which don't touch it
    const std::vector<StepContact>& contacts = im.delivered;
    Receivers& receivers = im.receivers;
    // Must come before the first delivery, or the receivers would be those enabled in the step
    // before.
    receivers.NextStep();
    const auto send = [&](ObjectId self, ObjectId other, const ContactPair& key, PairPhase phase) {
        if (key.trigger) {
            SendTrigger(receivers, self, other, phase);
        } else {
            SendCollision(receivers, self, other, phase, contacts, key);
        }
    };
    for (const PairEvent& ev : events) {
        const ContactPair& key = ev.pair;
        // A collider that is gone by now reports nothing; neither side can be handed a freed collider.
        if (!LiveCollider(key.a) || !LiveCollider(key.b)) continue;
        if (ev.phase == PairPhase::Exit) {
            // A side hears an exit only if it was told of the enter. When the first side's enter
            // handler ends the pair, announcedB stays false and the second side hears neither.
            if (key.announcedA) send(key.a, key.b, key, PairPhase::Exit);
            if (key.announcedB && LiveCollider(key.a) && LiveCollider(key.b))
                send(key.b, key.a, key, PairPhase::Exit);
            continue;
        }
        // Enter and stay go only to pairs still in the set: a handler may have removed either collider.
        ContactPair* p = im.pairs.Find(key.a, key.b);
        if (!p) continue;
        // Marked before sending, because the handler may change the pair set and leave p dangling.
        // For the same reason the pair is looked up again before the other side's turn.
        if (ev.phase == PairPhase::Enter) p->announcedA = true;
        send(key.a, key.b, key, ev.phase);
        p = im.pairs.Find(key.a, key.b);
        if (!p) continue;
        if (ev.phase == PairPhase::Enter) p->announcedB = true;
        send(key.b, key.a, key, ev.phase);
    }
}

}  // namespace engine
