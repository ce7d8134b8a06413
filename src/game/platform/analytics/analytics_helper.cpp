/*
 * Turns what happens in the game into analytics events. Awake subscribes to the game-wide sources,
 * while ListenToTutorials, ListenToStores, ListenToXpBar and JoinRound attach the sources that
 * come and go, each replacing its earlier subscriptions. A handler that sends starts an event with
 * Begin, adds its parameters and finishes with SendEvent. All of them share analyticsEvent_, so
 * one event must be sent before the next begins. They also share profile_, which has to be
 * refreshed before the steps that read it.
 */
#include "game/platform/analytics/analytics_helper.h"

#include "economy/purchase/auto_purchase_xp_bar.h"
#include "economy/purchase/purchase_price.h"
#include "economy/screens/cosmetics/train_cosmetics_screen.h"
#include "economy/screens/tiles/tile_shop_screen.h"
#include "economy/shop/tabbed_shop_item_data.h"
#include "engine/log/log.h"
#include "game/platform/rate_the_app_controller.h"
#include "objectives/city_objective.h"
#include "objectives/objective_progress_record.h"
#include "objectives/shop/objective_shop_items.h"
#include "playerdata/device/build_versions_data.h"
#include "playerdata/player_progression.h"
#include "playerdata/save/active_save.h"
#include "playerdata/unreported_new_player.h"
#include "round/assembly/round_context.h"
#include "round/crashes/crash_prevention.h"
#include "round/level/round_level.h"
#include "services/ads_helper.h"
#include "services/analytics/analytics_names.h"
#include "services/analytics/analytics_service.h"
#include "services/notification_controller.h"
#include "services/searchads/ios_search_ads_attribution.h"
#include "tutorials/data/tutorial_data.h"
#include "tutorials/runner/tutorial_runner_context.h"
#include "worldmap/cell_object.h"
#include "worldmap/city_location.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

namespace {

using N = SharedParameterNames;
using E = SharedEventNames;
using P = StandardEventParams;
using T = StandardAnalyticsType;

/// The city of the round `stats` count for; empty without one.
std::string RoundCityName(const LevelStats* stats) {
    // Each step allows for null, so stats that have lost their round, or a round without a level
    // or city, give an empty name instead of a crash.
    const RoundContext* round = stats ? stats->round() : nullptr;
    const RoundLevelController* controller = round ? round->level() : nullptr;
    const RoundCity* city = controller ? controller->cityLocation() : nullptr;
    return city ? city->name() : std::string();
}

}  // namespace

// These strings are sent as the end reason of a round, so changing one splits the reported data
// into old and new values. A value outside the enum gives "Unknown".
const char* AnalyticsHelper::ToString(RoundEndReason reason) {
    switch (reason) {
        case RoundEndReason::TimeUp:
            return "TimeUp";
        case RoundEndReason::CrashedTrains:
            return "CrashedTrains";
        case RoundEndReason::QuitToMap:
            return "QuitToMap";
        case RoundEndReason::Restarted:
            return "Restarted";
    }
    return "Unknown";
}

const char* AnalyticsHelper::ToString(RoundTime time) {
    // The names are picked by the enum's numeric value, so their order must follow RoundTime; a
    // new bucket needs its name at the same position.
    static const char* names[] = {"Time_Before_10", "Time_10_to_20", "Time_20_to_30",
                                  "Time_30_to_40",  "Time_After_40", "Time_TimeUp"};
    const auto i = static_cast<std::size_t>(time);
    // Six names cover the indices 0 to 5. A larger value gives "Unknown", and so does a negative
    // one, which turns into a huge number in the cast to an unsigned type.
    return i < std::size(names) ? names[i] : "Unknown";
}

