#pragma once
// SFXCustomEvent: fires one of the sound bank's custom events (a named set of groups) at its own object
// when a named game event happens, while sound effects or music are on.
#include <string>

#include "presentation/reactors/do_action_on_event.h"

namespace sy {

class SFXCustomEvent : public DoActionOnEvent {
  public:
    /// The bank's custom event.
    std::string customEventName;

    /// Authored: "notifyOnEvent", "customEventName".
    void Read(const engine::FieldReader& r);

  protected:
    void OnEvent() override;
};

}  // namespace sy
