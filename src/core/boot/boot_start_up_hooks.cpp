// The boot's start-up hooks, which run without any scene object: the persistent-objects resource before
// the first scene's objects are made, then the first-playable decision maker and the edge protection.
#include "core/boot/load_to_gameplay_if_wanted.h"
#include "core/boot/persistent_game_objects_resource.h"
#include "core/device/edge_swipe_protection.h"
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

[[maybe_unused]] const bool kBeforeSceneLoad =
    engine::Application::RegisterBeforeSceneLoad([](engine::Engine& engine) {
        PersistentGameObjectsResource::BeforeFirstSceneLoad(FirstSceneBuildIndex(engine));
    });

[[maybe_unused]] const bool kAfterSceneLoad =
    engine::Application::RegisterAfterSceneLoad([](engine::Engine&) {
        LoadToGameplayIfWanted::AfterFirstSceneLoad();
        EdgeSwipeProtection::AfterFirstSceneLoad();
    });

}  // namespace
}  // namespace sy
