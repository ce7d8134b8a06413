#pragma once
// RoundScreens: the round's screen canvas, made in code under the round: the HUD (pause button, time left,
// score, multiplier, star-power bar, pickups and round tokens, cargo with its lost-cargo box, coins, crash
// multiplier, city and level), the pause screen, the darkened background of the post-game states and the
// cargo count-up with its coin counter and the salvage window after a crash (with its booster offer). The
// count-up and the container hand-over run on this object, which stays active while their windows come and
// go.
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "roundscreens/postgame/game_salvage_cargo_window.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace sy {

class ActivateTimedBoostButton;
class CargoCollectedView;
class CoinsCollectedView;
class CrashMultiplierView;
class GameScoreView;
class HUDElements;
class MultiplierStarPanel;
class MultiplierText;
class PauseButton;
class PauseView;
class RoundObjectivePanel;
class GameStateManager;
class LevelStats;
class PostGameClaimContainers;
class PostGameCompletedStarLevelState;
class PostGameStarsScreen;
class PurchaseButtonBoostersIngame;
class RoundTokensPanel;
class PostGameCountUpCargo;
class ShowForGameStates;

namespace economy {
class CurrencyCollectionAnimation;
class CurrencyLabel;
}  // namespace economy

class RoundScreens : public engine::Behaviour {
  public:
    static constexpr int SORTING_ORDER = 10;
    /// The boost the HUD's boost button sells.
    static constexpr const char* SPEED_UP_BOOST = "round/boosts/speed_up";

    /// The screens on a new object under `parent` (the round's root); `salvage`: the round services the
    /// crash window uses.
    static RoundScreens& Create(engine::Transform& parent, GameSalvageCargoWindow::Services salvage = {});

    engine::Ref<engine::GameObject> canvas;
    engine::Ref<engine::GameObject> hud;
    engine::Ref<HUDElements> hudElements;
    engine::Ref<GameScoreView> score;
    engine::Ref<engine::ui::Text> scoreLabel;
    engine::Ref<engine::ui::Text> timeLabel;
    engine::Ref<MultiplierText> multiplier;
    engine::Ref<MultiplierStarPanel> stars;
    engine::Ref<CargoCollectedView> cargo;
    engine::Ref<CoinsCollectedView> coinsCollected;
    engine::Ref<CrashMultiplierView> crashMultiplier;
    engine::Ref<PauseButton> pauseButton;
    engine::Ref<ActivateTimedBoostButton> speedUp;
    engine::Ref<PauseView> pauseView;
    engine::Ref<engine::ui::Button> resumeButton;
    engine::Ref<engine::ui::Button> restartButton;
    engine::Ref<engine::ui::Button> quitButton;
    engine::Ref<engine::ui::Button> background;
    engine::Ref<ShowForGameStates> countUpWindow;
    engine::Ref<PostGameCountUpCargo> countUp;
    engine::Ref<PostGameClaimContainers> claims;
    engine::Ref<GameSalvageCargoWindow> salvage;
    engine::Ref<PurchaseButtonBoostersIngame> boosterOffer;
    engine::Ref<PostGameCompletedStarLevelState> starLevelState;
    engine::Ref<RoundObjectivePanel> objectivePanel;
    engine::Ref<PostGameStarsScreen> starsScreen;
    engine::Ref<RoundTokensPanel> roundTokens;
    engine::Ref<economy::CurrencyLabel> coins;
    engine::Ref<economy::CurrencyCollectionAnimation> coinFlight;

  private:
    engine::Ref<engine::ui::Image> backgroundDim_;
    engine::Ref<engine::ui::Image> pauseDim_;

    void BuildHud(engine::Transform& root);
    void BuildPause(engine::Transform& root);
    void BuildPostGame(engine::Transform& root);
    void BuildSalvage(engine::Transform& window, GameSalvageCargoWindow::Services services);
    void BuildBoosterOffer(engine::Transform& window, GameSalvageCargoWindow& crash,
                           engine::Ref<LevelStats> stats);
    void BuildStars(engine::Transform& root, engine::Ref<LevelStats> stats, GameStateManager* states);
    void BuildObjectivePanel(engine::Transform& root, GameStateManager* states);
};

}  // namespace sy
