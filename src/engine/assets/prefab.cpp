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
        if (dynamic_cast<const Transform*>(c.get())) continue;
        if (auto copy = ComponentTypes::Clone(*c)) dst.AddComponentInstance(std::move(copy));
    }
    for (Transform* child : src.transform().children()) {
        GameObject& made = w.CreateObject(child->gameObject().name, &dst.transform());
        CopyTree(w, child->gameObject(), made);
    }
    dst.SetActive(src.activeSelf());
}

}  // namespace

GameObject& Instantiate(const Prefab& prefab, Transform* parent) {
    World& w = RequireWorld();
    if (!prefab.object.is_null()) {
        FieldReader r(prefab.object, prefab.file.empty() ? prefab.name : prefab.file, "object");
        return BuildObject(r, parent);
    }
    w.BeginConstruct();
    GameObject& go = w.CreateObject(prefab.name, parent);
    try {
        if (prefab.build) prefab.build(go);
    } catch (...) {
        w.DestroyImmediate(&go);
        w.EndConstruct();
        throw;
    }
    w.EndConstruct();
    return go;
}

GameObject& Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    World& w = RequireWorld();
    w.BeginConstruct();
    GameObject& go = Instantiate(prefab, parent);
    go.transform().SetPositionAndRotation(position, rotation);
    w.EndConstruct();
    return go;
}

GameObject& Instantiate(const GameObject& original, Transform* parent) {
    World& w = RequireWorld();
    w.BeginConstruct();
    GameObject& go = w.CreateObject(original.name, parent);
    CopyTree(w, original, go);
    go.name = original.name + "(Clone)";
    w.EndConstruct();
    return go;
}

GameObject& Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    World& w = RequireWorld();
    w.BeginConstruct();
    GameObject& go = Instantiate(original, parent);
    go.transform().SetPositionAndRotation(position, rotation);
    w.EndConstruct();
    return go;
}

}  // namespace engine
