#pragma once
// PlaySFXGroupOnPositionEvent: plays a sound group at the place a named event happened, following the
// object concerned; a pause, stop or fade acts only on the group's voices on that object. A play waits for
// sound effects to be on; the other actions always act.
#include <string>

#include "presentation/audio/cues/sfx_group_trigger.h"
#include "presentation/reactors/do_action_on_position_event.h"

namespace engine {
class FieldReader;
}

namespace sy {

class PlaySFXGroupOnPositionEvent : public DoActionOnPositionEvent {
  public:
    std::string groupname;
    SFXEventType action = SFXEventType::PLAY_GROUP;
    float volume = 1.0f;
    float fadeOutTime = 0.0f;

    /// Authored: "notifyOnEvent" (number), "groupname", "action", "volume", "fadeOutTime".
    void Read(const engine::FieldReader& r);

  protected:
    void OnEvent(engine::Transform& at) override;
};

}  // namespace sy
