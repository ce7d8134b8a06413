#pragma once
// SetFlagOnEvent: sets (or clears) progress flags when a named game event happens, while the component is
// enabled. Nothing is saved here: the next save writes the flags.
//
// Fields (scene): "eventName" (a named game event, by name or number), "flagsToSet" (flag names joined by
// ", ", or a number), "flagsValue" (true: set; false: clear).
#include <memory>

#include "engine/object/component.h"
#include "playerdata/records/tutorial_complete_flags.h"

namespace sy {

class NotifyOnEvent;

class SetFlagOnEvent : public engine::Behaviour {
  public:
    int eventName = -1;
    TutorialCompleteFlags flagsToSet = TutorialCompleteFlags::NONE;
    bool flagsValue = true;

    SetFlagOnEvent();
    SetFlagOnEvent(const SetFlagOnEvent& other);
    ~SetFlagOnEvent() override;

    void Read(const engine::FieldReader& r);
    void HandleEvent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::unique_ptr<NotifyOnEvent> notify_;
};

}  // namespace sy
