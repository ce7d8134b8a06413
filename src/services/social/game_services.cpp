/*
 * Keeps the one game service that the whole game shares, building the desktop form on first use
 * unless another was set, and makes the log texts for scores and fetch results.
 */
#include "services/social/game_services.h"

#include <fmt/format.h>

#include "services/social/backend_game_services.h"

namespace sy {

namespace {

// A function-local static is built on the first call, so the slot is ready even for code that runs
// during static initialisation.
std::shared_ptr<IGameServices>& Slot() {
    static std::shared_ptr<IGameServices> services;
    return services;
}

}  // namespace

std::string SocialScore::ToString() const {
    return fmt::format("[IScore user:{0} rank:{1} score:{2}]", userId, rank, formattedValue);
}

const char* ToString(EventFetchStatus status) {
    switch (status) {
        case EventFetchStatus::Success:
            return "Success";
        case EventFetchStatus::SuccessWithStaleData:
            return "SuccessWithStaleData";
        case EventFetchStatus::NetworkError:
            return "NetworkError";
        case EventFetchStatus::NotAuthorized:
            return "NotAuthorized";
    }
    return "Unknown";
}

// After Reset, or SetCurrent with null, the next call builds a new desktop service.
IGameServices& IGameServices::Current() {
    if (!Slot()) Slot() = std::make_shared<BackendGameServices>(BackendLink::DefaultOptions());
    return *Slot();
}

void IGameServices::SetCurrent(std::shared_ptr<IGameServices> services) {
    Slot() = std::move(services);
}

void IGameServices::Reset() {
    Slot().reset();
}

}  // namespace sy
