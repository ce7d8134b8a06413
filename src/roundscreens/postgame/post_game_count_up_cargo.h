#pragma once
// PostGameCountUpCargo: the screen of CargoCountScreen, the first post-game state. It tallies the round,
// lays the round's cargo out as boxes in two grids (delivered on the left, lost in crashes on the right),
// fills them over a short time and then collects them box by box into flying coins, and finally hands on to
// the next post-game state. A tap on the background hurries it. While the round's context holds it the
// state waits for it (RoundCountUpScreen).
//
// The counts come from the round's statistics (numbers), never from a label's text.
#include <functional>
#include <vector>

#include "core/display/tween_additions.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "round/cargo/cargo.h"
#include "round/states/round_count_up_screen.h"
#include "track/destinations/destination.h"

namespace engine {
class Transform;
}

namespace sy {

class ContainerCargoObject;
class GameSalvageCargoWindow;
class LevelStats;
class MultiplierText;
class PostGameCargoUnit;
class RoundContext;
class SplitGridLayout;
class TrainCrashManager;

class PostGameCountUpCargo : public engine::Behaviour, public RoundCountUpScreen {
  public:
    enum class CargoState { NORMAL = 0, SALVAGE_OPTION = 1, ALL_STARS = 2 };

    struct Timing {
        float timeToFill = 1.0f;
        float delayBeforeCollect = 0.0f;
        float timeToClear = 1.0f;
        float delayAfterClear = 1.0f;
        float delayBetweenMultipliers = 0.5f;
        float timeToHideDarkeningAfterSalvage = 0.5f;
        float forceFinishAfterSecondsForAllStars = 4.528f;
    };

    struct SharedState {
        std::vector<engine::Ref<PostGameCargoUnit>> createdCargoBoxes;
        CargoState state = CargoState::NORMAL;
        /// A screen routine runs (count, clear or return).
        bool runningRoutine = false;
        bool quickFinish = false;
        /// In an all-stars round, the real time since start-up at which the count must be over.
        double hardFinishTime = -1.0;
        bool returnCargoForSalvaging = false;
    };

    struct CargoDestinationPair {
        Cargo cargo;
        Destination destination;
    };

    PostGameCountUpCargo() = default;
    /// A copy has the settings; its state starts afresh.
    PostGameCountUpCargo(const PostGameCountUpCargo& o)
        : engine::Behaviour(o),
          RoundCountUpScreen(),
          timing(o.timing),
          wreckResetTween(o.wreckResetTween),
          winMusicStartedAt(o.winMusicStartedAt) {}

    /// The boxes begin to be collected.
    static inline engine::Event<> OnCargoCollectionBegin;

    engine::Ref<MultiplierText> multiplierText;
    /// The crash window of this screen: after a crash it may offer to salvage the round.
    engine::Ref<GameSalvageCargoWindow> salvageCargoWindow;
    /// The round's wrecks: the cargo of trains lost in crashes is counted among the lost.
    engine::Ref<TrainCrashManager> crashes;
    /// The two grids (delivered left, lost right); each box sits in one of their cells.
    engine::Ref<SplitGridLayout> splitLayout;
    Timing timing;
    /// How the cargo still lying in the wrecks flies back together as the count begins.
    GoTweenData wreckResetTween{0.0f, 0.6f, engine::EaseType::QuadOut};
    SharedState sharedState;
    /// When the victory music started, in real seconds since start-up (all-stars rounds); now unless set.
    std::function<double()> winMusicStartedAt;

    /// The crash screen is in use: the player has placed tiles.
    bool CrashScreenEnabled() const;
    bool DrivesCargoCount() const override { return true; }

    /// The situation of the round that has just ended; after a crash the salvage window decides (and shows).
    CargoState ChooseSituation();
    /// The round's delivered units not yet banked, and its lost units, leaving out reward containers: the
    /// delivered units a crash took back, then the cargo still lying in the wrecks of `crashes` (trains
    /// lost in crashes never brought it to an exit).
    static void BuildLists(std::vector<CargoDestinationPair>& collected,
                           std::vector<CargoDestinationPair>& lost,
                           const TrainCrashManager* crashes = nullptr);
    /// Makes `left` and `right` boxes in the two grids.
    void UpdateLayout(int left, int right);
    const std::vector<engine::Ref<PostGameCargoUnit>>& leftAttachPoints() const { return left_; }
    const std::vector<engine::Ref<PostGameCargoUnit>>& rightAttachPoints() const { return right_; }
    /// Hands on to the next post-game state.
    void CloseWindow();
    /// A tap on the background.
    void HandleBackgroundTap();

    /// Containers that trains brought to their exits this round, waiting for the count.
    const std::vector<engine::Ref<ContainerCargoObject>>& collectedContainers() const { return containers_; }
    bool closed() const { return closed_; }

    /// The round it counts: its statistics, and the count-up screen the round's context holds (this one).
    void SetRound(RoundContext& round);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void OnEnter();
    void OnSalvageBegun();
    void OnSalvageFinished(int result);
    engine::Routine ContinueRoundWhenDone();
    engine::Routine ReturnRoutine(std::vector<engine::Ref<PostGameCargoUnit>> boxes);
    void TallyRound();
    /// The round's statistics, from its context; null without them.
    LevelStats* Stats() const;
    /// Puts the wrecks' loose cargo back together with `wreckResetTween` (not while the salvage window
    /// decides, which returns the cargo itself).
    void ReassembleWreckedCargo();
    friend struct PostGameCargo;
    engine::Routine CloseNextFrame();

    std::vector<engine::Ref<PostGameCargoUnit>> left_;
    std::vector<engine::Ref<PostGameCargoUnit>> right_;
    std::vector<engine::Ref<ContainerCargoObject>> containers_;
    engine::SubscriptionSet subscriptions_;
    engine::Ref<RoundContext> round_;
    bool closed_ = false;
};

}  // namespace sy
