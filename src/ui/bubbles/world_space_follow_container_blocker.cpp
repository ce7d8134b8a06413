/*
 * Ties a panel's entry in the follow container to its visibility. With a show/hide tween on the
 * same object, the tween's events drive it; without one, enabling and disabling do. Registration
 * is put off to the end of the frame, while unregistering acts at once.
 */
#include "ui/bubbles/world_space_follow_container_blocker.h"

#include "core/utils/game_object_utils.h"
#include "engine/assets/type_registry.h"
#include "engine/ui/core/rect_transform.h"
#include "ui/bubbles/world_space_follow_container.h"

namespace sy {

SY_REGISTER_COMPONENT(WorldSpaceFollowContainerBlocker);

void WorldSpaceFollowContainerBlocker::Start() {
    started_ = true;
    parentTween_ = GetComponent<UIShowHideTween>();
    if (UIShowHideTween* tween = parentTween_.Get()) {
        shown_ = tween->OnShowFinished.Subscribe([this] { Register(); });
        hiding_ = tween->OnStartHide.Subscribe([this] { Unregister(); });
        if (tween->isShowing()) Register();
    } else {
        Register();
    }
}

void WorldSpaceFollowContainerBlocker::OnEnable() {
    // Before Start the tween has not been looked up, so an enable that early is left for Start to
    // handle.
    if (started_ && !parentTween_.IsAlive()) Register();
}

void WorldSpaceFollowContainerBlocker::OnDisable() {
    if (!parentTween_.IsAlive()) Unregister();
}

void WorldSpaceFollowContainerBlocker::Register() {
    // The panel's place is read once it has been laid out.
    GameObjectUtils::ExecuteEndOfFrame(*this, [this] { ActuallyRegister(); });
}

void WorldSpaceFollowContainerBlocker::ActuallyRegister() {
    WorldSpaceFollowContainer* c = WorldSpaceFollowContainer::instance();
    // Several queued calls register the panel once; without a container the flag stays false, so a
    // later Register can still succeed.
    if (!c || registered_) return;
    c->RegisterOrUpdatePanel(engine::ui::RectTransform::Of(gameObject()));
    registered_ = true;
}

void WorldSpaceFollowContainerBlocker::Unregister() {
    WorldSpaceFollowContainer* c = WorldSpaceFollowContainer::instance();
    if (!c || !registered_) return;
    c->UnregisterPanel(engine::ui::RectTransform::Of(gameObject()));
    registered_ = false;
}

}  // namespace sy
