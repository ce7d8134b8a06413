#include "core/routines/coroutine_runner.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

#include "core/utils/game_object_utils.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/scene/scene_manager.h"

namespace sy {
namespace {

// The inbox every thread may fill. The flag lets the main thread skip the lock when nothing waits.
struct GameThreadInbox {
    std::mutex mutex;
    std::vector<CoroutineRunner::Action> actions;
    std::atomic<bool> hasActions{false};
};

GameThreadInbox& Inbox() {
    static GameThreadInbox inbox;
    return inbox;
}

// Static initialisation runs on the main thread, before any other thread can exist.
const std::thread::id g_mainThread = std::this_thread::get_id();

}  // namespace

CoroutineRunner* CoroutineRunner::instance() {
    CreateInstance();
    return _instance.Get();
}

void CoroutineRunner::CreateInstance() {
    if (CoroutineRunner* r = _instance.Get(); r && !r->IsMarkedForDestroy()) return;
    if (!engine::World::Current()) {
        engine::Log::Error("CoroutineRunner needs a running engine");
        return;
    }
    engine::GameObject& go = engine::GameObject::Create("CoroutineRunner");
    _instance = &go.AddComponent<CoroutineRunner>();
    if (engine::SceneManager* scenes = engine::SceneManager::Current()) scenes->DontDestroyOnLoad(go);
}

engine::RoutineHandle CoroutineRunner::DoAfterDelay(float delay, Action action) {
    CoroutineRunner* runner = instance();
    if (!runner) return {};
    return GameObjectUtils::ExecuteAfterDelay(*runner, delay, std::move(action));
}

void CoroutineRunner::EndCoroutine(engine::RoutineHandle routine) {
    engine::StopRoutine(routine);
}

void CoroutineRunner::CallbackThisFrame(Action action) {
    if (!action) return;
    if (CoroutineRunner* runner = instance()) runner->CallBackThisFrameOnUpdate.push_back(std::move(action));
}

void CoroutineRunner::RunOnGameThread(Action action) {
    if (!action) return;
    if (std::this_thread::get_id() == g_mainThread) CreateInstance();
    GameThreadInbox& inbox = Inbox();
    std::lock_guard lock(inbox.mutex);
    inbox.actions.push_back(std::move(action));
    inbox.hasActions.store(true, std::memory_order_release);
}

void CoroutineRunner::Update() {
    // Callbacks added while these run wait for the next frame.
    if (!CallBackThisFrameOnUpdate.empty()) {
        std::vector<Action> callbacks = std::move(CallBackThisFrameOnUpdate);
        CallBackThisFrameOnUpdate.clear();
        for (const Action& a : callbacks)
            RunLogged(a, "A callback");
    }

    GameThreadInbox& inbox = Inbox();
    if (!inbox.hasActions.load(std::memory_order_acquire)) return;
    std::vector<Action> gameThreadQueue;
    {
        std::lock_guard lock(inbox.mutex);
        gameThreadQueue.swap(inbox.actions);
        inbox.hasActions.store(false, std::memory_order_release);
    }
    // Outside the lock, so an action may queue more (they run next frame).
    for (const Action& a : gameThreadQueue)
        RunLogged(a, "An action queued for the game thread");
}

void CoroutineRunner::RunLogged(const Action& action, const char* what) {
    // One failing action must not cost the ones queued behind it.
    try {
        action();
    } catch (const std::exception& e) {
        engine::Log::Error("{0} failed: {1}", what, e.what());
    } catch (...) {
        engine::Log::Error("{0} failed with an unknown exception", what);
    }
}

}  // namespace sy
