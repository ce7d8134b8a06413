#pragma once
// DoActionOnTrainEvent: reacts to a named event with the train it concerns (null when the event's place
// has no live train near it).
#include "presentation/events/notify_on_train_event.h"
#include "presentation/reactors/do_action_on_object_event.h"

namespace sy {

class DoActionOnTrainEvent : public DoActionOnObjectEvent<NotifyOnTrainEvent, Train*> {};

}  // namespace sy
