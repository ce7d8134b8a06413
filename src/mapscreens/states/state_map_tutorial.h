#pragma once
// State_MapTutorial: the queued map event that hands the screen to the tutorials: when a tutorial waits
// in the queue and may show, and no blocking state has the focus, the runner's state is shown and the
// tutorial window that follows it runs the tutorial. The runner also starts the alloy-bridges tutorial
// (in two parts) once enough factories are connected (checked at set-up and after each level-up
// animation), and the iron-bridges tutorial once a reward box has given the player an iron tile or better
// that is not yet on the map. While it runs it sits on its map's context, which tells the rest of the map
// whether a map tutorial is queued or running.
//
// Fields (World scene): "statesToBlockTutorial" (state names), "alloyBridgesTutorial",
// "alloyBridgesTutorial_part2", "ironBridgesTutorial" (tutorial paths), "numberOfConnectedPorts" (3),
// "receiveTilesState" (state name), "requireFlagsForBridgeTut" (a tutorial flag condition; none holds).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/field_reader.h"
#include "engine/routine/routine.h"
#include "mapscreens/states/i_state_runner.h"
#include "tiles/map_tutorial_status.h"
#include "ui/windows/state_manager.h"

namespace sy {

class MapContext;
class MapTutorialQueue;

class State_MapTutorial : public IStateRunner, public MapTutorialStatus {
  public:
    static constexpr float ALLOY_TUTORIAL_WAIT = 1.0f;

    /// Its state has the focus.
    bool IsTutorialRunning() const override;
    /// A tutorial is queued or running, the camera waits for one, or the alloy sequence runs.
    bool IsMapTutorialQueuedOrRunning() const override;
    /// Empties the tutorial queue (the World scene is about to be rebuilt from another save).
    void EmptyTutorialQueue() override;

    std::vector<SimpleStateRef> statesToBlockTutorial;
    std::string alloyBridgesTutorial;
    std::string alloyBridgesTutorial_part2;
    std::string ironBridgesTutorial;
    int numberOfConnectedPorts = 3;
    SimpleStateRef receiveTilesState;
    nlohmann::json requireFlagsForBridgeTut;

    void Read(const engine::FieldReader& r);
    /// The tutorial queue it runs (the map's assembly hands it over before the runner starts); none: no
    /// map tutorial shows or starts.
    void SetTutorialQueue(MapTutorialQueue* queue) { queue_ = queue; }
    MapTutorialQueue* tutorialQueue() const { return queue_; }

    bool ShouldShow() override;
    void Init() override;
    void Show() override {}
    void Cleanup() override;

    bool IsBlocked() const;
    bool HasShownAlloyTutorial() const;
    bool HasShownIronTutorial() const;
    /// After a reward box: the iron tutorial once the player holds an iron tile or better off the map.
    void CheckForIronTutorialAfterReward();
    /// Starts the alloy tutorial at once (a trade handed the player an alloy tile).
    void TriggerAlloyTutorialFromTileTrade();
    /// Starts the alloy tutorial when its time has come (run at set-up and after each level-up).
    void CheckForAlloyTutorial();
    bool hasTriggeredBridgeTutorial() const { return hasTriggeredBridgeTutorial_; }
    bool isRunningBridgeTutorial() const { return isRunningBridgeTutorial_; }

  private:
    void RunAlloyTutorial();
    void MarkAlloyFinished();
    engine::Routine WaitThenRunAlloy();

    bool TutorialQueued() const;

    MapTutorialQueue* queue_ = nullptr;
    engine::RoutineHandle activeWaitingRoutine_;
    bool hasTriggeredBridgeTutorial_ = false;
    bool isRunningBridgeTutorial_ = false;
    std::vector<engine::Subscription> subscriptions_;
    engine::Subscription receivedTilesExited_;
    engine::Subscription ironCheck_;
    /// The map context it sits on while it runs.
    engine::Ref<MapContext> map_;
};

}  // namespace sy
