#pragma once
// QueuedContainerDisplay: the row of reward containers waiting to be opened, beside the XP bar. It shows the
// save's queue of containers on its attach points (the ones beyond them on the overflow point), moves new
// ones into their slot, records each new one in the save, and can lend its first container to another
// element. A container is a small UI box made for its identity. It is the row its scene's context hands to
// whoever wins or hands over a container there (the map's, or the round's).
#include <functional>
#include <vector>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "playerdata/records/other_save_records.h"
#include "round/cargo/reward_container_row.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace sy::economy {

class QueuedContainerDisplay : public engine::Behaviour, public RewardContainerRow {
  public:
    struct TweenSettings {
        float delay = 0.0f;
        float duration = 0.5f;
    };
    /// A container of this row has finished moving into its slot.
    engine::Event<> OnContainerAddedToQueue;

    QueuedContainerDisplay() = default;
    QueuedContainerDisplay(const QueuedContainerDisplay& o)
        : engine::Behaviour(o),
          RewardContainerRow(),
          attachpoints(o.attachpoints),
          overflowAttachPoint(o.overflowAttachPoint),
          collectTweenData(o.collectTweenData),
          reparentTweenData(o.reparentTweenData),
          containerSize(o.containerSize) {}

    std::vector<engine::Ref<engine::Transform>> attachpoints;
    engine::Ref<engine::Transform> overflowAttachPoint;
    TweenSettings collectTweenData{0.0f, 1.0f};
    TweenSettings reparentTweenData{0.0f, 0.5f};
    engine::Vector2 containerSize{56.0f, 44.0f};

    /// A new container of `id`, won at `start` (or at the first slot), joins the queue and the row.
    void QueueRewardBoxForCollection(const RewardBoxID& id, engine::Transform* start) override;
    /// Shows a container already in the save's queue (recorded when it was won) flying in from `start`.
    void ShowQueuedRewardBox(const RewardBoxID& id, engine::Transform* start) override;
    /// A container object made elsewhere joins the queue and the row.
    void QueueRewardBoxForCollection(engine::GameObject& container, const RewardBoxID& id);
    bool HasBoxes() const { return !rewardBoxes_.empty(); }
    int boxesBeingDisplayed() const {
        return static_cast<int>(rewardBoxes_.size()) - boxesDisplayedElsewhere_;
    }
    int boxesDisplayedElsewhere() const { return boxesDisplayedElsewhere_; }
    /// What the row's animator would be told: the number of containers shown.
    int animationCount() const { return animationCount_; }
    /// Takes every container off the row (for opening); the save's queue keeps them until each is opened.
    std::vector<engine::Ref<engine::GameObject>> RemoveAll();
    /// Lends the first shown container; none when every container is lent.
    engine::GameObject* BorrowFirstDisplayedContainer();
    void ReleaseFirstDisplayedContainer();
    engine::Transform* GetNextTransform(int index) const;
    engine::GameObject& CreateContainerCargoFromID(const RewardBoxID& id, engine::Transform& parent);
    void UpdateBoxPositions();
    const std::vector<engine::Ref<engine::GameObject>>& containers() const { return rewardBoxes_; }
    bool IsMoving() const { return !moves_.empty(); }

  protected:
    void Start() override;
    void Update() override;

  private:
    /// The loaded save's queue of container identities; null without a save.
    static QueuedContainerRewards* SavedQueue();

    struct Move {
        engine::Ref<engine::GameObject> box;
        engine::Vector3 fromPosition;
        engine::Vector3 fromScale;
        TweenSettings settings;
        float elapsed = 0.0f;
    };
    void AnimateContainerIntoPosition(engine::GameObject& box, const TweenSettings& settings);
    void ReparentBox(engine::GameObject& box, int slot, const TweenSettings& settings);

    std::vector<engine::Ref<engine::GameObject>> rewardBoxes_;
    std::vector<Move> moves_;
    bool started_ = false;
    int boxesDisplayedElsewhere_ = 0;
    int animationCount_ = 0;
};

}  // namespace sy::economy
