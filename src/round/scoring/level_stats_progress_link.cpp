/*
 * Adapts the player's save to the links a round writes its results through. RoundProgressLinks
 * builds the adapters when it wakes, hands the round's context raw pointers to them, and takes
 * those pointers back before the adapters are freed. Each adapter asks PlayerProgression for the
 * active save on every call instead of keeping it, so a call without a save changes nothing or
 * answers zero or empty. City levels have an order to keep: the selection is read before a
 * completion is recorded, because completing a level moves the unlocked one.
 */
#include "round/scoring/level_stats_progress_link.h"

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "playerdata/player_progression.h"
#include "playerdata/records/progress_records.h"
#include "round/assembly/round_context.h"
#include "round/level/round_level.h"

namespace sy {

SY_REGISTER_COMPONENT(RoundProgressLinks);

namespace {
// The board with a fixed identity; the others are known by their number.
constexpr int NETWORK_RATING = 256;
}  // namespace

// --- Progress -------------------------------------------------------------------------------------------

PlayerDataStore* PlayerProgressionStatsLink::Save() const {
    PlayerDataStore* save = progression_.activePlayerData();
    if (!save) engine::Log::Error("LevelStats: the save is not loaded; the round's results are not written");
    return save;
}

// The record is a reference into the save, so the additions take effect there directly. The
// figures are one round's amounts, not totals: a city at 40 trains that gets 3 ends at 43.
void PlayerProgressionStatsLink::AddRoundToCity(const std::string& city, int trainsDelivered,
                                                int freightDelivered) {
    PlayerDataStore* save = Save();
    if (!save) return;
    LevelProgress& record = save->GetLocationProgressFromCityName(city);
    record.roundsPlayed += 1;
    record.totalTrains += trainsDelivered;
    record.totalFreightDelivered += freightDelivered;
}

void PlayerProgressionStatsLink::AddCoinsToCity(const std::string& city, int coins) {
    if (PlayerDataStore* save = Save()) save->GetLocationProgressFromCityName(city).totalCoinsEarned += coins;
}

void PlayerProgressionStatsLink::AddTotalTrainsDelivered(int trainsDelivered) {
    // Save() serves only as the check, with its log line, that a save is loaded; the total itself
    // is read and set through the progression.
    if (Save()) progression_.SetTotalTrainsDelivered(progression_.totalTrainsDelivered() + trainsDelivered);
}

void PlayerProgressionStatsLink::PostHighScore(int leaderboard, int score) {
    // The local list keeps the score; the platform's board gets it, or the list's best while that has not
    // reached the board yet.
    PlayerDataStore* save = Save();
    if (!save) return;
    // The table decides what goes on to the platform, so the number posted may differ from this
    // round's score.
    const int toPost = save->GetHighscoreTable().PostHighScore(LeaderboardName(leaderboard), score);
    // The services are looked up at the moment of posting. With no function given, or a null
    // result, the score stays in the local list alone.
    if (LevelStatsPlayServices* services = playServices_ ? playServices_() : nullptr)
        services->PostHighscore(leaderboard, toPost);
}

// --- Local high scores ----------------------------------------------------------------------------------

int PlayerProgressionHighScores::GetHighScore(int leaderboard) const {
    // The first entry is taken as the best, so this relies on the lists being kept highest first.
    // No save and no list both read as 0.
    const std::vector<int> scores = GetLocalScoreList(leaderboard);
    return scores.empty() ? 0 : scores.front();
}

void PlayerProgressionHighScores::SetHighscoreFromServer(int leaderboard, int score) {
    // Without a loaded save the server's score is dropped, with no log line.
    if (PlayerDataStore* save = progression_.activePlayerData())
        save->GetHighscoreTable().UpdateScoreFromServer(
            PlayerProgressionStatsLink::LeaderboardName(leaderboard), score);
}

std::vector<int> PlayerProgressionHighScores::GetLocalScoreList(int leaderboard) const {
    PlayerDataStore* save = progression_.activePlayerData();
    if (!save) return {};
    // Read without adding an empty list to the save.
    const auto& lists = save->GetHighscoreTable().scoresDictionary;
    const auto it = lists.find(PlayerProgressionStatsLink::LeaderboardName(leaderboard));
    if (it == lists.end()) return {};
    // The result is a copy, so a caller may hold or change it without touching the save.
    return {it->second.scores.begin(), it->second.scores.end()};
}

// These names are the keys of the saved lists: 256 gives "NetworkRating", 7 gives "Leaderboard7".
// Changing the format would leave scores already saved under names that are no longer looked up.
std::string PlayerProgressionStatsLink::LeaderboardName(int leaderboard) {
    if (leaderboard == NETWORK_RATING) return "NetworkRating";
    return "Leaderboard" + std::to_string(leaderboard);
}

// --- City levels ----------------------------------------------------------------------------------------

LevelProgress* PlayerProgressionCityLevels::Record() const {
    PlayerDataStore* save = progression_.activePlayerData();
    if (!save) return nullptr;
    LevelProgress& record = save->GetLocationProgressFromCityName(city_);
    // Done on every access, before a caller counts completed levels or picks one by index. Even
    // the const readers can therefore change the city's record.
    LevelProgress::PopulateCityLevels(record.cityLevels, numberOfLevels_);
    return &record;
}

// A negative selection means that the player follows the unlocked level. With two levels
// completed, -1 gives 2, a selection of 1 gives 1, and a selection of 5 is held to 2.
int PlayerProgressionCityLevels::CityLevelForCurrentObjective() const {
    const LevelProgress* record = Record();
    if (!record) return 0;
    const int unlocked = record->GetNumberOfCompletedLevels();
    if (record->selectedCityLevel < 0) return unlocked;
    return std::clamp(record->selectedCityLevel, 0, unlocked);
}

bool PlayerProgressionCityLevels::SetLevelCompletion(int level, int completion) {
    LevelProgress* record = Record();
    if (!record) return false;
    // Must be read before the completion is stored below, since that can raise the number of
    // completed levels and with it the answer.
    const int chosen = CityLevelForCurrentObjective();
    // The top level records nothing.
    if (level < 0 || level >= numberOfLevels_ - 1) return false;
    LevelProgress::CityLevelStats& stats = record->GetStatsForLevel(level);
    const bool wasComplete = stats.complete;
    // A worse replay never lowers the record: 60 after a stored 80 keeps 80, and the completion
    // mark is derived from that best value.
    const int best = std::max(completion, stats.bestStarsCollectedPercent);
    stats.level = level;
    stats.complete = best >= 100;
    stats.bestStarsCollectedPercent = best;
    // Only the step from incomplete to complete goes on, so replaying a finished level reports
    // false and leaves the selection alone.
    if (wasComplete || best < 100) return false;
    // The unlocked level has just risen: a choice that followed it stays on the level just played.
    const int keep = std::clamp(chosen == 2 ? 3 : chosen, 0, record->GetNumberOfCompletedLevels());
    // A selection equal to the unlocked level is stored as -1, so it keeps following as further
    // levels are completed; a lower one is stored as its own number.
    record->selectedCityLevel = keep == record->GetNumberOfCompletedLevels() ? -1 : keep;
    return true;
}

// --- Registration ---------------------------------------------------------------------------------------

RoundProgressLinks::~RoundProgressLinks() {
    // Covers an object destroyed without OnDestroy. Running Release a second time does nothing, as
    // the pointers are already reset.
    Release();
}

void RoundProgressLinks::Awake() {
    PlayerProgression* progression =
        PlayerProgression::IsInitialised() ? PlayerProgression::instance() : nullptr;
    // Leaving here keeps round_ unset, so Release later has no context to withdraw from.
    if (!progression) {
        engine::Log::Warning("RoundProgressLinks: no save owner; the round's results will not be written");
        return;
    }
    RoundContext* round = RoundContext::Beside(*this);
    round_ = round;
    // Each slot is filled only while empty, so a link set earlier by someone else stays in force.
    if (round && !round->abTesting()) round->SetABTesting(&abGroups_, *this);
    if (round && !round->statsProgress()) {
        // The platform's services are those the round has when a score is posted.
        progress_ = std::make_unique<PlayerProgressionStatsLink>(
            *progression, [context = engine::Ref<RoundContext>(round)]() -> LevelStatsPlayServices* {
                // The closure holds a Ref, not a plain pointer, so a score posted after the round
                // is gone finds no services instead of a dead context.
                const RoundContext* r = context.Get();
                return r ? r->statsPlayServices() : nullptr;
            });
        round->SetStatsProgress(progress_.get());
    }
    if (round && !round->highScores()) {
        highScores_ = std::make_unique<PlayerProgressionHighScores>(*progression);
        round->SetHighScores(highScores_.get());
    }
    const RoundLevelController* controller = round ? round->level() : nullptr;
    const RoundCity* city = controller ? controller->cityLocation() : nullptr;
    // The save is required here because the entry count below is read from it. The level
    // controller must already know its city, as the link is not tried again later.
    if (round && !round->statsCity() && city && city->keepsProgress() && progression->activePlayerData()) {
        // The city says how many levels it has. The world map pads a city's record with one entry per level
        // below the top one, so a city that does not say is taken to have one level more than its entries.
        const int entries = static_cast<int>(
            progression->activePlayerData()->GetLocationProgressFromCityName(city->name()).cityLevels.size());
        // Four entries give five levels, so completions are kept for levels 0 to 3.
        const int levels = city->levelCount() > 0 ? city->levelCount() : entries + 1;
        cityLevels_ = std::make_unique<PlayerProgressionCityLevels>(*progression, city->name(), levels);
        round->SetStatsCity(cityLevels_.get());
    }
}

void RoundProgressLinks::OnDestroy() {
    Release();
}

// Each link is withdrawn only if the context still points to this object's own, so a replacement
// set meanwhile survives. The context is cleared before the resets; the other way round it would
// briefly hold pointers to freed links.
void RoundProgressLinks::Release() {
    RoundContext* round = round_.Get();
    if (round && progress_ && round->statsProgress() == progress_.get()) round->SetStatsProgress(nullptr);
    if (round && highScores_ && round->highScores() == highScores_.get()) round->SetHighScores(nullptr);
    if (round && round->abTesting() == &abGroups_) round->SetABTesting(nullptr, *this);
    if (round && cityLevels_ && round->statsCity() == cityLevels_.get()) round->SetStatsCity(nullptr);
    progress_.reset();
    highScores_.reset();
    cityLevels_.reset();
}

}  // namespace sy
