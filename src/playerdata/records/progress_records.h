#pragma once
// The small records the save nests for this subsystem: a city's progress, the local high scores, the day
// counters, the saved random seeds and when and where a save was written.
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "core/time/date_utils_date_time.h"
#include "engine/event/event.h"
#include "playerdata/merge/merging.h"
#include "playerdata/records/objective_save_records.h"
#include "playerdata/records/other_save_records.h"
#include "playerdata/save/save_codec.h"

namespace sy {

/// The progress of one city, kept in the save's levelProgress under the city's name.
struct LevelProgress : VerifiedFieldMergeable<LevelProgress> {
    /// One level of the city.
    struct CityLevelStats {
        std::int32_t level = 0;  // from 1
        bool complete = false;
        std::int32_t bestStarsCollectedPercent = 0;
        bool claimedReward = false;
        CityLevelStats Clone() const { return *this; }
        friend bool operator==(const CityLevelStats&, const CityLevelStats&) = default;
        static constexpr auto Fields() {
            return std::tuple{
                SavedField("lvl", "level", &CityLevelStats::level),
                SavedField("fin", "complete", &CityLevelStats::complete),
                SavedField("starPC", "bestStarsCollectedPercent", &CityLevelStats::bestStarsCollectedPercent),
                SavedField("clmRwrd", "claimedReward", &CityLevelStats::claimedReward)};
        }
    };

    std::int32_t totalTrains = 0;
    std::int32_t totalFreightDelivered = 0;
    std::int32_t roundsPlayed = 0;
    std::int32_t totalCoinsEarned = 0;
    std::vector<WaitingPlayableCargo> playableCargo;
    MultiCargoList collectableCargo;
    bool isConnected = false;
    bool isDiscovered = false;
    std::vector<CityLevelStats> cityLevels;
    ObjectiveProgressMap objectiveProgress;
    std::int32_t selectedCityLevel = -1;

    /// Drops waiting cargo entries that hold no cargo (last to first).
    void RunInitialisationCheck();
    /// Appends levels numbered count + 1 … until the list holds `numberOfLevels`.
    static void PopulateCityLevels(std::vector<CityLevelStats>& levels, int numberOfLevels);
    /// 1 + the position of the last complete level; 0 when none is complete.
    int GetNumberOfCompletedLevels() const;
    /// The level at `index` (from 0); throws std::out_of_range outside the list.
    CityLevelStats& GetStatsForLevel(int index);
    /// One rule per saved field (merge/save_merge_rules.cpp), bound to this record.
    MergerList<LevelProgress> CreateMergers();
    static constexpr std::size_t MergeableFieldCount();

    friend bool operator==(const LevelProgress&, const LevelProgress&) = default;
    static constexpr auto Fields() {
        using L = LevelProgress;
        return std::tuple{SavedField("trns", "totalTrains", &L::totalTrains),
                          SavedField("tfd", "totalFreightDelivered", &L::totalFreightDelivered),
                          SavedField("rnds", "roundsPlayed", &L::roundsPlayed),
                          SavedField("cns", "totalCoinsEarned", &L::totalCoinsEarned),
                          SavedField("cargo", "playableCargo", &L::playableCargo),
                          SavedField("cllct", "collectableCargo", &L::collectableCargo),
                          SavedField("con", "isConnected", &L::isConnected),
                          SavedField("seen", "isDiscovered", &L::isDiscovered),
                          SavedField("lvls", "cityLevels", &L::cityLevels),
                          SavedField("objs", "objectiveProgress", &L::objectiveProgress),
                          SavedField("picklvl", "selectedCityLevel", &L::selectedCityLevel)};
    }
};

constexpr std::size_t LevelProgress::MergeableFieldCount() {
    return SavedFieldCount<LevelProgress>();
}

/// The local high-score lists by leaderboard name.
struct HighscoreTable {
    static constexpr int MAX = 10;

    struct HighscoreList {
        std::vector<std::int32_t> scores;  // best first, at most MAX
        bool hasTopScoreBeenUploaded = false;

