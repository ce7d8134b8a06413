#pragma once
// GameEventSources: the table from each named game event to the static event that raises it and the
// filter applied to what it passes. Sources join the table as their subsystems are built; a name without
// one subscribes to nothing. Sources that live above this module (the map's disconnected-city indicator,
// the round's salvage window) raise the table's own events for their names.
#include <functional>

#include "engine/event/event.h"
#include "presentation/events/notify_on_event.h"

namespace sy {

struct GameEventBinding;

class GameEventSources {
  public:
    /// Subscribes `call` to the source of `name` through `binding`; false when the name has no source.
    static bool Bind(NotifyOnEvent::EventName name, GameEventBinding& binding, std::function<void()> call);

    /// Raised by the map's indicator on each update while a connected location is cut off from the
    /// network (OnLocationDisconnected).
    static inline engine::Event<> LocationDisconnected;
    /// Raised by the round's salvage window as the salvage of a wreck begins (OnCargoSalvaged).
    static inline engine::Event<> CargoSalvageBegun;

  private:
    static bool BindRound(NotifyOnEvent::EventName name, GameEventBinding& binding,
                          const std::function<void()>& call);
    static bool BindMap(NotifyOnEvent::EventName name, GameEventBinding& binding,
                        const std::function<void()>& call);
    static bool BindTrader(NotifyOnEvent::EventName name, GameEventBinding& binding,
                           const std::function<void()>& call);
    static bool BindObjectives(NotifyOnEvent::EventName name, GameEventBinding& binding,
                               const std::function<void()>& call);
    static bool BindShop(NotifyOnEvent::EventName name, GameEventBinding& binding,
                         const std::function<void()>& call);
};

}  // namespace sy
