#pragma once
// RoundContext: the round's own services in one place, on the round's root object. RoundAssembly makes it
// first and fills it as it builds the round; each service it makes is handed the context (or what it needs
// from it) then, instead of looking its neighbours up while it runs. What sits outside the round (the
// player's currency store) is installed by the part that brings it.
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"

namespace engine {
class Camera;
}

namespace sy {

class CargoCurrencyBank;
class GameStateManager;
class GameTimer;
class LevelController;
class LevelStats;

class RoundContext : public engine::Behaviour {
  public:
    /// The context on a round's root object, made there when it has none yet.
    static RoundContext& On(engine::GameObject& round);

    // The round's services, each null until the assembly has made it (and after it is gone).
    GameStateManager* states() const;
    GameTimer* timer() const;
    LevelController* levelController() const;
    LevelStats* levelStats() const;
    /// The camera that draws the round's 3D interface (crash badges, collected rewards); null while the
    /// view has made none.
    engine::Camera* uiCamera() const;
    /// Where the round gives currency to the player; null when nothing installed one.
    CargoCurrencyBank* currencyBank() const { return currencyBank_; }

    void SetStates(GameStateManager& states);
    void SetTimer(GameTimer& timer);
    void SetLevelController(LevelController& controller);
    void SetLevelStats(LevelStats& stats);
    void SetUiCamera(engine::Camera* camera);
    /// The store outlives every round (it is the player's); null takes it away.
    void SetCurrencyBank(CargoCurrencyBank* bank) { currencyBank_ = bank; }

  private:
    engine::Ref<GameStateManager> states_;
    engine::Ref<GameTimer> timer_;
    engine::Ref<LevelController> levelController_;
    engine::Ref<LevelStats> levelStats_;
    engine::Ref<engine::Camera> uiCamera_;
    CargoCurrencyBank* currencyBank_ = nullptr;
};

}  // namespace sy
