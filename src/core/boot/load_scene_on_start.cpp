/*
 * Runs the boot scene as one routine: create the configured objects, wait a frame, then choose
 * between the welcome screen, a round at once and the configured scene. The first two end the
 * routine early. The third loads in the background and tells LoadingBarDisplay's static state and
 * listeners about it, although no loading screen takes part.
 */
#include "core/boot/load_scene_on_start.h"

#include "core/boot/boot_first_start_state.h"
#include "core/boot/load_to_gameplay_if_wanted.h"
#include "core/boot/loading_bar_display.h"
#include "core/device/device_utils.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/time/time.h"

namespace sy {

SY_REGISTER_COMPONENT(LoadSceneOnStart);

void LoadSceneOnStart::Read(const engine::FieldReader& r) {
    // The present value is passed as the default, so an absent field keeps the scene set in the
    // header.
    sceneToLoad = ReadScene(r, "sceneToLoad", sceneToLoad);
    prefabsToCreate.clear();
    for (const std::string& path : r.Get<std::vector<std::string>>("prefabsToCreate", {})) {
        prefabsToCreate.emplace_back(path);
    }
    r.Read("minimumLoadTime", minimumLoadTime);
    r.Read("additiveLoad", additiveLoad);
    r.Read("isLoadingFirstPlayableScene", isLoadingFirstPlayableScene);
    r.Read("gameLoginScreen", gameLoginScreen);
}

void LoadSceneOnStart::Start() {
    engine::StartRoutine(*this, Run());
}

// Finds the screen by interface, not by concrete type, and shows the first component that
// implements it. A missing holder and a holder without such a component end in the same error.
void LoadSceneOnStart::ShowWelcomeScreen() {
    engine::World* world = engine::World::Current();
    engine::GameObject* holder = world ? world->Find(gameLoginScreen) : nullptr;
    if (holder) {
        for (const auto& c : holder->components()) {
            if (auto* screen = dynamic_cast<IWelcomeScreen*>(c.get())) {
                screen->Show();
                return;
            }
        }
    }
    engine::Log::Error("Welcome screen '{0}' not found in the boot scene", gameLoginScreen);
}

engine::Routine LoadSceneOnStart::Run() {
    for (GameObjectResourceReference& ref : prefabsToCreate) {
        if (!ref.HasResourceToLoad()) continue;
        if (std::shared_ptr<engine::Prefab> prefab = ref.LoadResource()) engine::Instantiate(*prefab);
    }
    co_await engine::NextFrame{};

    if (isLoadingFirstPlayableScene) {
        // Must come before instance(), whose result is used below without a null check.
        LoadToGameplayIfWanted::SafeInit();
        LoadToGameplayIfWanted* loader = LoadToGameplayIfWanted::instance();
        co_await loader->CheckIfWeShouldLoadGameplaySceneCoroutine();
        // IsFirstBoot also needs a city, so a first start without one goes on to the normal load.
        // cityToLoad stays set for the round that starts later.
        if (loader->IsFirstBoot() && !gameLoginScreen.empty()) {
            // The welcome screen's new-game button starts the round later.
            ShowWelcomeScreen();
            co_return;
        }
        // False when no city was chosen or nothing can prepare a round; the boot then falls
        // through to its configured scene.
        if (loader->LoadToGameplayScene()) co_return;
    }

    // Recorded by hand because this path bypasses LoadScene, which takes this value as the
    // previous scene at the next change.
    LoadingBarDisplay::sceneToLoad = sceneToLoad;
    DeviceUtils::SetRequiresLandscape(sceneToLoad == Scenes::Game);
    // Told as a load through the loading screen is, so the first scene gets its weather and sun too.
    LoadingBarDisplay::OnStartedLoadingScene.Invoke(sceneToLoad);
    engine::SceneManager* scenes = engine::SceneManager::Current();
    operation_ =
        scenes->LoadSceneAsync(BuildIndex(sceneToLoad), additiveLoad ? engine::LoadSceneMode::Additive
                                                                     : engine::LoadSceneMode::Single);
    operation_->allowSceneActivation = false;
    float timer = 0.0f;
    for (;;) {
        co_await engine::NextFrame{};
        timer += engine::Time::deltaTime();
        // The comparison is strict: with 0.5 s and frames of 0.25 s, activation is allowed on the
        // third frame, at 0.75. Once allowed it is not withdrawn, so a block reason set later has
        // no effect on this load.
        if (timer > minimumLoadTime && !IsActivationBlocked()) operation_->allowSceneActivation = true;
        if (operation_->isDone()) co_return;
    }
}

}  // namespace sy
