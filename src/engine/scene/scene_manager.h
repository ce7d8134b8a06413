#pragma once
// SceneManager: scenes by build index from data/scenes/, loaded single or additive, at once or
// asynchronously with held activation; merging, the active scene, and the scene events.
//
// The build list is data/scenes/build.json ({"scenes": ["Preloader", ...]}); scene N is the file
// data/scenes/<name>.json ({"name": ..., "objects": [ ...objects ]}, see object_builder.h).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/event.h"
#include "engine/scene/scene.h"

namespace engine {

class GameObject;
class World;

enum class LoadSceneMode { Single, Additive };

class AsyncOperation {
  public:
    /// 0..0.9 while loading; stays at 0.9 while activation is held; 1 once done.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    int priority = 0;
    /// Raised once when the operation is done.
    Event<AsyncOperation&> completed;
    /// The scene being loaded (valid once done; nullptr for unloads).
    Scene* scene() const { return scene_; }

  private:
    friend class SceneManager;
    float progress_ = 0.0f;
    bool done_ = false;
    int stage_ = 0;
    bool unload_ = false;
    int buildIndex_ = -1;
    int unloadHandle_ = 0;
    LoadSceneMode mode_ = LoadSceneMode::Single;
    Scene* scene_ = nullptr;
    std::string text_;
};

class SceneManager {
  public:
    explicit SceneManager(World& world);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    static SceneManager* Current();

    // The build list.
    int sceneCountInBuildSettings() const { return static_cast<int>(buildList_.size()); }
    /// Name of the scene at a build index, empty when out of range.
    std::string SceneNameAt(int buildIndex) const;
    int BuildIndexOf(std::string_view name) const;
    void ReloadBuildList();

    /// Loads at the end of this frame.
    void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Loads over the next frames; activation waits for allowSceneActivation.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene& scene);
    /// Loads now, inside the call (boot and tests).
    Scene& LoadSceneNow(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);

    /// An empty scene made at run time.
    Scene& CreateScene(std::string name);
    /// Moves every root of `source` into `destination` and unloads `source`.
    void MergeScenes(Scene& source, Scene& destination);
    void MoveGameObjectToScene(GameObject& root, Scene& scene);
    bool SetActiveScene(Scene& scene);
    Scene& GetActiveScene() const { return *active_; }
    Scene* GetSceneByBuildIndex(int buildIndex) const;
    Scene* GetSceneByName(std::string_view name) const;
    int sceneCount() const;
    Scene* GetSceneAt(int index) const;
    /// Keeps a root object (and its children) across single loads.
    void DontDestroyOnLoad(GameObject& go);
    Scene& DontDestroyOnLoadScene() { return *persistent_; }

    /// Applies pending loads and advances async operations; the engine calls it once a frame.
    void Tick();

    Event<Scene&, LoadSceneMode> sceneLoaded;
    Event<Scene&> sceneUnloaded;
    Event<Scene&, Scene&> activeSceneChanged;

  private:
    Scene& NewScene(std::string name, int buildIndex);
    bool ReadSceneFile(int buildIndex, std::string& text);
    Scene& Activate(int buildIndex, LoadSceneMode mode, const std::string& text);
    void Unload(Scene& scene);
    void UnloadAllForSingle();
    void Forget(Scene& scene);

    World& world_;
    std::vector<std::string> buildList_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    Scene* persistent_ = nullptr;
    int nextHandle_ = 1;
    bool replacing_ = false;
    struct Pending {
        int buildIndex;
        LoadSceneMode mode;
    };
    std::vector<Pending> pending_;
    std::vector<std::shared_ptr<AsyncOperation>> operations_;
};

}  // namespace engine
