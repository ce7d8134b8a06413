#pragma once
// RoundContext: the round's own services in one place, on the round's root object. RoundAssembly makes it
// first and fills it as it builds the round; each service it makes is handed the context (or what it needs
// from it) then, instead of looking its neighbours up while it runs. What sits outside the round (the
// player's currency store) and the neighbours the round's states ask (touch input, boosts, objectives, the
// post-game screens) are installed by the parts that bring them. The round's states live on the root beside
// it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "round/boosts/boost_events.h"
#include "round/cargo/cargo_events.h"
#include "round/crashes/crash_prevention_events.h"
#include "round/feedback/impatience/impatience_events.h"
#include "round/feedback/signs/track_sign_events.h"
#include "round/pickups/pickup_events.h"
#include "round/scoring/level_stats_feeds.h"
#include "round/scoring/round_goal_events.h"
#include "round/scoring/scoring_feeds.h"
#include "round/stars/star_events.h"
#include "round/states/round_state_events.h"
#include "round/zones/zone_events.h"
#include "trains/round_neighbour.h"

namespace engine {
class Camera;
class Scene;
}  // namespace engine

namespace sy {

class CargoAssignmentRound;
class CargoContainerKinds;
class CargoCurrencyBank;
class ContainerSounds;
class CountdownSounds;
class PickupFlavourText;
class PickupRewards;
class RewardContainerRow;
class RoundCrashPresentation;
class RoundStarsMultiplierPanel;
class RoundWeather;
class StarSpawningRules;
class GameStateManager;
class GameTimer;
class LevelController;
class LevelStats;
class LevelStatsCity;
class LevelStatsPlayServices;
class LevelStatsProgress;
class LevelStatsScreens;
class RoundBoosts;
class RoundCountUpScreen;
class RoundCrashLives;
class RoundEffectSounds;
class RoundABTesting;
class RoundHighScores;
class RoundWorldMap;
class RoundInput;
class RoundObjectives;
class RoundSounds;
class RoundLevelController;
class RoundLookupLevel;
class RoundPostGameScreens;
class RoundTutorials;
class RoundTimeOfDay;
class SpawnControllerGoal;
class TrainsRound;

class RoundContext : public engine::Behaviour {
  public:
    /// The context on a round's root object, made there when it has none yet.
    static RoundContext& On(engine::GameObject& round);
    /// The context beside a component of the round's root (a round state); null elsewhere.
    static RoundContext* Beside(const engine::Component& onRoot);
    /// The context of the round the scene of `inScene` holds (the one on a root object of that scene); null
    /// in a scene without a round.
    static RoundContext* Of(const engine::Component& inScene);
    /// The same for a scene.
    static RoundContext* InScene(const engine::Scene& scene);
    /// The state stack of the round `inScene` is in; null outside a round (or before it has one).
    static GameStateManager* StatesOf(const engine::Component& inScene);
    /// The level of the round `inScene` is in; null outside a round (or before it has one).
    static RoundLevelController* LevelOf(const engine::Component& inScene);

