/*
 * Brings the service's event counters up to the game's own counts by sending differences. Start
 * downloads the counters, at once or on the sign-in event; HandleFetchedEventsResponse stores
 * them, takes them as the known totals and then sends what the save is ahead by. UpdateEventTotals
 * does nothing before that first download, while SendIncrementEvent does not need it. Both get
 * their instance from Sender, and a failed download sets retryAt_, which Update polls.
 */
#include "services/social/gpgs_events_helper.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/time/time.h"
#include "playerdata/player_progression.h"
#include "services/social/game_event_totals.h"
#include "services/social/zintu_social.h"

namespace sy {

// Null unless the helper exists, the player is signed in and consent is given; the static senders
// then drop the call without queueing it.
GPGSEventsHelper* GPGSEventsHelper::Sender() {
    GPGSEventsHelper* self = instance();
    ZintuSocial* social = ZintuSocial::instance();
    if (!self || !social || !social->IsLoggedIn()) return nullptr;
    if (PlayerProgression::SafeConsentStatus() != ConsentStatus::Given) return nullptr;
    return self;
}

void GPGSEventsHelper::SendIncrementEvent(Events event, std::int32_t increment) {
    GPGSEventsHelper* self = Sender();
    // The increment is cast to unsigned below, where -1 would turn into 4294967295.
    if (!self || increment <= 0) return;
    const std::optional<std::string> id = self->GetId(event);
    if (!id || id->empty()) return;
    IGameServices::Current().IncrementEvent(*id, static_cast<std::uint32_t>(increment));
}

void GPGSEventsHelper::UpdateEventTotals(Events event, std::int32_t newTotal) {
    GPGSEventsHelper* self = Sender();
    // Null here means the counters are not downloaded yet or lack this event, so there is no known
    // total to take a difference from. Once it is found, GetId is sure to hold a value below.
    if (!self || !self->GetEventData(event)) return;
    const auto index = static_cast<std::size_t>(event);
    if (index >= self->eventTotals.size()) return;
    std::int32_t& known = self->eventTotals[index];
    // With 12 known, a new total of 15 sends 3 and 12 becomes 15; a total of 12 or less sends
    // nothing, which also keeps the unsigned difference positive.
    if (newTotal <= known) return;
    IGameServices::Current().IncrementEvent(*self->GetId(event),
                                            static_cast<std::uint32_t>(newTotal - known));
    known = newTotal;
}

std::optional<std::string> GPGSEventsHelper::GetId(Events event) const {
    const auto index = static_cast<std::int32_t>(event);
    if (index < 0 || index >= static_cast<std::int32_t>(eventIDs.size())) return std::nullopt;
    return eventIDs[static_cast<std::size_t>(index)];
}

// The pointer leads into cachedEventData, so it is valid only until the next successful download
// replaces that list.
const SocialEventCounter* GPGSEventsHelper::GetEventData(Events event) const {
    const std::optional<std::string> id = GetId(event);
    if (!id || id->empty() || !downloaded_) return nullptr;
    for (const SocialEventCounter& c : cachedEventData) {
        if (c.id == *id) return &c;
    }
    return nullptr;
}

void GPGSEventsHelper::Start() {
    ZintuSocial* social = ZintuSocial::instance();
    if (social && social->IsLoggedIn()) {
        FetchAllEvents();
    } else {
        subscriptions_.push_back(ZintuSocial::OnLoggedIn.Subscribe([this] {
            // The subscription stays after the first sign-in, so the flag keeps a later sign-in
            // from downloading again.
            if (!downloaded_) FetchAllEvents();
        }));
    }
}

void GPGSEventsHelper::Update() {
    if (retryAt_ && engine::Time::realtimeSinceStartup() >= *retryAt_) {
        // Cleared before the fetch, because a service may answer within the call and a failure
        // then sets a new time that must stay.
        retryAt_.reset();
        FetchAllEvents();
    }
}

void GPGSEventsHelper::OnDestroy() {
    *alive_ = false;
    subscriptions_.clear();
    SingletonBehaviour::OnDestroy();
}

void GPGSEventsHelper::FetchAllEvents() {
    IGameServices::Current().FetchAllEvents(
        [this, alive = alive_](EventFetchStatus status, std::vector<SocialEventCounter> counters) {
            if (*alive) HandleFetchedEventsResponse(status, counters);
        });
}

void GPGSEventsHelper::HandleFetchedEventsResponse(EventFetchStatus status,
                                                   const std::vector<SocialEventCounter>& counters) {
    if (status != EventFetchStatus::Success && status != EventFetchStatus::SuccessWithStaleData) {
        engine::Log::Warning("Failed to fetch events: {0}", ToString(status));
        // This failure waits the present delay and only the next one waits longer: with the
        // default values 20, 40, 60 and so on to 120 seconds, then 120 each time.
        retryAt_ = engine::Time::realtimeSinceStartup() + responseTime;
        responseTime = std::min(responseTime + responseIncrement, maxResponseTime);
        return;
    }
    std::string list;
    for (const SocialEventCounter& c : counters) {
        if (!list.empty()) list += ", ";
        list += fmt::format("[Event: {0} ({1}):{2}]", c.name, c.id, c.currentCount);
    }
    engine::Log::Info("Downloaded events ({0}): [{1}]", ToString(status), list);
    cachedEventData = counters;
    // Must be set before the loop below, since GetEventData answers null until then and all totals
    // would stay 0.
    downloaded_ = true;
    eventTotals.assign(EVENT_COUNT, 0);
    for (int i = 0; i < EVENT_COUNT; ++i) {
        // A 64-bit count above INT32_MAX is capped, as the cast alone would not keep its value.
        if (const SocialEventCounter* c = GetEventData(static_cast<Events>(i)))
            eventTotals[static_cast<std::size_t>(i)] =
                static_cast<std::int32_t>(std::min<std::uint64_t>(c->currentCount, INT32_MAX));
    }
    if (const GameEventTotals* game = GetComponent<GameEventTotals>()) {
        const GameEventTotals::Totals totals = game->SavedTotals();
        UpdateEventTotals(Events::CONNECTED_LOCATION, totals.connectedCities);
        UpdateEventTotals(Events::FINISHED_ROUND, totals.roundsPlayed);
    }
    if (PlayerProgression* p = PlayerProgression::instance())
        UpdateEventTotals(Events::DELIVERED_TRAINS, p->totalTrainsDelivered());
}

}  // namespace sy
