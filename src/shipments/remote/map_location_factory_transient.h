#pragma once
// MapLocationFactoryTransient: a factory placed in the World scene whose cell, name and switch come from a
// remote configuration record instead of the scene. It reads its record once the location registry and
// the remote configuration are both ready (again after each remote update), keeps its object inactive and
// never counts as enabled.
//
// Fields (World scene): "remoteDataJson" (the remote key), "factoryData" (the resource path of its
// FactoryLocationTransient: the cells it may stand on and its port slots).
//
// Every field of a record is checked: "c" must be an array of two integers inside the map's grid, "name"
// a string, "enabled" a bool. A record that fails is logged with the key and field and ignored; nothing is
// thrown out of the update handler.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/event/event.h"
#include "shipments/map_location_factory.h"

namespace sy {

class MapLocationFactoryTransient : public MapLocationFactory {
  public:
    struct RemoteFactoryData {
        MapCoord coord;
        std::string name_key;
        bool enabled = false;
        std::string ToString() const;
    };
    /// The record, or nothing with the failing field named in `error`. `cols`/`rows` bound the cell.
    static std::optional<RemoteFactoryData> Parse(const nlohmann::json& value, int cols, int rows,
                                                  std::string& error);

    /// The remote configuration key whose value is this factory's record.
    std::string remoteDataJson;
    const std::optional<RemoteFactoryData>& remoteLoadedData() const { return remoteLoadedData_; }

    MapLocationFactoryTransient() = default;
    MapLocationFactoryTransient(const MapLocationFactoryTransient&) = delete;
    MapLocationFactoryTransient& operator=(const MapLocationFactoryTransient&) = delete;

    bool IsEnabled() const override { return false; }
    void Read(const engine::FieldReader& r);
    /// Runs the reading when the registry and the remote configuration are both ready.
    void HandleOnInitialised();
    void RunInitialisation();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::optional<RemoteFactoryData> remoteLoadedData_;
    engine::Subscription remote_, registry_;
};

}  // namespace sy
