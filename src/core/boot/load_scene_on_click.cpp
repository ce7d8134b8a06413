/*
 * Connects a button's click to a scene change. Read settles the target and leaves it empty when it
 * is missing or unreadable, and OnClicked treats an empty target as nothing to do.
 */
#include "core/boot/load_scene_on_click.h"

#include "core/boot/loading_bar_display.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/controls/button.h"

namespace sy {

SY_REGISTER_COMPONENT(LoadSceneOnClick);

void LoadSceneOnClick::Read(const engine::FieldReader& r) {
    sceneToLoad.reset();
    if (!r.Has("sceneToLoad")) {
        engine::Log::Error("{0}: field {1}: a scene to load is needed; the button does nothing", r.file(),
                           r.FieldPath("sceneToLoad"));
        return;
    }
    // Catching the error here limits a bad scene name to this one button instead of letting it
    // leave Read.
    try {
        sceneToLoad = ReadScene(r, "sceneToLoad", Scenes::World);
    } catch (const engine::AssetError& e) {
        engine::Log::Error("{0}; the button does nothing", e.what());
    }
}

void LoadSceneOnClick::Start() {
    if (auto* button = GetComponent<engine::ui::Button>())
        clicked_ = button->onClick.Subscribe([this] { OnClicked(); });
}

void LoadSceneOnClick::OnClicked() {
    // The flag is raised inside LoadScene, so a second click right after an accepted one is
    // dropped here.
    if (!sceneToLoad || LoadingBarDisplay::isLoadingAScene) return;
    LoadingBarDisplay::LoadScene(*sceneToLoad);
}

}  // namespace sy
