#pragma once
// DoActionOnObjectEvent: the shared base of the components that react to a named event together with the
// object it concerns (a place, a track or a train). Like DoActionOnEvent it listens exactly while enabled
// with a fresh hook each time, but OnInitialize runs after the hook has started.
#include <memory>

#include "engine/object/component.h"
#include "round/assembly/round_context.h"

namespace sy {

template <typename Hook, typename Arg>
class DoActionOnObjectEvent : public engine::Behaviour {
  public:
    using EventName = typename Hook::EventName;

    EventName notifyOnEvent = EventName::None;

    DoActionOnObjectEvent() = default;
    /// A copy (an instance of a template) has the configuration and no hook: it starts its own.
    DoActionOnObjectEvent(const DoActionOnObjectEvent& other)
        : Behaviour(other), notifyOnEvent(other.notifyOnEvent) {}

    void Initialize() {
        if (notifier_) notifier_->StopListening();
        notifier_ = std::make_unique<Hook>();
        notifier_->SetHost(*this);
        notifier_->ListenInRound(RoundContext::Of(*this));
        notifier_->StartListening(notifyOnEvent, [this](Arg object) { OnEvent(object); });
        OnInitialize();
    }
    void Destroy() {
        if (notifier_) notifier_->StopListening();
        OnDeinitialize();
    }

    void OnEnable() override { Initialize(); }
    void OnDisable() override { Destroy(); }
    void OnDestroy() override { OnDeinitialize(); }

    const Hook* notifier() const { return notifier_.get(); }

  protected:
    virtual void OnInitialize() {}
    virtual void OnDeinitialize() {}
    virtual void OnEvent(Arg object) = 0;

  private:
    std::unique_ptr<Hook> notifier_;
};

}  // namespace sy
