#pragma once
// DoActionOnPositionEvent: reacts to a named event at the place it happened.
#include "presentation/events/notify_on_position_event.h"
#include "presentation/reactors/do_action_on_object_event.h"

namespace sy {

class DoActionOnPositionEvent : public DoActionOnObjectEvent<NotifyOnPositionEvent, engine::Transform&> {};

}  // namespace sy
