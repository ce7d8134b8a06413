#pragma once
// PersistentGameObjectsResource: the object that lives for the whole process and, when it is created at
// boot, initialises the long-lived singletons in their authored order, creates the globally persistent
// objects and loads the globally used data assets, holding back the boot loader's next scene meanwhile.
//
// The Preloader scene holds it. A process started in another scene gets it from the resource of its name,
// or, when there is no such resource, from the Preloader scene's own object.
#include <string>
#include <vector>

#include "core/data/resource_reference.h"
#include "core/singletons/singleton_resource.h"
#include "engine/routine/routine.h"

namespace engine {
class FieldReader;
}

namespace sy {

class PersistentGameObjectsResource : public SingletonResource<PersistentGameObjectsResource> {
  public:
    static constexpr const char* kResourceName = "PersistentGameObjectsResource";
    /// The advertising service's template: kept at the top level, on its own.
    static constexpr const char* ADVERTISING_OBJECT_NAME = "ZintuAdvertising";

    /// The long-lived singletons, by registered name, in the order they are initialised.
    std::vector<std::string> coreSingletons;
    std::vector<GameObjectResourceReference> earlyInitialiseGloballyPersistentObjectsRef;
    std::vector<GameObjectResourceReference> globallyPersistentObjectsRef;
    std::vector<ScriptableObjectResourceReference> globallyLoadedScriptableObjectsRef;

    /// The loading routines do all their work in their first step (a start outside the Preloader scene).
    static inline bool requiresSingleFrameAwake = false;
    /// Set when the application quits.
    static inline bool isShuttingDown = false;

    /// Authored: "coreSingletons", and the three lists as resource paths.
    void Read(const engine::FieldReader& r);

    /// The data assets loaded by the routine, in order (they stay loaded with this object).
    const std::vector<std::shared_ptr<engine::DataAsset>>& loadedAssets() const { return loadedAssets_; }

    /// Text for diagnostics: the scene being played and its state.
    static std::string DebugGetGameState();

    /// Registered at start-up: runs before the first scene's objects are made.
    static void BeforeFirstSceneLoad(int firstSceneBuildIndex);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnApplicationQuit() override { isShuttingDown = true; }

  private:
    void CreatePersistentObject(const engine::Prefab& prefab);
    engine::Routine CreatePersistentObjects();
    engine::Routine LoadScriptableObjects();

    bool loadingStarted_ = false;
    bool isDuplicate_ = false;
    std::vector<std::shared_ptr<engine::DataAsset>> loadedAssets_;
};

}  // namespace sy
