#pragma once
// GPGSEventsHelper: keeps three of the player's running counts on the game service's event counters:
// rounds finished, locations connected and trains delivered. The service only counts up, so once the
// player is signed in the helper downloads the counters and from then on sends increments, or the
// difference between the save's total and the last known counter. Nothing is sent without sign-in and
// the player's given consent.
//
// A failed download is retried after a delay that grows by a step per failure up to its cap, and then
// stays at the cap. The game's counts reach it through GameEventTotals (on the same game object) and the
// static senders.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/singletons/singleton_behaviour.h"
#include "engine/event/event.h"
#include "services/social/game_services.h"

namespace sy {

class GPGSEventsHelper : public SingletonBehaviour<GPGSEventsHelper> {
  public:
    static constexpr const char* kResourceName = "GPGSEventsHelper";
    enum class Events : std::int32_t { FINISHED_ROUND = 0, CONNECTED_LOCATION = 1, DELIVERED_TRAINS = 2 };
    static constexpr int EVENT_COUNT = 3;

    std::vector<std::string> eventIDs;
    float responseTime = 20.0f;
    float responseIncrement = 20.0f;
    float maxResponseTime = 120.0f;
    std::vector<std::int32_t> eventTotals;
    std::vector<SocialEventCounter> cachedEventData;

    static void SendIncrementEvent(Events event, std::int32_t increment);
    static void UpdateEventTotals(Events event, std::int32_t newTotal);
    std::optional<std::string> GetId(Events event) const;
    const SocialEventCounter* GetEventData(Events event) const;
    void FetchAllEvents();
    void HandleFetchedEventsResponse(EventFetchStatus status,
                                     const std::vector<SocialEventCounter>& counters);
    /// When the next download attempt is due (real time since start), if one is waiting.
    std::optional<double> retryAt() const { return retryAt_; }

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    static GPGSEventsHelper* Sender();

    bool downloaded_ = false;
    std::optional<double> retryAt_;
    std::vector<engine::Subscription> subscriptions_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace sy
