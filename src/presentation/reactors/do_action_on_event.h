#pragma once
// DoActionOnEvent: the base of components that do something when a named game event happens. It listens
// exactly while enabled, with a fresh hook each time, and turns each callback into OnEvent. OnInitialize
// runs before the hook starts (so `Immediately` calls OnEvent once during enabling, after it);
// OnDeinitialize runs at every disable and once more when the component is destroyed, so reactors make it
// safe to run twice.
#include <memory>

#include "engine/object/component.h"
#include "presentation/events/notify_on_event.h"

namespace engine {
class FieldReader;
}

namespace sy {

class DoActionOnEvent : public engine::Behaviour {
  public:
    NotifyOnEvent::EventName notifyOnEvent = NotifyOnEvent::EventName::None;

    DoActionOnEvent() = default;
    /// A copy (an instance of a template) has the configuration and no hook: it starts its own.
    DoActionOnEvent(const DoActionOnEvent& other) : Behaviour(other), notifyOnEvent(other.notifyOnEvent) {}

    /// Authored: "notifyOnEvent", the stored number or the name ("TrainSpawned"). An unknown name is an
    /// error naming the field.
    void ReadEventName(const engine::FieldReader& r);

    /// Makes a new hook, calls OnInitialize and starts the hook (what enabling does).
    void Initialize();
    /// Stops the hook and calls OnDeinitialize (what disabling does).
    void Destroy();

    void OnEnable() override { Initialize(); }
    void OnDisable() override { Destroy(); }
    void OnDestroy() override { OnDeinitialize(); }

    const NotifyOnEvent* notifier() const { return notifier_.get(); }

  protected:
    virtual void OnInitialize() {}
    virtual void OnDeinitialize() {}
    virtual void OnEvent() = 0;

  private:
    std::unique_ptr<NotifyOnEvent> notifier_;
};

}  // namespace sy
