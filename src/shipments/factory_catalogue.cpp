/*
 * Loads the listed factories into one vector at read time and answers lookups by walking it from
 * the front. Read checks each factory against those already stored before adding it, and the
 * lookup by cell builds on that: a cell has at most one owner. Lookups hand out shared pointers,
 * so a returned factory stays alive independently of the vector.
 */
#include "shipments/factory_catalogue.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"

namespace sy {

SY_REGISTER_DATA_ASSET(FactoryCatalogue);

void FactoryCatalogue::Read(const engine::FieldReader& r) {
    const auto names = r.Get<std::vector<std::string>>("factories");
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The index goes into the field name, so an error in the third entry points at
        // factories[2].
        const std::string field = "factories[" + std::to_string(i) + "]";
        const std::string path = std::string(FactoryLocation::FOLDER) + names[i];
        if (!engine::Resources::Exists(path)) r.Fail(field, "no factory '" + names[i] + "'");
        auto factory = engine::Resources::Load<FactoryLocation>(path);
        if (!factory) r.Fail(field, "factory '" + names[i] + "' does not load");
        for (const auto& other : factories_) {
            if (other->name() == factory->name()) r.Fail(field, "'" + names[i] + "' is listed twice");
            if (other->coordinate == factory->coordinate)
                r.Fail(field, "'" + names[i] + "' stands on the cell of '" + other->name() + "'");
        }
        // The map's pieces colour the factory by its name.
        LocationLook::Keep(factory->name(), factory->look);
        // The move leaves factory null, so the checks and the look above must come first.
        factories_.push_back(std::move(factory));
    }
}

std::shared_ptr<FactoryLocation> FactoryCatalogue::LookupFactoryFromName(const std::string& name) const {
    auto lower = [](std::string s) {
        // std::tolower is undefined for most negative values, which a plain char may hold; taking
        // unsigned char avoids them.
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    };
    if (name.empty()) return nullptr;
    const std::string wanted = lower(name);
    for (const auto& factory : factories_)
        if (lower(factory->name()) == wanted) return factory;
    return nullptr;
}

std::shared_ptr<FactoryLocation> FactoryCatalogue::GetFactoryAtCoord(MapCoord cell) const {
    for (const auto& f : factories_)
        if (f->coordinate == cell) return f;
    return nullptr;
}

}  // namespace sy