// Reaching the maximum time wins over the clock. Otherwise each bucket includes its lower bound
// and excludes its upper one: 9.9 seconds is Time_Before_10, exactly 10 is Time_10_to_20, and 40
// or more is Time_After_40.
AnalyticsHelper::RoundTime AnalyticsHelper::GetTimeBucket(const LevelStats& stats) {
    if (stats.didAchieveMaxTime) return RoundTime::Time_TimeUp;
    const float t = stats.gameTime;
    if (t < 10.0f) return RoundTime::Time_Before_10;
    if (t < 20.0f) return RoundTime::Time_10_to_20;
    if (t < 30.0f) return RoundTime::Time_20_to_30;
    if (t < 40.0f) return RoundTime::Time_30_to_40;
    return RoundTime::Time_After_40;
}

void AnalyticsHelper::Awake() {
    // Starts from the state without an answer, which switches analytics on. The saved answer
    // replaces it when the progression reports that it has loaded, and a later change comes in
    // through the same function.
    ApplyConsentStatus(ConsentStatus::None);
    auto applySaved = [this](PlayerProgression& p) { ApplyConsentStatus(p.GetConsentStatus()); };
    subscriptions_.push_back(PlayerProgression::OnPlayerProgressionLoaded.Subscribe(applySaved));
    subscriptions_.push_back(PlayerProgression::OnConsentChanged.Subscribe(applySaved));

    subscriptions_.push_back(WorldMapLocations::OnNewLocationAddedToNetwork().Subscribe(
        [this](MapTileLocation& l) { HandleNewLocationAddedToNetwork(l); }));
    subscriptions_.push_back(TutorialData::OnTutorialSucceeded.Subscribe(
        [this](TutorialData& t) { HandleTutorialSucceeded(t.name()); }));
    subscriptions_.push_back(AdsHelper::OnRewardedVideoOffered.Subscribe(
        [this](AdPlacement p) { HandleRewardedVideo(T::ad_offer, E::ad_offer, p); }));
    subscriptions_.push_back(AdsHelper::OnRewardedVideoDidPlay.Subscribe(
        [this](AdPlacement p) { HandleRewardedVideo(T::ad_start, E::ad_start, p); }));
    subscriptions_.push_back(
        AdsHelper::OnRewardedVideoFinished.Subscribe([this](AdPlacement p, AdShowResult r) {
            // Only a video watched to the end counts as complete; skipped and failed ones are both
            // reported as ad_skip.
            if (r == AdShowResult::Finished) {
                HandleRewardedVideo(T::ad_complete, E::ad_complete, p);
            } else {
                HandleRewardedVideo(T::ad_skip, E::ad_skip, p);
            }
        }));
    subscriptions_.push_back(
        NotificationController::OnNotificationsEnabled.Subscribe([this] { HandleNotificationsEnabled(); }));
    subscriptions_.push_back(PlayerDataStore::OnNewPlayerCreated.Subscribe(
        [this](PlayerDataStore& s) { HandleNewPlayerCreated(s.abGroup); }));
    subscriptions_.push_back(
        PlayerProgression::OnReportDataSize.Subscribe([this](int size) { HandleReportDataSize(size); }));
    subscriptions_.push_back(iOSSearchAdsAttribution::OnAttributionAcquired.Subscribe(
        [this](const iOSSearchAdsAttributionParams& p) { HandleSearchAdsAttribution(p); }));
    subscriptions_.push_back(
        RateTheAppController::OnRateAppResponse.Subscribe([this] { HandleRateAppResponse(); }));
    subscriptions_.push_back(
        objectives::CityObjective::StaticOnStateChanged.Subscribe([this](objectives::CityObjective& o) {
            // The state changes at several points of an objective's life. It is reported only
            // while it is completed and its reward is still waiting, so the change that comes with
            // collecting the reward does not count as another completion.
            const auto& progress = o.progress();
            if (progress && progress->completed() && !progress->hasCollectedReward())
                HandleObjectiveCompleted(InfoOf(o));
        }));
    subscriptions_.push_back(objectives::TabbedShopItemData_SkipObjective::OnObjectiveSkipped.Subscribe(
        [this](objectives::CityObjective& o) { HandleObjectiveSkipped(InfoOf(o)); }));
    // The save is loaded (and a new player made) before the platform services start: a player made this
    // run is reported now, once.
    if (PlayerProgression::IsInitialised() && TakeUnreportedNewPlayer())
        if (PlayerDataStore* save = PlayerProgression::instance()->activePlayerData())
            HandleNewPlayerCreated(save->abGroup);
}

