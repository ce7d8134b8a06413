/*
 * Manages the hook between a named event and OnEvent. The new hook needs its host and round before
 * it starts listening.
 */
#include "presentation/reactors/do_action_on_event.h"

#include "engine/assets/field_reader.h"
#include "round/assembly/round_context.h"

namespace sy {

void DoActionOnEvent::ReadEventName(const engine::FieldReader& r) {
    NotifyOnEvent::ReadName(r, "notifyOnEvent", notifyOnEvent);
}

void DoActionOnEvent::Initialize() {
    // A second Initialize without a Destroy between must not leave the earlier hook listening.
    if (notifier_) notifier_->StopListening();
    notifier_ = std::make_unique<NotifyOnEvent>();
    notifier_->SetHost(*this);
    notifier_->ListenInRound(RoundContext::Of(*this));
    OnInitialize();
    notifier_->StartListening(notifyOnEvent, [this] { OnEvent(); });
}

void DoActionOnEvent::Destroy() {
    // Stopped first, so no event arrives once OnDeinitialize has released what OnEvent uses.
    if (notifier_) notifier_->StopListening();
    OnDeinitialize();
}

}  // namespace sy
