/*
 * Gives a loading scene its weather object and clears the old one away. One component instantiates
 * the template listed for the scene when loading starts; the other keeps its object alive through
 * that load and destroys the current manager's object at the next.
 */
#include "presentation/weather/weather_objects.h"

#include "core/boot/loading_bar_display.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/scene/scene_manager.h"
#include "presentation/weather/weather_manager.h"

namespace sy {

SY_REGISTER_COMPONENT(LoadingCreateWeatherPrefab);
SY_REGISTER_COMPONENT(DestroyWeatherObjectOnLoadScene);

void LoadingCreateWeatherPrefab::Read(const engine::FieldReader& r) {
    r.Read("weatherPrefabs", weatherPrefabs);
}

void LoadingCreateWeatherPrefab::Start() {
    started_ = LoadingBarDisplay::OnStartedLoadingScene.Subscribe([this](Scenes scene) {
        // Dropping the subscription makes this a single shot, even when the scene has no template.
        started_ = {};
        const auto index = static_cast<std::size_t>(scene);
        // A negative scene value turns into a huge index in the cast, so this bound rejects it
        // too.
        if (index >= weatherPrefabs.size() || weatherPrefabs[index].empty()) return;
        const std::string& path = weatherPrefabs[index];
        if (auto prefab = engine::Resources::Load<engine::Prefab>(path)) {
            engine::Instantiate(*prefab);
        } else {
            engine::Log::Error(
                "LoadingCreateWeatherPrefab: no weather template at '{0}' (field 'weatherPrefabs[{1}]')",
                path, index);
        }
    });
}

void DestroyWeatherObjectOnLoadScene::Awake() {
    if (engine::SceneManager* scenes = engine::SceneManager::Current())
        scenes->DontDestroyOnLoad(gameObject());
    load_ = LoadingBarDisplay::OnLoadScene.Subscribe([this](Scenes) {
        load_ = {};
        // Finds the manager by type, so the object destroyed need not be this component's own.
        if (WeatherManager* current = engine::FindObjectOfType<WeatherManager>()) {
            engine::DestroyImmediate(&current->gameObject());
        }
    });
}

}  // namespace sy
