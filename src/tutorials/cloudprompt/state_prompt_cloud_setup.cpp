/*
 * Decides when to offer a cloud sign-in and remembers when the offer was last made. ShouldShow
 * requires that the social service is still in its None state, that the configured conditions and
 * the waiting period are met, and that nothing else on the map is in the way. Init prepares the
 * window, and Show records the time in the settings, from which the next waiting period is
 * counted.
 */
#include "tutorials/cloudprompt/state_prompt_cloud_setup.h"

#include <string>

#include "core/time/date_utils.h"
#include "core/time/zintu_time.h"
#include "economy/screens/tiles/tile_shop_screen.h"
#include "engine/assets/type_registry.h"
#include "engine/object/world.h"
#include "engine/settings/settings.h"
#include "mapscreens/states/state_select_reward_box.h"
#include "playerdata/device/build_versions_data.h"
#include "playerdata/device/device_info.h"
#include "services/social/zintu_social.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "tutorials/cloudprompt/prompt_cloud_setup_menu_panel.h"
#include "tutorials/queue/tutorial_queue.h"
#include "ui/events/ui_platform_hooks.h"
#include "ui/windows/simple_state.h"
#include "worldmap/camera/world_panning.h"
#include "worldmap/locations/map_tile_location.h"

namespace sy {

SY_REGISTER_COMPONENT(State_PromptCloudSetup);

namespace {

// Stands in for a missing or unreadable time. It lies so far back that an ordinary waiting period
// counts as over.
DateTime CloudPromptFallbackTime() {
    return DateTime::FromCivil(2010, 1, 1, 0, 0, 0, DateTimeKind::Utc);
}

}  // namespace

void State_PromptCloudSetup::Read(const engine::FieldReader& r) {
    // Data without this entry leaves the conditions as they were constructed.
    if (r.Has("conditions")) conditions.Read(r.Child("conditions"));
    r.Read("promptAgainIfDaysHavePassed", promptAgainIfDaysHavePassed);
    r.Read("editModeState", editModeState.name);
}

DateTime State_PromptCloudSetup::TimeLastShownCloudPromptUTC() {
    const std::string stored = engine::Settings::Main().GetString(KEY_TimeLastShownCloudPrompt, "");
    if (stored.empty()) return CloudPromptFallbackTime();
    // std::stoll throws on text without a number and on values out of range; both end in the
    // fallback rather than stopping the state.
    try {
        std::size_t used = 0;
        const long long seconds = std::stoll(stored, &used);
        // std::stoll stops at the first character that is not a digit: "12ab" yields 12 with 2 of
        // 4 characters used, so it is refused.
        if (used != stored.size()) return CloudPromptFallbackTime();
        return DateUtils::SecondsSince1970ToDate(seconds);
    } catch (const std::exception&) {
        return CloudPromptFallbackTime();
    }
}

void State_PromptCloudSetup::SetTimeLastShownCloudPromptUTC(const DateTime& utc) {
    // Whole seconds as decimal text, the form the getter parses; the two must change together.
    engine::Settings::Main().SetString(KEY_TimeLastShownCloudPrompt,
                                       std::to_string(DateUtils::SecondsSince1970(utc)));
}

bool State_PromptCloudSetup::HasInitialisedCloud() {
    return ZintuSocial::GetState() != ZintuSocial::State::None;
}

bool State_PromptCloudSetup::AreGameConditionsMet() const {
    if (!conditions.AreConditionsMet()) return false;
    // The comparison is strict and counts fractions: with a limit of 7, exactly 7 days is too soon
    // and 7.1 is enough. A clock set back before the stored time gives a negative span and no
    // prompt.
    return TotalDays(ZintuTime::UtcNow() - TimeLastShownCloudPromptUTC()) >
           static_cast<double>(promptAgainIfDaysHavePassed);
}

bool State_PromptCloudSetup::CanShow() const {
    if (DeviceInfo::Platform() == RuntimePlatform::IPhonePlayer) return false;
    // Nobody could answer it while the automated player plays.
    if (UIPlatformHooks::AutoPlayRunning()) return false;
    if (!BuildVersionsData::ENABLE_CLOUD_SAVING()) return false;
    if (TutorialQueue::HasTutorialQueued()) return false;
    // The map can be null here, which is why its edit session is guarded separately below.
    const MapContext* map = MapContext::Of(*this);
    if (MapContext::IsMapTutorialQueuedOrRunningOn(map)) return false;
    if (State_SelectRewardBox::IsQueuedOrShowing(map)) return false;
    if (MapContext::IsEditing(map) || (map && map->editSession.IsDoingOrWillDoLocationLevelUp()))
        return false;
    // An empty name means no edit mode state was configured, and the check is skipped.
    if (!editModeState.name.empty() && editModeState.IsActive()) return false;
    if (const auto* shop = engine::FindObjectOfType<economy::TileShopScreen>();
        shop && shop->IsWaitingToReturnToShop())
        return false;
    const WorldPanning* camera = WorldPanning::instance();
    // A missing camera does not hold the prompt back; only an existing one that is blocked does.
    return !(camera && camera->IsBlocked(WorldPanning::FACTORY));
}

bool State_PromptCloudSetup::ShouldShow() {
    return !HasInitialisedCloud() && AreGameConditionsMet() && CanShow();
}

void State_PromptCloudSetup::Init() {
    // A living window is kept, so repeated calls do not stack windows. With no UI root the
    // reference stays empty and a later call tries again.
    if (!window_.IsAlive()) window_ = PromptCloudSetupMenuPanel::CreateUnderUIRoot(gameObject().name);
}

PromptCloudSetupMenuPanel* State_PromptCloudSetup::window() const {
    return window_.Get();
}

void State_PromptCloudSetup::Show() {
    // Stamped on showing rather than on an answer, so a player who cancels also waits the full
    // period.
    SetTimeLastShownCloudPromptUTC(ZintuTime::UtcNow());
}

}  // namespace sy
