#pragma once
// The advertising service: initialised with a game id, it answers readiness by placement id, shows a
// placement, and reports to one listener, on any thread. The desktop has no advertising service: its form
// reports every placement as not available. The recording twin keeps the calls; tests drive the listener.
// A run may choose the scripted twin instead (scripted_advert_service.h), which answers every advert.
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace engine {

/// The service's result of a shown advert (same values as the game's).
enum class AdvertResult { Failed = 0, Skipped = 1, Finished = 2 };

/// Receives the service's reports; they may arrive on any thread.
class AdvertListener {
  public:
    virtual ~AdvertListener() = default;
    virtual void OnAdvertReady(const std::string& placementId) = 0;
    virtual void OnAdvertError(const std::string& message) = 0;
    virtual void OnAdvertStarted(const std::string& placementId) = 0;
    virtual void OnAdvertFinished(const std::string& placementId, AdvertResult result) = 0;
};

class AdvertService {
  public:
    virtual ~AdvertService() = default;
    virtual void Initialise(const std::string& gameId, bool testMode, AdvertListener* listener) = 0;
    /// The listener goes away: no report reaches it after this returns.
    virtual void RemoveListener(AdvertListener* listener) = 0;
    virtual bool IsReady(const std::string& placementId) = 0;
    virtual void Show(const std::string& placementId) = 0;
    /// Frame time passes (the run's main loop calls it once a frame); a real service reports on its own.
    virtual void Advance(double /*frameSeconds*/) {}
    /// A ready advert still needs the device's network to play; a scripted one is answered here.
    virtual bool NeedsNetwork() const { return true; }
};

/// The desktop: nothing is ever ready; a request to show is answered with an error.
class UnavailableAdvertService final : public AdvertService {
  public:
    static constexpr const char* NOT_AVAILABLE = "Adverts are not available on this device";
    void Initialise(const std::string& gameId, bool testMode, AdvertListener* listener) override;
    void RemoveListener(AdvertListener* listener) override;
    bool IsReady(const std::string&) override { return false; }
    void Show(const std::string& placementId) override;

  private:
    std::mutex mutex_;
    AdvertListener* listener_ = nullptr;
};

class RecordingAdvertService final : public AdvertService {
  public:
    void Initialise(const std::string& gameId, bool testMode, AdvertListener* listener) override;
    void RemoveListener(AdvertListener* listener) override;
    bool IsReady(const std::string& placementId) override;
    void Show(const std::string& placementId) override;

    void SetReady(const std::string& placementId, bool ready);
    /// The listener as the service would call it (any thread); null when none.
    AdvertListener* Listener();
    std::vector<std::string> Shown() const;
    std::string GameId() const;
    bool TestMode() const;

  private:
    mutable std::mutex mutex_;
    AdvertListener* listener_ = nullptr;
    std::string gameId_;
    bool testMode_ = false;
    std::set<std::string> ready_;
    std::vector<std::string> shown_;
};

}  // namespace engine
