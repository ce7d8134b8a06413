/*
 * Filters track events by whether they concern the reactor's own track, then bounces the object.
 * The tween component lives from OnInitialize to OnDeinitialize, so each enable sets up a new one.
 */
#include "presentation/reactors/bounce_on_track_event.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "track/track.h"

namespace sy {

SY_REGISTER_COMPONENT(BounceOnTrackEvent);

void BounceOnTrackEvent::Read(const engine::FieldReader& r) {
    notifyOnEvent = static_cast<EventName>(r.Get<int>("notifyOnEvent", static_cast<int>(notifyOnEvent)));
    // "type" names the component in a template, so the track type is authored as "trackType".
    const int t = r.Get<int>("trackType", static_cast<int>(type));
    if (t < 0 || t > 2) r.Fail("trackType", "must be 0 (ANY), 1 (THIS_TRACK) or 2 (NOT_THIS_TRACK)");
    type = static_cast<TrackType>(t);
    if (r.Has("bounceData")) bounceData.Read(r.Child("bounceData"));
}

// Tracks are compared by address, not by content. While `track` is unset, THIS_TRACK matches no
// event and NOT_THIS_TRACK matches every one.
bool BounceOnTrackEvent::IsAppropriate(const Track& other) const {
    switch (type) {
        case TrackType::THIS_TRACK:
            return track.Get() == &other;
        case TrackType::NOT_THIS_TRACK:
            return track.Get() != &other;
        default:
            return true;
    }
}

// This base starts its hook before calling OnInitialize, so an event raised during that start
// finds no bouncer yet and is passed over by the check in OnEvent.
void BounceOnTrackEvent::OnInitialize() {
    bouncer_ = &bounceData.InitialiseBounce(gameObject());
}

void BounceOnTrackEvent::OnEvent(Track& other) {
    if (!IsAppropriate(other)) return;
    if (SimpleBounceTweenComponent* b = bouncer_.Get()) b->Bounce(true);
}

void BounceOnTrackEvent::OnDeinitialize() {
    if (SimpleBounceTweenComponent* b = bouncer_.Get()) engine::Destroy(b);
    // Cleared because the base calls this at disable and again at destruction; the second run then
    // has nothing to destroy.
    bouncer_ = nullptr;
}

}  // namespace sy
