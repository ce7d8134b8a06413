#pragma once
// RoundContext: the round's own services in one place, on the round's root object. RoundAssembly makes it
// first and fills it as it builds the round; each service it makes is handed the context (or what it needs
// from it) then, instead of looking its neighbours up while it runs. What sits outside the round (the
// player's currency store) and the neighbours the round's states ask (touch input, boosts, objectives, the
// post-game screens) are installed by the parts that bring them. The round's states live on the root beside
// it.
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "trains/round_neighbour.h"

namespace engine {
class Camera;
class Scene;
}  // namespace engine

namespace sy {

class CargoCurrencyBank;
class CountdownSounds;
class GameStateManager;
class GameTimer;
class LevelController;
class LevelStats;
class RoundBoosts;
class RoundCountUpScreen;
class RoundCrashLives;
class RoundEffectSounds;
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
    /// The tutorials (queue, completion, the runner's events); null without them.
    RoundTutorials* tutorials() const { return tutorials_.Get(); }
    /// The tutorials of `round`; null without a round or tutorials.
    static RoundTutorials* TutorialsOf(const RoundContext* round) {
        return round ? round->tutorials() : nullptr;
    }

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
    void SetTutorials(RoundTutorials* tutorials);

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
    RoundNeighbour<RoundTutorials> tutorials_;
    RoundNeighbour<RoundLevelController> level_;
    RoundNeighbour<RoundSounds> sounds_;
    RoundNeighbour<CountdownSounds> countdownSounds_;
    RoundNeighbour<RoundEffectSounds> effectSounds_;
    RoundNeighbour<RoundCrashLives> crashLives_;
    RoundNeighbour<RoundLookupLevel> lookupLevel_;
    RoundNeighbour<SpawnControllerGoal> spawnGoal_;
    RoundNeighbour<RoundTimeOfDay> timeOfDay_;
};

}  // namespace sy
