#pragma once
// PlaySFXGroupOnEvent: plays, pauses, stops or fades out a sound group when a named game event happens.
// A play waits for sound effects to be on; the other actions always act.
#include <string>

#include "presentation/audio/cues/sfx_group_trigger.h"
#include "presentation/reactors/do_action_on_event.h"

namespace sy {

class PlaySFXGroupOnEvent : public DoActionOnEvent {
  public:
    std::string groupname;
    SFXEventType action = SFXEventType::PLAY_GROUP;
    float playVolume = 1.0f;
    float timeToUseForFade = 0.0f;

    /// Authored: "notifyOnEvent", "groupname", "action", "playVolume", "timeToUseForFade".
    void Read(const engine::FieldReader& r);
    /// The sound trigger the reactor fires.
    SFXGroupTrigger Trigger() const;

  protected:
    void OnEvent() override;
};

}  // namespace sy
