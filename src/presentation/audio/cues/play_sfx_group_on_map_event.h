#pragma once
// PlaySFXGroupOnMapEvent: plays, pauses, stops or fades out a sound group when a world-map event happens
// (its hook may narrow the event to a map state or a tile value). A play waits for sound effects to be on;
// the other actions always act.
#include <string>

#include "presentation/audio/cues/sfx_group_trigger.h"
#include "presentation/reactors/do_action_on_map_event.h"

namespace engine {
class FieldReader;
}

namespace sy {

class PlaySFXGroupOnMapEvent : public DoActionOnMapEvent {
  public:
    std::string groupname;
    SFXEventType action = SFXEventType::PLAY_GROUP;
    float playVolume = 1.0f;
    float timeToUseForFade = 0.0f;

    /// Authored: the hook's fields ("listenToEvent", "tileValue", "cargoType", "stateRef"), "groupname",
    /// "action", "playVolume", "timeToUseForFade".
    void Read(const engine::FieldReader& r);

  protected:
    void OnEvent() override;
};

}  // namespace sy