// Clears first, so a call with a new runner's events moves the listening there instead of
// reporting each tutorial twice. Tutorial success is not among these: it comes from a static event
// joined in Awake.
void AnalyticsHelper::ListenToTutorials(TutorialRunnerEvents& events) {
    tutorialSubscriptions_.Clear();
    tutorialSubscriptions_ +=
        events.OnTutorialStarted.Subscribe([this](TutorialData& t) { HandleTutorialStarted(t.name()); });
    tutorialSubscriptions_ +=
        events.OnTutorialStepFinished.Subscribe([this](TutorialData& t, int sequence, int step) {
            HandleTutorialStepFinished(t.name(), sequence, step);
        });
}

// Either screen may be null and is then not listened to. Because the old subscriptions go first,
// passing two nulls simply stops the store reports.
void AnalyticsHelper::ListenToStores(economy::TileShopScreen* tileShop,
                                     economy::TrainCosmeticsScreen* cosmetics) {
    storeSubscriptions_.Clear();
    if (tileShop)
        storeSubscriptions_ +=
            tileShop->OnTileShopScreenShown.Subscribe([this] { HandleStoreOpened("TileShop"); });
    if (cosmetics)
        storeSubscriptions_ +=
            cosmetics->OnTrainCosmeticsScreenShown.Subscribe([this] { HandleStoreOpened("TrainCosmetics"); });
}

// Does two jobs for one bar: it supplies the cost figures that AddGeneral puts into events, and it
// recognises the purchase that means the bar was filled. With null both are switched off.
void AnalyticsHelper::ListenToXpBar(economy::AutoPurchaseXPBar* bar) {
    xpBarSubscription_.Reset();
    if (!bar) {
        xpBarCost = nullptr;
        return;
    }
    // Both callbacks can outlive the scene that holds the bar, so they share a Ref and check it at
    // each use.
    const engine::Ref<economy::AutoPurchaseXPBar> ref(bar);
    // The cost is read when an event is being built, not stored here, so the event carries the
    // figures of that moment.
    xpBarCost = [ref]() -> std::optional<XpBarCost> {
        const economy::AutoPurchaseXPBar* b = ref.Get();
        if (!b) return std::nullopt;
        return XpBarCost{b->GetCost(), static_cast<std::int32_t>(b->GetCostRemaining())};
    };
    // This event is static and fires for purchases of other items too, so the handler has to pick
    // out the bar's own.
    xpBarSubscription_ = economy::PurchasePrice::OnCompletedPurchaseSequence.Subscribe(
        [this, ref](const economy::PurchasePrice& price, bool) {
            const economy::AutoPurchaseXPBar* b = ref.Get();
            // Compares addresses, not amounts: another item that costs the same has its own price
            // object and does not count as a fill.
            if (b && b->itemToBuy && &price == &b->itemToBuy->GetPurchasePrice()) HandleXpBarFill();
        });
}

// Copies the needed values into a plain struct, so the handlers can work without the objective
// itself. An objective without a home city leaves that name empty.
AnalyticsHelper::ObjectiveInfo AnalyticsHelper::InfoOf(const objectives::CityObjective& objective) {
    ObjectiveInfo info;
    info.uniqueId = objective.data().uniqueId;
    info.isCustom = objective.IsCustomObjective();
    if (const CityLocation* home = objective.homeCity()) info.homeCity = home->name();
    return info;
}

void AnalyticsHelper::OnDestroy() {
    subscriptions_.clear();
    tutorialSubscriptions_.Clear();
    resultsSubscriptions_.Clear();
}

