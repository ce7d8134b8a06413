/*
 * Holds one callback with the name of the game event it waits for, and converts such names to and
 * from text. Starting to listen stores the callback and then either runs it at once or has
 * GameEventSources subscribe a forwarder to it. Parsing, printing and listing names all read one
 * table generated from the SY_GAME_EVENT_NAMES list, so an entry added there reaches all three.
 */
#include "presentation/events/notify_on_event.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/assets/field_reader.h"
#include "presentation/events/game_event_binding.h"
#include "presentation/events/game_event_sources.h"

namespace sy {
namespace {

using E = NotifyOnEvent::EventName;

struct NameEntry {
    E name;
    std::string_view text;
};

constexpr std::array kNames = {
#define SY_GAME_EVENT_ENTRY(name, value) NameEntry{E::name, #name},
    SY_GAME_EVENT_NAMES(SY_GAME_EVENT_ENTRY)
#undef SY_GAME_EVENT_ENTRY
};

}  // namespace

void NotifyOnEvent::StartListening(EventName name, Notify callback) {
    // Has to be stored before the Immediately branch, which runs it straight away and subscribes
    // to nothing.
    callback_ = std::move(callback);
    listeningToEvent_ = name;
    if (name == EventName::Immediately) {
        Call();
        return;
    }
    GameEventBinding binding = Binding();
    // The forwarder captures this object's address, so the object must neither move nor be
    // destroyed while the subscription stands.
    GameEventSources::Bind(name, binding, [this] { Call(); });
}

void NotifyOnEvent::StopListening() {
    EndSubscriptions();
    listeningToEvent_ = EventName::None;
}

void NotifyOnEvent::Call() const {
    if (callback_) callback_();
}

std::optional<std::string_view> NotifyOnEvent::Name(EventName name) {
    if (name == EventName::None) return "None";
    for (const NameEntry& e : kNames) {
        if (e.name == name) return e.text;
    }
    return std::nullopt;
}

// A missing key leaves out as it was, so the caller's default survives. A value that is not text
// is read as an integer and cast without a check against the table.
void NotifyOnEvent::ReadName(const engine::FieldReader& r, const char* key, EventName& out) {
    if (!r.Has(key)) return;
    const nlohmann::json& v = r.json().at(key);
    if (!v.is_string()) {
        out = static_cast<EventName>(r.Get<int>(key));
        return;
    }
    const std::optional<EventName> name = Parse(v.get<std::string>());
    // Fail must not return, because the next line dereferences the empty optional otherwise.
    if (!name) r.Fail(key, "no game event is named \"" + v.get<std::string>() + "\"");
    out = *name;
}

std::optional<NotifyOnEvent::EventName> NotifyOnEvent::Parse(std::string_view text) {
    if (text == "None") return EventName::None;
    for (const NameEntry& e : kNames) {
        if (e.text == text) return e.name;
    }
    return std::nullopt;
}

const std::vector<NotifyOnEvent::EventName>& NotifyOnEvent::All() {
    // Built once, on the first call, and ordered by the numeric value of the names, not by their
    // place in the table.
    static const std::vector<EventName> all = [] {
        std::vector<EventName> v;
        for (const NameEntry& e : kNames)
            v.push_back(e.name);
        std::sort(v.begin(), v.end());
        return v;
    }();
    return all;
}

}  // namespace sy
