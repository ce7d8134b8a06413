/*
 * Computes world poses from local position, rotation and scale along a chain of parents, and edits
 * the links of that chain. World queries first ask Fresh(): on the main thread it brings the
 * caches from the root down to this transform up to date, elsewhere the query recurses through the
 * parents without touching a cache. World setters convert their argument into the parent's space
 * and write only local fields, which the next query notices by itself. SetParent() and
 * SetSiblingIndex() reorder the child lists and bump HierarchyStamp; SetParent() then hands over
 * to the current World for scene and activation changes.
 */
#include "engine/object/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cstring>

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/hierarchy_stamp.h"
#include "engine/object/world.h"
#include "engine/scene/scene.h"

namespace engine {

// Takes the local values alone: the copy starts with no parent, no children and a cache whose
// stamp is 0, so its first main-thread query fills the cache.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition(other.localPosition),
      localRotation(other.localRotation),
      localScale(other.localScale) {}

namespace {

// The thread that loads the engine runs the frame; the cache is filled only there. The flag is set for
// that thread as the engine loads, so that the check on every query is one thread-local read.
thread_local bool onMainThread = false;
[[maybe_unused]] const bool kMainThreadMarked = (onMainThread = true);

// Each cache fill takes the next stamp, so a child can tell that its parent's values moved, even when the
// parent is a new transform at an old one's address.
std::uint64_t nextStamp = 0;

// Compares bytes, not values: an untouched NaN still matches, where == would refill the cache on
// each query, and a change from 0 to -0 counts as a change.
template <typename T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

// Scale applies first, then rotation, then translation: with scale 2, no rotation and position
// (5,0,0), the local point (1,0,0) lands on (7,0,0).
Matrix4x4 Transform::localMatrix() const {
    Matrix4x4 m = glm::translate(Matrix4x4(1.0f), localPosition);
    m *= glm::mat4_cast(localRotation);
    return glm::scale(m, localScale);
}

const Transform::WorldCache* Transform::Fresh() const {
    return onMainThread ? &Refresh() : nullptr;
}

// Recurses to the root first, so a parent is current before its stamp is compared. A write to a
// grandparent gives it a new stamp, which refills the parent, whose new stamp in turn refills this
// one. Stamp 0 can stand for "no parent" because fills are numbered from 1.
const Transform::WorldCache& Transform::Refresh() const {
    const WorldCache* up = parent_ ? &parent_->Refresh() : nullptr;
    const std::uint64_t upStamp = up ? up->stamp : 0;
    WorldCache& c = cache_;
    if (c.stamp != 0 && c.parent == parent_ && c.parentStamp == upStamp &&
        SameBits(c.position, localPosition) && SameBits(c.rotation, localRotation) &&
        SameBits(c.scale, localScale))
        return c;
    c.position = localPosition;
    c.rotation = localRotation;
    c.scale = localScale;
    c.parent = parent_;
    c.parentStamp = upStamp;
    c.world = up ? up->world * localMatrix() : localMatrix();
    // Goes through the parent's matrix, as the uncached position() does, instead of being read out
    // of c.world, so both paths do the same arithmetic.
    c.worldPosition = up ? Vector3(up->world * Vector4(localPosition, 1.0f)) : localPosition;
    c.worldRotation = up ? up->worldRotation * localRotation : localRotation;
    c.worldScale = up ? up->worldScale * localScale : localScale;
    // The stored inverse belongs to the previous matrix. Clearing the flag puts off the inversion
    // until CachedInverse() is called.
    c.inverseMade = false;
    c.stamp = ++nextStamp;
    return c;
}

std::uint64_t Transform::worldStamp() const {
    const WorldCache* c = Fresh();
    return c ? c->stamp : 0;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    if (const WorldCache* c = Fresh()) return c->world;
    return parent_ ? parent_->localToWorldMatrix() * localMatrix() : localMatrix();
}

void Transform::GetWorldMatrixAndRotation(Matrix4x4& world, Quaternion& worldRotation) const {
    if (const WorldCache* c = Fresh()) {
        world = c->world;
        worldRotation = c->worldRotation;
        return;
    }
    world = localToWorldMatrix();
    worldRotation = rotation();
}

// Does not check that cache_.world is current, and writes to the cache: call it only on the main
// thread, right after Fresh() or Refresh() on the same transform.
const Matrix4x4& Transform::CachedInverse() const {
    if (!cache_.inverseMade) {
        cache_.inverse = glm::inverse(cache_.world);
        cache_.inverseMade = true;
    }
    return cache_.inverse;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    if (!Fresh()) return glm::inverse(localToWorldMatrix());
    return CachedInverse();
}

Vector3 Transform::position() const {
    if (const WorldCache* c = Fresh()) return c->worldPosition;
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const Vector3& world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    if (const WorldCache* c = Fresh()) return c->worldRotation;
    return parent_ ? parent_->rotation() * localRotation : localRotation;
}

// Solves parent * local = world for the local rotation. Under a parent the result is normalized; a
// root stores the argument as given.
void Transform::SetRotation(const Quaternion& world) {
    localRotation = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : world;
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& r) {
    // SetPosition then SetRotation, over one look at the parent's cache.
    const WorldCache* up = parent_ ? parent_->Fresh() : nullptr;
    if (!up) {
        SetPosition(p);
        SetRotation(r);
        return;
    }
    // The Fresh() call on the parent above is what makes its CachedInverse() valid here.
    localPosition = Vector3(parent_->CachedInverse() * Vector4(p, 1.0f));
    localRotation = glm::normalize(glm::inverse(up->worldRotation) * r);
}

// Multiplies axis by axis: a child scaled (3,1,1) under a parent scaled (2,1,1) gives (6,1,1).
Vector3 Transform::lossyScale() const {
    if (const WorldCache* c = Fresh()) return c->worldScale;
    return parent_ ? parent_->lossyScale() * localScale : localScale;
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    return Vector3(localToWorldMatrix() * Vector4(p, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(worldToLocalMatrix() * Vector4(p, 1.0f));
}

// The fourth component 0 drops the translation, where TransformPoint() passes 1 to keep it.
Vector3 Transform::TransformVector(const Vector3& v) const {
    return Vector3(localToWorldMatrix() * Vector4(v, 0.0f));
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    return Vector3(worldToLocalMatrix() * Vector4(v, 0.0f));
}

// A local delta is turned by the world rotation but not scaled, so a step of 1 stays 1 world unit
// long under a parent scaled by 2.
void Transform::Translate(const Vector3& delta, bool worldSpace) {
    if (worldSpace) {
        SetPosition(position() + delta);
    } else {
        SetPosition(position() + TransformDirection(delta));
    }
}

// Multiplying on the left turns about the world axes, on the right about the object's own axes.
void Transform::Rotate(const Vector3& eulerDegrees, bool worldSpace) {
    const Quaternion q = Euler(eulerDegrees);
    if (worldSpace) {
        SetRotation(q * rotation());
    } else {
        localRotation = glm::normalize(localRotation * q);
    }
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& up) {
    SetRotation(LookRotation(worldTarget - position(), up));
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

// A root is looked up in its scene's root list; without a scene, or when not listed there, the
// answer is 0.
int Transform::GetSiblingIndex() const {
    if (!parent_) {
        if (Scene* s = gameObject().scene()) {
            const auto& roots = s->GetRootGameObjects();
            auto it = std::find(roots.begin(), roots.end(), &gameObject());
            return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
        }
        return 0;
    }
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;  // root order is the scene's load order
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // Clamped after the removal, so the largest index is the end of the list: with 3 children, 1
    // << 30 becomes 2.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    HierarchyStamp::Bump();
}

// A plain name matches direct children only. When several children share the name of a path's
// first part, each is tried in turn until the rest of the path is found below one.
Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject().name == head) {
            if (slash == std::string_view::npos) return child;
            if (Transform* t = child->Find(path.substr(slash + 1))) return t;
        }
    }
    return nullptr;
}

// A transform counts as a child of itself, which is how SetParent() also refuses to parent an
// object to itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &other) return true;
    }
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(*this)) {
        Log::Error("Cannot parent {0} under its own descendant {1}", gameObject().name,
                   newParent->gameObject().name);
        return;
    }
    // The world pose must be read before the relinking; afterwards these queries would answer over
    // the new parent.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    Transform* oldParent = parent_;
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    }
    parent_ = newParent;
    HierarchyStamp::Bump();
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vector3 ps = parent_ ? parent_->lossyScale() : Vector3(1.0f);
        // World scale 6 under a parent scale of 2 gives local scale 3. An axis where the parent's
        // scale is 0 keeps the world value, avoiding a division by zero.
        localScale = Vector3(ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                             ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                             ps.z != 0 ? worldScale.z / ps.z : worldScale.z);
    }
    // Comes last because it can run behaviour callbacks, which must see the finished links and
    // pose.
    if (World* w = World::Current()) w->OnParentChanged(gameObject(), oldParent);
}

}  // namespace engine