    // The round's services, each null until the assembly has made it (and after it is gone).
    GameStateManager* states() const;
    GameTimer* timer() const;
    LevelController* levelController() const;
    /// The level controller as the round's timer, states and statistics ask it: the assembly's controller,
    /// or a stand-in; null without one.
    RoundLevelController* level() const { return level_.Get(); }
    LevelStats* levelStats() const;
    /// The round's trains: their events and what they ask of the round (made with the context).
    TrainsRound& trains();
    /// The camera that draws the round's 3D interface (crash badges, collected rewards); null while the
    /// view has made none.
    engine::Camera* uiCamera() const;
    /// Where the round gives currency to the player; null when nothing installed one.
    CargoCurrencyBank* currencyBank() const { return currencyBank_; }
    /// The round's input manager (touch routing); null without one.
    RoundInput* input() const { return input_.Get(); }
    /// The in-round boosts; null without them.
    RoundBoosts* boosts() const { return boosts_.Get(); }
    /// The objective system, as a round sees it; null without one.
    RoundObjectives* objectives() const { return objectives_.Get(); }
    /// The screens behind the optional post-game states; null without them.
    RoundPostGameScreens* postGameScreens() const { return postGameScreens_.Get(); }
    /// The cargo count-up screen; null without one (a headless round).
    RoundCountUpScreen* countUpScreen() const { return countUpScreen_.Get(); }
    /// The row of reward containers beside the round's XP bar; null without one (containers won then go
    /// straight into the save's queue).
    RewardContainerRow* containerRow() const { return containerRow_.Get(); }
    /// The tutorials (queue, completion, the runner's events); null without them.
    RoundTutorials* tutorials() const { return tutorials_.Get(); }
    /// Whether stars are placed on the round's trains; null: always.
    StarSpawningRules* starSpawningRules() const { return starSpawningRules_.Get(); }
    /// The floating texts over the round's world; null without them (a headless round).
    PickupFlavourText* pickupFlavourText() const { return pickupFlavourText_.Get(); }
    /// The crash feedback's texts and nouns; null without them.
    RoundCrashPresentation* crashPresentation() const { return crashPresentation_.Get(); }
    /// The reward items the round's tokens give; null: reward tokens give nothing.
    PickupRewards* pickupRewards() const { return pickupRewards_.Get(); }
    /// The round's weather, as splashes ask it; null: no rain.
    RoundWeather* weather() const { return weather_.Get(); }
    /// Which cargo kinds are containers; null without a container manager.
    CargoContainerKinds* containerKinds() const { return containerKinds_.Get(); }
    /// The containers' sounds; null: silent containers.
    ContainerSounds* containerSounds() const { return containerSounds_.Get(); }
    /// The level, as cargo assignment asks it; null without one.
    CargoAssignmentRound* cargoAssignment() const { return cargoAssignment_.Get(); }
    /// The stars multiplier panel crashes take stars from; null without one.
    RoundStarsMultiplierPanel* starsMultiplierPanel() const { return starsMultiplierPanel_.Get(); }
    // The events every instance of a kind raises (each token, sign, star, zone…), heard as one per round.
    PickupEvents& pickups() { return pickups_; }
    TrackSignEvents& signs() { return signs_; }
    StarEvents& stars() { return stars_; }
    ZoneEvents& zones() { return zones_; }
    CargoEvents& cargo() { return cargo_; }
    ImpatienceEvents& impatience() { return impatience_; }
    CrashPreventionEvents& crashPrevention() { return crashPrevention_; }
    BoostEvents& boostEvents() { return boostEvents_; }
    RoundStateEvents& stateEvents() { return stateEvents_; }
    RoundGoalEvents& goals() { return goals_; }

    /// The tutorials of `round`; null without a round or tutorials.
    static RoundTutorials* TutorialsOf(const RoundContext* round) {
        return round ? round->tutorials() : nullptr;
    }

    /// What the round's statistics count, raised by the round's parts.
    LevelStatsFeeds& statsFeeds() { return statsFeeds_; }
    /// What the round's score follows, raised by the round's parts.
    ScoringFeeds& scoringFeeds() { return scoringFeeds_; }
    /// Where the round's results are written (the player's progress); null without one.
    LevelStatsProgress* statsProgress() const { return statsProgress_.Get(); }
    /// The round's city levels; null without one (a level that keeps no progress).
    LevelStatsCity* statsCity() const { return statsCity_.Get(); }
    /// The platform's play-service events; null without them.
    LevelStatsPlayServices* statsPlayServices() const { return statsPlayServices_.Get(); }
    /// Whether the crash screen is in use; null without one (it is not).
    LevelStatsScreens* statsScreens() const { return statsScreens_.Get(); }