        std::int32_t highscore() const { return scores.empty() ? 0 : scores.front(); }
        void InsertScore(std::int32_t score);
        friend bool operator==(const HighscoreList&, const HighscoreList&) = default;
        static constexpr auto Fields() {
            return std::tuple{
                SavedField("scores", &HighscoreList::scores),
                SavedField("uploaded", "hasTopScoreBeenUploaded", &HighscoreList::hasTopScoreBeenUploaded)};
        }
    };

    SaveDict<HighscoreList> scoresDictionary;

    /// (leaderboard name, success, score)
    static inline engine::Event<const std::string&, bool, int> OnSubmittedHighscore;

    /// The list under the name, created empty when missing.
    HighscoreList& GetTable(const std::string& leaderboard);
    std::int32_t GetHighScore(const std::string& leaderboard) { return GetTable(leaderboard).highscore(); }
    /// Inserts the score and returns the score to post to the platform leaderboard: the new score, or the
    /// list's best while that has not been uploaded.
    std::int32_t PostHighScore(const std::string& leaderboard, std::int32_t score);
    void UpdateScoreFromServer(const std::string& leaderboard, std::int32_t score);
    void MarkHighscoreRecorded(const std::string& leaderboard, bool success, std::int32_t score);

    friend bool operator==(const HighscoreTable&, const HighscoreTable&) = default;
    static constexpr auto Fields() {
        return std::tuple{SavedField("scoresDictionary", &HighscoreTable::scoresDictionary)};
    }
};

/// Day counters: calendar days played and days since install.
struct DailyProgress {
    std::int32_t dayNumber = 0;
    std::int32_t daysSinceInstall = 0;
    DateTime dayStartTimeUTC;

    /// A new record: counts 0, the day starting now.
    static DailyProgress Create();
    /// A start time before 2000-01-01 becomes now.
    void RunInitialisationCheck();
    void CheckForNewDay();

    friend bool operator==(const DailyProgress&, const DailyProgress&) = default;
    static constexpr auto Fields() {
        return std::tuple{SavedField("dayNumber", &DailyProgress::dayNumber),
                          SavedField("daysSinceInstall", &DailyProgress::daysSinceInstall),
                          SavedField("dayStartTimeUTC", &DailyProgress::dayStartTimeUTC)};
    }
};

/// Saved random seeds by key.
struct RandomSeeds {
    struct Keys {
        static constexpr const char* GachaBag = "GachaBag";
        static constexpr const char* GachaTile = "GachaTile";
    };
    SaveDict<std::int32_t> dataStore;

    /// Draws a seed for each key that is missing.
    void RunInitialisationCheck();
    /// Uniform over every 32-bit int but the largest.
    static std::int32_t GenerateSeed();
    void SetValue(const std::string& key, std::int32_t seed) { dataStore[key] = seed; }
    std::int32_t GetValue(const std::string& key, std::int32_t fallback) const;

    friend bool operator==(const RandomSeeds&, const RandomSeeds&) = default;
    static constexpr auto Fields() { return std::tuple{SavedField("dataStore", &RandomSeeds::dataStore)}; }
};

/// When, on which device and by whom a save was written; the names as Base64 of their UTF-8 bytes.
struct PlayerDataInfo {
    DateTime timeOfSave = SaveMinDate();
    std::string deviceName;
    std::string playerName;

    /// Now in UTC, this device's name and the platform user's name.
    static PlayerDataInfo CURRENT();
    static std::string Base64Encode(const std::string& text);
    /// The decoded text, or the text itself when it is not Base64.
    static std::string Base64Decode(const std::string& text);

    std::string DeviceName() const { return Base64Decode(deviceName); }
    void SetDeviceName(const std::string& name) { deviceName = Base64Encode(name); }
    std::string PlayerName() const { return Base64Decode(playerName); }
    void SetPlayerName(const std::string& name) { playerName = Base64Encode(name); }

    friend bool operator==(const PlayerDataInfo&, const PlayerDataInfo&) = default;
    static constexpr auto Fields() {
        return std::tuple{SavedField("timeOfSave", &PlayerDataInfo::timeOfSave),
                          SavedField("deviceName", &PlayerDataInfo::deviceName),
                          SavedField("playerName", &PlayerDataInfo::playerName)};
    }
};

}  // namespace sy
