#include "roundscreens/scorescreen/city_star_medals.h"

#include <algorithm>

#include "economy/shop/reward_item.h"
#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "playerdata/player_progression.h"
#include "playerdata/records/progress_records.h"
#include "playerdata/save/player_data_store.h"
#include "round/assembly/round_context.h"
#include "worldmap/city_location.h"

namespace sy {

CityStarMedals::CityStarMedals(std::shared_ptr<const CityLocation> city, PlayerProgression* progression,
                               std::vector<std::string> levelNames, RoundContext* round)
    : city_(std::move(city)), progression_(progression), levelNames_(std::move(levelNames)), round_(round) {}

int CityStarMedals::MaxLevel() const {
    return city_ ? city_->MaxLevel() : 0;
}

StarMedalCity::LevelRecord CityStarMedals::Level(int level) const {
    PlayerProgression* progression = progression_.Get();
    PlayerDataStore* save = progression ? progression->activePlayerData() : nullptr;
    if (!save || !city_ || level < 0) return {};
    const LevelProgress& record = save->GetLocationProgressFromCityName(city_->name());
    if (level >= static_cast<int>(record.cityLevels.size())) return {};
    const LevelProgress::CityLevelStats& stats = record.cityLevels[static_cast<std::size_t>(level)];
    return {stats.complete, stats.bestStarsCollectedPercent};
}

bool CityStarMedals::HasRewardForStarLevel(int level) const {
    return city_ && city_->HasRewardForStarlevel(level);
}

bool CityStarMedals::HasReceivedRewardForStarLevel(int level) const {
    return city_ && city_->HasReceivedRewardForStarLevel(level);
}

bool CityStarMedals::CanReceiveRewardForStarLevel(int level) const {
    return city_ && city_->CanReceieveRewardForStarLevel(level);
}

bool CityStarMedals::ClaimRewardForStarLevel(int level) {
    if (!city_ || !city_->CanReceieveRewardForStarLevel(level)) return false;
    const std::string& path = city_->starLevelRewards[static_cast<std::size_t>(level)];
    const auto reward = engine::Resources::Load<economy::RewardItem>(path);
    if (!reward) {
        engine::Log::Error("{0}: field 'starLevelRewards'[{1}]: no reward asset at '{2}'", city_->name(),
                           level, path);
        return false;
    }
    // Recorded first: a reward is never given twice, even if giving it fails half way.
    if (!city_->MarkRewardClaimed(level)) return false;
    const RoundContext* round = round_.Get();
    reward->GiveItemToPlayer(nullptr, round ? round->containerRow() : nullptr);
    if (PlayerProgression* progression = progression_.Get()) progression->Save();
    return true;
}

int CityStarMedals::UnlockedLevel() const {
    return city_ ? city_->UnlockedCityLevel() : 0;
}

int CityStarMedals::SelectedLevel() const {
    return city_ ? city_->SelectedCityLevel() : 0;
}

void CityStarMedals::SelectLevel(int level, bool force) {
    PlayerProgression* progression = progression_.Get();
    PlayerDataStore* save = progression ? progression->activePlayerData() : nullptr;
    if (!save || !city_) return;
    LevelProgress& record = save->GetLocationProgressFromCityName(city_->name());
    // The third level stands for Chaos and ChaosPlus: asking for it picks the harder one.
    const int wanted = !force && level == 2 ? 3 : level;
    record.selectedCityLevel = std::clamp(wanted, 0, std::max(0, city_->MaxLevel()));
}

std::string CityStarMedals::LevelName(int level) const {
    if (levelNames_.empty()) return std::to_string(level + 1);
    return levelNames_[static_cast<std::size_t>(
        std::clamp(level, 0, static_cast<int>(levelNames_.size()) - 1))];
}

}  // namespace sy
