#pragma once
// Local notifications placed by the game to be shown later, by queue id. The desktop form shows them
// through the desktop's notification service (libnotify) while the game runs; without such a service (as
// in CI) it logs one line and shows nothing. The recording twin keeps what was placed and cancelled.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

struct PlacedNotification {
    int queueId = 0;
    int id = 0;
    std::chrono::milliseconds delay{0};  // from now
    std::string title;
    std::string body;
    std::string icon;
    std::string sound;
    std::uint32_t colour = 0xFFFFFF;  // 0xRRGGBB
    bool repeating = false;
    std::chrono::milliseconds repeatEvery{0};
};

class LocalNotificationService {
  public:
    virtual ~LocalNotificationService() = default;
    virtual void Place(const PlacedNotification& n) = 0;
    virtual void Cancel(int queueId) = 0;
    virtual void CancelAll() = 0;
};

class DesktopNotificationService final : public LocalNotificationService {
  public:
    DesktopNotificationService() = default;
    ~DesktopNotificationService() override;
    DesktopNotificationService(const DesktopNotificationService&) = delete;
    DesktopNotificationService& operator=(const DesktopNotificationService&) = delete;

    void Place(const PlacedNotification& n) override;
    void Cancel(int queueId) override;
    void CancelAll() override;

    /// Notifications that came due so far, shown or not (for tests).
    int DueCount() const { return due_.load(); }
    int ShownCount() const { return shown_.load(); }

  private:
    struct Pending {
        PlacedNotification n;
        std::chrono::steady_clock::time_point at;
    };
    void Run();
    bool ShowNow(const PlacedNotification& n);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Pending> pending_;
    bool stop_ = false;
    std::thread worker_;
    // Touched on the worker thread only.
    bool initialised_ = false;
    bool unavailable_ = false;
    std::atomic<int> due_{0};
    std::atomic<int> shown_{0};
};

class RecordingNotificationService final : public LocalNotificationService {
  public:
    void Place(const PlacedNotification& n) override { placed_.push_back(n); }
    void Cancel(int queueId) override { cancelled_.push_back(queueId); }
    void CancelAll() override { ++cancelAllCalls_; }

    const std::vector<PlacedNotification>& Placed() const { return placed_; }
    const std::vector<int>& Cancelled() const { return cancelled_; }
    int CancelAllCalls() const { return cancelAllCalls_; }
    void Clear() {
        placed_.clear();
        cancelled_.clear();
        cancelAllCalls_ = 0;
    }

  private:
    std::vector<PlacedNotification> placed_;
    std::vector<int> cancelled_;
    int cancelAllCalls_ = 0;
};

}  // namespace engine
