/*
 * Compares the version and time stored in the save with the running build and the present moment.
 * CanShow does the bookkeeping on each ask that gets that far: it reports a due thank-you, or else
 * pays any returning reward and records this visit. Show then stores the running version, which is
 * what stops the popup from being due again.
 */
#include "mapscreens/states/popups/state_update_thanks.h"

#include "core/time/zintu_time.h"
#include "core/utils/string_utils.h"
#include "economy/shop/queued_container_display.h"
#include "economy/shop/reward_item.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/settings/settings.h"
#include "playerdata/device/build_versions_data.h"
#include "playerdata/player_progression.h"
#include "tiles/map_context.h"

namespace sy {

SY_REGISTER_COMPONENT(State_UpdateThanks);

namespace {

// The platform services' stored answer to the notification request (the map sits below those services).
constexpr const char* UPDATE_THANKS_NOTIFICATIONS_KEY = "AndroidHasEnabledNotifications";

// A setting that was never stored reads as 0 and counts as not registered.
bool UpdateThanksHasRegisteredForNotifications() {
    return engine::Settings::Main().GetInt(UPDATE_THANKS_NOTIFICATIONS_KEY, 0) > 0;
}

PlayerDataStore* UpdateThanksSave() {
    PlayerProgression* progression = PlayerProgression::instance();
    return progression ? progression->activePlayerData() : nullptr;
}

std::string UpdateThanksWhatsNewVersion() {
    const BuildVersionsData* data = BuildVersionsData::instance();
    return data ? data->whatsNewPanelVersion : std::string();
}

}  // namespace

void State_UpdateThanks::Read(const engine::FieldReader& r) {
    ReadPopupFields(r);
    r.Read("daysSinceLastPlayToReceiveFreeTile", daysSinceLastPlayToReceiveFreeTile);
    std::string reward;
    r.Read("rewardForReturningRef", reward);
    if (!reward.empty()) rewardForReturningRef = ScriptableObjectResourceReference(reward);
}

// Both halves are needed. With a what's-new number of 120 and a build of 125, a save last played
// at 110 gives true and one at 121 gives false; a build of 119 gives false for either.
bool State_UpdateThanks::PlayerHasUpdated(const PlayerDataStore& save) {
    const std::int64_t build =
        StringUtils::GetVersionNumberFromString(BuildVersionsData::RunningBuildVersion());
    const std::int64_t from = StringUtils::GetVersionNumberFromString(UpdateThanksWhatsNewVersion());
    const std::int64_t last = StringUtils::GetVersionNumberFromString(save.lastPlayedBuildVersion);
    return build >= from && last < from;
}

bool State_UpdateThanks::CanShow() {
    // Once the window was shown, this object neither records play times nor pays the reward any
    // more.
    if (hasShown) return false;
    PlayerDataStore* save = UpdateThanksSave();
    if (!save) return false;
    const DateTime now = ZintuTime::UtcNow();
    if (PlayerHasUpdated(*save)) {
        // Only the time is stored here. The played version stays old until Show, so a popup still
        // waiting for its window is due again at the next ask. The fresh time also uses up the
        // absence, so an updating player gets the thanks and not the returning reward.
        save->SetTimeStamp(LastPlayedKEY, now);
        return true;
    }
    // Must be read before the stamp is renewed below. A save without a stamp falls back to now, a
    // gap of 0 days. With the default of 14, a gap of 15 days pays the reward, and the next ask
    // measures almost 0 and does not pay again.
    const DateTime last = save->GetTimeStamp(LastPlayedKEY, now);
    if (UpdateThanksHasRegisteredForNotifications() &&
        TotalDays(now - last) >= static_cast<double>(daysSinceLastPlayToReceiveFreeTile))
        GiveReturningReward();
    save->SetTimeStamp(LastPlayedKEY, now);
    save->lastPlayedBuildVersion = BuildVersionsData::RunningBuildVersion();
    return false;
}

void State_UpdateThanks::GiveReturningReward() {
    // No configured reward is a valid setup and passes without an error, unlike a path that names
    // something else.
    if (!rewardForReturningRef.HasResourceToLoad()) return;
    const auto reward = std::dynamic_pointer_cast<economy::RewardItem>(rewardForReturningRef.LoadResource());
    if (!reward) {
        engine::Log::Error(this, "{0}: field 'rewardForReturningRef' names '{1}', which is no reward item",
                           gameObject().name, rewardForReturningRef.resourceName);
        return;
    }
    reward->GiveItemToPlayer(nullptr, MapContext::ContainerRowOf(*this));
}

void State_UpdateThanks::Show() {
    hasShown = true;
    if (PlayerDataStore* save = UpdateThanksSave())
        save->lastPlayedBuildVersion = BuildVersionsData::RunningBuildVersion();
}

}  // namespace sy
