#pragma once
// StarPowerController: the round's star-power bar. Each star a train brings to its right exit goes into the
// bar; when the bar holds the level's number of stars, star power fires (the score multiplier and the game
// pace step up) and the bar starts again. A wrong exit by any train, a collision or a lost star empties it.
// It also counts the stars collected and lost in the round, which the round's end screens read through
// Summary().
#include <array>
#include <memory>
#include <string>

#include "core/singletons/singleton_behaviour.h"
#include "engine/event/event.h"

namespace sy {

class Train;
class TrainStarObject;
class TrainStarsLevelData;
struct TrainCollisionData;

/// What the round's screens show of the stars: read-only, taken when asked.
struct StarPowerSummary {
    int starsInBar = 0;
    int starsToFillBar = 3;
    int totalStarsCollected = 0;
    int starsDropped = 0;
    /// starsInBar / starsToFillBar.
    float barPercent = 0.0f;
};

class StarPowerController : public SingletonBehaviour<StarPowerController> {
  public:
    static constexpr const char* SPEED_UP_SOUND = "Star_Speedup";
    static constexpr const char* FIRST_LOST_SOUND = "Star_Lost_First";
    static constexpr const char* LOST_SOUND = "Star_Lost";
    static inline const std::array<std::string, 5> StarSounds{
        "LolPop_Star_5", "LolPop_Star_1", "LolPop_Star_2", "LolPop_Star_3", "LolPop_Star_4"};
    static inline const std::array<std::string, 5> LollipopSuccessSounds{
        "LolPop_Success_5", "LolPop_Success_1", "LolPop_Success_2", "LolPop_Success_3", "LolPop_Success_4"};
    static inline const std::array<std::array<std::string, 1>, 5> SuccessSoundVariations{
        {{"FV_SFX_LolPop_Success_5a"},
         {"FV_SFX_LolPop_Success_1a"},
         {"FV_SFX_LolPop_Success_2a"},
         {"FV_SFX_LolPop_Success_3a"},
         {"FV_SFX_LolPop_Success_4a"}}};
    /// Sound-variation counter, kept for the life of the process.
    static inline int ActiveVariation = 0;

    StarPowerController() = default;
    // A copy (a scene template instantiated) starts with empty counters and no subscriptions.
    StarPowerController(const StarPowerController& other) : SingletonBehaviour(other) {}

    /// The tuning in use: the level's when Game was entered, else the game's default, else built-in values.
    std::shared_ptr<const TrainStarsLevelData> starsLevelData;

    int CurrentStars() const { return collectedStars; }
    float CurrentStarPercent() const;
    int GetTotalStarsCollected() const { return totalStarsCollected; }
    int DroppedStars() const { return droppedStars; }
    const TrainStarsLevelData& StarsLevelData() const;
    StarPowerSummary Summary() const;

    /// A star reached the bar (`star` may be null: a crash cleaner's star with no object left).
    void CollectStar(TrainStarObject* star);
    void DroppedStar(Train& train);
    /// Empties the bar and forgets the stars collected (not those lost).
    void Reset();

    void Start() override;
    void OnDestroy() override;

  private:
    void HandleOnGameEnter();
    void HandleOnTrainBeganExit(Train& train);
    void HandleOnTrainCollision(const TrainCollisionData& data);
    int StarsToStepUp() const;

    int collectedStars = 0;
    int totalStarsCollected = 0;
    int droppedStars = 0;
    engine::SubscriptionSet subscriptions_;
    bool subscribedToGame_ = false;
};

}  // namespace sy
