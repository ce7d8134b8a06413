#include "engine/platform/local_notifications.h"

#include <libnotify/notify.h>

#include <algorithm>

#include "engine/log/log.h"

namespace engine {

DesktopNotificationService::~DesktopNotificationService() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
    if (initialised_) notify_uninit();
}

void DesktopNotificationService::Place(const PlacedNotification& n) {
    {
        std::lock_guard lock(mutex_);
        pending_.push_back({n, std::chrono::steady_clock::now() + n.delay});
        // The worker starts with the first notification, so a game that places none has no thread.
        if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
    }
    wake_.notify_all();
}

void DesktopNotificationService::Cancel(int queueId) {
    std::lock_guard lock(mutex_);
    std::erase_if(pending_, [&](const Pending& p) { return p.n.queueId == queueId; });
}

void DesktopNotificationService::CancelAll() {
    std::lock_guard lock(mutex_);
    pending_.clear();
}

void DesktopNotificationService::Run() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
        if (pending_.empty()) {
            wake_.wait(lock);
            continue;
        }
        auto next = std::min_element(pending_.begin(), pending_.end(),
                                     [](const Pending& a, const Pending& b) { return a.at < b.at; });
        if (next->at > std::chrono::steady_clock::now()) {
            // A copy: the wait reads the deadline again after the list may have grown and moved.
            const std::chrono::steady_clock::time_point at = next->at;
            wake_.wait_until(lock, at);
            continue;  // something may have been placed or cancelled meanwhile
        }
        Pending due = *next;
        if (due.n.repeating && due.n.repeatEvery.count() > 0) {
            next->at += due.n.repeatEvery;
        } else {
            pending_.erase(next);
        }
        lock.unlock();
        ++due_;
        if (ShowNow(due.n)) ++shown_;
        lock.lock();
    }
}

bool DesktopNotificationService::ShowNow(const PlacedNotification& n) {
    if (unavailable_) return false;
    if (!initialised_) {
        initialised_ = notify_init("switchyard");
        if (!initialised_) {
            unavailable_ = true;
            Log::Info("Desktop notifications are not available (libnotify could not start); none are shown");
            return false;
        }
    }
    NotifyNotification* note = notify_notification_new(n.title.c_str(), n.body.c_str(), nullptr);
    GError* error = nullptr;
    const bool shown = notify_notification_show(note, &error);
    g_object_unref(G_OBJECT(note));
    if (!shown) {
        // Without a notification service (no desktop session, as in CI) nothing can be shown this run:
        // one line says so, later notifications are dropped quietly.
        unavailable_ = true;
        Log::Info("Desktop notifications are not available ({0}); none are shown",
                  error ? error->message : "no notification service");
        if (error) g_error_free(error);
        return false;
    }
    return true;
}

}  // namespace engine
