/*
 * Makes live object trees from a prefab or by copying another live tree. A prefab read from JSON
 * goes through BuildObject; one made in code gets a new root that its build function fills; a live
 * original is walked by CopyTree. The last two work inside a ConstructScope and destroy the
 * unfinished tree if an exception stops them. Without a current world, Instantiate throws.
 */
#include "engine/assets/prefab.h"

#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/world.h"
#include "engine/scene/object_builder.h"

namespace engine {

SY_REGISTER_DATA_ASSET(Prefab);

Prefab::Prefab(std::string n, std::function<void(GameObject&)> b) : build(std::move(b)) {
    name = std::move(n);
}

void Prefab::Read(const FieldReader& r) {
    FieldReader root = r.Child("object");
    // Copied, because the tree that ParseAsset parsed ends with that call.
    object = root.json();
    file = r.file();
}

namespace {

World& RequireWorld() {
    World* w = World::Current();
    if (!w) throw std::logic_error("Instantiate needs a running engine");
    return *w;
}

void CopyTree(World& w, const GameObject& src, GameObject& dst) {
    dst.name = src.name;
    dst.layer = src.layer;
    dst.tag = src.tag;
    dst.transform().localPosition = src.transform().localPosition;
    dst.transform().localRotation = src.transform().localRotation;
    dst.transform().localScale = src.transform().localScale;
    for (const auto& c : src.components()) {
        // The new object already has its own Transform, filled in above.
        if (dynamic_cast<const Transform*>(c.get())) continue;
        // For a type not registered as copyable, Clone logs and returns null; the copy then goes
        // without that component.
        if (auto copy = ComponentTypes::Clone(*c)) dst.AddComponentInstance(std::move(copy));
    }
    for (Transform* child : src.transform().children()) {
        GameObject& made = w.CreateObject(child->gameObject().name, &dst.transform());
        CopyTree(w, child->gameObject(), made);
    }
    dst.SetActive(src.activeSelf());
}

// Holds the world "constructing" for one build and always lets go, also when the build throws: a world
// left constructing would keep every object made after it inactive for good.
class ConstructScope {
  public:
    explicit ConstructScope(World& w) : world_(w) { world_.BeginConstruct(); }
    ~ConstructScope() { world_.EndConstruct(); }
    ConstructScope(const ConstructScope&) = delete;
    ConstructScope& operator=(const ConstructScope&) = delete;

  private:
    World& world_;
};

}  // namespace

GameObject& Instantiate(const Prefab& prefab, Transform* parent) {
    World& w = RequireWorld();
    // Authored JSON wins when a build function is set too.
    if (!prefab.object.is_null()) {
        FieldReader r(prefab.object, prefab.file.empty() ? prefab.name : prefab.file, "object");
        return BuildObject(r, parent);
    }
    ConstructScope scope(w);
    GameObject& go = w.CreateObject(prefab.name, parent);
    try {
        if (prefab.build) prefab.build(go);
    } catch (...) {
        // The scope was declared outside the try, so the world is still constructing while the
        // half-built tree is destroyed.
        w.DestroyImmediate(&go);
        throw;
    }
    return go;
}

GameObject& Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    // Spans the build and the placement, so this scope ends only once the object has its position.
    ConstructScope scope(RequireWorld());
    GameObject& go = Instantiate(prefab, parent);
    go.transform().SetPositionAndRotation(position, rotation);
    return go;
}

GameObject& Instantiate(const GameObject& original, Transform* parent) {
    World& w = RequireWorld();
    ConstructScope scope(w);
    GameObject& go = w.CreateObject(original.name, parent);
    try {
        CopyTree(w, original, go);
    } catch (...) {
        w.DestroyImmediate(&go);
        throw;
    }
    // Must follow CopyTree, which sets the plain name. Only the root gets the suffix: "Crate"
    // becomes "Crate(Clone)" and its children keep their names.
    go.name = original.name + "(Clone)";
    return go;
}

GameObject& Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    ConstructScope scope(RequireWorld());
    GameObject& go = Instantiate(original, parent);
    go.transform().SetPositionAndRotation(position, rotation);
    return go;
}

}  // namespace engine
