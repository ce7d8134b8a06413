#pragma once
// Engine: one running game — its world of objects, scenes, routines and clock — and the frame loop.
//
// Frame order: input → fixed steps (FixedUpdate, physics, triggers) → Start → Update → routines →
// LateUpdate → destroy queue → scene loads → render → end-of-frame routines.
#include <filesystem>
#include <memory>

#include "engine/assets/data_dir.h"
#include "engine/event/event.h"
#include "engine/object/world.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"

namespace engine {

struct EngineConfig {
    std::filesystem::path dataDir = DefaultDataDir();
    float fixedDeltaTime = 0.02f;
};

class Engine {
  public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine that runs now, or nullptr.
    static Engine* Current();

    World& world() { return *world_; }
    SceneManager& scenes() { return *scenes_; }
    RoutineScheduler& routines() { return *routines_; }
    TimeState& time() { return time_; }

    /// Runs one frame of `realDeltaSeconds`.
    void Frame(double realDeltaSeconds);
    void RunFrames(int count, double deltaSeconds = 1.0 / 60.0);
    /// Runs whole frames of `deltaSeconds` until at least `seconds` of frame time have passed.
    void RunSeconds(double seconds, double deltaSeconds = 1.0 / 60.0);

    /// Sends OnApplicationPause / OnApplicationFocus to every enabled behaviour.
    void SetApplicationPaused(bool paused);
    void SetApplicationFocus(bool focused);
    bool isPaused() const { return paused_; }
    bool isFocused() const { return focused_; }
    /// Asks the loop to stop after this frame; OnApplicationQuit runs once.
    void Quit();
    bool quitRequested() const { return quitRequested_; }

    // Phase hooks for the engine's devices (input, physics, rendering).
    Event<> onInput;
    Event<float> onFixedStep;  // after FixedUpdate, with the step in seconds
    Event<> onRender;
    Event<> onEndOfFrame;
    Event<> onQuit;  // before behaviours hear OnApplicationQuit

  private:
    TimeState time_;
    std::unique_ptr<World> world_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<SceneManager> scenes_;
    double fixedAccumulator_ = 0.0;
    bool paused_ = false;
    bool focused_ = true;
    bool quitRequested_ = false;
    bool quitBroadcast_ = false;
    Engine* previous_ = nullptr;
};

}  // namespace engine
