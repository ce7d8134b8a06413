#include "engine/engine.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/input/input.h"
#include "engine/net/http.h"

namespace engine {
namespace {
Engine* g_engine = nullptr;  // the engine that runs now
}

Engine::Engine(EngineConfig config) : previous_(g_engine) {
    g_engine = this;
    time_.fixedDeltaTime = config.fixedDeltaTime;
    Time::Install(&time_);
    Input::Reset();
    if (Resources::Root() != config.dataDir) Resources::SetRoot(config.dataDir);
    world_ = std::make_unique<World>();
    routines_ = std::make_unique<RoutineScheduler>();
    world_->onBehaviourDisabled = [this](Behaviour& b) { routines_->StopAll(b); };
    scenes_ = std::make_unique<SceneManager>(*world_);
}

Engine::~Engine() {
    if (!quitBroadcast_) {
        quitBroadcast_ = true;
        onQuit.Invoke();
        world_->BroadcastApplicationQuit();
    }
    routines_->StopAll();
    // Objects go first (their OnDestroy may still use scenes and routines), then the rest.
    world_->onBehaviourDisabled = nullptr;
    world_.reset();
    scenes_.reset();
    routines_.reset();
    Resources::Clear();
    Time::Install(nullptr);
    g_engine = previous_;
    if (previous_) Time::Install(&previous_->time_);
}

Engine* Engine::Current() {
    return g_engine;
}

void Engine::Frame(double realDeltaSeconds) {
    TimeState& t = time_;
    realDeltaSeconds = std::max(0.0, realDeltaSeconds);
    ++t.frameCount;
    t.unscaledDeltaTime = static_cast<float>(realDeltaSeconds);
    t.unscaledTime += realDeltaSeconds;
    t.realtimeSinceStartup += realDeltaSeconds;
    const double clamped = std::min<double>(realDeltaSeconds, t.maximumDeltaTime);
    const double scaled = clamped * t.timeScale;
    t.deltaTime = static_cast<float>(scaled);
    t.time += scaled;

    Input::BeginFrame(t.unscaledTime);
    onInput.Invoke();

    // Fixed steps catch up with the scaled time (capped, so a long stall can't spiral).
    fixedAccumulator_ += scaled;
    for (int steps = 0; steps < 64 && t.fixedDeltaTime > 0.0f &&
                        fixedAccumulator_ + 1e-9 >= static_cast<double>(t.fixedDeltaTime);
         ++steps) {
        fixedAccumulator_ -= t.fixedDeltaTime;
        t.inFixedTimeStep = true;
        t.fixedTime += t.fixedDeltaTime;
        world_->RunPendingStarts();
        world_->FixedUpdate();
        onFixedStep.Invoke(t.fixedDeltaTime);
        t.inFixedTimeStep = false;
    }

    world_->RunPendingStarts();
    world_->Update();
    routines_->Tick();
    world_->LateUpdate();
    world_->ProcessDestroyQueue(t.time);
    Resources::TickAsync();
    Http::PumpCallbacks();
    bool sceneArrived = false;
    {
        const Subscription arriving =
            scenes_->sceneLoaded.Subscribe([&sceneArrived](Scene&, LoadSceneMode) { sceneArrived = true; });
        scenes_->Tick();
    }
    // A scene that arrived in this frame has not taken its first step: its windows, buttons and panels
    // stand as they were made, before they hide or place themselves. The screen keeps the frame before
    // (the loading screen) once more rather than draw them.
    if (!sceneArrived) onRender.Invoke();
    routines_->TickEndOfFrame();
    onEndOfFrame.Invoke();
    world_->ProcessDestroyQueue(t.time);
}

void Engine::RunFrames(int count, double deltaSeconds) {
    for (int i = 0; i < count && !quitRequested_; ++i)
        Frame(deltaSeconds);
}

void Engine::RunSeconds(double seconds, double deltaSeconds) {
    const double end = time_.unscaledTime + seconds - 1e-9;
    while (time_.unscaledTime < end && !quitRequested_)
        Frame(deltaSeconds);
}

void Engine::SetApplicationPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    world_->BroadcastApplicationPause(paused);
}

void Engine::SetApplicationFocus(bool focused) {
    if (focused_ == focused) return;
    focused_ = focused;
    world_->BroadcastApplicationFocus(focused);
}

void Engine::Quit() {
    quitRequested_ = true;
    if (quitBroadcast_) return;
    quitBroadcast_ = true;
    onQuit.Invoke();
    world_->BroadcastApplicationQuit();
}

}  // namespace engine
