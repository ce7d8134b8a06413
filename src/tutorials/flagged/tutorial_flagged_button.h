#pragma once
// TutorialFlaggedButton: a button the tutorial progress reveals and points at. Its click can set progress
// flags (saved at once), so a tutorial learns that the player found it; hidden, it fades away (or, with
// onlyDisableButtonInsteadOfHide, stays in sight but can not be pressed); highlighted, it also flashes its
// two-tone button when it has one.
//
// Fields: those of TutorialFlaggedUIElement, "setFlagsOnClick" (false), "clickFlags" (flag names),
// "onlyDisableButtonInsteadOfHide" (false). The button is the one on the same object.
#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "playerdata/records/tutorial_complete_flags.h"
#include "tutorials/flagged/tutorial_flagged_ui_element.h"

namespace engine::ui {
class Button;
}

namespace sy {

class TwoToneButton;

class TutorialFlaggedButton : public TutorialFlaggedUIElement {
  public:
    bool setFlagsOnClick = false;
    TutorialCompleteFlags clickFlags = TutorialCompleteFlags::NONE;
    bool onlyDisableButtonInsteadOfHide = false;
    /// Flashes while highlighted (a two-tone button), or nothing.
    engine::Ref<TwoToneButton> buttonToFlashDuringHighlight;

    TutorialFlaggedButton() = default;
    TutorialFlaggedButton(const TutorialFlaggedButton& other);

    void Read(const engine::FieldReader& r);
    engine::ui::Button* button() const { return button_.Get(); }
    void HandleClick();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void DidShow() override;
    void DidHide() override;
    void HighlightElement() override;
    void UnhighlightElement() override;

  private:
    engine::Ref<engine::ui::Button> button_;
    engine::Subscription clicked_;
};

}  // namespace sy
