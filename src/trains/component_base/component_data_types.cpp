/*
 * Keeps the table of component data classes and turns JSON records into instances of them.
 * Registrations fill the table through Add, and lookups go by name or by run-time type. ReadRecord
 * does the reading and throws when it fails; ReadList and ReadOptional wrap it, catch AssetError
 * and log, so a bad record costs only itself.
 */
#include "trains/component_base/component_data_types.h"

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "trains/component_base/train_component_data.h"

namespace sy {
namespace {
std::vector<TrainComponentDataTypes::Entry>& Entries() {
    // Built on first use, so registrations in different source files can run in any order during
    // start-up.
    static std::vector<TrainComponentDataTypes::Entry> entries;  // filled by static registrations
    return entries;
}

std::string KnownNames() {
    std::string names;
    for (const auto& e : Entries())
        names += (names.empty() ? "" : ", ") + e.name;
    return names;
}
}  // namespace

void TrainComponentDataTypes::Add(Entry e) {
    // The first registration of a name wins and the later one is dropped.
    if (Find(e.name)) {
        engine::Log::Error("Train component data class '{0}' is registered twice", e.name);
        return;
    }
    Entries().push_back(std::move(e));
}

const TrainComponentDataTypes::Entry* TrainComponentDataTypes::Find(std::string_view name) {
    // The result points into the vector, so it must not be held across a later Add, which can move
    // the entries.
    for (const Entry& e : Entries())
        if (e.name == name) return &e;
    return nullptr;
}

const TrainComponentDataTypes::Entry* TrainComponentDataTypes::Find(std::type_index type) {
    for (const Entry& e : Entries())
        if (e.type == type) return &e;
    return nullptr;
}

std::string_view TrainComponentDataTypes::NameOf(const TrainComponentData& data) {
    // typeid gives the run-time class and the match is exact: an unregistered subclass of a
    // registered class yields "?".
    const Entry* e = Find(std::type_index(typeid(data)));
    return e ? std::string_view(e->name) : std::string_view("?");
}

std::shared_ptr<TrainComponentData> TrainComponentDataTypes::ReadRecord(const engine::FieldReader& element) {
    const nlohmann::json& j = element.json();
    if (j.is_string()) {
        const std::string path = j.get<std::string>();
        std::shared_ptr<engine::DataAsset> asset = engine::Resources::LoadAsset(path);
        // Fail throws, and the code after each such check relies on that: it uses the pointer
        // without testing it again.
        if (!asset) element.Fail({}, fmt::format("component data asset '{0}' could not be loaded", path));
        auto data = std::dynamic_pointer_cast<TrainComponentData>(asset);
        if (!data) element.Fail({}, fmt::format("asset '{0}' is not train component data", path));
        return data;
    }
    if (!j.is_object()) {
        element.Fail(
            {}, std::string("expected a component data record or a resource path, got ") + j.type_name());
    }
    const std::string type = element.Get<std::string>("type");
    const Entry* entry = Find(type);
    if (!entry) {
        // A type that is a data asset but not component data gets a message of its own; other
        // unknown names get the list of known ones.
        if (engine::DataAssetTypes::Find(type)) {
            element.Fail("type", fmt::format("'{0}' is not train component data", type));
        }
        element.Fail("type",
                     fmt::format("unknown train component data type '{0}' (known: {1})", type, KnownNames()));
    }
    std::shared_ptr<TrainComponentData> data = entry->create();
    // A record with only "type": "ComponentEngineData" is also named "ComponentEngineData".
    // OnLoaded comes last, so it sees the fields that Read has filled.
    data->name = element.Get<std::string>("name", type);
    data->Read(element);
    data->OnLoaded();
    return data;
}

std::vector<std::shared_ptr<TrainComponentData>> TrainComponentDataTypes::ReadList(
    const engine::FieldReader& r, std::string_view key) {
    std::vector<std::shared_ptr<TrainComponentData>> out;
    std::vector<engine::FieldReader> elements;
    try {
        elements = r.Array(key);
    } catch (const engine::AssetError& e) {
        engine::Log::Error("{0}; no components are read from it", e.what());
        return out;
    }
    for (const engine::FieldReader& element : elements) {
        try {
            // Order is kept but positions can shift: if the second of three records fails, the
            // third ends up at index 1.
            out.push_back(ReadRecord(element));
        } catch (const engine::AssetError& e) {
            engine::Log::Error("{0}; the record is left out", e.what());
        }
    }
    return out;
}

std::shared_ptr<TrainComponentData> TrainComponentDataTypes::ReadOptional(const engine::FieldReader& r,
                                                                          std::string_view key) {
    if (!r.Has(key)) return nullptr;
    try {
        // The new reader carries the file and the full field path, so errors inside the record
        // still name their place.
        return ReadRecord(engine::FieldReader(r.json()[std::string(key)], r.file(), r.FieldPath(key)));
    } catch (const engine::AssetError& e) {
        engine::Log::Error("{0}; it is left empty", e.what());
        return nullptr;
    }
}

}  // namespace sy