// Lets go of the previous round before looking at the new one, so a round without stats leaves no
// old handlers. The crash prevention events are joined later, when HandleLevelBegan calls
// ListenToRound.
void AnalyticsHelper::JoinRound(RoundContext& round) {
    resultsSubscriptions_.Clear();
    LevelStats* stats = round.levelStats();
    if (!stats) return;
    resultsSubscriptions_ += stats->OnLevelBegan.Subscribe([this](LevelStats& s) { HandleLevelBegan(s); });
    resultsSubscriptions_ +=
        stats->OnLevelCompleted.Subscribe([this](LevelStats& s) { HandleLevelCompleted(s); });
    resultsSubscriptions_ += stats->OnLevelQuit.Subscribe(
        [this](LevelStats& s, LevelStats::FinishLevelReason r) { HandleLevelQuit(s, r); });
}

// No answer yet is treated like consent: both switch the mode on and lift the tracking limit.
// Revoked does the reverse on both and returns early, and an unlisted value changes nothing.
void AnalyticsHelper::ApplyConsentStatus(ConsentStatus status) {
    if (enableLogging) engine::Log::Info("ApplyConsentStatus({0})", static_cast<int>(status));
    switch (status) {
        case ConsentStatus::None:
        case ConsentStatus::Given:
            analyticsMode_ = AnalyticsMode::On;
            IAnalyticsService::Current().SetLimitUserTracking(false);
            break;
        case ConsentStatus::Revoked:
            analyticsMode_ = AnalyticsMode::Off;
            IAnalyticsService::Current().SetLimitUserTracking(true);
            // What was queued before the player said no is never sent either.
            analyticsEvent_.ClearQueue();
            return;
        default:
            return;
    }
    // Reached for None and Given only, and skipped while no player progression exists.
    if (PlayerProgression::instance()) PlayerProgression::SetQueuedAnalytics("");
}

// The same name serves for all three name parameters, so an event is called alike wherever it
// goes; only the standard type differs from it.
void AnalyticsHelper::Begin(const std::string& name, StandardAnalyticsType type) {
    analyticsEvent_.BeginEvent(name, name, name, type);
}

// The parameters are added even when their source is missing, as an empty version and zero costs,
// so an event's set of fields stays the same.
void AnalyticsHelper::AddGeneral() {
    BuildVersionsData* build = BuildVersionsData::instance();
    analyticsEvent_.AddEventData(N::Build_Version, build ? build->buildVersion : std::string());
    // The callback itself may be unset, when no bar was given, or it may return nullopt, when the
    // bar is gone. Both end as zeros.
    const std::optional<XpBarCost> xp = xpBarCost ? xpBarCost() : std::nullopt;
    analyticsEvent_.AddEventData(N::XP_Bar_Cost, xp ? xp->cost : 0);
    analyticsEvent_.AddEventData(N::XP_Bar_Remainining, xp ? xp->remaining : 0);
}

// Without an objective the fields are still sent, as -1 and false, so an ID of -1 in the data
// means that there was none.
void AnalyticsHelper::AddObjective(const std::optional<ObjectiveInfo>& objective) {
    analyticsEvent_.AddEventData(N::Objective_ID, objective ? objective->uniqueId : -1);
    analyticsEvent_.AddEventData(N::Custom_Objective, objective ? objective->isCustom : false);
}

void AnalyticsHelper::AddRoundsInLocation(const std::string& city) {
    std::int32_t rounds = 0;
    if (PlayerDataStore* save = ActiveSave()) {
        // Uses find because indexing the map with an unknown city would insert an empty entry into
        // the player's save. A city not played yet counts as 0 rounds.
        if (const auto it = save->levelProgress.find(city); it != save->levelProgress.end())
            rounds = it->second.roundsPlayed;
    }
    analyticsEvent_.AddEventData(N::RoundsInLocation, rounds);
}

void AnalyticsHelper::AddTiles() {
    std::int32_t onMap = 0, inDrawer = 0;
    if (PlayerDataStore* save = ActiveSave()) {
        // Adds each stack's count to one of the two sums, depending on where it lies. Stacks of 3
        // and 2 on the map and one of 4 in the drawer give 5 and 4.
        for (const TileDefinition& tile : save->PlayerTiles())
            (tile.isOnMap ? onMap : inDrawer) += tile.count;
    }
    analyticsEvent_.AddEventData(N::Track_Pieces_On_Map, onMap);
    analyticsEvent_.AddEventData(N::Track_Pieces_In_Drawer, inDrawer);
}

