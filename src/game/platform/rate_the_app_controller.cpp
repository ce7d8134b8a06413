/*
 * Asks for a store review at two moments on the world map and remembers each request so the next
 * one waits. A map event first checks its own switch, then MayAskNow, which goes through
 * CanAskForAppRating to CanRateFromLastVersion. AskForRating then launches the platform's review,
 * and RecordReviewDate stores the version in the settings and the day in the player's progression,
 * where the next decision reads them. Round ends arrive through JoinRound, called by the
 * registered round part; until one has been counted in this session, the map events ask for
 * nothing.
 */
#include "game/platform/rate_the_app_controller.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"

#include <fmt/format.h>

#include "core/containers/list_utils.h"
#include "core/time/zintu_time.h"
#include "core/utils/string_utils.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/platform/platform_services.h"
#include "engine/settings/settings.h"
#include "playerdata/device/build_versions_data.h"
#include "playerdata/device/device_info.h"
#include "playerdata/player_progression.h"
#include "round/assembly/round_assembly.h"
#include "round/assembly/round_context.h"
#include "round/level/round_level.h"
#include "services/alert.h"
#include "worldmap/city_location.h"

namespace sy {

SY_REGISTER_COMPONENT(RateTheAppController);
namespace {

bool Holds(const std::function<bool()>& f) {
    return f && f();
}

std::string PlayerId() {
    return RateTheAppController::playerId ? RateTheAppController::playerId() : std::string();
}

// Stands in when no date is saved, so RecordReviewDate can compare without a special case.
// CanRateFromLastVersion checks for a saved date first and so does not measure its days from this
// one.
const DateTime DEFAULT_RATED_DATE = DateTime::FromCivil(2020, 1, 1, 0, 0, 0, DateTimeKind::Local);

}  // namespace

void RateTheAppController::JoinRound(RoundLevelController& level) {
    levelEnded_ = level.OnLevelEnded.Subscribe([this](EndGameReason) { OnRoundEnded(); });
}

bool RateTheAppController::SupportsRequestReview() {
    return engine::PlatformServices::Review().IsSupported();
}

void RateTheAppController::Read(const engine::FieldReader& r) {
    r.Read("orCityConnected", orCityConnected);
    r.Read("askForNewRatingAfterDays", askForNewRatingAfterDays);
}

// One connected city is enough and ends the search. An empty list gives false, so without the
// unlockConditionMet seam no request can pass.
bool RateTheAppController::UnlockConditionMet() const {
    for (const std::string& name : orCityConnected) {
        const std::shared_ptr<CityLocation> city = CityLocation::LoadCity(name);
        if (city && city->IsConnectedToNetwork()) return true;
    }
    return false;
}

bool RateTheAppController::CanAskForAppRating() const {
    if (Holds(isAutomatedPlayerRunning)) return false;
    // A seam that is set replaces the city list entirely; the two are not combined.
    const bool progressed = unlockConditionMet ? unlockConditionMet() : UnlockConditionMet();
    return SupportsRequestReview() && Holds(isOnline) && progressed && CanRateFromLastVersion() &&
           gameRoundsPlayedInThisSession > 0;
}

// A saved date decides alone; the version is consulted only when there is none. With the default
// of 270 days the comparison is strict: 270.0 days since the date still refuses, 270.5 allows.
bool RateTheAppController::CanRateFromLastVersion() const {
    if (HasRecordedRatingDate()) {
        return TotalDays(ZintuTime::Now() - lastDateAppWasRated()) > askForNewRatingAfterDays;
    }
    const auto version = lastVersionOfAppRated();
    // Neither a date nor a version is stored, so the player has not been asked before.
    if (!version) return true;
    return StringUtils::GetVersionNumberFromString(*version) <
           StringUtils::GetVersionNumberFromString(LAST_VERSION_BEFORE);
}

// The XP bar is tested here and not in CanAskForAppRating, so that method's answer does not change
// while the bar is busy.
bool RateTheAppController::MayAskNow() const {
    return CanAskForAppRating() && !Holds(xpBarBusy);
}

void RateTheAppController::OnEndLevelUpAnimation() {
    if (showAfterLocationLevelUp && MayAskNow()) AskForRating();
}

void RateTheAppController::OnMapStateGainedFocus() {
    if (showAfterReceivedTiles && playerDidJustReceiveNewTiles && MayAskNow()) AskForRating();
    // Cleared whether or not a request was made. New tiles count for one return to the map, and a
    // refused request is not retried until tiles arrive again.
    playerDidJustReceiveNewTiles = false;
}

void RateTheAppController::AskForRating() {
    // Synthetic taps would answer the store's review sheet, and record a rating date, for nobody.
    if (Holds(isAutomatedPlayerRunning)) return;
    // A device without an in-app review (the desktop) skips the step quietly: that is no error.
    if (!SupportsRequestReview()) return;
    engine::PlatformServices::Review().RequestAndLaunch([](const std::string& error) {
        if (!error.empty()) engine::Log::Error("Error Requesting Review Flow: {0}", error);
    });
    // Recorded without waiting for the callback's result, so a request that ends in an error also
    // starts the waiting period.
    RecordReviewDate();
}

bool RateTheAppController::HasRecordedRatingDate() {
    return PlayerProgression::HasDateTime(APP_RATE_DATE_KEY);
}

// A missing key gives nullopt and not an empty string, which is how CanRateFromLastVersion tells a
// player never asked from one with a stored version.
std::optional<std::string> RateTheAppController::lastVersionOfAppRated() {
    if (!engine::Settings::Main().HasKey(APP_RATE_VERSION_KEY)) return std::nullopt;
    return engine::Settings::Main().GetString(APP_RATE_VERSION_KEY);
}

void RateTheAppController::SetLastVersionOfAppRated(const std::optional<std::string>& version) {
    if (version) {
        engine::Settings::Main().SetString(APP_RATE_VERSION_KEY, *version);
    } else {
        engine::Settings::Main().DeleteKey(APP_RATE_VERSION_KEY);
    }
}

DateTime RateTheAppController::lastDateAppWasRated() {
    return PlayerProgression::GetDateTime(APP_RATE_DATE_KEY, DEFAULT_RATED_DATE).ToLocalTime();
}

void RateTheAppController::SetLastDateAppWasRated(const DateTime& date) {
    PlayerProgression::SetDateTime(APP_RATE_DATE_KEY, date);
}

void RateTheAppController::RecordReviewDate() {
    SetLastVersionOfAppRated(BuildVersionsData::RunningBuildVersion());
    const DateTime today = ZintuTime::Now().Date();
    // The stored day only moves forward: a second request on the same day, or a clock set back,
    // leaves it alone. With nothing saved, today is compared with 1 January 2020, so a clock at or
    // before that day stores no date and the version goes on deciding.
    if (today > lastDateAppWasRated().Date()) SetLastDateAppWasRated(today);
}

// Opening the store page counts as a request too, so the map events then hold back their own for
// the same period.
void RateTheAppController::OpenAppStoreReview() {
    const std::string url = androidReviewUrlFormat.empty()
                                ? std::string()
                                : engine::Log::FormatRuntime(androidReviewUrlFormat, androidAppId);
    if (!url.empty()) engine::PlatformServices::Shell().OpenUrl(url);
    RecordReviewDate();
}

void RateTheAppController::OpenFeedbackEmail(EmailType type, const std::string& extra) {
    Alert::ShowEmailView(feedbackEmail, GetSubject(type), GetContents(extra));
}

std::string RateTheAppController::GetSubject(EmailType type) const {
    // Answered before an entry is picked, as an empty list has none. The type's number is the
    // index, so the list follows the enum's order: 0 for feedback, 1 for issues.
    if (feedbackSubject.empty()) return {};
    return engine::Log::FormatRuntime(ListUtils::GetClamped(feedbackSubject, static_cast<int>(type)),
                                      PlayerId());
}

std::string RateTheAppController::GetContents(const std::string& extra) const {
    std::string body = engine::Log::FormatRuntime(feedbackEmailContents, GetDeviceInfoString());
    // Added after the template is formatted, so braces in the extra text are not taken for
    // placeholders.
    if (!extra.empty()) body += "\n\n" + extra;
    return body;
}

std::string RateTheAppController::GetDeviceInfoString() {
    const BuildVersionsData* build = BuildVersionsData::instance();
    // The doubled braces print as single ones around the player id: version 1.2, build 12, device
    // D and player p1 give "[1.2(12) D:Linux] {p1}". Build 0 means there was no build data to ask.
    return fmt::format("[{0}({1}) {2}:{3}] {{{4}}}", BuildVersionsData::VERSION_STRING,
                       build ? build->buildNumber : 0, DeviceInfo::DeviceName(), "Linux", PlayerId());
}

// The lambda runs for a round being built, not at registration, so it finds the controllers that
// exist at that time. A round without a level controller is left uncounted.
void RegisterRateTheAppRoundPart() {
    RoundAssembly::RegisterPart(
        "RateTheApp", RoundAssembly::ROUND_RATE_THE_APP, [](engine::GameObject& round) {
            RoundLevelController* level = RoundContext::On(round).level();
            if (!level) return;
            for (RateTheAppController* rate : engine::FindObjectsOfType<RateTheAppController>(true))
                rate->JoinRound(*level);
        });
}

}  // namespace sy
