/*
 * Keeps a list of levels still below their attempt limit and one random index into it, while the
 * counters live in the stored settings and so outlast the object. The loaded-scene handler raises
 * the attempt counter of the level at the index, and the ended-round handler writes its completion
 * entry. CheckToChangeTestIndex then drops a level that has reached the limit and draws another
 * index. An index of -1 means no level is chosen. Ask for the level before the scene loads: asking
 * between load and end can move the index, so the end would be booked on another level.
 */
#include "backend/debug/level_data_tester.h"

#include <fmt/format.h>

#include "engine/log/log.h"
#include "engine/settings/settings.h"

namespace sy {

namespace {

engine::Settings& Prefs() {
    return engine::Settings::Main();
}

}  // namespace

// A level with no stored counter reads as 0, so a name new to the release data needs no setup.
int LevelDataTester::Attempts(const std::string& level) {
    return Prefs().GetInt(ATTEMPT_PREFIX + level, 0);
}
int LevelDataTester::Completion(const std::string& level) {
    return Prefs().GetInt(COMPLETE_PREFIX + level, 0);
}
void LevelDataTester::Save() {
    Prefs().Save();
}

LevelDataTester::LevelDataTester(std::vector<std::string> releaseData,
                                 std::vector<CityLocationPair> cityLocations, bool forceFreshInstall,
                                 int attemptsPerLevel, unsigned seed)
    : releaseData_(std::move(releaseData)),
      cityLocations_(std::move(cityLocations)),
      attemptsPerLevel_(attemptsPerLevel),
      random_(seed) {
    // The marker reads 0 until the first construction has stored 1, so later starts keep their
    // counters unless the caller forces a reset.
    if (Prefs().GetInt(FRESH_INSTALL_KEY, 0) == 0 || forceFreshInstall) {
        engine::Log::Info("Level Data Tester recognised a fresh install.");
        for (const std::string& level : releaseData_) {
            Prefs().SetInt(ATTEMPT_PREFIX + level, 0);
            Prefs().SetInt(COMPLETE_PREFIX + level, 0);
        }
        Prefs().SetInt(FRESH_INSTALL_KEY, 1);
        Prefs().SetInt(CYCLES_KEY, 0);
        Save();
    }
    // The list is rebuilt from the stored counters, so a restart resumes the cycle. With a limit
    // of 5, a level with 4 attempts is listed and one with 5 is not.
    for (const std::string& level : releaseData_) {
        if (Attempts(level) < attemptsPerLevel_) unattempted_.push_back(level);
    }
    engine::Log::Info("Level Data Tester has found: {0} untested levels.", unattempted_.size());
    testIndex_ = RandomIndex();
}

int LevelDataTester::RandomIndex() {
    // The distribution needs a lower bound no greater than its upper one; an empty list would ask
    // for 0 to -1.
    if (unattempted_.empty()) return -1;
    // Both bounds are inclusive, hence the minus one: three levels give 0, 1 or 2.
    return std::uniform_int_distribution<int>(0, static_cast<int>(unattempted_.size()) - 1)(random_);
}

void LevelDataTester::HandleOnLoadedGameScene() {
    if (unattempted_.empty() || testIndex_ < 0) return;
    const std::string& level = unattempted_[static_cast<std::size_t>(testIndex_)];
    // The attempt counts when the scene loads and is saved at once, so a round that never reaches
    // its end still leaves its attempt behind.
    const int count = Attempts(level) + 1;
    Prefs().SetInt(ATTEMPT_PREFIX + level, count);
    engine::Log::Info("Level Data Tester is marking {0} as attemped. ({1} attempt(s))", level, count);
    Save();
}

void LevelDataTester::HandleOnLevelEnded() {
    if (!unattempted_.empty() && testIndex_ >= 0)
        MarkLevelDataTested(unattempted_[static_cast<std::size_t>(testIndex_)]);
    // Marking a level does not take it off the list. The list is empty here only when an earlier
    // judgement removed the last level or the constructor found none.
    if (unattempted_.empty()) {
        engine::Log::Info("Level Data Tester has completed a full test cycle.");
        Prefs().SetInt(CYCLES_KEY, Prefs().GetInt(CYCLES_KEY, 0) + 1);
        unattempted_ = releaseData_;
        Save();
        // A new cycle starts from a level of its own (the judgement that emptied the list left none).
        testIndex_ = RandomIndex();
    } else {
        engine::Log::Info("Level Data Tester has {0} level(s) left to test.", unattempted_.size());
    }
    CheckToChangeTestIndex();
}

void LevelDataTester::MarkLevelDataTested(const std::string& level) {
    engine::Log::Info("Level Data Tester has marked {0} as completed.", level);
    Prefs().SetInt(COMPLETE_PREFIX + level, 1);
    Save();
}

// Judges the current level once its attempts reach the limit, and refreshes the number of attempts
// left. Below the limit the index stays, so the same level is played again.
void LevelDataTester::CheckToChangeTestIndex() {
    if (unattempted_.empty() || testIndex_ < 0) return;
    const std::string level = unattempted_[static_cast<std::size_t>(testIndex_)];
    const int attempts = Attempts(level);
    if (attempts >= attemptsPerLevel_) {
        const int completion = Completion(level);
        if (attempts == completion) {
            engine::Log::Info("Level Data Tester has found VALID level data: {0}", level);
        } else {
            engine::Log::Warning(
                "Level Data Tester has found INVALID level data: {0} ({1} completes / {2} attempts)", level,
                completion, attempts);
        }
        unattempted_.erase(unattempted_.begin() + testIndex_);
        // After the erase the old index names the next level or lies past the end, so a new one is
        // drawn at once. It is -1 when the last level went.
        testIndex_ = RandomIndex();
        if (testIndex_ < 0) {
            dNumAttemptsLeft_ = 0;
            return;
        }
    }
    // With a limit of 5 and 2 stored attempts, 3 are left.
    dNumAttemptsLeft_ = attemptsPerLevel_ - Attempts(unattempted_[static_cast<std::size_t>(testIndex_)]);
}

std::optional<std::string> LevelDataTester::GetCurrentLevelDataToTest() {
    if (unattempted_.empty()) return std::nullopt;
    // The judgement can remove the last level, which is why the list and index are tested again
    // below.
    CheckToChangeTestIndex();
    if (testIndex_ < 0 || unattempted_.empty()) return std::nullopt;
    return unattempted_[static_cast<std::size_t>(testIndex_)];
}

// Takes the text between the first two underscores: "A_London_3" gives "London". A name with fewer
// than two underscores, or a part with no pair, yields none. Of several pairs with the same name
// the first wins.
std::optional<std::string> LevelDataTester::GetCityLocation(const std::string& levelDataName) const {
    const auto first = levelDataName.find('_');
    if (first == std::string::npos) return std::nullopt;
    const auto second = levelDataName.find('_', first + 1);
    if (second == std::string::npos) return std::nullopt;
    const std::string key = levelDataName.substr(first + 1, second - first - 1);
    for (const CityLocationPair& pair : cityLocations_) {
        if (pair.locationName == key) return pair.location;
    }
    return std::nullopt;
}

void LevelDataTester::AddCityLocation(const std::string& locationName) {
    static constexpr std::string_view PREFIX = "CityLocation_";
    if (locationName.find(PREFIX) == std::string::npos || locationName.size() < PREFIX.size()) return;
    cityLocations_.push_back({locationName.substr(PREFIX.size()), locationName});
}

// An empty report and no report differ: an empty string means every level's two counters agree,
// while none means the negative cycle count skipped the check. Both callbacks are optional, and
// the report is returned without them too.
std::optional<std::string> LevelDataTester::HandleOnLoadedWorldMap() {
    if (Prefs().GetInt(CYCLES_KEY, 0) < 0) return std::nullopt;
    std::string report;
    for (const std::string& level : releaseData_) {
        const int attempts = Attempts(level);
        const int completion = Completion(level);
        if (attempts != completion)
            report += fmt::format("{0}({1}completes / {2} attempts)\n", level, completion, attempts);
    }
    if (colourRenderers)
        colourRenderers(report.empty() ? engine::Color(0, 1, 1, 1) : engine::Color(1, 0, 0, 1));
    if (showAlert) {
        if (report.empty()) {
            showAlert("All Level Data Seems Legit", "Good Work!", ":-)");
        } else {
            showAlert("Found Invalid Level Data", report, ":-(");
        }
    }
    return report;
}

}  // namespace sy
