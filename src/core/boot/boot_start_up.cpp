#include "core/boot/boot_start_up.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "core/boot/load_to_gameplay_if_wanted.h"
#include "core/boot/persistent_game_objects_resource.h"
#include "core/device/edge_swipe_protection.h"
#include "core/frame_stepped_clock.h"
#include "engine/app/application.h"
#include "engine/engine.h"

namespace sy {
namespace {

// The scene the application starts in: the one named on the command line, else the first of the build.
int FirstSceneBuildIndex(engine::Engine& engine) {
    const std::string& named = engine::Application::commandLine().scene;
    if (named.empty()) return 0;
    return engine.scenes().BuildIndexOf(named);
}

// Headless and offscreen runs step a fixed frame time: their calendar must follow those frames too, or
// timers on the calendar fall due after fewer frames on a slow machine than on a fast one.
bool StepsFixedFrames() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return engine::Application::isHeadless() || (driver && std::string(driver) == "offscreen");
}

void FollowFrameClock(engine::Engine& engine) {
    auto clock = std::make_shared<FrameSteppedClock>([&engine] { return engine.time().unscaledTime; });
    std::weak_ptr<FrameSteppedClock> weak = clock;
    clock->HoldUntilQuit(engine.onQuit.Subscribe([weak] {
        if (auto c = weak.lock()) c->StopFollowingFrames();
    }));
    ZintuTime::SetClock(std::move(clock));
}

}  // namespace

void BootStartUp::BeforeFirstSceneLoad(engine::Engine& engine) {
    if (StepsFixedFrames()) FollowFrameClock(engine);
    PersistentGameObjectsResource::BeforeFirstSceneLoad(FirstSceneBuildIndex(engine));
}

void BootStartUp::AfterFirstSceneLoad() {
    LoadToGameplayIfWanted::AfterFirstSceneLoad();
    EdgeSwipeProtection::AfterFirstSceneLoad();
}

}  // namespace sy
