/*
 * Decides whether an event's popup may show, from the event's running state and a stored seen
 * mark. Read sets the event type, CanShow checks the mark while the event runs and clears it while
 * it is off, and Show sets it.
 */
#include "mapscreens/states/popups/state_event_started.h"

#include <array>
#include <utility>

#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/settings/settings.h"
#include "round/scoring/special_event_manager.h"

namespace sy {

SY_REGISTER_COMPONENT(State_EventStarted);

namespace {

// These names serve both the authored field and the settings key, so changing one also loses the
// seen mark stored under the old name.
constexpr std::array<std::pair<SpecialEvent::Type, const char*>, 4> EVENT_STARTED_NAMES{{
    {SpecialEvent::Type::Christmas, "Christmas"},
    {SpecialEvent::Type::Easter, "Easter"},
    {SpecialEvent::Type::BirthdayOfFerrovel, "BirthdayOfFerrovel"},
    {SpecialEvent::Type::Valentines, "Valentines"},
}};

}  // namespace

std::string State_EventStarted::EventTypeName(SpecialEvent::Type type) {
    for (const auto& [t, name] : EVENT_STARTED_NAMES)
        if (t == type) return name;
    return {};
}

void State_EventStarted::Read(const engine::FieldReader& r) {
    ReadPopupFields(r);
    std::string name;
    r.Read("eventType", name);
    // A missing name leaves the type as it is and is not reported as an error.
    if (name.empty()) return;
    for (const auto& [t, known] : EVENT_STARTED_NAMES)
        if (name == known) eventType = t;
    if (eventType == SpecialEvent::Type::None)
        engine::Log::Error("State_EventStarted: field 'eventType' names '{0}', which is no special event",
                           name);
}

const std::string& State_EventStarted::HasSeenSaveKey() {
    // Built on first use and then kept, so eventType must be set before: Christmas gives
    // "HasSeenWindowFor_Christmas".
    if (_hasSeenSaveKey.empty()) _hasSeenSaveKey = "HasSeenWindowFor_" + EventTypeName(eventType);
    return _hasSeenSaveKey;
}

bool State_EventStarted::HasSeenEventWindowForEvent() {
    return engine::Settings::Main().GetInt(HasSeenSaveKey(), 0) > 0;
}

void State_EventStarted::SetHasSeenEventWindowForEvent(bool seen) {
    engine::Settings::Main().SetInt(HasSeenSaveKey(), seen ? 1 : 0);
}

bool State_EventStarted::CanShow() {
    // Ready means the manager is there and the remote configuration it reads has synced.
    if (!SpecialEventManager::IsReady()) return false;
    // This must stay after the ready check, which guards the use of the instance and keeps an
    // unsynced configuration from clearing the mark below.
    if (SpecialEventManager::instance()->IsEventActive(eventType)) return !HasSeenEventWindowForEvent();
    SetHasSeenEventWindowForEvent(false);
    return false;
}

}  // namespace sy
