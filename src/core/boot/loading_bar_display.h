#pragma once
// LoadingBarDisplay: every scene change after the boot. LoadScene replaces all scenes by the Loading
// scene, whose display frees unused assets (unless the same scene is reloaded), loads the target beside
// itself with its activation held, turns its bar for at least `minimumTime`, makes sure a round's
// resources are loaded, waits for an interstitial if one shows, lets the target activate, merges itself
// into it and announces the end.
//
// One change at a time: a request made while a change is under way (from the request until the finished
// event) is refused with a warning, so the second change cannot tear down the first one's loading scene.
#include <functional>
#include <memory>
#include <string>

#include "core/boot/scenes.h"
#include "engine/event/event.h"
#include "engine/math/gradient.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/render/device/render_settings.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene_manager.h"

namespace engine {
class FieldReader;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace sy {

/// An advert shown by the loading screen before the target activates.
class ILoadingInterstitial {
  public:
    virtual ~ILoadingInterstitial() = default;
    /// Whether an advert is being shown or was attempted now.
    virtual bool CheckToShowInterstitial(int placement) = 0;
    virtual bool IsShowingInterstitial() const = 0;
};

class LoadingBarDisplay : public engine::Behaviour {
  public:
    /// The advert wrapper's placement "video".
    static constexpr int InterstitialPlacement = 1;

    static inline Scenes previousSceneLoaded = Scenes::Preloader;
    static inline Scenes sceneToLoad = Scenes::Preloader;
    static inline bool isLoadingAScene = false;
    static inline bool isReloadingPreviousScene = false;

    static inline engine::Event<Scenes> OnPreLoadScene;
    static inline engine::Event<Scenes> OnLoadScene;
    static inline engine::Event<Scenes> OnStartedLoadingScene;
    static inline engine::Event<Scenes> OnFinishedLoadingScene;

    // Authored in the Loading scene.
    engine::Ref<engine::Transform> loadingBar;  // "loadingBar": the path of a child below this object
    float rotateFrom = 0.0f;
    float rotateTo = 0.0f;
    float minimumTime = 1.0f;
    engine::Ref<engine::SpriteRenderer> fadeImage;  // "fadeImage": a child's sprite renderer
    engine::Gradient loadingFadeAlphaGradient;
    ILoadingInterstitial* interstitial = nullptr;  // a component of this object, when it has one

    /// The one entry point for a scene change.
    static void LoadScene(Scenes scene);
    static Scenes LoadedScene() { return sceneToLoad; }
    /// A change is under way: requested and not yet finished.
    static bool IsChangingScene() { return changeUnderWay_; }
    /// Called for a round before its scene may activate (the round's owner sets it).
    static void SetLevelResourceLoader(std::function<void()> ensureLevelResourcesAreLoaded);
    static bool HasLevelResourceLoader();
    /// Forgets every change (tests; a new process).
    static void ResetForTest();

    void Read(const engine::FieldReader& r);

    void ShowProgress(float progress);
    bool WaitingForInterstitial();
    static void MergeLoadedObjectsIntoActiveSceneAndCleanup(Scenes scene);

    /// The progress shown last.
    float shownProgress() const { return shownProgress_; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    engine::Routine Run();

    std::string loadingBarPath_;
    std::string fadeImagePath_;
    bool started_ = false;
    bool finished_ = false;
    float shownProgress_ = 0.0f;
    engine::RenderSettings keptRenderSettings_;
    std::shared_ptr<engine::AsyncOperation> operation_;
    static inline bool changeUnderWay_ = false;
};

}  // namespace sy
