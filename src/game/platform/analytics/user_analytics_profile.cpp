/*
 * Totals the active save's progress into one plain value and writes that value into an analytics
 * event under the shared parameter names. All reading happens in Current(), so the Add methods
 * report the numbers as they stood then, and a changed save needs a new profile.
 */
#include "game/platform/analytics/user_analytics_profile.h"

#include "playerdata/player_progression.h"
#include "services/analytics/analytics_event_internal.h"
#include "services/analytics/analytics_names.h"
#include "tutorials/conditions/tutorial_condition_world.h"

namespace sy {

UserAnalyticsProfile UserAnalyticsProfile::Current() {
    UserAnalyticsProfile p;
    PlayerProgression* progression = PlayerProgression::instance();
    PlayerDataStore* save = progression ? progression->activePlayerData() : nullptr;
    if (!save) return p;
    p.numObjectivesComplete = save->GetObjectiveProgress().CountCompletedObjectives();
    // Rounds are stored per city, so the total is their sum: 3 in one city and 5 in another give
    // 8.
    for (const auto& [city, progress] : save->levelProgress)
        p.numRoundsPlayed += progress.roundsPlayed;
    p.dayNumber = save->GetDailyProgress().dayNumber;
    p.daysSinceInstall = save->GetDailyProgress().daysSinceInstall;
    p.numCities = TutorialConditionWorld::CountConnectedCities();
    // Calling an empty std::function throws, so the hook is tested before use.
    p.numXpBarFills = xpBarFills ? xpBarFills() : 0;
    p.abGroup = save->GetABGroup();
    return p;
}

void UserAnalyticsProfile::AddAll(AnalyticsEvent_Internal& event) const {
    using N = SharedParameterNames;
    event.AddEventData(N::numObjectivesComplete, numObjectivesComplete);
    event.AddEventData(N::numRoundsPlayed, numRoundsPlayed);
    event.AddEventData(N::dayNumber, dayNumber);
    event.AddEventData(N::daysSinceInstall, daysSinceInstall);
    event.AddEventData(N::numXpBarFills, numXpBarFills);
    event.AddEventData(N::ABGroup, std::string(EnumName(abGroup)));
    AddNumCities(event);
}

void UserAnalyticsProfile::AddNumCities(AnalyticsEvent_Internal& event) const {
    event.AddEventData(SharedParameterNames::numCities, numCities);
}

}  // namespace sy
