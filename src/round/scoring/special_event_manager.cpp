/*
 * Answers whether a special event is running, when it ends and which meshes it uses. The event
 * type's number is the index into each table, and a type beyond a table's end gets an empty
 * result. Activity and end time are read from the remote configuration on every call, so an answer
 * can change while the game runs.
 */
#include "round/scoring/special_event_manager.h"

#include "core/time/date_utils.h"
#include "engine/assets/type_registry.h"

namespace sy {

SY_REGISTER_COMPONENT(SpecialEventManager);

namespace {

// With three meshes, Easter (2) gets the last one and Valentines (4) gets null, so callers must
// handle null.
std::shared_ptr<const engine::Mesh> MeshAt(const std::vector<std::shared_ptr<const engine::Mesh>>& meshes,
                                           SpecialEvent::Type type) {
    const int i = static_cast<int>(type);
    if (i < 0 || i >= static_cast<int>(meshes.size())) return nullptr;
    return meshes[static_cast<std::size_t>(i)];
}

}  // namespace

void SpecialEventManager::Read(const engine::FieldReader& r) {
    // Clearing first makes a repeated read replace the table. Entries must stay in the order of
    // the type values, with the first belonging to None.
    serverConfig.clear();
    for (const engine::FieldReader& c : r.Array("serverConfig")) {
        ServerConfig config;
        c.Read("remoteBoolEventActive", config.remoteBoolEventActive);
        c.Read("remoteIntEventEndTimeUTC", config.remoteIntEventEndTimeUTC);
        serverConfig.push_back(std::move(config));
    }
}

bool SpecialEventManager::HasSynced() const {
    const RoundRemoteConfig* remote = remote_.Get();
    return remote && remote->HasSynced();
}

// Can be asked before a manager exists; the answer is then false.
bool SpecialEventManager::IsReady() {
    const SpecialEventManager* manager = instance();
    return manager && manager->HasSynced();
}

SpecialEventManager::ServerConfig SpecialEventManager::ConfigOf(SpecialEvent::Type type) const {
    const int i = static_cast<int>(type);
    if (i < 0 || i >= static_cast<int>(serverConfig.size())) return {};
    return serverConfig[static_cast<std::size_t>(i)];
}

bool SpecialEventManager::IsEventActive(SpecialEvent::Type type) const {
    const ServerConfig config = ConfigOf(type);
    const RoundRemoteConfig* remote = remote_.Get();
    // An event without a configured key, without a remote or without a remote value counts as
    // inactive.
    if (config.remoteBoolEventActive.empty() || !remote) return false;
    return remote->GetBool(config.remoteBoolEventActive).value_or(false);
}

DateTime SpecialEventManager::GetEndTimeUTC(SpecialEvent::Type type) const {
    const ServerConfig config = ConfigOf(type);
    const RoundRemoteConfig* remote = remote_.Get();
    // Zero stands when no end time can be read, which gives the start of 1970, a date long past.
    // Whether the event is active is not considered here.
    std::int64_t seconds = 0;
    if (!config.remoteIntEventEndTimeUTC.empty() && remote)
        seconds = remote->GetInt(config.remoteIntEventEndTimeUTC).value_or(0);
    return DateUtils::SecondsSince1970ToDate(seconds);
}

std::shared_ptr<const engine::Mesh> SpecialEventManager::GetStarMeshFor(SpecialEvent::Type type) const {
    return MeshAt(emptyStarMeshes, type);
}

std::shared_ptr<const engine::Mesh> SpecialEventManager::GetDifficultyPillMesh(
    SpecialEvent::Type type) const {
    return MeshAt(difficultyPillMeshes, type);
}

}  // namespace sy