// Reads the round number and the city counts from profile_, so the caller must refresh that first;
// both callers do so at their start.
void AnalyticsHelper::AddRoundStatistics(const LevelStats& stats, RoundEndReason reason) {
    analyticsEvent_.AddEventData(N::Round_Number, profile_.numRoundsPlayed);
    analyticsEvent_.AddEventData(N::EndReason, std::string(ToString(reason)));
    analyticsEvent_.AddEventData(N::Round_Time, std::string(ToString(GetTimeBucket(stats))));
    analyticsEvent_.AddEventData(N::Coins_Earned, stats.coinsThisRound());
    analyticsEvent_.AddEventData(N::Trains_Spawned, stats.trainsTotal);
    analyticsEvent_.AddEventData(N::Trains_Delivered, stats.trainsDelivered);
    analyticsEvent_.AddEventData(N::Trains_Missed, stats.trainsMissed);
    analyticsEvent_.AddEventData(N::Trains_Crashed, stats.trainsCrashed);
    profile_.AddNumCities(analyticsEvent_);
}

// Remembers the stats for the crash prevention report, which arrives later without them, and joins
// that round's crash events before it builds the level_start event.
void AnalyticsHelper::HandleLevelBegan(LevelStats& stats) {
    roundStats_ = &stats;
    ListenToRound(stats.round());
    profile_ = UserAnalyticsProfile::Current();
    const std::string city = RoundCityName(&stats);
    Begin(E::level_start, T::level_start);
    analyticsEvent_.AddStandardEventData(P::levelName, city);
    analyticsEvent_.AddEventData_Facebook(P::levelName, city);
    profile_.AddAll(analyticsEvent_);
    AddObjective(roundObjective ? roundObjective() : std::nullopt);
    AddRoundsInLocation(city);
    SendEvent();
}

// The old subscriptions are dropped even when there is no new round, so events of a finished round
// are no longer reported.
void AnalyticsHelper::ListenToRound(RoundContext* round) {
    roundSubscriptions_.clear();
    if (!round) return;
    CrashPreventionEvents& prevention = round->crashPrevention();
    roundSubscriptions_.push_back(
        prevention.OnEnabledPreventCrashes.Subscribe([this] { HandleCrashPreventionEnabled(); }));
    roundSubscriptions_.push_back(
        prevention.OnRoundEndedPreventCrashes.Subscribe([this](int crashes, int before, int after) {
            HandleRoundEndedPreventCrashes(crashes, before, after);
        }));
}

// Each end that was not caused by crashed trains counts as the time running out.
void AnalyticsHelper::HandleLevelCompleted(LevelStats& stats) {
    SendRoundEnded(stats, stats.gameOverReason == EndGameReason::CRASHED_TRAINS
                              ? RoundEndReason::CrashedTrains
                              : RoundEndReason::TimeUp);
}

// Each quit that is not a restart counts as going back to the map.
void AnalyticsHelper::HandleLevelQuit(LevelStats& stats, LevelStats::FinishLevelReason reason) {
    SendRoundEnded(stats, reason == LevelStats::FinishLevelReason::RESTART_LEVEL ? RoundEndReason::Restarted
                                                                                 : RoundEndReason::QuitToMap);
}

// The common end of completed and abandoned rounds. The event name is the same for all of them;
// the standard type and the end reason tell them apart. A restart, for example, is sent as
// level_quit with the reason "Restarted".
void AnalyticsHelper::SendRoundEnded(LevelStats& stats, RoundEndReason reason) {
    profile_ = UserAnalyticsProfile::Current();
    T type = T::none;
    switch (reason) {
        case RoundEndReason::TimeUp:
            type = T::level_complete;
            break;
        case RoundEndReason::CrashedTrains:
            type = T::level_fail;
            break;
        case RoundEndReason::QuitToMap:
        case RoundEndReason::Restarted:
            type = T::level_quit;
            break;
        // An unknown reason is logged but the round is still reported: the type stays none, the
        // standard level name is left out, and the reason reads "Unknown".
        default:
            engine::Log::Error("Don't know how to do analytics for end of round reason {0}",
                               static_cast<int>(reason));
            break;
    }
    const std::string city = RoundCityName(&stats);
    Begin(E::Round_Ended, type);
    if (type != T::none) {
        analyticsEvent_.AddStandardEventData(P::levelName, city);
        analyticsEvent_.AddEventData_Facebook(P::levelName, city);
    }
    AddRoundStatistics(stats, reason);
    AddGeneral();
    AddObjective(roundObjective ? roundObjective() : std::nullopt);
    AddRoundsInLocation(city);
    SendEvent();
}

