#pragma once
// DoActionOnTrackEvent: reacts to a named event on the track it concerns.
#include "presentation/events/notify_on_track_event.h"
#include "presentation/reactors/do_action_on_object_event.h"

namespace sy {

class DoActionOnTrackEvent : public DoActionOnObjectEvent<NotifyOnTrackEvent, Track&> {};

}  // namespace sy
