#pragma once
// PostGameClaimContainers: hands the reward containers that a round claims over to the containers row.
// Every claim goes into the save's queue of unopened containers at once, and waits in a first-in first-out
// queue of the process for the PostGameClaimRoundContainers state, which the claim pushes over the count-up.
// Entering that state hands the waiting containers over one after another, with a save each, and pops the
// state. A push that the state manager refuses (another change pending in that frame) is asked again in a
// later frame; a claim left waiting when the scene goes is in the save already, so nothing is lost.
#include <deque>
#include <functional>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "playerdata/records/other_save_records.h"

namespace engine {
class Transform;
}

namespace sy {

class ContainerCargoObject;

class PostGameClaimContainers : public engine::Behaviour {
  public:
    /// One claimed container: its identity, and the object that showed it (gone after a scene change).
    struct Claim {
        RewardBoxID id;
        engine::Ref<ContainerCargoObject> container;
        /// Where it flies from into the row; the row's first slot when unset.
        engine::Ref<engine::Transform> from;
    };

    float delayBetweenContainers = 0.5f;
    float endStateInDelay = 0.0f;
    /// Asks for the save after each hand-over; a save of PRIORITY_HIGH unless replaced.
    std::function<void()> requestSave;

    /// The claims waiting to be handed over, shared by every instance for the life of the process.
    static std::deque<Claim>& queuedContainersToOpen();
    /// Records the claim in the save, queues it and asks for the claim state.
    static void ClaimContainer(ContainerCargoObject& container, engine::Transform* from = nullptr);
    static void ClaimContainer(const RewardBoxID& id, engine::Transform* from = nullptr);
    /// A state change is pending, or the claim state is on top: a claim is still being handed over.
    static bool StateIsChangingOrClaimingContainers();

    int containersHandedOver() const { return handedOver_; }

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    static void Enqueue(Claim claim);
    static void RequestClaimState();
    void OnEnter();
    engine::Routine Collect();
    engine::Routine EndStateNextFrame();
    void HandOver(Claim claim);
    void EndState();

    bool collecting_ = false;
    int handedOver_ = 0;
};

}  // namespace sy