    void SetStates(GameStateManager& states);
    void SetTimer(GameTimer& timer);
    /// Also hands this context to the controller.
    void SetLevelController(LevelController& controller);
    /// Replaces the level the round's services ask (SetLevelController sets it to the controller).
    void SetLevel(RoundLevelController* level);
    void SetLevelStats(LevelStats& stats);
    void SetUiCamera(engine::Camera* camera);
    /// The store outlives every round (it is the player's); null takes it away.
    void SetCurrencyBank(CargoCurrencyBank* bank) { currencyBank_ = bank; }
    void SetInput(RoundInput* input);
    void SetBoosts(RoundBoosts* boosts);
    void SetObjectives(RoundObjectives* objectives);
    void SetPostGameScreens(RoundPostGameScreens* screens);
    void SetCountUpScreen(RoundCountUpScreen* screen);
    void SetContainerRow(RewardContainerRow* row);
    void SetTutorials(RoundTutorials* tutorials);
    void SetStarSpawningRules(StarSpawningRules* rules);
    void SetPickupFlavourText(PickupFlavourText* texts);
    void SetCrashPresentation(RoundCrashPresentation* presentation);
    void SetPickupRewards(PickupRewards* rewards);
    void SetWeather(RoundWeather* weather);
    /// The kinds are part of the scene object `holder`.
    void SetContainerKinds(CargoContainerKinds* kinds, engine::Object& holder);
    void SetContainerSounds(ContainerSounds* sounds);
    /// The assignment is part of the scene object `holder`.
    void SetCargoAssignment(CargoAssignmentRound* assignment, engine::Object& holder);
    void SetStarsMultiplierPanel(RoundStarsMultiplierPanel* panel);

    // The round's sounds, each set by the sound subsystem while it is enabled; null without them (silent).
    /// Pausing and resuming every sound effect.
    RoundSounds* sounds() const { return sounds_.Get(); }
    void SetSounds(RoundSounds* sounds);
    /// The countdown's ticks and calls.
    CountdownSounds* countdownSounds() const { return countdownSounds_.Get(); }
    void SetCountdownSounds(CountdownSounds* sounds);
    /// The one-shot sounds of the round's extras (stars, pickups).
    RoundEffectSounds* effectSounds() const { return effectSounds_.Get(); }
    void SetEffectSounds(RoundEffectSounds* sounds);

    /// The player's A/B groups, which the level's tutorials may change with (set by the save's links); null:
    /// no group is enabled.
    RoundABTesting* abTesting() const { return abTesting_.Get(); }
    /// The groups are part of the scene object `holder`.
    void SetABTesting(RoundABTesting* groups, engine::Object& holder);

    /// The world map's cities (set by the part the map brings); null: no city counts as connected.
    const RoundWorldMap* worldMap() const { return worldMap_.get(); }
    void SetWorldMap(std::shared_ptr<const RoundWorldMap> map) { worldMap_ = std::move(map); }

    /// The player's local high-score tables (set by the save's links); null: no level has scores.
    RoundHighScores* highScores() const { return highScores_.Get(); }
    void SetHighScores(RoundHighScores* scores);

    /// The round's crash allowance (set by the crash link its part brings); null without one.
    RoundCrashLives* crashLives() const { return crashLives_.Get(); }
    void SetCrashLives(RoundCrashLives* lives);
    /// The round's trains and tracks as touch input looks them up; null without them.
    RoundLookupLevel* lookupLevel() const { return lookupLevel_.Get(); }
    void SetLookupLevel(RoundLookupLevel* level);
    /// The goal that ends the spawning once it is met; null without one.
    SpawnControllerGoal* spawnGoal() const { return spawnGoal_.Get(); }
    void SetSpawnGoal(SpawnControllerGoal* goal);
    /// The sun that says whether it is night; null without one (the level's setting decides).
    RoundTimeOfDay* timeOfDay() const { return timeOfDay_.Get(); }
    void SetTimeOfDay(RoundTimeOfDay* sun);
    void SetStatsProgress(LevelStatsProgress* progress);
    void SetStatsCity(LevelStatsCity* city);
    /// `owner` holds the services (they read null once it is gone).
    void SetStatsPlayServices(LevelStatsPlayServices* services, engine::Object& owner);
    void SetStatsPlayServices(LevelStatsPlayServices* services);
    void SetStatsScreens(LevelStatsScreens* screens);

    /// Whether a crash costs the round its cargo and may offer a salvage (the player has laid tiles): the
    /// rule the part that reads the player's progress installs; nullopt while none is installed.
    std::optional<bool> crashScreenEnabled() const;
    void SetCrashScreenRule(std::function<bool()> rule) { crashScreenRule_ = std::move(rule); }
    /// Whether the round plays a crash objective, so that its crashes are scored: the rule the objective
    /// system's part installs; false while none is installed.
    bool IsCrashObjectiveRound() const { return crashObjectiveRule_ && crashObjectiveRule_(); }
    void SetCrashObjectiveRule(std::function<bool()> rule) { crashObjectiveRule_ = std::move(rule); }

