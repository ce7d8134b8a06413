/*
 * Two services that play no advert: one answers a request to show with an error, the other writes
 * down what it was asked. Both guard their state with a mutex, since calls may come from different
 * threads. The recording one reports nothing itself; a test calls the object Listener returns.
 */
#include "engine/platform/advert_service.h"

namespace engine {

void UnavailableAdvertService::Initialise(const std::string&, bool, AdvertListener* listener) {
    std::lock_guard lock(mutex_);
    listener_ = listener;
}

void UnavailableAdvertService::RemoveListener(AdvertListener* listener) {
    std::lock_guard lock(mutex_);
    // Only the current listener is cleared, so a late removal by an earlier one leaves its
    // successor in place.
    if (listener_ == listener) listener_ = nullptr;
}

void UnavailableAdvertService::Show(const std::string&) {
    std::lock_guard lock(mutex_);
    // Called under the lock, so RemoveListener cannot return during a report. The mutex is not
    // recursive: the listener must not call this service from here.
    if (listener_) listener_->OnAdvertError(NOT_AVAILABLE);
}

void RecordingAdvertService::Initialise(const std::string& gameId, bool testMode, AdvertListener* listener) {
    std::lock_guard lock(mutex_);
    gameId_ = gameId;
    testMode_ = testMode;
    listener_ = listener;
}

void RecordingAdvertService::RemoveListener(AdvertListener* listener) {
    std::lock_guard lock(mutex_);
    if (listener_ == listener) listener_ = nullptr;
}

bool RecordingAdvertService::IsReady(const std::string& placementId) {
    std::lock_guard lock(mutex_);
    return ready_.count(placementId) != 0;
}

void RecordingAdvertService::Show(const std::string& placementId) {
    std::lock_guard lock(mutex_);
    // Kept in call order, with repeats and placements that are not ready.
    shown_.push_back(placementId);
}

void RecordingAdvertService::SetReady(const std::string& placementId, bool ready) {
    std::lock_guard lock(mutex_);
    if (ready) {
        ready_.insert(placementId);
    } else {
        ready_.erase(placementId);
    }
}

AdvertListener* RecordingAdvertService::Listener() {
    std::lock_guard lock(mutex_);
    return listener_;
}

std::vector<std::string> RecordingAdvertService::Shown() const {
    std::lock_guard lock(mutex_);
    // A copy, as a reference would be read after the lock is released.
    return shown_;
}

std::string RecordingAdvertService::GameId() const {
    std::lock_guard lock(mutex_);
    return gameId_;
}

bool RecordingAdvertService::TestMode() const {
    std::lock_guard lock(mutex_);
    return testMode_;
}

}  // namespace engine
