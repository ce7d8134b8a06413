/*
 * Keeps the small records of a save consistent: a city's levels and cargo, local high scores, day
 * counters, random seeds and the stamp of who saved and when. The RunInitialisationCheck methods
 * repair a record in place, dropping or filling in what is unusable. High scores turn on one flag
 * per list: InsertScore clears it for a new best, a successful upload or a better server score
 * sets it, and PostHighScore picks its result by it.
 */
#include "playerdata/records/progress_records.h"

#include <algorithm>
#include <stdexcept>

#include "core/seeded_random.h"
#include "core/time/zintu_time.h"
#include "engine/codec/base64.h"
#include "playerdata/device/device_info.h"

namespace sy {

void LevelProgress::RunInitialisationCheck() {
    // Walking from the back keeps the indices still to be visited valid, since erase shifts only
    // the entries after i.
    for (std::size_t i = playableCargo.size(); i-- > 0;) {
        const WaitingPlayableCargo& entry = playableCargo[i];
        if (!entry.cargo || !entry.cargo->IsValid())
            playableCargo.erase(playableCargo.begin() + static_cast<long>(i));
    }
}

void LevelProgress::PopulateCityLevels(std::vector<CityLevelStats>& levels, int numberOfLevels) {
    // The size is read before the append, so a list of 3 filled up to 5 gains levels 4 and 5. A
    // longer list is left as it is.
    while (static_cast<int>(levels.size()) < numberOfLevels)
        levels.push_back({static_cast<std::int32_t>(levels.size()) + 1, false, 0, false});
}

int LevelProgress::GetNumberOfCompletedLevels() const {
    // Open levels before the last complete one count too: complete, open, complete gives 3.
    for (std::size_t i = cityLevels.size(); i-- > 0;) {
        if (cityLevels[i].complete) return static_cast<int>(i) + 1;
    }
    return 0;
}

LevelProgress::CityLevelStats& LevelProgress::GetStatsForLevel(int index) {
    if (index < 0 || index >= static_cast<int>(cityLevels.size()))
        throw std::out_of_range("City level index " + std::to_string(index) + " is outside the city's " +
                                std::to_string(cityLevels.size()) + " levels");
    return cityLevels[static_cast<std::size_t>(index)];
}

void HighscoreTable::HighscoreList::InsertScore(std::int32_t score) {
    // Compared before the insertion, while highscore() is still the old best. An equal score
    // leaves the flag alone.
    if (score > highscore()) hasTopScoreBeenUploaded = false;
    // Best first: the first position whose score is below the new one.
    const auto at = std::upper_bound(scores.begin(), scores.end(), score, std::greater<>());
    scores.insert(at, score);
    if (scores.size() > static_cast<std::size_t>(MAX)) scores.resize(MAX);
}

HighscoreTable::HighscoreList& HighscoreTable::GetTable(const std::string& leaderboard) {
    return scoresDictionary[leaderboard];
}

std::int32_t HighscoreTable::PostHighScore(const std::string& leaderboard, std::int32_t score) {
    HighscoreList& list = GetTable(leaderboard);
    list.InsertScore(score);
    // With a best of 500 not yet uploaded, posting 300 returns 500; once the flag is set, it
    // returns 300.
    return list.hasTopScoreBeenUploaded ? score : list.highscore();
}

void HighscoreTable::UpdateScoreFromServer(const std::string& leaderboard, std::int32_t score) {
    HighscoreList& list = GetTable(leaderboard);
    if (score > list.highscore()) {
        list.InsertScore(score);
        // Has to follow InsertScore, which clears the flag for a new best.
        list.hasTopScoreBeenUploaded = true;
    }
}

void HighscoreTable::MarkHighscoreRecorded(const std::string& leaderboard, bool success, std::int32_t score) {
    if (success) GetTable(leaderboard).hasTopScoreBeenUploaded = true;
    OnSubmittedHighscore.Invoke(leaderboard, success, score);
}

DailyProgress DailyProgress::Create() {
    DailyProgress d;
    d.dayStartTimeUTC = ZintuTime::UtcNow();
    d.RunInitialisationCheck();
    return d;
}

void DailyProgress::RunInitialisationCheck() {
    // A far older start would make CheckForNewDay add thousands of days to daysSinceInstall.
    if (dayStartTimeUTC < DateTime::FromCivil(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc))
        dayStartTimeUTC = ZintuTime::UtcNow();
}

void DailyProgress::CheckForNewDay() {
    const DateTime now = ZintuTime::Now();
    const DateTime start = dayStartTimeUTC.ToLocalTime();
    const TimeSpan span = now - start;
    if (daysSinceInstall < dayNumber) daysSinceInstall = dayNumber;
    if (now.Year() != start.Year() || now.Date().ticks != start.Date().ticks) {
        ++dayNumber;
        dayStartTimeUTC = ZintuTime::UtcNow();
    }
    const std::int64_t wholeDays = WholeDays(span);
    // Uses the span taken before the start was reset. From 20:00 to 10:00 the next day, dayNumber
    // gains 1 but no whole day has passed; the next call then raises daysSinceInstall to
    // dayNumber.
    if (wholeDays >= 1) daysSinceInstall += static_cast<std::int32_t>(wholeDays);
}

void RandomSeeds::RunInitialisationCheck() {
    for (const char* key : {Keys::GachaBag, Keys::GachaTile}) {
        // A seed already saved is kept, even when it is 0.
        if (dataStore.find(key) == dataStore.end()) dataStore[key] = GenerateSeed();
    }
}

std::int32_t RandomSeeds::GenerateSeed() {
    return SimpleRNG::GetInt();
}

std::int32_t RandomSeeds::GetValue(const std::string& key, std::int32_t fallback) const {
    const auto it = dataStore.find(key);
    return it == dataStore.end() ? fallback : it->second;
}

PlayerDataInfo PlayerDataInfo::CURRENT() {
    PlayerDataInfo info;
    info.deviceName = Base64Encode(DeviceInfo::DeviceName());
    // Empty text encodes to empty Base64, so a device without a name is saved under its platform's
    // name.
    if (info.deviceName.empty()) info.deviceName = Base64Encode(EnumName(DeviceInfo::Platform()));
    info.timeOfSave = ZintuTime::Clock().DeviceUtcNow();
    info.playerName = Base64Encode(DeviceInfo::UserName());
    return info;
}

std::string PlayerDataInfo::Base64Encode(const std::string& text) {
    return engine::base64::Encode(text);
}

std::string PlayerDataInfo::Base64Decode(const std::string& text) {
    std::optional<std::string> decoded = engine::base64::Decode(text);
    return decoded ? *decoded : text;
}

}  // namespace sy
