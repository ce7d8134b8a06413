#pragma once
// NotifyOnEvent: a named game event turned into a subscription. Designers store an event's name (a number
// kept in assets, so the values below never change) on a component; at run time the hook subscribes to
// the one static event of the class that raises it, filters what it hears and calls a callback without
// arguments. A name whose source is not in the game yet, and a number that names nothing, listen to
// nothing.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "presentation/events/game_event_hook.h"
#include "presentation/events/game_event_ids.h"

namespace engine {
class FieldReader;
}

namespace sy {

class NotifyOnEvent : public GameEventHook {
  public:
    using Notify = std::function<void()>;

    enum class EventName : std::int32_t {
        None = -1,
#define SY_GAME_EVENT_MEMBER(name, value) name = value,
        SY_GAME_EVENT_NAMES(SY_GAME_EVENT_MEMBER)
#undef SY_GAME_EVENT_MEMBER
    };

    NotifyOnEvent() = default;

    /// Stores the callback and the name and subscribes to the name's source. `Immediately` calls back once,
    /// now, and subscribes to nothing. An earlier subscription of this hook is not undone.
    void StartListening(EventName name, Notify callback);
    /// Ends every subscription of this hook and goes idle (`None`).
    void StopListening();

    EventName listeningToEvent() const {
        return listeningToEvent_;
    }

    /// The member's name ("TrainSpawned"), or nothing for a number that names no member.
    static std::optional<std::string_view> Name(EventName name);
    /// The member of that name; nothing for an unknown text.
    static std::optional<EventName> Parse(std::string_view text);
    /// Every member but `None`, in value order.
    static const std::vector<EventName>& All();
    /// The event the field `key` names, by its name or its number; an unknown name fails the read with the
    /// field named. `out` is left as it is when the field is missing.
    static void ReadName(const engine::FieldReader& r, const char* key, EventName& out);

  private:
    void Call() const;

    Notify callback_;
    EventName listeningToEvent_ = EventName::None;
};

}  // namespace sy
