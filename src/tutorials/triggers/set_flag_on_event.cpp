/*
 * Writes a fixed set of progress flags into the active save each time the named event is reported.
 * Listening follows the enabled state: enabling builds a fresh listener and disabling stops and
 * drops it, so events in between are missed, not caught up on.
 */
#include "tutorials/triggers/set_flag_on_event.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "playerdata/save/active_save.h"
#include "presentation/events/notify_on_event.h"
#include "round/assembly/round_context.h"
#include "tutorials/data/tutorial_asset_reading.h"

namespace sy {

SY_REGISTER_COMPONENT(SetFlagOnEvent);

SetFlagOnEvent::SetFlagOnEvent() = default;
// Copies the settings only; the copy gets its own listener when it is enabled.
SetFlagOnEvent::SetFlagOnEvent(const SetFlagOnEvent& other)
    : engine::Behaviour(other),
      eventName(other.eventName),
      flagsToSet(other.flagsToSet),
      flagsValue(other.flagsValue) {}
SetFlagOnEvent::~SetFlagOnEvent() = default;

void SetFlagOnEvent::Read(const engine::FieldReader& r) {
    auto event = static_cast<NotifyOnEvent::EventName>(eventName);
    NotifyOnEvent::ReadName(r, "eventName", event);
    eventName = static_cast<int>(event);
    flagsToSet = tutorial_reading::ReadFlags(r, "flagsToSet", flagsToSet);
    r.Read("flagsValue", flagsValue);
}

void SetFlagOnEvent::OnEnable() {
    notify_ = std::make_unique<NotifyOnEvent>();
    notify_->SetHost(*this);
    notify_->ListenInRound(RoundContext::Of(*this));
    // The callback captures this, so OnDisable has to stop the listener before the component goes
    // away.
    notify_->StartListening(static_cast<NotifyOnEvent::EventName>(eventName), [this] { HandleEvent(); });
}

void SetFlagOnEvent::OnDisable() {
    if (notify_) notify_->StopListening();
    notify_.reset();
}

void SetFlagOnEvent::HandleEvent() {
    // Without an active save the event has no effect.
    if (PlayerDataStore* save = ActiveSave()) save->tutorialProgress.SetFlag(flagsToSet, flagsValue);
}

}  // namespace sy
