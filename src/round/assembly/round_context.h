#pragma once
// RoundContext: the round's own services in one place, on the round's root object. RoundAssembly makes it
// first and fills it as it builds the round; each service it makes is handed the context (or what it needs
// from it) then, instead of looking its neighbours up while it runs. What sits outside the round (the
// player's currency store) and the neighbours the round's states ask (touch input, boosts, objectives, the
// post-game screens) are installed by the parts that bring them. The round's states live on the root beside
// it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"

namespace engine {
class Camera;
class Scene;
}  // namespace engine

namespace sy {

/// A neighbour the round asks through a small interface. One that is a scene object is held by handle and
/// reads null once it is gone; any other must outlive the round.
template <typename T>
class RoundNeighbour {
  public:
    void Set(T* link) {
        link_ = link;
        object_ = dynamic_cast<engine::Object*>(link);
    }
    T* Get() const { return link_ && (!object_.IsSet() || object_.Get()) ? link_ : nullptr; }

  private:
    T* link_ = nullptr;
    engine::Ref<engine::Object> object_;
};

class CargoCurrencyBank;
class GameStateManager;
class GameTimer;
class LevelController;
class LevelStats;
class RoundBoosts;
class RoundCountUpScreen;
class RoundInput;
class RoundObjectives;
class RoundLevelController;
class RoundPostGameScreens;
class RoundTutorials;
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

    /// Whether a crash costs the round its cargo and may offer a salvage (the player has laid tiles): the
    /// rule the part that reads the player's progress installs; nullopt while none is installed.
    std::optional<bool> crashScreenEnabled() const;
    void SetCrashScreenRule(std::function<bool()> rule) { crashScreenRule_ = std::move(rule); }

    /// A screen a player can be shown in the round, under the name its object goes by.
    struct Screen {
        std::string name;
        engine::Ref<engine::GameObject> object;
    };
    /// The screens in the order their builders made them; a screen is shown while its object is active.
    const std::vector<Screen>& screens() const { return screens_; }
    void AddScreen(std::string name, engine::GameObject& object) {
        screens_.push_back({std::move(name), engine::Ref<engine::GameObject>(&object)});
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
    RoundNeighbour<RoundTutorials> tutorials_;
    RoundNeighbour<RoundLevelController> level_;
    std::function<bool()> crashScreenRule_;
    std::vector<Screen> screens_;
};

}  // namespace sy
