/*
 * Sets a canvas group's alpha and both input flags together, so an invisible group does not go on
 * taking input.
 */
#include "ui/components/canvas_group_extensions.h"

#include "engine/object/game_object.h"
#include "engine/ui/core/canvas_group.h"

namespace sy {

void CanvasGroupExtensions::Show(engine::ui::CanvasGroup& group) {
    // Undoes a Hide that also deactivated the object.
    if (!group.gameObject().activeSelf()) group.gameObject().SetActive(true);
    group.alpha = ALPHA_SHOW;
    group.interactable = true;
    group.blocksRaycasts = true;
}

void CanvasGroupExtensions::Hide(engine::ui::CanvasGroup& group, bool disableObject) {
    group.alpha = ALPHA_HIDE;
    group.interactable = false;
    group.blocksRaycasts = false;
    if (disableObject) group.gameObject().SetActive(false);
}

}  // namespace sy
