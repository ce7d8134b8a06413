/*
 * Subscribes to the enclosing window's hide signal and, when it comes, changes parent and
 * optionally schedules destruction.
 */
#include "ui/components/reparent_game_object_when_ui_hides.h"

#include "engine/assets/type_registry.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "ui/windows/ui_window_canvas.h"

namespace sy {

SY_REGISTER_COMPONENT(ReparentGameObjectWhenUIHides);

void ReparentGameObjectWhenUIHides::Awake() {
    engine::Transform* parent = transform().parent();
    // The window is looked up once, in Awake; an object that has no parent or window then never
    // reacts to a hide.
    if (UIWindowCanvas* window =
            parent ? parent->gameObject().GetComponentInParent<UIWindowCanvas>() : nullptr) {
        parentHide_ = window->OnWindowWillHideChildren.Subscribe([this] { ParentHide(); });
    }
}

void ReparentGameObjectWhenUIHides::ParentHide() {
    engine::GameObject* target = newParent.Get();
    transform().SetParent(target ? &target->transform() : nullptr, true);
    // Zero or a negative delay keeps the object.
    if (destoryObjectAfterDelay > 0.0f) engine::Destroy(gameObject(), destoryObjectAfterDelay);
}

}  // namespace sy
