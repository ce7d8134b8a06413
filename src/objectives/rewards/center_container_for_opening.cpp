/*
 * Glides a reward container into place over several frames, then takes its reward box out and
 * hands that to a callback. The box is detached before the container returns to its pool, and the
 * queued reward leaves the active save in between. The callback runs last, or early with null if
 * the container disappears during the glide.
 */
#include "objectives/rewards/center_container_for_opening.h"

#include "engine/assets/prefab.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"
#include "objectives/rewards/reward_box.h"
#include "playerdata/save/active_save.h"
#include "round/cargo/cargo_spawn_pool.h"
#include "round/cargo/container_cargo_object.h"
#include "round/cargo/queued_container_rewards.h"
#include "trains/carriage/carriage.h"

namespace sy {

CenterContainerForOpening::CenterContainerForOpening() {
    // The steps after the glide need the container: the animation must not destroy it.
    claimContainerAnimData.destroyTargetOnCompletion = false;
}

engine::Routine CenterContainerForOpening::CenterContainer(
    ContainerCargoObject& given, std::function<void(objectives::RewardBox*)> onOpened,
    MakeRewardBox makeBox) const {
    engine::Ref<ContainerCargoObject> container(&given);
    // A copy, because the method is const and the flag must be off even if the field was changed
    // after construction.
    CustomCurveUIAnimationData glide = claimContainerAnimData;
    glide.destroyTargetOnCompletion = false;
    CustomCurveUIAnimation animation(given.transform(), engine::Vector3(0.0f));
    // The container is tested first in each frame, so the animation is not advanced once its
    // target is gone.
    while (container.Get() && !animation.UpdateAndCheckIfFinished(glide, engine::Time::deltaTime()))
        co_await engine::NextFrame{};
    ContainerCargoObject* c = container.Get();
    if (!c) {
        // The queued reward stays in the save on this path.
        if (onOpened) onOpened(nullptr);
        co_return;
    }

    objectives::RewardBox* box = nullptr;
    engine::Transform& at = *c->transformToAttachReward();
    // The container's own prefab takes precedence; makeBox is tried only without one.
    if (c->rewardPrefab) {
        engine::GameObject& made = engine::Instantiate(*c->rewardPrefab, &at);
        box = made.GetComponent<objectives::RewardBox>();
    } else if (makeBox) {
        box = makeBox(*c, at);
    }
    if (box) {
        engine::Transform& t = box->transform();
        // Reset while still under the attachment point, since local values are relative to the
        // parent.
        t.localPosition = engine::Vector3(0.0f);
        t.localRotation = engine::IdentityQuaternion();
        t.localScale = engine::Vector3(1.0f);
        // Out of the container, which goes back to its pool now; a container on a screen keeps its box
        // on that screen.
        t.SetParent(c->transform().parent(), true);
    } else {
        engine::Log::Error("Container {0} has no reward box to open",
                           container_rewards::ToString(c->GetBoxID()));
    }
    // Must precede the return to the pool, as it still reads the container's id.
    if (PlayerDataStore* save = ActiveSave()) container_rewards::Remove(save->QueuedRewards(), c->GetBoxID());
    CargoSpawnPool::StaticReturn(*c);
    if (onOpened) onOpened(box);
}

}  // namespace sy
