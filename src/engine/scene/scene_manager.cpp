/*
 * Owns the scenes and carries out their loading, merging and unloading. LoadScene and the async
 * calls only queue work, which Tick carries out once a frame; LoadSceneNow skips the queue. Loads
 * end in Activate, which makes the Scene the world's default while BuildObject fills it and then
 * raises the events. Unload and MergeScenes end in Forget, which settles the active scene and
 * frees the Scene, so references to it must not be used afterwards.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/object/world.h"
#include "engine/scene/object_builder.h"

namespace engine {
namespace {
SceneManager* g_sceneManager = nullptr;  // the running engine's scene manager
}

// The first manager alive becomes Current(); a later one does not displace it. The persistent
// scene is made before the others and stays out of scene counts and single-load unloading.
SceneManager::SceneManager(World& world) : world_(world) {
    if (!g_sceneManager) g_sceneManager = this;
    persistent_ = &NewScene("DontDestroyOnLoad", -1);
    persistent_->loaded_ = true;
    // Until a scene loads, objects go into an untitled scene, as at the very start of a run.
    active_ = &NewScene("Untitled", -1);
    active_->loaded_ = true;
    world_.SetDefaultScene(active_);
    ReloadBuildList();
}

SceneManager::~SceneManager() {
    // The world is gone by now (the engine frees objects before scenes).
    if (g_sceneManager == this) g_sceneManager = nullptr;
}

SceneManager* SceneManager::Current() {
    return g_sceneManager;
}

// The list is cleared first and assigned only after a successful read, so a missing or broken file
// leaves it empty and later load requests are refused with a logged error.
void SceneManager::ReloadBuildList() {
    buildList_.clear();
    const auto file = Resources::Root() / "scenes" / "build.json";
    std::ifstream in(file);
    if (!in) return;  // a data folder without scenes: only run-time scenes
    try {
        nlohmann::json j = nlohmann::json::parse(in);
        FieldReader r(j, file.string());
        buildList_ = r.Get<std::vector<std::string>>("scenes");
    } catch (const std::exception& e) {
        Log::Error("Scene build list unreadable: {0}", e.what());
    }
}

// The empty result doubles as the "not in the list" test of the load calls: with three entries, -1
// and 3 both give an empty name.
std::string SceneManager::SceneNameAt(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) return {};
    return buildList_[static_cast<std::size_t>(buildIndex)];
}

// The match is exact, and when a name is listed twice the lower index wins.
int SceneManager::BuildIndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < buildList_.size(); ++i) {
        if (buildList_[i] == name) return static_cast<int>(i);
    }
    return -1;
}

// Scenes are held by pointer, so active_, persistent_ and references given to callers survive
// growth of the vector. Handles count up from 1 and are not reused, which keeps 0 free as the
// invalid handle.
Scene& SceneManager::NewScene(std::string name, int buildIndex) {
    scenes_.push_back(std::make_unique<Scene>(std::move(name), buildIndex, nextHandle_++));
    return *scenes_.back();
}

Scene& SceneManager::CreateScene(std::string name) {
    Scene& s = NewScene(std::move(name), -1);
    s.loaded_ = true;
    return s;
}

// The index is checked at once, so the error is logged at the request, while the load itself waits
// for Tick.
void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (SceneNameAt(buildIndex).empty()) {
        Log::Error("Scene with build index {0} is not in the build list", buildIndex);
        return;
    }
    pending_.push_back({buildIndex, mode});
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    const int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Error("Scene '{0}' is not in the build list", name);
        return;
    }
    LoadScene(index, mode);
}

// An index outside the list returns an operation that is already done and never enters the queue,
// so callers get a non-null result either way.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    if (SceneNameAt(buildIndex).empty()) {
        Log::Error("Scene with build index {0} is not in the build list", buildIndex);
        op->done_ = true;
        op->progress_ = 1.0f;
        return op;
    }
    op->buildIndex_ = buildIndex;
    op->mode_ = mode;
    operations_.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    const int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Error("Scene '{0}' is not in the build list", name);
        auto op = std::make_shared<AsyncOperation>();
        op->done_ = true;
        op->progress_ = 1.0f;
        return op;
    }
    return LoadSceneAsync(index, mode);
}

// Keeps the handle, not the address, because the scene may be gone before its turn comes; Tick
// then finds no match and simply finishes the operation.
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
    auto op = std::make_shared<AsyncOperation>();
    op->unload_ = true;
    op->unloadHandle_ = scene.handle();
    operations_.push_back(op);
    return op;
}

bool SceneManager::ReadSceneFile(int buildIndex, std::string& text) {
    const auto file = Resources::Root() / "scenes" / (SceneNameAt(buildIndex) + ".json");
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Scene file missing: {0}", file.string());
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    text = ss.str();
    return true;
}

// A missing file leaves the text empty, and Activate then still makes the scene, with no objects
// in it.
Scene& SceneManager::LoadSceneNow(int buildIndex, LoadSceneMode mode) {
    std::string text;
    ReadSceneFile(buildIndex, text);
    return Activate(buildIndex, mode, text);
}

Scene& SceneManager::Activate(int buildIndex, LoadSceneMode mode, const std::string& text) {
    // Old scenes go before the new one is created, or it would be among those unloaded.
    if (mode == LoadSceneMode::Single) UnloadAllForSingle();
    Scene& scene = NewScene(SceneNameAt(buildIndex), buildIndex);
    Scene* previousDefault = world_.DefaultScene();
    // Root objects are built with a null parent, so the default scene decides where they land.
    world_.SetDefaultScene(&scene);
    if (!text.empty()) {
        const std::string file = (Resources::Root() / "scenes" / (scene.name() + ".json")).string();
        try {
            nlohmann::json j = ParseJsonText(text, file);
            FieldReader r(j, file);
            // Every object of the file wakes only once all of them exist, as in one big template.
            world_.BeginConstruct();
            try {
                for (const FieldReader& o : r.Array("objects"))
                    BuildObject(o, nullptr);
            } catch (...) {
                // Closes the bracket before the error travels on; otherwise the world would stay
                // in construction after a broken file.
                world_.EndConstruct();
                throw;
            }
            world_.EndConstruct();
        } catch (const std::exception& e) {
            // A broken scene file loads as what could be built, with the error named.
            Log::Error("Scene {0} failed to load: {1}", scene.name(), e.what());
        }
    }
    // Set only after building, so the lookups by name and index skip the scene while it is being
    // filled.
    scene.loaded_ = true;
    if (mode == LoadSceneMode::Single) {
        Scene* old = active_;
        active_ = &scene;
        world_.SetDefaultScene(&scene);
        if (old && old != &scene) activeSceneChanged.Invoke(*old, scene);
    } else {
        // An additive load only borrowed the default; putting it back sends later run-time objects
        // where they went before.
        world_.SetDefaultScene(previousDefault);
    }
    sceneLoaded.Invoke(scene, mode);
    return scene;
}

// Collects the scenes first, because Unload erases from scenes_ and would break a loop running
// over it.
void SceneManager::UnloadAllForSingle() {
    std::vector<Scene*> doomed;
    for (auto& s : scenes_) {
        if (s.get() != persistent_) doomed.push_back(s.get());
    }
    // The new scene becomes active right after: no placeholder scene in between.
    replacing_ = true;
    for (Scene* s : doomed)
        Unload(*s);
    replacing_ = false;
}

void SceneManager::Unload(Scene& scene) {
    // By id: destroying one root runs handlers that may destroy other roots.
    std::vector<ObjectId> roots;
    for (const GameObject* go : scene.GetRootGameObjects())
        roots.push_back(go->id());
    for (ObjectId id : roots) {
        if (Object* go = ResolveObject(id)) world_.DestroyImmediate(go);
    }
    scene.loaded_ = false;
    // Listeners run after the roots are destroyed but while the Scene still exists; Forget frees
    // it next.
    sceneUnloaded.Invoke(scene);
    Forget(scene);
}

void SceneManager::Forget(Scene& scene) {
    Scene* gone = &scene;
    if (active_ == gone) {
        // Another loaded scene becomes active; failing that a fresh untitled one.
        active_ = nullptr;
        for (auto& s : scenes_) {
            if (s.get() != gone && s.get() != persistent_ && s->loaded_) {
                active_ = s.get();
                break;
            }
        }
        // During a single load no untitled scene is made, so active_ can be null until Activate
        // assigns the new scene.
        if (!active_ && !replacing_) {
            active_ = &NewScene("Untitled", -1);
            active_->loaded_ = true;
        }
        world_.SetDefaultScene(active_);
    }
    // The default can differ from the active scene during an additive load, so it is checked
    // separately.
    if (world_.DefaultScene() == gone) world_.SetDefaultScene(active_);
    std::erase_if(scenes_, [&](const std::unique_ptr<Scene>& s) { return s.get() == gone; });
}

// Merging a scene into itself must stop here, or it would be unloaded. The loop runs over a copy
// of the root list, which stays steady while the objects move.
void SceneManager::MergeScenes(Scene& source, Scene& destination) {
    if (&source == &destination) return;
    const auto roots = source.GetRootGameObjects();
    for (GameObject* go : roots)
        world_.MoveToScene(*go, &destination);
    source.loaded_ = false;
    sceneUnloaded.Invoke(source);
    Forget(source);
}

void SceneManager::MoveGameObjectToScene(GameObject& root, Scene& scene) {
    world_.MoveToScene(root, &scene);
}

// Refuses an unloaded scene and the persistent one. Choosing the scene that is already active
// succeeds without raising the event.
bool SceneManager::SetActiveScene(Scene& scene) {
    if (!scene.isLoaded() || &scene == persistent_) return false;
    if (active_ == &scene) return true;
    Scene* old = active_;
    active_ = &scene;
    world_.SetDefaultScene(&scene);
    activeSceneChanged.Invoke(*old, scene);
    return true;
}

// When the same scene is loaded more than once, the one created first is returned.
Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
    for (const auto& s : scenes_) {
        if (s->buildIndex() == buildIndex && s->isLoaded()) return s.get();
    }
    return nullptr;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (const auto& s : scenes_) {
        if (s->name() == name && s->isLoaded()) return s.get();
    }
    return nullptr;
}

int SceneManager::sceneCount() const {
    int n = 0;
    for (const auto& s : scenes_)
        n += s.get() != persistent_ && s->isLoaded();
    return n;
}

// Counts the same scenes as sceneCount, in creation order. With the persistent scene, A, an
// unloaded B and C, index 1 passes A, skips B and returns C; an index out of range gives null.
Scene* SceneManager::GetSceneAt(int index) const {
    for (const auto& s : scenes_) {
        if (s.get() == persistent_ || !s->isLoaded()) continue;
        if (index-- == 0) return s.get();
    }
    return nullptr;
}

// Scenes hold root objects, so a call on a child moves the whole tree it belongs to.
void SceneManager::DontDestroyOnLoad(GameObject& go) {
    GameObject& root = go.transform().root().gameObject();
    if (&root != &go)
        Log::Warning("DontDestroyOnLoad only works for root objects; keeping {0}'s root", go.name);
    world_.MoveToScene(root, persistent_);
}

void SceneManager::Tick() {
    // Taken out before loading, so a load requested by a handler during this loop waits for the
    // next Tick.
    auto pending = std::move(pending_);
    pending_.clear();
    for (const Pending& p : pending)
        LoadSceneNow(p.buildIndex, p.mode);

    // One async operation advances at a time, in request order, as the engine's loader queue does.
    if (operations_.empty()) return;
    // This copy keeps the operation alive after it leaves the queue, so its event can still be
    // raised below. A load takes at least three ticks at the front: read, 0.9, activate. One held
    // at 0.9 also holds up those behind it.
    std::shared_ptr<AsyncOperation> op = operations_.front();
    if (op->unload_) {
        for (auto& s : scenes_) {
            if (s->handle() == op->unloadHandle_) {
                // Unload erases from scenes_, so the loop must end right here.
                Unload(*s);
                break;
            }
        }
        op->progress_ = 1.0f;
        op->done_ = true;
    } else if (op->stage_ == 0) {
        ReadSceneFile(op->buildIndex_, op->text_);
        op->stage_ = 1;
        op->progress_ = 0.5f;
        return;
    } else if (op->stage_ == 1) {
        op->stage_ = 2;
        op->progress_ = 0.9f;
        return;
    } else if (!op->allowSceneActivation) {
        return;  // held at 0.9 until allowed
    } else {
        op->scene_ = &Activate(op->buildIndex_, op->mode_, op->text_);
        op->text_.clear();
        op->progress_ = 1.0f;
        op->done_ = true;
    }
    // Requests made by handlers are appended, so the front is still this operation. It leaves the
    // queue before its listeners run.
    operations_.erase(operations_.begin());
    op->completed.Invoke(*op);
}

}  // namespace engine
