#pragma once
// PlayParticlesOnEvent: binds a named game event to the PlayParticles on its object: each time the event
// happens, every system that component lists plays (children included).
#include "presentation/reactors/do_action_on_event.h"

namespace sy {

class PlayParticlesOnEvent : public DoActionOnEvent {
  public:
    /// Authored: "notifyOnEvent".
    void Read(const engine::FieldReader& r) { ReadEventName(r); }

  protected:
    void OnEvent() override;
};

}  // namespace sy
