/*
 * Finds a two-tone button or toggle on its own object and links its press to StopFlashing,
 * reaching both kinds through IFlashable.
 */
#include "mapscreens/widgets/stop_flashing_when_clicked.h"

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "ui/controls/two_tone_button.h"
#include "ui/controls/two_tone_toggle.h"

namespace sy {

void StopFlashingWhenClicked::Awake() {
    button = gameObject().GetComponent<TwoToneButton>();
    toggle = gameObject().GetComponent<TwoToneToggle>();
    // The button comes first: with both present only its clicks are followed, and flasher() picks
    // in the same order, so the control pressed is the one that stops.
    if (TwoToneButton* b = button.Get())
        listener_ = b->onClick.Subscribe([this] { TurnOffFlashing(); });
    else if (TwoToneToggle* t = toggle.Get())
        listener_ = t->onValueChanged.Subscribe([this](bool) { TurnOffFlashing(); });
    else
        engine::Log::Error("cant stop flashing without a button or toggle");
}

IFlashable* StopFlashingWhenClicked::flasher() const {
    if (TwoToneButton* b = button.Get()) return b;
    if (TwoToneToggle* t = toggle.Get()) return t;
    return nullptr;
}

void StopFlashingWhenClicked::TurnOffFlashing() {
    if (IFlashable* f = flasher()) f->StopFlashing();
}

}  // namespace sy
