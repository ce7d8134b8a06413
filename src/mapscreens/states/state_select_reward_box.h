#pragma once
// State_SelectRewardBox: the queued map event that opens the reward boxes waiting on the XP bar (or, on a
// map without the bar, in the save's queue). It shows when boxes wait, the bar is idle (or absent), no
// star reward waits on the map, the camera is not held for a factory, no blocking state is active and no
// round is running outside the allowed round states; the windows bound to its state open the boxes. When
// its state ends it raises the reward-finished event (MapProgressEvents::OnRewardFinished) and, a frame
// later, focuses again the location that was focused when the boxes became ready. A box joining the row,
// the bar finishing its animation and, after a delay, a factory's cargo being cleared or a box being won
// make it ask the queue again.
//
// Fields (World scene): "statesToBlockOpening" (state names), "allowedGameStates" (round state names),
// "delayAfterClearingFactory" (2 s), "delayAfterRewardBoxQueued" (1.5 s).
#include <string>
#include <vector>

#include "engine/assets/field_reader.h"
#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "mapscreens/states/i_state_runner.h"
#include "round/states/game_state_manager.h"
#include "ui/windows/state_manager.h"

namespace sy {

class MapContext;
class MapTileLocation;

class State_SelectRewardBox : public IStateRunner {
  public:
    using GameState = GameStateManager::GameState;

    std::vector<SimpleStateRef> statesToBlockOpening;
    std::vector<GameState> allowedGameStates;
    float delayAfterClearingFactory = 2.0f;
    float delayAfterRewardBoxQueued = 1.5f;

    static inline bool stateIsActive = false;

    /// Boxes wait on the XP bar's row of `map` (without a row: in the save's queue).
    static bool HasSpecificBoxWaiting(const MapContext* map);
    static bool IsQueuedOrShowing(const MapContext* map) {
        return HasSpecificBoxWaiting(map) || stateIsActive;
    }
    /// Takes every box off the row of `map` (the window that opens them calls it when it shows).
    static std::vector<engine::Ref<engine::GameObject>> GetQueuedBoxes(const MapContext* map);

    void Read(const engine::FieldReader& r);

    /// No round runs, or the round's top state is an allowed one.
    bool IsValidGameState() const;
    bool ShouldShow() override;
    void Init() override;
    void Show() override {}
    void Cleanup() override;

    MapTileLocation* locationFocusedBeforeState() const { return locationFocusedBeforeState_.Get(); }

  private:
    void HandleStateExited();

    engine::Ref<MapTileLocation> locationFocusedBeforeState_;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace sy
