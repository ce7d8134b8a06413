#pragma once
// State_UpdateThanks: the popup that thanks the player once, in the first run after an update that crosses
// the build's "what's new" version. Each time the queue asks while popups are safe and the window is not
// due, it records the play time in the save ("LastPlayedKEY"); a player who registered for notifications
// and comes back after at least `daysSinceLastPlayToReceiveFreeTile` days receives the returning-player
// reward, without a window.
//
// Fields: the popup fields, "daysSinceLastPlayToReceiveFreeTile" (int), "rewardForReturningRef" (a reward
// item's resource path).
#include <string>

#include "core/data/resource_reference.h"
#include "mapscreens/states/popups/state_show_popup_base.h"

namespace sy {

class PlayerDataStore;

class State_UpdateThanks : public State_ShowPopupBase {
  public:
    static constexpr const char* LastPlayedKEY = "LastPlayedKEY";

    int daysSinceLastPlayToReceiveFreeTile = 14;
    ScriptableObjectResourceReference rewardForReturningRef;
    bool hasShown = false;

    void Read(const engine::FieldReader& r);

    /// The build's version is at least the "what's new" version and the save last played below it.
    static bool PlayerHasUpdated(const PlayerDataStore& save);

    void Init() override {}
    void Show() override;
    void Cleanup() override {}

  protected:
    bool CanShow() override;

  private:
    void GiveReturningReward();
};

}  // namespace sy
