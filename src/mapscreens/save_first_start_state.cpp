/*
 * Answers the first-start questions from the player's save, the city files and the tutorials
 * object. The tutorial methods all go through FirstConnectionTutorial, whose empty result stands
 * for every case without a tutorial: no tutorials object, an unknown city or a city that names
 * none. Nothing is cached, so each answer reflects the save and the city as they are at the call.
 */
#include "mapscreens/save_first_start_state.h"

#include <algorithm>
#include <cctype>

#include "mapscreens/round_launcher.h"
#include "playerdata/player_progression.h"
#include "playerdata/save/active_save.h"
#include "round/assembly/round_tutorials.h"
#include "round/level/level_data.h"
#include "round/level/player_ab_groups.h"
#include "worldmap/city_location.h"

namespace sy {

bool SaveFirstStartState::IsPlayerProgressionReady() const {
    return PlayerProgression::IsLoaded();
}

// With no active save the answer is false, the same as for a save whose cities all count zero
// rounds.
bool SaveFirstStartState::HasPlayedARound() const {
    const PlayerDataStore* save = ActiveSave();
    if (!save) return false;
    return std::any_of(save->levelProgress.begin(), save->levelProgress.end(),
                       [](const auto& entry) { return entry.second.roundsPlayed > 0; });
}

// Matches without regard to case but returns the city's own spelling: "berlin" finds a file named
// Berlin and gives "Berlin". No match gives an empty string.
std::string SaveFirstStartState::LookupCityFromName(std::string_view name) const {
    const auto same = [name](const std::string& city) {
        return city.size() == name.size() &&
               std::equal(city.begin(), city.end(), name.begin(), [](char a, char b) {
                   // The cast is needed because std::tolower is undefined for negative char
                   // values, which bytes outside ASCII can be.
                   return std::tolower(static_cast<unsigned char>(a)) ==
                          std::tolower(static_cast<unsigned char>(b));
               });
    };
    for (const std::string& city : RoundLauncher::CityNames())
        if (same(city)) return city;
    return {};
}

std::string SaveFirstStartState::FirstConnectionTutorial(const std::string& city) const {
    if (!tutorials_) return {};
    const std::shared_ptr<CityLocation> location = CityLocation::LoadCity(city);
    return location ? location->tutorialToPlayOnFirstConnection : std::string();
}

bool SaveFirstStartState::HasFirstConnectionTutorialBeenCompleted(const std::string& city) const {
    const std::string tutorial = FirstConnectionTutorial(city);
    // A non-empty name proves that tutorials_ is set, so it can be used here without its own null
    // check.
    return !tutorial.empty() && tutorials_->IsCompleted(tutorial);
}

bool SaveFirstStartState::FirstRoundPlaysTutorial(const std::string& city, const std::string& tutorial) {
    const std::shared_ptr<CityLocation> location = CityLocation::LoadCity(city);
    // Index 0 is the city's first level, whatever level the player has reached there.
    const std::shared_ptr<const LevelData> first = location ? location->GetLevelLevelData(0) : nullptr;
    if (!first) return false;
    // As the player's round will play them.
    const PlayerABGroups groups;
    const std::vector<std::string> perPlay = first->GetTutorialDataPerPlay(&groups);
    return std::find(perPlay.begin(), perPlay.end(), tutorial) != perPlay.end();
}

void SaveFirstStartState::MarkFirstConnectionTutorialAsFinished(const std::string& city) {
    const std::string tutorial = FirstConnectionTutorial(city);
    // The empty check has to come first, as it also covers a null tutorials_.
    if (tutorial.empty() || tutorials_->IsCompleted(tutorial)) return;
    // The first round that is about to start plays this tutorial itself: it counts as completed only when
    // the player has gone through it, so a start that is quit half-way offers it again.
    if (FirstRoundPlaysTutorial(city, tutorial)) return;
    tutorials_->MarkFinished(tutorial);
}

}  // namespace sy
