#pragma once
// LocationObjectivePanel: the focused city's current objective inside the location detail window: its
// description, its progress, its reward and whether it allows one attempt only. It follows the objective:
// a completed one is claimed and a failed single-attempt one removed, each by a timed sequence during
// which the map is held (no camera panning, no taps on locations, no round start). The sequence keeps the
// objective's id, not the objective: the lists may drop and rebuild objectives while it waits.
//
// The panel is built in code by the location window; what it reaches on the map (the objective system,
// the detail state, the camera, the locations) is handed to it by the screen that builds it.
#include <functional>
#include <memory>
#include <string>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace sy {

class TwoToneButton;
namespace economy {
class EasyPurchaseButton;
class MultiPurchaseButton;
class TabbedShopItemData;
}  // namespace economy

class CityLocation;
class MapTileLocation;
class State_LocationDetail;
class WorldMapLocations;
class WorldPanning;

namespace objectives {
class CityObjective;
class ObjectiveSystemManager;
}  // namespace objectives

class LocationObjectivePanel : public engine::Behaviour {
  public:
    /// What the panel reaches on the map, given by the screen that builds it. An unset or empty answer
    /// means "not there" and that part is skipped.
    struct Services {
        std::function<objectives::ObjectiveSystemManager*()> objectives;
        std::function<State_LocationDetail*()> detail;
        std::function<WorldPanning*()> panning;
        std::function<WorldMapLocations*()> locations;
        /// A map tutorial is queued or running (the first objective waits for it).
        std::function<bool()> mapTutorialQueuedOrRunning;
    };
    /// What the panel shows now (the animator's parameters of the panel's look).
    enum class Look { Hidden, InProgress, Completed, Failed, Claimed };

    /// The objective that waits for the map tutorial before it shows.
    static constexpr int TUTORIAL_OBJECTIVE_ID = 2007;

    Services services;

    float delayBeforeShowingCompletion = 0.5f;
    float delayBeforeCompleting = 1.0f;
    float delayBeforeClaimingReward = 1.0f;
    float delayBeforeHidingFailedObjective = 1.0f;
    float delayBeforeReturningToWorldMap = 1.0f;

    engine::Ref<engine::GameObject> body;
    engine::Ref<engine::ui::Image> background;
    engine::Ref<engine::ui::Text> objectiveLabel;
    engine::Ref<engine::ui::Text> statusLabel;
    engine::Ref<engine::ui::Text> rewardLabel;
    engine::Ref<engine::GameObject> singleAttemptObjectiveParent;
    engine::Ref<engine::GameObject> progressBar;
    engine::Ref<engine::ui::Image> progressFill;
    /// Where the reward is given from (its effects start there).
    engine::Ref<engine::Transform> rewardTransform;
    /// Says which difficulty the objective needs when the player picks an easier level; it shows for
    /// `difficultyWarningSeconds`.
    engine::Ref<engine::ui::Text> difficultyWarningLabel;
    float difficultyWarningSeconds = 3.0f;
    /// The skip controls: the button that opens the offer, the offer (buying it finishes the objective),
    /// and how long an opened offer stays.
    engine::Ref<TwoToneButton> openSkipPanelButton;
    engine::Ref<economy::MultiPurchaseButton> finishObjectiveButton;
    float delayToCloseSkipPanel = 5.0f;

    /// The tick stamped on a completed objective, and its clip (its events play the sounds).
    engine::Ref<engine::GameObject> tick;
    /// The tick's clip, a data asset under the resources.
    static constexpr const char* TICK_CLIP = "ui/anim/objective_tick";

    engine::Event<> OnPanelWillShow;
    engine::Event<> OnPanelWillHide;
    /// The tick of the completion landed (raised by the tick clip's event).
    engine::Event<> OnTickLanded;
    engine::Event<> OnObjectiveFailed;
    /// A world-map claim sequence ended and gave the map back.
    engine::Event<> OnWorldClaimObjectiveReward;

    /// Builds the panel (a `size` box at `position` from the top of `parent`).
    static LocationObjectivePanel& Create(engine::Transform& parent, engine::Vector2 position,
                                          engine::Vector2 size, Services services);

    /// Loads and shows the city's objective (none: hides); a completed one is claimed, a failed
    /// single-attempt one removed.
    void LoadDetails(const MapTileLocation* city);
    void Unload();
    void Show();
    void Hide();
    /// Starts the world-map claim of the current objective; false without one.
    bool ClaimReward();
    /// Claims a completed objective, else starts the removal of the failed one.
    void RemoveAndHideObjective();
    /// Raises OnTickLanded; the tick clip calls it as the tick lands.
    void DoOnTickLanded() { OnTickLanded.Invoke(); }
    /// The player picked a level easier than `minimumDifficulty` (0 Normal ... 3 Chaos+), which the
    /// current objective does not allow: the warning names the easiest it does. Nothing without one.
    void ShowDifficultyWarning(int minimumDifficulty);
    /// Builds the skip offer of `item` (the objective skip sold in the shop's data).
    void SetSkipItem(std::shared_ptr<economy::TabbedShopItemData> item);
    void SetSkipUIActive(bool active);
    /// The current objective may be skipped now, and the offer paid for.
    bool IsObjectiveSkippable() const;
    void RefreshSkipButton();
    /// The skip button's press: the offer opens for a while.
    void OpenSkipPanel();

    objectives::CityObjective* currentObjective() const;
    bool isShowing() const { return isShowing_; }
    Look look() const { return look_; }
    /// The panel holds the map while a sequence runs.
    bool didBlockInput() const { return didBlockInput_; }
    /// The id of the objective a sequence is finishing (0 when none runs).
    int finishingObjectiveId() const { return finishingId_; }

  protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void SetCurrent(objectives::CityObjective* objective);
    /// The objective with that id of that home city now, or none.
    objectives::CityObjective* Resolve(int id, const CityLocation* home) const;
    objectives::ObjectiveSystemManager* System() const;
    void UpdateDetails(const objectives::CityObjective& objective);
    void SetLook(Look look);
    void ShowCompletion(const objectives::CityObjective* objective);
    void FinishAnimation(Look after);
    void StampTick();
    void HandleStateChanged(objectives::CityObjective& objective);
    void BlockWorldMapControl();
    void AllowWorldMapControl();
    engine::Routine ClaimOnWorldMap(int id);
    engine::Routine RemoveSingleAttemptOnWorldMap(int id);
    engine::Routine HideDifficultyWarningLater();
    engine::Routine CloseSkipPanelLater();

    int currentId_ = 0;
    std::shared_ptr<const CityLocation> currentHome_;
    int finishingId_ = 0;
    bool isShowing_ = false;
    bool didBlockInput_ = false;
    Look look_ = Look::Hidden;
    engine::Subscription stateChanged_;
    engine::Subscription progressUpdated_;
    engine::Subscription difficultyBlocked_;
    engine::RoutineHandle warningRoutine_;
    engine::RoutineHandle skipCloseRoutine_;
    engine::SubscriptionSet skipSubscriptions_;
    std::shared_ptr<const CityLocation> finishingHome_;
    bool waitingForTutorial_ = false;
};

}  // namespace sy
