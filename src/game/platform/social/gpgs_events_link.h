#pragma once
// GPGSEventsLink: the game service's event counters' link to the game, on the counters' own game object
// (made just before them). A joined round's completion counts a finished round and its delivered trains,
// each growth of the player's network brings the connected-locations counter up to the map's count, and
// the downloaded counters are brought up to the save's connected cities and rounds played.
#include "engine/event/event.h"
#include "services/social/game_event_totals.h"

namespace sy {

class RoundContext;

class GPGSEventsLink final : public GameEventTotals {
  public:
    Totals SavedTotals() const override;

    /// A round was put together: its completion counts a finished round and its delivered trains.
    void JoinRound(RoundContext& round);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Subscription networkGrew_;
    /// The joined round's completion.
    engine::Subscription roundCompleted_;
};

}  // namespace sy
