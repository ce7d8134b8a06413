/*
 * Plays a sound for the press, the release and the click on one object. Awake looks up a
 * Selectable and a CellObject, and IsInteractable asks whichever of them exist. Press and release
 * depend on its answer; the click handler does not ask again, because a refused press has already
 * cleared the event's eligibility.
 */
#include "presentation/audio/cues/play_sfx_group_on_button_click.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/events/pointer_event_data.h"
#include "presentation/audio/cues/sfx_events.h"
#include "worldmap/cell_object.h"

namespace sy {

SY_REGISTER_COMPONENT(PlaySFXGroupOnButtonClick);

void PlaySFXGroupOnButtonClick::Read(const engine::FieldReader& r) {
    r.Read("onPressed", onPressed);
    r.Read("onReleased", onReleased);
    r.Read("onClick", onClick);
}

void PlaySFXGroupOnButtonClick::Awake() {
    button = gameObject().GetComponent<engine::ui::Selectable>();
    clickableCellObject = gameObject().GetComponent<CellObject>();
}

bool PlaySFXGroupOnButtonClick::IsInteractable() const {
    // A component that is absent does not block: an object with neither is interactable, and with
    // both, either can refuse.
    if (const engine::ui::Selectable* b = button.Get(); b && !b->IsInteractable()) return false;
    if (const CellObject* c = clickableCellObject.Get(); c && c->IsInteractionBlocked()) return false;
    return true;
}

void PlaySFXGroupOnButtonClick::OnPointerDown(engine::ui::PointerEventData& e) {
    if (!IsInteractable()) {
        e.eligibleForClick = false;
        return;
    }
    if (!onPressed.empty()) SFXEvents::Play(onPressed);
}

void PlaySFXGroupOnButtonClick::OnPointerUp(engine::ui::PointerEventData&) {
    // Asked afresh here, so a control disabled between press and release gives no release sound.
    if (!onReleased.empty() && IsInteractable()) SFXEvents::Play(onReleased);
}

void PlaySFXGroupOnButtonClick::OnPointerClick(engine::ui::PointerEventData&) {
    if (!onClick.empty()) SFXEvents::Play(onClick);
}

}  // namespace sy
