#pragma once
// TrackConnectionSFX: the sounds of laying a connection. While the player drags, each newly highlighted
// track sounds by its exit's destination; when the connection is laid it sounds right, wrong or neutral by
// whether its exit takes the train where it is going.
#include "core/heading.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "presentation/audio/library/sound_library_settings.h"

namespace sy {

class Track;
class TrackConnection;
class Train;

class TrackConnectionSFX : public engine::Behaviour {
  public:
    ConnectionSoundSettings sounds;

    void OnEnable() override;
    void OnDisable() override;

    void HandleTrackHover(Train& train, Track* track, Heading heading);
    void HandleFinalizedConnection(Train& train, TrackConnection& connection);

  private:
    engine::SubscriptionSet events_;
};

}  // namespace sy
