#pragma once
// ScriptedAdvertService: an advertising service in test mode, for runs that must meet adverts on a desktop
// with none. Every placement is ready; each shown advert is answered through the listener as frame time
// passes: "started" on the first frame step after the show, then, once `playSeconds` of frame time have
// gone by, the scripted result (finished, skipped or failed). Nothing is drawn, no thread and no wall
// clock are used, so a headless run with fixed frame steps answers on the same frame every time.
#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "engine/platform/advert_service.h"

namespace engine {

class ScriptedAdvertService final : public AdvertService {
  public:
    /// How long a scripted advert plays, in seconds of frame time.
    static constexpr double DEFAULT_PLAY_SECONDS = 1.0;

    explicit ScriptedAdvertService(AdvertResult answer, double playSeconds = DEFAULT_PLAY_SECONDS);

    void Initialise(const std::string& gameId, bool testMode, AdvertListener* listener) override;
    void RemoveListener(AdvertListener* listener) override;
    bool IsReady(const std::string&) override { return true; }
    void Show(const std::string& placementId) override;
    void Advance(double frameSeconds) override;
    bool NeedsNetwork() const override { return false; }

    AdvertResult answer() const { return answer_; }
    /// Adverts shown and not yet answered.
    int Playing() const;

    /// "finish", "skip" or "fail": the result a scripted advert answers with; nullopt for another word.
    static std::optional<AdvertResult> ParseAnswer(const std::string& word);

  private:
    struct Showing {
        std::string placementId;
        double played = 0.0;
        bool started = false;
    };

    const AdvertResult answer_;
    const double playSeconds_;
    mutable std::mutex mutex_;
    AdvertListener* listener_ = nullptr;
    std::deque<Showing> showing_;
};

}  // namespace engine
