#pragma once
// GameRewardEarningsPanel: the score screen's earnings: the round's cargo counted kind by kind (or, in a
// pickup round, the pickups collected), then the coins and tokens earned, which count up beside them. A
// tap on its skip area finishes the counting at once.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/display/fluid_number_display.h"
#include "engine/event/event.h"
#include "engine/math/animation_curve.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "roundscreens/scorescreen/score_screen_round.h"

namespace engine {
class GameObject;
class Prefab;
class Transform;
struct Sprite;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace sy {

class GameMenuPanelCargoCountGroup;

class GameRewardEarningsPanel : public engine::Behaviour {
  public:
    GameRewardEarningsPanel() = default;
    /// Made by the screen's builder only, never copied: it holds subscriptions.
    GameRewardEarningsPanel(const GameRewardEarningsPanel&) = delete;

    engine::Ref<engine::Transform> cargoCountGroupParent;
    /// Template of one count group: its root holds a GameMenuPanelCargoCountGroup.
    std::shared_ptr<engine::Prefab> cargoCountGroupPrefab;
    engine::Ref<engine::ui::Text> coinEarningsLabel;
    engine::Ref<engine::GameObject> coinTokenEarningsSpacer;
    engine::Ref<engine::GameObject> tokenEarningsIcon;
    engine::Ref<engine::ui::Text> tokenEarningsLabel;
    engine::Ref<engine::ui::Text> deliveredLabelText;
    std::string deliveredString = "Delivered";
    std::string pickupsCollectedString = "Pickups collected";
    engine::Ref<engine::ui::Button> skipClickArea;
    std::shared_ptr<engine::Sprite> iconForPickupRound;
    /// Seconds one group's count lasts, read at the group's total.
    engine::AnimationCurve timeToPlayForCargoCount = engine::AnimationCurve::Constant(0, 1, 1);
    engine::AnimationCurve scaleCurvePerCargo = engine::AnimationCurve::Constant(0, 1, 1);
    engine::Ref<engine::GameObject> earningsCanvas;
    bool countUp = true;

    std::vector<engine::Ref<GameMenuPanelCargoCountGroup>> cargoCounts;
    FluidNumberDisplay coinEarningsValueTicker;
    FluidNumberDisplay tokenEarningsValueTicker;
    bool shouldCompleteAnimation = false;
    engine::Event<> HasFinishedAnimation;

    void Bind(ScoreScreenRound round) { round_ = std::move(round); }
    bool DoQuickFinish() const { return shouldCompleteAnimation; }
    void OnClicked();

  protected:
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void BeginCounting();
    engine::Routine EarningsRoutine(int counted, int coins, int tokens);
    engine::Routine GroupRoutine(engine::Ref<GameMenuPanelCargoCountGroup> group);
    GameMenuPanelCargoCountGroup* MakeGroup(const Cargo& cargo, int total);

    ScoreScreenRound round_;
    engine::Subscription skip_;
    bool startPending_ = false;
};

}  // namespace sy
