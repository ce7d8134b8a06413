/*
 * Fetches one factory's record from the remote configuration, checks it and keeps it. Two events
 * lead to HandleOnInitialised, which goes on only when both sources are ready, so it does not
 * matter which finishes first. RunInitialisation then takes the JSON and the map's size to Parse,
 * which gives back either a filled record or an error text. A good record replaces
 * remoteLoadedData_, while a bad one leaves the earlier record in place.
 */
#include "shipments/remote/map_location_factory_transient.h"

#include <fmt/format.h>

#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "shipments/remote/factory_location_transient.h"
#include "shipments/remote/remote_factory_config.h"
#include "worldmap/network/world_map_locations.h"
#include "worldmap/world_map.h"

namespace sy {

SY_REGISTER_COMPONENT(MapLocationFactoryTransient);

std::string MapLocationFactoryTransient::RemoteFactoryData::ToString() const {
    // Doubled braces are how fmt writes a literal brace. Cell 3, 5 starts the text with
    // {"c":[3,5]. True and False are capitalised, so the text is not JSON that could go back
    // through Parse.
    return fmt::format("{{\"c\":[{0},{1}],\"name\":\"{2}\",\"enabled\":{3}}}", coord.c, coord.r, name_key,
                       enabled ? "True" : "False");
}

// The checks stop at the first failure, so the error names one problem even when several fields
// are wrong. On success the error string is left untouched.
std::optional<MapLocationFactoryTransient::RemoteFactoryData> MapLocationFactoryTransient::Parse(
    const nlohmann::json& value, int cols, int rows, std::string& error) {
    if (!value.is_object()) {
        error = "the record is not an object";
        return std::nullopt;
    }
    const auto c = value.find("c");
    if (c == value.end() || !c->is_array()) {
        error = "field 'c' is missing or not an array";
        return std::nullopt;
    }
    if (c->size() != 2 || !(*c)[0].is_number_integer() || !(*c)[1].is_number_integer()) {
        error = "field 'c' must hold two integers [column, row]";
        return std::nullopt;
    }
    // Kept at 64 bits until the bounds are checked. Cut to 32 bits first, 4294967297 would become
    // 1 and pass as a real column.
    const auto col = (*c)[0].get<std::int64_t>(), row = (*c)[1].get<std::int64_t>();
    // The upper bounds are exclusive: in a grid of 64 columns, 63 passes and 64 is refused.
    if (col < 0 || row < 0 || col >= cols || row >= rows) {
        error = fmt::format("field 'c' [{0},{1}] is outside the {2}x{3} grid", col, row, cols, rows);
        return std::nullopt;
    }
    const auto name = value.find("name");
    if (name == value.end() || !name->is_string()) {
        error = "field 'name' is missing or not a string";
        return std::nullopt;
    }
    const auto enabled = value.find("enabled");
    if (enabled == value.end() || !enabled->is_boolean()) {
        error = "field 'enabled' is missing or not a bool";
        return std::nullopt;
    }
    RemoteFactoryData d;
    d.coord = {static_cast<int>(col), static_cast<int>(row)};
    d.name_key = name->get<std::string>();
    d.enabled = enabled->get<bool>();
    return d;
}

void MapLocationFactoryTransient::Read(const engine::FieldReader& r) {
    r.Read("remoteDataJson", remoteDataJson);
    // The field is optional: when it is left out, nothing is loaded and no error is logged.
    if (r.Has("factoryData")) {
        const auto path = r.Get<std::string>("factoryData");
        factoryData = engine::Resources::Load<FactoryLocationTransient>(path);
        if (!factoryData)
            engine::Log::Error("{0}: field 'factoryData': no factory '{1}'; the remote factory has no data",
                               r.file(), path);
    }
}

void MapLocationFactoryTransient::Awake() {
    MapLocationFactory::Awake();
    gameObject().SetActive(false);
    registry_ = WorldMapLocations::OnInitialised().Subscribe([this] { HandleOnInitialised(); });
    remote_ = RemoteFactoryConfig::SubscribeUpdates([this] { HandleOnInitialised(); });
}

void MapLocationFactoryTransient::OnDestroy() {
    // Both callbacks capture this, so they are released before the base class is taken down.
    remote_ = {};
    registry_ = {};
    MapLocationFactory::OnDestroy();
}

void MapLocationFactoryTransient::HandleOnInitialised() {
    if (WorldMapLocations::IsInitialised() && RemoteFactoryConfig::HasSynced()) RunInitialisation();
}

void MapLocationFactoryTransient::RunInitialisation() {
    // Whatever happens, the handler does not throw: a fault in the record is the remote side's.
    try {
        // A key without a value is not an error: nothing is logged and the record held so far
        // stays.
        if (const std::optional<nlohmann::json> value = RemoteFactoryConfig::GetJSON(remoteDataJson)) {
            const WorldMap* map = WorldMap::instance();
            // Without a map the cell is checked against a grid of 64 by 64.
            const int cols = map ? map->numCols() : 64, rows = map ? map->numRows() : 64;
            std::string error;
            if (auto data = Parse(*value, cols, rows, error)) {
                remoteLoadedData_ = std::move(data);
            } else {
                engine::Log::Error(this, "Remote factory '{0}': {1}; the record is ignored", remoteDataJson,
                                   error);
            }
        }
    } catch (const std::exception& e) {
        engine::Log::Error(this, "Remote factory '{0}': unreadable record ({1}); ignored", remoteDataJson,
                           e.what());
    }
    // Reached after success and failure alike, so the object ends inactive even if something
    // switched it on since Awake.
    gameObject().SetActive(false);
}

}  // namespace sy
