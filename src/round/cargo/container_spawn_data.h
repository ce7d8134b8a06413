#pragma once
// ContainerSpawnData: when reward containers appear in a round and of which kind. The chance of each check
// falls with every container already released today (the day's count lives in the save's integer store),
// and the kinds come from a shuffle bag of the weights whose tutorial condition the player meets.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/containers/shuffle_bag.h"
#include "playerdata/records/other_save_records.h"
#include "round/spawning/random_spawn_data.h"

namespace sy {

class ContainerSpawnData : public RandomSpawnData {
  public:
    static constexpr const char* LAST_CONTAINER_DAY = "LAST_CONTAINER_DAY";
    static constexpr const char* CONTAINER_COLLECTED_IN_DAY = "CONTAINER_COLLECTED_IN_DAY";

    struct FlaggedCargoWeight {
        Cargo cargo;
        int weight = 0;
        /// The tutorial condition on the player's progress; unset holds always.
        std::function<bool(const TutorialProgressData&)> conditionOfSpawn;
    };

    float containerChanceReductionForNumIn24h = 0.5f;
    std::vector<FlaggedCargoWeight> bonusCargoWeight;

    /// The base chance × the reduction to the power of today's count.
    float GetSpawnProbabilityChance(float percentInLevel) const override;
    /// Today's count + 1.
    void CountSpawnedItem() override;
    bool HasCargoToSpawn();
    /// The next container kind from the bag.
    Cargo GetCargo();

    /// Today's count: 0 on another day than the stored one.
    static int ContainersCountedToday();
    static void SetContainersCountedToday(int count);
    /// year × 10000 + month × 100 + day of the game clock's local time.
    static int TodayNumber();

    /// Fields of RandomSpawnData, then "containerChanceReductionForNumIn24h" and "bonusCargoWeight"
    /// (objects with "cargo" as a noun key and "weight").
    void Read(const engine::FieldReader& r) override;

  private:
    ShuffleBagCollection<Cargo>& Bag();

    std::optional<ShuffleBagCollection<Cargo>> _bonusCargoBag;
};

}  // namespace sy
