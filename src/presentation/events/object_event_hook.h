#pragma once
// ObjectEventHook: the listening cycle shared by the hooks whose callback receives the object an event
// concerns (a place, a track, a train): a name of the hook's own enumeration, a callback, and the
// subscriptions the hook's table of sources makes for that name.
#include <functional>
#include <utility>

#include "presentation/events/game_event_hook.h"

namespace sy {

template <typename Name, typename Arg>
class ObjectEventHook : public GameEventHook {
  public:
    using EventName = Name;
    using Notify = std::function<void(Arg)>;

    /// Stores both and subscribes to the name's source; an earlier subscription is not undone.
    void StartListening(EventName name, Notify callback) {
        callback_ = std::move(callback);
        listeningToEvent_ = name;
        GameEventBinding binding = Binding();
        Bind(name, binding, [this](Arg object) { Call(object); });
    }
    void StopListening() {
        EndSubscriptions();
        listeningToEvent_ = EventName::None;
    }
    EventName listeningToEvent() const { return listeningToEvent_; }

  protected:
    /// Subscribes `call` to the source of `name`; false when the name has no source.
    virtual bool Bind(EventName name, GameEventBinding& binding, const std::function<void(Arg)>& call) = 0;

  private:
    void Call(Arg object) const {
        if (callback_) callback_(object);
    }

    Notify callback_;
    EventName listeningToEvent_ = EventName::None;
};

}  // namespace sy
