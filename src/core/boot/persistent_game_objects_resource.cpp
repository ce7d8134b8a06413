#include "core/boot/persistent_game_objects_resource.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "core/boot/boot_core_singletons.h"
#include "core/boot/load_scene_on_start.h"
#include "core/boot/loading_bar_display.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"

namespace sy {

SY_REGISTER_COMPONENT(PersistentGameObjectsResource);

namespace {

template <typename Ref>
std::vector<Ref> ReadRefs(const engine::FieldReader& r, std::string_view key) {
    std::vector<Ref> out;
    for (const std::string& path : r.Get<std::vector<std::string>>(key, {}))
        out.emplace_back(path);
    return out;
}

// The Preloader scene's object that carries the resource, as a template; null when there is none.
std::shared_ptr<engine::Prefab> TemplateFromPreloaderScene() {
    engine::SceneManager* scenes = engine::SceneManager::Current();
    if (!scenes) return nullptr;
    const std::string name = scenes->SceneNameAt(BuildIndex(Scenes::Preloader));
    if (name.empty()) return nullptr;
    const auto file = engine::Resources::Root() / "scenes" / (name + ".json");
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        // Checked for nesting first: making the template's object recurses once per level of children.
        const nlohmann::json scene = engine::ParseJsonText(text, file.string());
        for (const nlohmann::json& object : scene.value("objects", nlohmann::json::array())) {
            for (const nlohmann::json& c : object.value("components", nlohmann::json::array())) {
                if (c.value("type", "") != PersistentGameObjectsResource::kResourceName) continue;
                auto prefab = std::make_shared<engine::Prefab>();
                prefab->object = object;
                prefab->file = file.string();
                return prefab;
            }
        }
    } catch (const std::exception& e) {
        engine::Log::Error("Scene {0} unreadable: {1}", file.string(), e.what());
    }
    return nullptr;
}

}  // namespace

void PersistentGameObjectsResource::Read(const engine::FieldReader& r) {
    coreSingletons = r.Get<std::vector<std::string>>("coreSingletons", {});
    earlyInitialiseGloballyPersistentObjectsRef =
        ReadRefs<GameObjectResourceReference>(r, "earlyInitialiseGloballyPersistentObjectsRef");
    globallyPersistentObjectsRef = ReadRefs<GameObjectResourceReference>(r, "globallyPersistentObjectsRef");
    globallyLoadedScriptableObjectsRef =
        ReadRefs<ScriptableObjectResourceReference>(r, "globallyLoadedScriptableObjectsRef");
}

void PersistentGameObjectsResource::BeforeFirstSceneLoad(int firstSceneBuildIndex) {
    if (firstSceneBuildIndex == BuildIndex(Scenes::Preloader)) {
        requiresSingleFrameAwake = false;  // the scene's own content provides the object
        return;
    }
    requiresSingleFrameAwake = true;
    if (IsInitialised()) return;
    if (!engine::Resources::Exists(kResourceName)) {
        if (std::shared_ptr<engine::Prefab> prefab = TemplateFromPreloaderScene()) {
            engine::Resources::Add(kResourceName, prefab);
        }
    }
    try {
        Init();  // logs "Failed to find resource" when neither exists
    } catch (const std::exception& e) {
        // A template that cannot be built (an unknown component, a field of the wrong kind) starts the game
        // without the long-lived object, as a missing one does, instead of ending the process.
        engine::Log::Error("{0} cannot be made: {1}", kResourceName, e.what());
    }
}

void PersistentGameObjectsResource::Awake() {
    // A second copy (the Preloader scene loaded again) leaves the work to the first and removes itself.
    if (IsInitialised() && instance() != this) {
        isDuplicate_ = true;
        SingletonResource::Awake();
        return;
    }
    if (engine::SceneManager* scenes = engine::SceneManager::Current()) {
        if (!transform().parent()) scenes->DontDestroyOnLoad(gameObject());
    }
    for (GameObjectResourceReference& ref : earlyInitialiseGloballyPersistentObjectsRef) {
        if (std::shared_ptr<engine::Prefab> prefab = ref.LoadResource()) CreatePersistentObject(*prefab);
    }
    BootCoreSingletons::InitialiseInOrder(coreSingletons);
    // The loading routines start once the object is enabled; the boot loader is held back from now on.
    LoadSceneOnStart::BlockSceneActivation(LoadSceneOnStart::BlockingReason::LOADING_PREFABS);
    LoadSceneOnStart::BlockSceneActivation(LoadSceneOnStart::BlockingReason::LOADING_SCRIPTABLE_OBJECTS);
    // No cloud status display: this build's experimental feature set is empty.
    SingletonResource::Awake();
}

void PersistentGameObjectsResource::OnEnable() {
    if (isDuplicate_ || loadingStarted_) return;
    loadingStarted_ = true;
    engine::StartRoutine(*this, CreatePersistentObjects());
    engine::StartRoutine(*this, LoadScriptableObjects());
}

void PersistentGameObjectsResource::CreatePersistentObject(const engine::Prefab& prefab) {
    const std::string templateName =
        prefab.object.is_object() ? prefab.object.value("name", prefab.name) : prefab.name;
    const bool advertising = templateName == ADVERTISING_OBJECT_NAME;
    engine::GameObject& copy = engine::Instantiate(prefab, advertising ? nullptr : &transform());
    if (!templateName.empty()) copy.name = templateName;
    if (advertising) {
        if (engine::SceneManager* scenes = engine::SceneManager::Current()) scenes->DontDestroyOnLoad(copy);
    }
}

engine::Routine PersistentGameObjectsResource::CreatePersistentObjects() {
    LoadSceneOnStart::BlockSceneActivation(LoadSceneOnStart::BlockingReason::LOADING_PREFABS);
    for (GameObjectResourceReference& ref : globallyPersistentObjectsRef) {
        if (std::shared_ptr<engine::Prefab> prefab = ref.LoadResource()) {
            CreatePersistentObject(*prefab);
        } else {
            engine::Log::Error("Persistent object '{0}' not found", ref.resourceName);
        }
        if (!requiresSingleFrameAwake) co_await engine::NextFrame{};
    }
    LoadSceneOnStart::UnblockSceneActivation(LoadSceneOnStart::BlockingReason::LOADING_PREFABS);
}

engine::Routine PersistentGameObjectsResource::LoadScriptableObjects() {
    LoadSceneOnStart::BlockSceneActivation(LoadSceneOnStart::BlockingReason::LOADING_SCRIPTABLE_OBJECTS);
    for (ScriptableObjectResourceReference& ref : globallyLoadedScriptableObjectsRef) {
        if (std::shared_ptr<engine::DataAsset> asset = ref.LoadResource()) {
            loadedAssets_.push_back(std::move(asset));
        } else {
            engine::Log::Error("Data asset '{0}' not found", ref.resourceName);
        }
        if (!requiresSingleFrameAwake) co_await engine::NextFrame{};
    }
    LoadSceneOnStart::UnblockSceneActivation(LoadSceneOnStart::BlockingReason::LOADING_SCRIPTABLE_OBJECTS);
}

std::string PersistentGameObjectsResource::DebugGetGameState() {
    switch (LoadingBarDisplay::sceneToLoad) {
        // The world map's state stack and the round's state join these when those subsystems exist.
        case Scenes::World:
            return fmt::format("Scene: WorldMap. State: {0}", "[null]");
        case Scenes::Game:
            return fmt::format("Scene: GameScene. State: {0}\n{1}", "[null]", "[null]");
        default:
            return fmt::format("In Scene: {0}", SceneName(LoadingBarDisplay::sceneToLoad));
    }
}

}  // namespace sy
