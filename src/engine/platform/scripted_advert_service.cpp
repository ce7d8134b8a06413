/*
 * Plays adverts as queue entries that age by frame time. Show only adds to the queue; the reports
 * to the listener come from Advance, on its caller's thread, and must not call back into this
 * service, whose mutex is not recursive.
 */
#include "engine/platform/scripted_advert_service.h"

namespace engine {

ScriptedAdvertService::ScriptedAdvertService(AdvertResult answer, double playSeconds)
    : answer_(answer), playSeconds_(playSeconds) {}

void ScriptedAdvertService::Initialise(const std::string&, bool, AdvertListener* listener) {
    std::lock_guard lock(mutex_);
    listener_ = listener;
}

void ScriptedAdvertService::RemoveListener(AdvertListener* listener) {
    std::lock_guard lock(mutex_);
    if (listener_ == listener) listener_ = nullptr;
}

void ScriptedAdvertService::Show(const std::string& placementId) {
    std::lock_guard lock(mutex_);
    showing_.push_back({placementId});
}

void ScriptedAdvertService::Advance(double frameSeconds) {
    // The listener is called under the lock, so none reaches a listener once RemoveListener has returned.
    std::lock_guard lock(mutex_);
    for (Showing& advert : showing_) {
        if (advert.started) {
            // With 1 second to play and steps of 0.25, the first step starts the advert at 0 and
            // the fifth finishes it.
            advert.played += frameSeconds;
        } else {
            advert.started = true;
            if (listener_) listener_->OnAdvertStarted(advert.placementId);
        }
    }
    // All entries age together, so the front one is due first. The 1e-9 absorbs rounding: ten
    // steps of 0.1 sum to just under 1 and would otherwise cost an extra step.
    while (!showing_.empty() && showing_.front().started && showing_.front().played >= playSeconds_ - 1e-9) {
        // Copied because pop_front destroys the entry.
        const std::string placementId = showing_.front().placementId;
        showing_.pop_front();
        if (listener_) listener_->OnAdvertFinished(placementId, answer_);
    }
}

int ScriptedAdvertService::Playing() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(showing_.size());
}

std::optional<AdvertResult> ScriptedAdvertService::ParseAnswer(const std::string& word) {
    // The match is exact, so "Finish" gives nullopt.
    if (word == "finish") return AdvertResult::Finished;
    if (word == "skip") return AdvertResult::Skipped;
    if (word == "fail") return AdvertResult::Failed;
    return std::nullopt;
}

}  // namespace engine
