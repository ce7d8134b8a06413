#pragma once
// SpecialEventManager: maps each special event to its two remote-configuration keys (whether the event is
// on, when it ends) and to the meshes that mark its cities on the map. The key names and meshes are
// settings of the scene. It reads the remote configuration it is handed (the map's assembly hands it the
// run's).
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/singletons/singleton_behaviour.h"
#include "core/time/date_utils_date_time.h"
#include "engine/assets/field_reader.h"
#include "engine/render/assets/mesh.h"
#include "round/scoring/special_event.h"
#include "trains/round_neighbour.h"

namespace sy {

/// The remote configuration's application values. Without it no event is active.
class RoundRemoteConfig {
  public:
    virtual ~RoundRemoteConfig() = default;
    virtual bool HasSynced() const = 0;
    /// The value under `key`; none when absent.
    virtual std::optional<bool> GetBool(const std::string& key) const = 0;
    virtual std::optional<int> GetInt(const std::string& key) const = 0;
};

class SpecialEventManager : public SingletonBehaviour<SpecialEventManager> {
  public:
    static constexpr const char* kResourceName = "SpecialEventManager";

    /// The remote-configuration keys of one event.
    struct ServerConfig {
        /// Key of the event's on/off flag.
        std::string remoteBoolEventActive;
        /// Key of the event's end, whole seconds since 1970-01-01 UTC.
        std::string remoteIntEventEndTimeUTC;
    };

    static constexpr std::array<SpecialEvent::Type, 3> EventTypes{
        SpecialEvent::Type::Christmas, SpecialEvent::Type::Easter, SpecialEvent::Type::BirthdayOfFerrovel};

    // By event type.
    std::vector<ServerConfig> serverConfig;
    std::vector<std::shared_ptr<const engine::Mesh>> emptyStarMeshes;
    std::vector<std::shared_ptr<const engine::Mesh>> difficultyPillMeshes;

    /// Authored: {"serverConfig": [{"remoteBoolEventActive": "…", "remoteIntEventEndTimeUTC": "…"}, …]},
    /// one entry per event type from None up.
    void Read(const engine::FieldReader& r);

    /// The remote configuration the events are read from; null: none (no event is active). One that is part
    /// of the scene object `holder` reads null once `holder` is gone; any other must outlive the manager.
    void SetRemoteConfig(RoundRemoteConfig* remote) { remote_.Set(remote); }
    void SetRemoteConfig(RoundRemoteConfig* remote, engine::Object& holder) { remote_.Set(remote, holder); }
    /// The manager's remote configuration has synced.
    bool HasSynced() const;

    /// A manager exists and its remote configuration has synced.
    static bool IsReady();
    bool IsEventActive(SpecialEvent::Type type) const;
    /// The event's end in UTC; 1970-01-01 00:00 UTC when it has no end key.
    DateTime GetEndTimeUTC(SpecialEvent::Type type) const;

    bool HasStarMesh(SpecialEvent::Type type) const { return GetStarMeshFor(type) != nullptr; }
    std::shared_ptr<const engine::Mesh> GetStarMeshFor(SpecialEvent::Type type) const;
    bool HasDifficultyPillMesh(SpecialEvent::Type type) const {
        return GetDifficultyPillMesh(type) != nullptr;
    }
    std::shared_ptr<const engine::Mesh> GetDifficultyPillMesh(SpecialEvent::Type type) const;

  private:
    /// The type's entry; empty keys for a type without one.
    ServerConfig ConfigOf(SpecialEvent::Type type) const;

    RoundNeighbour<RoundRemoteConfig> remote_;
};

}  // namespace sy
