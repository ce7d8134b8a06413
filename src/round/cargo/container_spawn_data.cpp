/*
 * Decides how likely a reward container is and which kind comes next. The base class gives a
 * chance, which is cut for each container counted today; the count is kept in the player's save
 * beside the day it belongs to. Kinds are drawn from a bag that is filled at its first use, so
 * spawn weights must be read before then.
 */
#include "round/cargo/container_spawn_data.h"

#include <cmath>

#include "core/time/zintu_time.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "playerdata/player_progression.h"
#include "round/cargo/cargo.h"
#include "round/spawning/progress_condition.h"

namespace sy {

SY_REGISTER_DATA_ASSET(ContainerSpawnData);

void ContainerSpawnData::Read(const engine::FieldReader& r) {
    RandomSpawnData::Read(r);
    r.Read("containerChanceReductionForNumIn24h", containerChanceReductionForNumIn24h);
    for (const engine::FieldReader& e : r.Array("bonusCargoWeight")) {
        FlaggedCargoWeight w;
        w.cargo = cargo::Make(e.Get<std::string>("cargo", ""));
        e.Read("weight", w.weight);
        if (e.Has("conditionOfSpawn")) {
            ProgressCondition condition = ProgressCondition::Read(e.Child("conditionOfSpawn"));
            // Without this key the test stays empty, which Bag takes as permission.
            w.conditionOfSpawn = std::move(condition.test);
        }
        bonusCargoWeight.push_back(std::move(w));
    }
}

int ContainerSpawnData::TodayNumber() {
    const DateTime now = ZintuTime::Now();
    // Month and day get two digits each, so every date has its own number: month 3, day 7 ends in
    // 0307.
    return now.Year() * 10000 + now.Month() * 100 + now.Day();
}

int ContainerSpawnData::ContainersCountedToday() {
    PlayerProgression* progression = PlayerProgression::instance();
    if (!progression || !progression->activePlayerData()) return 0;
    // A count from another day is ignored but not erased; the next write replaces it. Without a
    // stored day the default 0 matches no real date.
    if (progression->GetInt(LAST_CONTAINER_DAY, 0) != TodayNumber()) return 0;
    return progression->GetInt(CONTAINER_COLLECTED_IN_DAY, 0);
}

void ContainerSpawnData::SetContainersCountedToday(int count) {
    PlayerProgression* progression = PlayerProgression::instance();
    if (!progression || !progression->activePlayerData()) return;
    // Day and count are written together, since the count means nothing without its day.
    progression->SetInt(LAST_CONTAINER_DAY, TodayNumber());
    progression->SetInt(CONTAINER_COLLECTED_IN_DAY, count);
}

float ContainerSpawnData::GetSpawnProbabilityChance(float percentInLevel) const {
    // With a base of 0.4, a reduction of 0.5 and two containers today: 0.4 × 0.25 = 0.1. At a
    // count of zero the factor is 1.
    return RandomSpawnData::GetSpawnProbabilityChance(percentInLevel) *
           std::pow(containerChanceReductionForNumIn24h, static_cast<float>(ContainersCountedToday()));
}

void ContainerSpawnData::CountSpawnedItem() {
    // The old count is read before the new day is stored, so yesterday's 4 reads as 0 and 1 is
    // written.
    SetContainersCountedToday(ContainersCountedToday() + 1);
}

ShuffleBagCollection<Cargo>& ContainerSpawnData::Bag() {
    // Conditions are tested only now, so progress made later does not change the bag. Without
    // player data they see a default progress record.
    if (!_bonusCargoBag) {
        _bonusCargoBag.emplace();
        PlayerProgression* progression = PlayerProgression::instance();
        const PlayerDataStore* store = progression ? progression->activePlayerData() : nullptr;
        const TutorialProgressData none;
        const TutorialProgressData& progress = store ? store->tutorialProgress : none;
        for (const FlaggedCargoWeight& w : bonusCargoWeight)
            if (!w.conditionOfSpawn || w.conditionOfSpawn(progress)) _bonusCargoBag->Add(w.cargo, w.weight);
    }
    return *_bonusCargoBag;
}

bool ContainerSpawnData::HasCargoToSpawn() {
    return Bag().Count() > 0;
}

Cargo ContainerSpawnData::GetCargo() {
    return Bag().Next();
}

}  // namespace sy
