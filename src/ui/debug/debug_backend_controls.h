#pragma once
// The developers' panel controls that send the save and show the back end's state:
// - DebugButtonShareSavedDataOnPress: opens the feedback e-mail with the save in use as its extra text.
// - DebugSendEmail: the same, after checking the network (without it, the cannot-connect alert).
// - DebugPlayfabReadyText: a label that shows, each frame, whether the back end is signed in; it makes the
//   long-lived services exist first, so a debug scene started on its own works.
// - PlayFabLabel: a label that shows the back end's player id whenever it is enabled.
// Neither button acts while the automated player runs.
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"

namespace sy {

class DebugButtonShareSavedDataOnPress : public engine::Behaviour {
  public:
    void Start() override;
    void OnPress();
    /// Opens the feedback e-mail with the save in use; false (logged) without a save owner.
    static bool SendSave();

  private:
    engine::Subscription click_;
};

class DebugSendEmail : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Button> button;  // the one on the same object

    void Start() override;
    void OnPress();

  private:
    engine::Subscription click_;
};

class DebugPlayfabReadyText : public engine::Behaviour {
  public:
    static constexpr const char* YES = "<color=green>yes</color>";
    static constexpr const char* NO = "<color=red>no</color>";
    engine::Ref<engine::ui::Text> text;  // the one on the same object

    void Start() override;
    void Update() override;
};

class PlayFabLabel : public engine::Behaviour {
  public:
    void OnEnable() override;
};

}  // namespace sy
