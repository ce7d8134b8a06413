#pragma once
// Transform: position, rotation and scale of a scene object, and its place among its parent's children.
//
// World queries read a cache of the world matrix, rotation, scale and inverse, checked on every query
// against the local values it was made from and the parent's cache it was made over, so writes to the
// public local fields need no notice. The cached values are made with the same arithmetic as an uncached
// query, so they are exactly equal to it. Only the main thread fills the cache; other threads compute.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/types.h"
#include "engine/object/component.h"

namespace engine {

class Transform final : public Component {
  public:
    Vector3 localPosition{0.0f};
    Quaternion localRotation = IdentityQuaternion();
    Vector3 localScale{1.0f};

    Vector3 position() const;
    void SetPosition(const Vector3& world);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 eulerAngles() const { return EulerAngles(rotation()); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Euler(e)); }
    Vector3 localEulerAngles() const { return EulerAngles(localRotation); }
    void SetLocalEulerAngles(const Vector3& e) { localRotation = Euler(e); }
    /// World scale, ignoring any shear from rotated non-uniform parents.
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& r);

    Vector3 forward() const { return rotation() * vec3::forward; }
    Vector3 right() const { return rotation() * vec3::right; }
    Vector3 up() const { return rotation() * vec3::up; }

    Matrix4x4 localMatrix() const;
    /// Names the world values as they stand now: two equal stamps other than 0 mean the same world
    /// position, rotation and scale over the same chain of parents, so a caller can keep what it worked
    /// out from them. 0 off the main thread.
    std::uint64_t worldStamp() const;
    Matrix4x4 localToWorldMatrix() const;
    /// localToWorldMatrix() and rotation() from one look at the cache.
    void GetWorldMatrixAndRotation(Matrix4x4& world, Quaternion& rotation) const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    /// Rotation only.
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }
    /// Rotation and scale.
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    void Translate(const Vector3& delta, bool worldSpace = false);
    void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);
    void LookAt(const Vector3& worldTarget, const Vector3& up = vec3::up);

    Transform* parent() const { return parent_; }
    /// Moves this under `newParent` (nullptr: to the scene root). With `worldPositionStays` the world pose
    /// is kept, else the local values are.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    /// A descendant by name, or by a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& other) const;

  private:
    friend class GameObject;
    friend class World;
    Transform() = default;
    Transform(const Transform& other);

    /// The world values, made from `local*` over the parent's at `parentStamp`.
    struct WorldCache {
        Vector3 position{0.0f};
        Quaternion rotation = IdentityQuaternion();
        Vector3 scale{1.0f};
        const Transform* parent = nullptr;
        std::uint64_t parentStamp = 0;
        std::uint64_t stamp = 0;  // 0: never made
        bool inverseMade = false;
        Matrix4x4 world{1.0f};
        Vector3 worldPosition{0.0f};
        Quaternion worldRotation = IdentityQuaternion();
        Vector3 worldScale{1.0f};
        Matrix4x4 inverse{1.0f};
    };
    /// The cache brought up to date with this and every parent's local values; nullptr off the main thread.
    const WorldCache* Fresh() const;
    const WorldCache& Refresh() const;
    /// The inverse of the world matrix in a cache just refreshed, made at most once per refresh.
    const Matrix4x4& CachedInverse() const;

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable WorldCache cache_;
};

}  // namespace engine
