/*
 * Awake finds the toggle on the parent, and each enable listens to it until it turns on.
 */
#include "mapscreens/widgets/toggle_notify_badge.h"

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/controls/toggle.h"

namespace sy {

void ToggleNotifyBadge::Awake() {
    if (const engine::Transform* parent = transform().parent())
        toggle = parent->gameObject().GetComponent<engine::ui::Toggle>();
}

void ToggleNotifyBadge::OnEnable() {
    engine::ui::Toggle* t = toggle.Get();
    // Without a parent toggle nothing is followed and the badge stays.
    if (!t) return;
    changed_ = t->onValueChanged.Subscribe([this](bool on) {
        if (!on) return;
        changed_ = {};
        gameObject().SetActive(false);
    });
}

}  // namespace sy
