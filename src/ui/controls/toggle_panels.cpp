/*
 * Keeps a set of pages in step with their toggles and announces when the set as a whole goes all
 * off or stops being so. Each toggle change first refreshes the pages and then compares the new
 * all-off state with the remembered one, so switching between two toggles that are never both off
 * raises nothing. The two events are shared by all instances and carry no argument, so a
 * subscriber cannot tell which set raised them.
 */
#include "ui/controls/toggle_panels.h"

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/ui/controls/toggle.h"
#include "ui/controls/two_tone_toggle.h"

namespace sy {

SY_REGISTER_COMPONENT(TogglePanels);

engine::Event<>& TogglePanels::AllTogglesOff() {
    // Created on first use and never freed, so it is still there for components destroyed late at
    // exit.
    static auto* event = new engine::Event<>();
    return *event;
}

engine::Event<>& TogglePanels::AToggleOn() {
    static auto* event = new engine::Event<>();
    return *event;
}

void TogglePanels::Start() {
    for (const TogglePair& pair : toggles) {
        if (engine::ui::Toggle* t = pair.toggle.Get()) {
            subscriptions_ += t->onValueChanged.Subscribe([this](bool on) { HandleToggleValueChanged(on); });
        }
    }
    UpdatePanel();
}

void TogglePanels::OnEnable() {
    CheckAllToggleStatusChange();
}

void TogglePanels::HandleToggleValueChanged(bool) {
    UpdatePanel();
    CheckAllToggleStatusChange();
}

void TogglePanels::UpdatePanel() {
    for (const TogglePair& pair : toggles) {
        engine::ui::Toggle* t = pair.toggle.Get();
        if (engine::GameObject* page = pair.page.Get(); page && t) page->SetActive(t->isOn());
        // A two-tone toggle's colours depend on its on state too, so it is asked to repaint here.
        if (auto* twoTone = dynamic_cast<TwoToneToggle*>(t)) twoTone->OnPropertyUpdated();
    }
}

// Pairs without a toggle count as off, so an empty list is all off.
bool TogglePanels::AreAllOff() const {
    for (const TogglePair& pair : toggles) {
        if (engine::ui::Toggle* t = pair.toggle.Get(); t && t->isOn()) return false;
    }
    return true;
}

void TogglePanels::SelectPanel(engine::ui::Toggle& toggle) {
    for (const TogglePair& pair : toggles) {
        if (engine::ui::Toggle* t = pair.toggle.Get()) t->SetIsOn(t == &toggle);
    }
    // Called directly so that the pages are right even before Start has subscribed to the toggles.
    UpdatePanel();
}

void TogglePanels::CheckAllToggleStatusChange() {
    const bool previous = areAllOff_;
    areAllOff_ = AreAllOff();
    // The first check reports whatever it finds: areAllOff_ starts false, so a first result of
    // false would otherwise pass for no change.
    const bool report = previous != areAllOff_ || !initialised_;
    initialised_ = true;
    if (!report) return;
    if (areAllOff_) {
        // A subscriber may switch a toggle on; the check that this runs reports that change itself, so it
        // is not reported twice.
        AllTogglesOff().Invoke();
        return;
    }
    AToggleOn().Invoke();
}

}  // namespace sy
