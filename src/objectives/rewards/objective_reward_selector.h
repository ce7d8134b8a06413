#pragma once
// ObjectiveRewardSelector: the reward window. When it shows it takes every waiting reward container (from
// the row beside the XP bar, or the save's queue when no row is shown), lines them up in its queue and opens
// them one after another: each (a reward container) flies to the centre along the centring's curves and
// turns into its box, which the opener opens; when the
// player has cleared the last reward the window closes. Saving is refused while the window shows, and
// allowed again however it goes away (hidden, disabled or destroyed); a window that opened boxes asks
// for an immediate save as it hides.
#include <vector>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/ref.h"
#include "objectives/rewards/center_container_for_opening.h"
#include "objectives/rewards/reward_box.h"
#include "playerdata/records/other_save_records.h"
#include "ui/windows/ui_multi_state_window.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace sy {
class ContainerCargoObject;
}

namespace sy::objectives {

class ContainerBoxToOpenQueue;
class RewardBox;
class RewardBoxOpener;

class ObjectiveRewardSelector : public UIMultiStateWindow {
  public:
    static inline engine::Event<> OnContainerRewardWindowStartedShowing;
    static inline engine::Event<> OnContainerRewardWindowFinishedHiding;
    /// The next container starts its flight to the centre of the screen.
    static inline engine::Event<> OnMovingContainerToCentre;
    /// The window starts hiding.
    static inline engine::Event<> OnContainerRewardWindowStartedHiding;

    engine::Ref<RewardBoxOpener> boxOpener;
    engine::Ref<ContainerBoxToOpenQueue> containersToBeOpened;
    /// Where a container flies to before it opens (the screen's centre).
    engine::Ref<engine::Transform> containerCentre;
    /// The flight to the centre and the box made there.
    CenterContainerForOpening containerCentering;
    engine::Vector2 boxSize{150.0f, 120.0f};

    /// Builds the window's parts under `root` (a full-screen UI object): click area, row, centre, opener.
    static ObjectiveRewardSelector& Build(engine::GameObject& root);

    /// Shows the window (its state machine does when it has states).
    void OpenWindow() { FadeIn(); }
    void OpenNextBox();
    void OpenSingleBox(RewardBox& box);
    void HandleOnClick();
    RewardBox* selectedRewardBox() const { return selectedRewardBox_.Get(); }
    bool IsBlockingSaves() const { return blockingSave_; }

  protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void WindowWillShow() override;
    void WindowDidShow() override;
    void WindowWillHide() override;
    void WindowDidHide() override;

  private:
    struct Waiting {
        engine::Ref<engine::GameObject> container;
        RewardBoxID id;
    };
    void HandleOnRewardBoxCompleted();
    void ArrivedAtCentre(RewardBox* box);
    /// Holds saving back until the window hides (once).
    void Hold();
    void Unblock();
    engine::GameObject& MakeContainer(const RewardBoxID& id, engine::Transform& parent);
    /// The reward box a container without a box template opens into: its template's colour and reward.
    RewardBox* MakeBox(ContainerCargoObject& container, engine::Transform& at) const;

    std::vector<Waiting> waiting_;
    engine::Ref<RewardBox> selectedRewardBox_;
    engine::Subscription completed_;
    engine::Subscription click_;
    bool blockingSave_ = false;
    bool openedSinceShown_ = false;
};

}  // namespace sy::objectives
