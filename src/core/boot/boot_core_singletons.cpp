/*
 * Keeps a table of named initialisers, filled while static objects are constructed, and runs the
 * ones a caller lists in the caller's order. Registration order has no effect on the boot order.
 */
#include "core/boot/boot_core_singletons.h"

#include <algorithm>
#include <utility>

#include "core/time/zintu_time.h"
#include "engine/log/log.h"

namespace sy {
namespace {

struct Entry {
    std::string name;
    BootCoreSingletons::Initialiser initialise;
};

// Filled by static initialisers, then read-only.
std::vector<Entry>& Entries() {
    // Being local to the function, the table is constructed on first use, so registrations from
    // other source files work whichever static initialiser runs first.
    static std::vector<Entry> entries;
    return entries;
}

// The result points into the vector, so it is valid only until the next registration, which may
// move the entries.
const Entry* Find(std::string_view name) {
    const auto& entries = Entries();
    auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; });
    return it == entries.end() ? nullptr : &*it;
}

}  // namespace

bool BootCoreSingletons::Register(std::string name, Initialiser initialise) {
    if (Find(name)) {
        engine::Log::Error("Core singleton '{0}' is registered twice", name);
        return false;
    }
    Entries().push_back({std::move(name), std::move(initialise)});
    return true;
}

bool BootCoreSingletons::IsRegistered(std::string_view name) {
    return Find(name) != nullptr;
}

void BootCoreSingletons::InitialiseInOrder(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const Entry* e = Find(name);
        if (!e) {
            engine::Log::Error("No initialiser registered for core singleton '{0}'", name);
            continue;
        }
        // An empty initialiser is skipped without a log. A name listed twice runs twice.
        if (e->initialise) e->initialise();
    }
}

// The game clock belongs to this module; the other core singletons register with their subsystems.
SY_REGISTER_CORE_SINGLETON("ZintuTime", [] { ZintuTime::Init(); });

}  // namespace sy
