/*
 * Reads the paths of carriage templates per skin and, for a level, turns the wanted ones into
 * inactive objects that lookups then hand out. Read fills carriageDestinationData;
 * LoadCarriagesForLevel picks a skin's entry, destroys the earlier templates and rebuilds
 * activeCarriages. GetCarriage and CanCarryCargo look only at activeCarriages, so before a load
 * they answer null and false. Destinations are matched by label. A template that fails to load is
 * logged and leaves an empty pair, so the rest of the set stays usable.
 */
#include "trains/carriage/destination_carriage_prefab_sets.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"

namespace sy {

SY_REGISTER_DATA_ASSET(DestinationCarriagePrefabSets);

namespace {
const DestinationCarriagePrefabSets::CarriagePrefabsReferences& NoSkin() {
    // Static, because GetCarriagesForSkin returns a reference that must outlive the call.
    static const DestinationCarriagePrefabSets::CarriagePrefabsReferences none;
    return none;
}

// Templates wait under an inactive object, so they never take part in the world themselves.
engine::Transform& TemplateHolder() {
    static engine::Ref<engine::GameObject> holder;
    // Made on first need, and again if the earlier holder has been destroyed.
    if (!holder.IsAlive()) {
        engine::GameObject& go = engine::GameObject::Create("CarriageTemplates");
        go.SetActive(false);
        holder = engine::Ref<engine::GameObject>(go);
    }
    return holder->transform();
}
}  // namespace

bool DestinationCarriagePrefabSets::HasSkin(int skin) const {
    // The range test comes first, so a negative or too large skin never indexes the vector. A skin
    // with an empty list counts as missing.
    return skin >= 0 && skin < static_cast<int>(carriageDestinationData.size()) &&
           !carriageDestinationData[skin].carriages.empty();
}

const DestinationCarriagePrefabSets::CarriagePrefabsReferences&
DestinationCarriagePrefabSets::GetCarriagesForSkin(int skin) const {
    // With two entries of which the second is empty, skins 1 and 7 both get entry 0.
    if (HasSkin(skin)) return carriageDestinationData[skin];
    return carriageDestinationData.empty() ? NoSkin() : carriageDestinationData.front();
}

Carriage* DestinationCarriagePrefabSets::GetCarriage(const sy::Destination& destination) const {
    for (const DestinationCarriagePair& pair : activeCarriages) {
        // The first pair with the label decides, even when its template was not loaded; the result
        // is then null.
        if (pair.destination.label == destination.label) return pair.carriage.Get();
    }
    return nullptr;
}

bool DestinationCarriagePrefabSets::CanCarryCargo() const {
    if (activeCarriages.empty()) return false;
    const Carriage* c = activeCarriages.front().carriage.Get();
    return c && c->canCarryCargo;
}

void DestinationCarriagePrefabSets::LoadCarriagesForLevel(int skin,
                                                          const std::vector<sy::Destination>& destinations) {
    const CarriagePrefabsReferences& refs = GetCarriagesForSkin(skin);
    // The templates made for the level before are replaced, not kept beside the new ones (the loading
    // screen and the round's set-up both load a level's carriages).
    for (const DestinationCarriagePair& old : activeCarriages) {
        if (Carriage* c = old.carriage.Get()) engine::Destroy(c->gameObject());
    }
    activeCarriages.clear();
    activeCarriages.reserve(refs.carriages.size());
    for (const DestinationCarriageReferencePair& pair : refs.carriages) {
        // A wildcard entry is loaded for every level, the others only when the level has their
        // label. For destinations "1" and "3", entries "1", "2" and "3" give two templates.
        bool wanted = pair.destination.IsWildcard();
        for (const sy::Destination& d : destinations)
            wanted = wanted || d.label == pair.destination.label;
        Carriage* c = wanted ? LoadCarriageTemplate(pair.component) : nullptr;
        // The pair is added even without a template, so activeCarriages keeps the order and length
        // of the skin's list.
        activeCarriages.emplace_back(c, pair.destination);
    }
}

Carriage* DestinationCarriagePrefabSets::LoadCarriageTemplate(const std::string& path) {
    // No log here, since Read has already reported an empty path.
    if (path.empty()) return nullptr;
    std::shared_ptr<engine::Prefab> prefab = engine::Resources::Load<engine::Prefab>(path);
    if (!prefab) {
        engine::Log::Error("Carriage template '{0}' could not be loaded", path);
        return nullptr;
    }
    // A template that names an unknown component (or a bad field) is the author's mistake: the carriage
    // is left out, the game goes on.
    engine::GameObject* made = nullptr;
    try {
        made = &engine::Instantiate(*prefab, &TemplateHolder());
    } catch (const engine::AssetError& e) {
        engine::Log::Error("Carriage template '{0}' could not be made: {1}", path, e.what());
        return nullptr;
    }
    engine::GameObject& go = *made;
    Carriage* c = go.GetComponent<Carriage>();
    if (!c) {
        engine::Log::Error("Carriage template '{0}' has no Carriage component; it is not used", path);
        // Destroyed so that the useless object does not stay under the holder; the caller gets
        // null.
        engine::Destroy(go);
    }
    return c;
}

void DestinationCarriagePrefabSets::Read(const engine::FieldReader& r) {
    for (const engine::FieldReader& skin : r.Array("carriageDestinationData")) {
        CarriagePrefabsReferences refs;
        for (const engine::FieldReader& pair : skin.Array("carriages")) {
            DestinationCarriageReferencePair p;
            std::string label;
            pair.Read("destination", label);
            p.destination = sy::Destination(label);
            pair.Read("component", p.component);
            if (p.component.empty()) {
                engine::Log::Error("{0}: field '{1}.component' is empty; destination '{2}' gets no carriage",
                                   r.file(), pair.path(), label);
            }
            // A pair with an empty path is kept as well, and later yields no template.
            refs.carriages.push_back(std::move(p));
        }
        // Entries are appended in file order, so the position in the array is the skin number, and
        // a skin without carriages still takes its place.
        carriageDestinationData.push_back(std::move(refs));
    }
}

}  // namespace sy