void AnalyticsHelper::HandleCrashPreventionEnabled() {
    Begin(E::CrashPreventionEnabled, T::none);
    SendEvent();
}

// Reports the round and, if the protection has just run out, a second event saying so. The stats
// come from HandleLevelBegan, since this event brings only numbers.
void AnalyticsHelper::HandleRoundEndedPreventCrashes(int crashes, int roundsBefore, int roundsAfter) {
    profile_ = UserAnalyticsProfile::Current();
    LevelStats* stats = roundStats_.Get();
    const std::string city = RoundCityName(stats);
    Begin(E::CrashPreventionRoundEnded, T::none);
    analyticsEvent_.AddEventData(N::levelName, city);
    // If the stats are gone, the event goes out without the round figures and with an empty city
    // name.
    if (stats) {
        AddRoundStatistics(*stats, stats->gameOverReason == EndGameReason::CRASHED_TRAINS
                                       ? RoundEndReason::CrashedTrains
                                       : RoundEndReason::TimeUp);
    }
    AddGeneral();
    AddObjective(roundObjective ? roundObjective() : std::nullopt);
    AddRoundsInLocation(city);
    analyticsEvent_.AddEventData(N::CrashesInRound, crashes);
    analyticsEvent_.AddEventData(N::CrashRoundsRemaining, roundsAfter);
    SendEvent();
    // True only on the step from some rounds left to none. Going from 1 to 0 sends both events,
    // going from 3 to 2 only the first, and staying at 0 does not announce the end again. The
    // profile refreshed at the top is used for both.
    if (roundsBefore > 0 && roundsAfter <= 0) {
        Begin(E::CrashPreventionDisabled, T::none);
        profile_.AddAll(analyticsEvent_);
        AddGeneral();
        SendEvent();
    }
}

// Describes the objective passed in, not the one roundObjective would give, because an objective
// can be completed or skipped outside its round.
void AnalyticsHelper::HandleObjectiveCompleted(const ObjectiveInfo& objective) {
    profile_ = UserAnalyticsProfile::Current();
    Begin(E::Objective_Complete, T::none);
    profile_.AddAll(analyticsEvent_);
    AddGeneral();
    AddObjective(objective);
    analyticsEvent_.AddEventData(N::Objective_Location, objective.homeCity);
    SendEvent();
}

// A skipped objective is sent as a skipped level, with its home city standing as the level's name.
void AnalyticsHelper::HandleObjectiveSkipped(const ObjectiveInfo& objective) {
    profile_ = UserAnalyticsProfile::Current();
    Begin(E::level_skip, T::level_skip);
    analyticsEvent_.AddStandardEventData(P::levelName, objective.homeCity);
    analyticsEvent_.AddEventData_Facebook(P::levelName, objective.homeCity);
    profile_.AddAll(analyticsEvent_);
    AddGeneral();
    AddObjective(objective);
    SendEvent();
}

// Reports the first direct neighbour as the place the new location was connected to, even if it
// has several. A location without neighbours is not reported.
void AnalyticsHelper::HandleNewLocationAddedToNetwork(MapTileLocation& location) {
    WorldMapLocations* map = WorldMapLocations::instance();
    if (!map) return;
    const std::vector<MapTileLocation*> neighbours = map->GetDirectlyConnectedLocations(location);
    if (neighbours.empty() || !neighbours.front()) return;
    SendLocationConnected(location.GetLocationName(), neighbours.front()->GetLocationName());
}

