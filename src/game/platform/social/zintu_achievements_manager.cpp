/*
 * Brings the authored achievements in step with the social service, then lets each try to unlock.
 * The sync and the map's initialisation can come in either order, so HandleLocationsInitialised
 * and ProcessAchievements both end in DoInitialisationCheck when the other condition already
 * holds. After that the achievements test themselves through the events they were told to listen
 * to in Start.
 */
#include "game/platform/social/zintu_achievements_manager.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "game/platform/social/location_chain_achievement.h"
#include "services/social/zintu_social.h"
#include "worldmap/cell_object.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

SY_REGISTER_COMPONENT(ZintuAchievementsManager);

void ZintuAchievementsManager::Read(const engine::FieldReader& r) {
    r.Read("enableLogging", enableLogging);
    r.Read("enableDebugLogging", enableDebugLogging);
    achievementsList.clear();
    if (!r.Has("achievementsList")) return;
    const std::vector<engine::FieldReader> entries = r.Array("achievementsList");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const nlohmann::json& j = entries[i].json();
        std::shared_ptr<LocationChainAchievement> a =
            j.is_string() ? engine::Resources::Load<LocationChainAchievement>(j.get<std::string>()) : nullptr;
        if (!a) {
            // The index counts authored entries from zero. With a bad second entry the log names
            // achievementsList[1], while the third entry moves up to index 1 of the loaded list.
            engine::Log::Error(
                "{0}: achievementsList[{1}] is not the resource path of an achievement; it is left out",
                r.file(), i);
            continue;
        }
        achievementsList.push_back(std::move(a));
    }
}

void ZintuAchievementsManager::Awake() {
    SingletonBehaviour::Awake();
    subscriptions_.push_back(
        WorldMapLocations::OnInitialised().Subscribe([this] { HandleLocationsInitialised(); }));
    // Subscribed here and not in Start, so a login that happens between the two is still heard.
    subscriptions_.push_back(ZintuSocial::OnLoggedIn.Subscribe([this] { HandleLoggedIn(); }));
}

void ZintuAchievementsManager::Start() {
    for (const auto& a : achievementsList) {
        if (a) a->ListenToEvents();
    }
    // A login from before Awake sends no event to this object, so the present state is asked for
    // as well. If the event was heard too, hasSyncedSocialData stops a second load.
    if (IGameServices::Current().IsAuthenticated()) HandleLoggedIn();
}

void ZintuAchievementsManager::OnDestroy() {
    // The achievements are shared assets and can outlive this object, so each is told to stop
    // listening before the list goes.
    for (const auto& a : achievementsList) {
        if (a) a->UnlistenToEvents();
    }
    subscriptions_.clear();
    SingletonBehaviour::OnDestroy();
}

// The pointer is borrowed from achievementsList and must not be deleted. With duplicate ids the
// first in the list wins; an unknown id gives null.
ZintuAchievement* ZintuAchievementsManager::GetAchievementWithId(const std::string& id) const {
    for (const auto& a : achievementsList) {
        if (a && a->achievementId.id() == id) return a.get();
    }
    return nullptr;
}

void ZintuAchievementsManager::HandleLoggedIn() {
    ZintuSocial* social = ZintuSocial::instance();
    if (achievementsList.empty() || isDownloadingAchievements || !social || !social->IsLoggedIn() ||
        hasSyncedSocialData)
        return;
    // Raised when the request is sent, not when the reply comes, so another login event in the
    // meantime does not load the states twice.
    hasSyncedSocialData = true;
    // The service's states (with what the save kept offline) bring the achievements up to date.
    social->LoadAchievements(
        [self = engine::Ref<ZintuAchievementsManager>(this)](std::vector<SocialAchievementState> s) {
            // The reply can come after this object is gone. The Ref then gives null and the states
            // are dropped.
            if (ZintuAchievementsManager* m = self.Get()) m->ProcessAchievements(s);
        });
}

void ZintuAchievementsManager::HandleLocationsInitialised() {
    if (hasSyncedSocialData) DoInitialisationCheck();
}

void ZintuAchievementsManager::ProcessAchievements(const std::vector<SocialAchievementState>& states) {
    for (const SocialAchievementState& state : states) {
        if (enableLogging) engine::Log::Info("{0}", ToString(state));
        ZintuAchievement* a = GetAchievementWithId(state.id);
        if (!a) {
            engine::Log::Error("Failed to find achievement matching id: {0}", state.id);
            continue;
        }
        a->LoadFromSocialAchievement(state);
    }
    // Set here too, since this method is public and can be called without HandleLoggedIn.
    hasSyncedSocialData = true;
    // Runs after the loop, so each unlock test sees the states already applied. If the map is not
    // ready, HandleLocationsInitialised makes the check later.
    if (WorldMapLocations::IsInitialised()) DoInitialisationCheck();
}

void ZintuAchievementsManager::DoInitialisationCheck() {
    for (const auto& a : achievementsList) {
        if (a) a->AttemptUnlock();
    }
}

std::string ZintuAchievementsManager::ToString(const SocialAchievementState& state) {
    return fmt::format("Ach[{0}]{2}: complete:{1}", state.id, state.completed,
                       state.hidden ? " (hidden)" : "");
}

}  // namespace sy