    /// A screen a player can be shown in the round, under the name its object goes by.
    /// What a screen tells a run that lists the screens shown, beyond being shown.
    struct ScreenReport {
        /// Still counting up to what it will show (a medal being won): the run waits for it.
        bool settling = false;
        /// Its medals as they stand, in order ("won", "open" or "locked"); empty: it shows none.
        std::vector<std::string> medals;
    };
    struct Screen {
        std::string name;
        engine::Ref<engine::GameObject> object;
        /// Empty: the screen has nothing to tell beyond being shown.
        std::function<ScreenReport()> report;
    };
    /// The screens in the order their builders made them; a screen is shown while its object is active.
    const std::vector<Screen>& screens() const { return screens_; }
    void AddScreen(std::string name, engine::GameObject& object, std::function<ScreenReport()> report = {}) {
        screens_.push_back({std::move(name), engine::Ref<engine::GameObject>(&object), std::move(report)});
    }

  private:
    engine::Ref<GameStateManager> states_;
    engine::Ref<GameTimer> timer_;
    engine::Ref<LevelController> levelController_;
    engine::Ref<LevelStats> levelStats_;
    engine::Ref<engine::Camera> uiCamera_;
    CargoCurrencyBank* currencyBank_ = nullptr;
    RoundNeighbour<RoundInput> input_;
    RoundNeighbour<RoundBoosts> boosts_;
    RoundNeighbour<RoundObjectives> objectives_;
    RoundNeighbour<RoundPostGameScreens> postGameScreens_;
    RoundNeighbour<RoundCountUpScreen> countUpScreen_;
    RoundNeighbour<RewardContainerRow> containerRow_;
    RoundNeighbour<RoundTutorials> tutorials_;
    RoundNeighbour<RoundLevelController> level_;
    RoundNeighbour<RoundSounds> sounds_;
    RoundNeighbour<CountdownSounds> countdownSounds_;
    RoundNeighbour<RoundEffectSounds> effectSounds_;
    RoundNeighbour<RoundCrashLives> crashLives_;
    RoundNeighbour<RoundHighScores> highScores_;
    RoundNeighbour<RoundABTesting> abTesting_;
    std::shared_ptr<const RoundWorldMap> worldMap_;
    RoundNeighbour<RoundLookupLevel> lookupLevel_;
    RoundNeighbour<SpawnControllerGoal> spawnGoal_;
    RoundNeighbour<RoundTimeOfDay> timeOfDay_;
    RoundNeighbour<StarSpawningRules> starSpawningRules_;
    RoundNeighbour<PickupFlavourText> pickupFlavourText_;
    RoundNeighbour<RoundCrashPresentation> crashPresentation_;
    RoundNeighbour<PickupRewards> pickupRewards_;
    RoundNeighbour<RoundWeather> weather_;
    RoundNeighbour<CargoContainerKinds> containerKinds_;
    RoundNeighbour<ContainerSounds> containerSounds_;
    RoundNeighbour<CargoAssignmentRound> cargoAssignment_;
    RoundNeighbour<RoundStarsMultiplierPanel> starsMultiplierPanel_;
    PickupEvents pickups_;
    TrackSignEvents signs_;
    StarEvents stars_;
    ZoneEvents zones_;
    CargoEvents cargo_;
    ImpatienceEvents impatience_;
    CrashPreventionEvents crashPrevention_;
    BoostEvents boostEvents_;
    RoundStateEvents stateEvents_;
    RoundGoalEvents goals_;
    LevelStatsFeeds statsFeeds_;
    ScoringFeeds scoringFeeds_;
    RoundNeighbour<LevelStatsProgress> statsProgress_;
    RoundNeighbour<LevelStatsCity> statsCity_;
    RoundNeighbour<LevelStatsPlayServices> statsPlayServices_;
    RoundNeighbour<LevelStatsScreens> statsScreens_;
    std::function<bool()> crashScreenRule_;
    std::function<bool()> crashObjectiveRule_;
    std::vector<Screen> screens_;
};

}  // namespace sy