// An empty neighbour name stops the event here, before the shared profile or event is touched.
void AnalyticsHelper::SendLocationConnected(const std::string& location, const std::string& connectedTo) {
    if (connectedTo.empty()) return;
    profile_ = UserAnalyticsProfile::Current();
    Begin(E::Location_Connected, T::none);
    profile_.AddAll(analyticsEvent_);
    AddGeneral();
    analyticsEvent_.AddEventData(N::Location_Name, location);
    analyticsEvent_.AddEventData(N::Connected_to, connectedTo);
    AddTiles();
    SendEvent();
}

// Sent as a level-up, with the number of bar fills in the profile taking the place of the level
// name. The profile is therefore refreshed before that number is read.
void AnalyticsHelper::HandleXpBarFill() {
    profile_ = UserAnalyticsProfile::Current();
    Begin(E::XP_Bar_Fill, T::level_up);
    analyticsEvent_.AddStandardEventData(P::levelName, profile_.numXpBarFills);
    analyticsEvent_.AddEventData_Facebook(P::levelName, profile_.numXpBarFills);
    profile_.AddAll(analyticsEvent_);
    AddGeneral();
    AddTiles();
    SendEvent();
}

// The first tutorial also marks the start of the onboarding. That event is complete and sent
// before the general one begins, as both are built in the same object.
void AnalyticsHelper::HandleTutorialStarted(const std::string& tutorial) {
    if (tutorial == FIRST_TUTE_NAME) {
        Begin(E::onboarding_begin, T::none);
        SendEvent();
    }
    profile_ = UserAnalyticsProfile::Current();
    Begin(E::tutorial_start, T::tutorial_start);
    analyticsEvent_.AddStandardEventData(P::tutorialId, tutorial);
    analyticsEvent_.AddEventData_Facebook(N::Tutorial, tutorial);
    profile_.AddAll(analyticsEvent_);
    AddGeneral();
    SendEvent();
}

// One step of the first tutorial, sequence 0 and step 4, also counts as the player's first
// interaction. That step sends first_interaction and then tutorial_step; step 3 or 5 sends only
// the latter. Reordering the steps of that tutorial would move the mark to a different action.
void AnalyticsHelper::HandleTutorialStepFinished(const std::string& tutorial, int sequence, int step) {
    if (tutorial == FIRST_TUTE_NAME && sequence == 0 && step == 4) {
        Begin(E::first_interaction, T::first_interaction);
        analyticsEvent_.AddStandardEventData(P::actionId, tutorial);
        SendEvent();
    }
    profile_ = UserAnalyticsProfile::Current();
    Begin(E::tutorial_step, T::tutorial_step);
    analyticsEvent_.AddStandardEventData(P::tutorialId, tutorial);
    analyticsEvent_.AddStandardEventData(P::stepIndex, step);
    analyticsEvent_.AddEventData_Facebook(N::Tutorial, tutorial);
    analyticsEvent_.AddEventData_Facebook(N::stepIndex, step);
    profile_.AddAll(analyticsEvent_);
    AddGeneral();
    SendEvent();
}

// The last onboarding tutorial sends two events, the end of the onboarding first and then its own
// completion. Other tutorials send just the second.
void AnalyticsHelper::HandleTutorialSucceeded(const std::string& tutorial) {
    if (tutorial == LAST_TUTE_OF_ONBOARDING) {
        Begin(E::onboarding_complete, T::none);
        SendEvent();
    }
    profile_ = UserAnalyticsProfile::Current();
    Begin(E::Tutorial_Complete, T::tutorial_complete);
    analyticsEvent_.AddStandardEventData(P::tutorialId, tutorial);
    analyticsEvent_.AddEventData_Facebook(N::Tutorial, tutorial);
    profile_.AddAll(analyticsEvent_);
    AddGeneral();
    SendEvent();
}

