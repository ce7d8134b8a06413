/*
 * Changes scene by way of a loading scene. The static LoadScene records the target and loads the
 * Loading scene; the display in that scene then runs a routine that loads the target additively,
 * turns the bar, holds activation back and finally merges and removes itself. The two halves share
 * only static state. Of its two flags, isLoadingAScene covers the request until the display takes
 * over, while changeUnderWay_ lasts until the change is complete and is what refuses a second one.
 */
#include "core/boot/loading_bar_display.h"

#include <algorithm>

#include "core/device/device_utils.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/drawing/renderer.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"

namespace sy {

SY_REGISTER_COMPONENT(LoadingBarDisplay);

namespace {
std::function<void()>& LevelResourceLoader() {
    static std::function<void()> loader;  // set by the round's owner
    return loader;
}
}  // namespace

void LoadingBarDisplay::LoadScene(Scenes scene) {
    engine::SceneManager* scenes = engine::SceneManager::Current();
    if (!scenes) {
        engine::Log::Error("Cannot load scene {0}: no engine runs", SceneName(scene));
        return;
    }
    if (changeUnderWay_) {
        engine::Log::Warning("Scene change to {0} refused: the change to {1} is still under way",
                             SceneName(scene), SceneName(sceneToLoad));
        return;
    }
    // The index comes from the enum, so the build list is checked by name before anything is
    // changed; a mismatch would load some other scene in place of the loading screen.
    if (scenes->SceneNameAt(BuildIndex(Scenes::Loading)) != SceneName(Scenes::Loading)) {
        engine::Log::Error("Cannot load scene {0}: the build list has no Loading scene at index {1}",
                           SceneName(scene), BuildIndex(Scenes::Loading));
        return;
    }
    // Set before the event, so a handler that calls LoadScene itself is refused. Handlers still
    // see the old sceneToLoad.
    changeUnderWay_ = true;
    isLoadingAScene = true;
    OnPreLoadScene.Invoke(scene);
    // Has to precede the next assignment. Going from World to Game gives previous World and no
    // reload; asking for Game again afterwards gives previous Game and a reload.
    previousSceneLoaded = sceneToLoad;
    sceneToLoad = scene;
    isReloadingPreviousScene = previousSceneLoaded == sceneToLoad;
    scenes->LoadScene(BuildIndex(Scenes::Loading), engine::LoadSceneMode::Single);
}

void LoadingBarDisplay::SetLevelResourceLoader(std::function<void()> ensureLevelResourcesAreLoaded) {
    LevelResourceLoader() = std::move(ensureLevelResourcesAreLoaded);
}

bool LoadingBarDisplay::HasLevelResourceLoader() {
    return static_cast<bool>(LevelResourceLoader());
}

// Resets the static scene state only; event subscribers and the level resource loader stay.
void LoadingBarDisplay::ResetForTest() {
    previousSceneLoaded = Scenes::Preloader;
    sceneToLoad = Scenes::Preloader;
    isLoadingAScene = false;
    isReloadingPreviousScene = false;
    changeUnderWay_ = false;
}

void LoadingBarDisplay::Read(const engine::FieldReader& r) {
    // Only the paths are read here; Awake looks them up below this object.
    r.Read("loadingBar", loadingBarPath_);
    r.Read("rotateFrom", rotateFrom);
    r.Read("rotateTo", rotateTo);
    r.Read("minimumTime", minimumTime);
    r.Read("fadeImage", fadeImagePath_);
    r.Read("loadingFadeAlphaGradient", loadingFadeAlphaGradient);
}

void LoadingBarDisplay::ShowProgress(float progress) {
    shownProgress_ = progress;
    if (engine::Transform* bar = loadingBar.Get()) {
        // Linear between the two angles: from 0 to -180, a progress of 0.25 gives -45 degrees.
        const float angle = rotateFrom + (rotateTo - rotateFrom) * progress;
        bar->localRotation = engine::AngleAxis(angle, engine::vec3::up);
    }
    if (engine::SpriteRenderer* fade = fadeImage.Get()) {
        engine::Color c = fade->color;
        // Only the gradient's alpha is used; the image keeps its own colour.
        c.a = loadingFadeAlphaGradient.Evaluate(progress).a;
        fade->color = c;
    }
}

// Called again on each waiting frame, so the request to show is repeated until nothing is showing.
// Without an interstitial there is no wait.
bool LoadingBarDisplay::WaitingForInterstitial() {
    if (!interstitial) return false;
    interstitial->CheckToShowInterstitial(InterstitialPlacement);
    return interstitial->IsShowingInterstitial();
}

void LoadingBarDisplay::MergeLoadedObjectsIntoActiveSceneAndCleanup(Scenes scene) {
    engine::SceneManager* scenes = engine::SceneManager::Current();
    if (!scenes) return;
    engine::Scene* target = scenes->GetSceneByBuildIndex(BuildIndex(scene));
    engine::Scene* loading = scenes->GetSceneByBuildIndex(BuildIndex(Scenes::Loading));
    // Moves what is left in the loading scene into the target. The inequality covers a change
    // whose target is the loading scene itself.
    if (target && loading && target != loading) scenes->MergeScenes(*loading, *target);
}

void LoadingBarDisplay::Awake() {
    // Stops every tween, not just those of this object.
    engine::Tween::StopAll();
    if (!loadingBarPath_.empty()) {
        loadingBar = transform().Find(loadingBarPath_);
        if (!loadingBar)
            engine::Log::Error("Loading bar '{0}' not found below {1}", loadingBarPath_, gameObject().name);
    }
    if (!fadeImagePath_.empty()) {
        engine::Transform* t = transform().Find(fadeImagePath_);
        fadeImage = t ? t->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
        if (!fadeImage)
            engine::Log::Error("Fade image '{0}' not found below {1}", fadeImagePath_, gameObject().name);
    }
    for (const auto& c : gameObject().components()) {
        // If several components implement the interface, the last one is kept.
        if (auto* i = dynamic_cast<ILoadingInterstitial*>(c.get())) interstitial = i;
    }
    if (engine::SceneManager* scenes = engine::SceneManager::Current()) {
        // Every scene that loads while the display lives becomes the active one.
        scenes->sceneLoaded.Subscribe(
            id(), [scenes](engine::Scene& s, engine::LoadSceneMode) { scenes->SetActiveScene(s); });
        // The display must outlive scene changes, because Run still has work to do after the
        // target activates and removes the object itself.
        scenes->DontDestroyOnLoad(gameObject());
    }
}

void LoadingBarDisplay::OnEnable() {
    // Routines need an enabled behaviour, so the work starts here, once.
    if (started_) return;
    // Set before the routine starts, so disabling and enabling the object again does not start a
    // second load.
    started_ = true;
    engine::StartRoutine(*this, Run());
}

// A finished display leaves the flag alone, since a handler of OnFinishedLoadingScene may already
// have begun the next change.
void LoadingBarDisplay::OnDestroy() {
    // A display that dies before finishing must not leave every later change refused.
    if (!finished_) changeUnderWay_ = false;
}

engine::Routine LoadingBarDisplay::Run() {
    // Copied once, so that the whole run works towards one scene even if the static is written
    // meanwhile.
    const Scenes target = sceneToLoad;
    ShowProgress(0.0f);
    co_await engine::NextFrame{};

    // From here on only changeUnderWay_ holds off another change.
    isLoadingAScene = false;
    DeviceUtils::SetRequiresLandscape(target == Scenes::Game);
    OnLoadScene.Invoke(target);
    // Skipped on a reload, where the same scene's assets are about to be needed again.
    if (!isReloadingPreviousScene) engine::Resources::UnloadUnusedAssets();
    float kept = 0.0f;
    float timer = 0.0f;
    operation_ =
        engine::SceneManager::Current()->LoadSceneAsync(BuildIndex(target), engine::LoadSceneMode::Additive);
    operation_->allowSceneActivation = false;
    co_await engine::NextFrame{};

    OnStartedLoadingScene.Invoke(target);
    co_await engine::NextFrame{};

    keptRenderSettings_ = engine::RenderSettings::Active();
    bool ensureLevelResources = target == Scenes::Game;
    for (;;) {
        if (operation_->isDone()) {
            ShowProgress(1.0f);
            co_await engine::NextFrame{};
            break;
        }
        timer += engine::Time::deltaTime();
        // A minimum time of zero counts as already elapsed, which avoids the division.
        const float byTime = minimumTime > 0.0f ? timer / minimumTime : 1.0f;
        // The bar follows the slower of loading and time, and max keeps it from moving back. With
        // a minimum of 2 s, 0.5 s elapsed and the load at 0.9, it shows 0.25.
        kept = std::max(kept, std::min(operation_->progress(), byTime));
        ShowProgress(kept);
        if (timer > minimumTime) {
            // The level resources take a frame of their own: the interstitial is first asked on
            // the next pass, and activation comes after that. The flag makes the loader run once.
            if (ensureLevelResources) {
                ensureLevelResources = false;
                if (LevelResourceLoader()) LevelResourceLoader()();
            } else if (!WaitingForInterstitial()) {
                operation_->allowSceneActivation = true;
                // Taken again on each pass that allows activation, so the copy holds the latest
                // settings seen before the load is reported done.
                keptRenderSettings_ = engine::RenderSettings::Active();
            }
        }
        co_await engine::NextFrame{};
    }

    MergeLoadedObjectsIntoActiveSceneAndCleanup(target);
    // The lines below still use members, so they rely on the object being destroyed later than
    // this call.
    engine::Destroy(&gameObject());
    finished_ = true;
    // Cleared before the event, so that its handlers can start another change.
    changeUnderWay_ = false;
    OnFinishedLoadingScene.Invoke(target);
    // Written last, so the kept settings also replace whatever the handlers above set on the
    // active ones.
    engine::RenderSettings::Active() = keptRenderSettings_;
}

}  // namespace sy
