/*
 * Turns one JSON object into a GameObject with its transform, components and children. BuildObject
 * obtains the object, new or from a prefab, and BuildInto lays the JSON fields over it, calling
 * BuildObject again for children. Each level opens and closes its own construct bracket on the
 * world, so the brackets nest.
 */
#include "engine/scene/object_builder.h"

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/object/world.h"

namespace engine {
namespace {

// A transform field, layer, tag or name missing from the JSON keeps its present value, so a prefab
// instance changes only where the JSON names it.
void BuildInto(GameObject& go, const FieldReader& r) {
    if (r.Has("name")) go.name = r.Get<std::string>("name");
    go.layer = r.Get<int>("layer", go.layer);
    go.tag = r.Get<std::string>("tag", go.tag);
    Transform& t = go.transform();
    t.localPosition = r.Get<Vector3>("position", t.localPosition);
    if (r.Has("rotation")) t.localRotation = Euler(r.Get<Vector3>("rotation"));
    t.localScale = r.Get<Vector3>("scale", t.localScale);
    for (const FieldReader& c : r.Array("components")) {
        const std::string type = c.Get<std::string>("type");
        const ComponentTypes::Entry* entry = ComponentTypes::Find(type);
        if (!entry || !entry->create) c.Fail("type", "unknown component type '" + type + "'");
        std::unique_ptr<Component> comp = entry->create();
        // Fields are read before the component is attached, so it joins the object with its
        // authored values.
        if (entry->read) entry->read(*comp, c);
        const bool enabled = c.Get<bool>("enabled", true);
        Component& added = go.AddComponentInstance(std::move(comp));
        if (auto* b = dynamic_cast<Behaviour*>(&added); b && !enabled) b->SetEnabled(false);
    }
    for (const FieldReader& child : r.Array("children"))
        BuildObject(child, &t);
    go.SetActive(r.Get<bool>("active", true));
}

}  // namespace

GameObject& BuildObject(const FieldReader& r, Transform* parent) {
    World* w = World::Current();
    if (!w) throw std::logic_error("BuildObject needs a running engine");
    if (!r.json().is_object()) r.Fail({}, "expected an object");
    w->BeginConstruct();
    GameObject* go = nullptr;
    try {
        if (r.Has("prefab")) {
            const std::string path = r.Get<std::string>("prefab");
            auto prefab = Resources::Load<Prefab>(path);
            if (!prefab) r.Fail("prefab", "prefab '" + path + "' could not be loaded");
            go = &Instantiate(*prefab, parent);
        } else {
            go = &w->CreateObject("GameObject", parent);
        }
        BuildInto(*go, r);
    } catch (...) {
        // Still null when the prefab failed to load. Destroying comes before EndConstruct, so a
        // half-built object is gone before construction closes.
        if (go) w->DestroyImmediate(go);
        w->EndConstruct();
        throw;
    }
    w->EndConstruct();
    return *go;
}

}  // namespace engine