// Shared by the offer, start, complete and skip events, which differ only in type and name; the
// caller has to pass the two as a matching pair.
void AnalyticsHelper::HandleRewardedVideo(StandardAnalyticsType type, const char* name,
                                          AdPlacement placement) {
    profile_ = UserAnalyticsProfile::Current();
    Begin(name, type);
    const std::string id(PlacementId(placement));
    analyticsEvent_.AddStandardEventData(P::rewarded, true);
    analyticsEvent_.AddStandardEventData(P::placementId, id);
    analyticsEvent_.AddEventData_Facebook(P::placementId, id);
    profile_.AddAll(analyticsEvent_);
    SendEvent();
}

// Both stores go out under the same standard store type, so storeName is what separates "TileShop"
// from "TrainCosmetics" in the data.
void AnalyticsHelper::HandleStoreOpened(const std::string& storeName) {
    profile_ = UserAnalyticsProfile::Current();
    Begin(E::store_opened, T::store_opened);
    analyticsEvent_.AddStandardEventData(P::storeType, StoreType::Premium);
    analyticsEvent_.AddEventData(N::storeName, storeName);
    profile_.AddAll(analyticsEvent_);
    SendEvent();
}

void AnalyticsHelper::HandleNotificationsEnabled() {
    profile_ = UserAnalyticsProfile::Current();
    Begin(E::push_notification_enable, T::push_notification_enable);
    profile_.AddAll(analyticsEvent_);
    SendEvent();
}

// Reached from the store's event, or directly from Awake for a player created before this object
// was listening. It sends the test group without profile data.
void AnalyticsHelper::HandleNewPlayerCreated(ABGroup group) {
    Begin(E::player_created, T::none);
    analyticsEvent_.AddEventData(N::ABGroup, std::string(EnumName(group)));
    SendEvent();
}

void AnalyticsHelper::HandleReportDataSize(int size) {
    Begin(E::Data_Size_Reported, T::none);
    analyticsEvent_.AddEventData(N::Data_Size, size);
    SendEvent();
}

// A non-zero saved mark means the attribution was reported before, so nothing is sent. Without a
// progression the mark can't be checked and the event goes out. The mark is only read here.
void AnalyticsHelper::HandleSearchAdsAttribution(const iOSSearchAdsAttributionParams& a) {
    PlayerProgression* progression = PlayerProgression::instance();
    if (progression && progression->GetInt(iOSSearchAdsAttribution::IOS_SEARCH_ADS_REPORTED_KEY, 0) != 0)
        return;
    Begin(E::ios_search_ads_attribution, T::none);
    analyticsEvent_.AddEventData(N::iad_attribution, a.attribution);
    // The two dates are sent as text, the other fields as they arrive.
    analyticsEvent_.AddEventData(N::iad_click_date, a.click_date.ToString());
    analyticsEvent_.AddEventData(N::iad_conversion_date, a.conversion_date.ToString());
    analyticsEvent_.AddEventData(N::iad_org_name, a.org_name);
    analyticsEvent_.AddEventData(N::iad_campaign_id, a.campaign_id);
    analyticsEvent_.AddEventData(N::iad_campaign_name, a.campaign_name);
    analyticsEvent_.AddEventData(N::iad_adgroup_id, a.adgroup_id);
    analyticsEvent_.AddEventData(N::iad_adgroup_name, a.adgroup_name);
    analyticsEvent_.AddEventData(N::iad_keyword, a.keyword);
    analyticsEvent_.AddEventData(N::iad_lineitem_id, a.lineitem_id);
    analyticsEvent_.AddEventData(N::iad_lineitem_name, a.lineitem_name);
    analyticsEvent_.AddEventData(N::iad_creative_id, a.creative_id);
    analyticsEvent_.AddEventData(N::iad_creative_name, a.creative_name);
    SendEvent();
}

// Carries no answer from the player, only the profile and the general fields, because the event it
// follows brings no value.
void AnalyticsHelper::HandleRateAppResponse() {
    profile_ = UserAnalyticsProfile::Current();
    Begin(E::RateRequestSent, T::none);
    profile_.AddAll(analyticsEvent_);
    AddGeneral();
    SendEvent();
}

}  // namespace sy
