#pragma once
// BounceOnTrackEvent: bounces its object when a track event happens on its own track, on any other, or on
// any track at all.
#include "engine/object/ref.h"
#include "presentation/animators/simple_bounce_tween.h"
#include "presentation/reactors/do_action_on_track_event.h"

namespace engine {
class FieldReader;
}

namespace sy {

class BounceOnTrackEvent : public DoActionOnTrackEvent {
  public:
    enum class TrackType { ANY = 0, THIS_TRACK = 1, NOT_THIS_TRACK = 2 };

    engine::Ref<Track> track;
    TrackType type = TrackType::ANY;
    SimpleBounceTween bounceData;

    /// Authored: "notifyOnEvent" (number), "trackType", "bounceData"; the track is set by the scene.
    void Read(const engine::FieldReader& r);
    SimpleBounceTweenComponent* bouncer() const { return bouncer_.Get(); }
    /// Whether an event on `other` concerns this reactor.
    bool IsAppropriate(const Track& other) const;

  protected:
    void OnInitialize() override;
    void OnDeinitialize() override;
    void OnEvent(Track& other) override;

  private:
    engine::Ref<SimpleBounceTweenComponent> bouncer_;
};

}  // namespace sy
