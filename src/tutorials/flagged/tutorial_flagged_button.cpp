/*
 * Ties a button to the player's tutorial flags: the inherited element decides when to show, hide
 * or highlight, and the overrides here carry that over to the button's interactability and
 * flashing. Clicks go the other way and can add flags to the progress. The button is looked up in
 * Awake, which has to run before Start subscribes to it.
 */
#include "tutorials/flagged/tutorial_flagged_button.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/ui/controls/button.h"
#include "playerdata/player_progression.h"
#include "tutorials/data/tutorial_asset_reading.h"
#include "tutorials/data/tutorial_data.h"
#include "ui/controls/two_tone_button.h"

namespace sy {

SY_REGISTER_COMPONENT(TutorialFlaggedButton);

// Takes over authored settings only; the copy looks up its own button in Awake and subscribes to
// it in Start.
TutorialFlaggedButton::TutorialFlaggedButton(const TutorialFlaggedButton& other)
    : TutorialFlaggedUIElement(other),
      setFlagsOnClick(other.setFlagsOnClick),
      clickFlags(other.clickFlags),
      onlyDisableButtonInsteadOfHide(other.onlyDisableButtonInsteadOfHide) {}

void TutorialFlaggedButton::Read(const engine::FieldReader& r) {
    TutorialFlaggedUIElement::Read(r);
    r.Read("setFlagsOnClick", setFlagsOnClick);
    clickFlags = tutorial_reading::ReadFlags(r, "clickFlags", clickFlags);
    r.Read("onlyDisableButtonInsteadOfHide", onlyDisableButtonInsteadOfHide);
}

void TutorialFlaggedButton::Awake() {
    button_ = gameObject().GetComponent<engine::ui::Button>();
}

void TutorialFlaggedButton::Start() {
    // An object without a button hears no clicks, but the inherited start still runs.
    if (engine::ui::Button* b = button_.Get()) clicked_ = b->onClick.Subscribe([this] { HandleClick(); });
    TutorialFlaggedUIElement::Start();
}

void TutorialFlaggedButton::OnDestroy() {
    // The click handler captures this object, so it is dropped before the inherited teardown.
    clicked_ = {};
    TutorialFlaggedUIElement::OnDestroy();
}

void TutorialFlaggedButton::HandleClick() {
    TutorialProgressData* progress = TutorialData::tutorialProgress();
    if (!setFlagsOnClick || !progress) return;
    // The flags go in before the save is requested, so that the save can include them.
    progress->AddFlag(clickFlags);
    if (PlayerProgression::IsLoaded()) PlayerProgression::instance()->DoSave(SavePriority::PRIORITY_MEDIUM);
}

void TutorialFlaggedButton::DidShow() {
    // In disable-only mode the inherited showing is skipped and just the interactable state
    // changes.
    if (!onlyDisableButtonInsteadOfHide) TutorialFlaggedUIElement::DidShow();
    if (engine::ui::Button* b = button_.Get()) b->SetInteractable(true);
}

void TutorialFlaggedButton::DidHide() {
    // Must test the same setting as DidShow, or a button hidden here would not be brought back
    // there.
    if (!onlyDisableButtonInsteadOfHide) TutorialFlaggedUIElement::DidHide();
    if (engine::ui::Button* b = button_.Get()) b->SetInteractable(false);
}

void TutorialFlaggedButton::HighlightElement() {
    TutorialFlaggedUIElement::HighlightElement();
    // The flashing button is optional; without it the inherited highlight works alone.
    if (TwoToneButton* flash = buttonToFlashDuringHighlight.Get()) flash->StartFlashing();
}

void TutorialFlaggedButton::UnhighlightElement() {
    TutorialFlaggedUIElement::UnhighlightElement();
    if (TwoToneButton* flash = buttonToFlashDuringHighlight.Get()) flash->StopFlashing();
}

}  // namespace sy
