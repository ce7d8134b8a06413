/*
 * Swaps the pointer's picture according to whether a press is held. Read loads both pictures from
 * the data folder, Update picks one each frame and hands it over with the hotspot, and OnDestroy
 * clears it. ShowInDeveloperBuild goes through FindOrCreate, which looks for a present instance
 * before it makes one.
 */
#include "presentation/camera/cursor_clicking.h"

#include <string>

#include "engine/app/application.h"
#include "engine/app/cursor.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/assets/image.h"
#include "engine/scene/scene_manager.h"

namespace sy {

SY_REGISTER_COMPONENT(CursorClicking);

std::shared_ptr<const engine::Image> CursorClicking::ReadCursor(const engine::FieldReader& r,
                                                                const char* field) {
    // An absent field is no error: the picture stays null and nothing is logged.
    if (!r.Has(field)) return nullptr;
    const std::string path = r.Get<std::string>(field);
    auto image = std::make_shared<engine::Image>();
    std::string error;
    if (!engine::ReadImageFile((engine::Resources::Root() / path).string(), *image, &error)) {
        engine::Log::Error("{0}: field '{1}': cannot read the cursor '{2}' ({3}); the system's arrow is kept",
                           r.file(), r.FieldPath(field), path, error);
        // Only this picture is lost; the other field is still read, and Update passes the null on
        // for the state that lacks one.
        return nullptr;
    }
    return image;
}

void CursorClicking::Read(const engine::FieldReader& r) {
    upCursor = ReadCursor(r, "upCursor");
    downCursor = ReadCursor(r, "downCursor");
    r.Read("hotspot", hotspot);
}

CursorClicking* CursorClicking::FindOrCreate() {
    if (CursorClicking* present = engine::FindObjectOfType<CursorClicking>(true)) return present;
    auto prefab = engine::Resources::Load<engine::Prefab>(TEMPLATE);
    if (!prefab) return nullptr;
    engine::GameObject& go = engine::Instantiate(*prefab);
    // Without a current scene manager the new object is still returned, just not marked to outlive
    // its scene.
    if (engine::SceneManager* scenes = engine::SceneManager::Current()) scenes->DontDestroyOnLoad(go);
    return go.GetComponent<CursorClicking>();
}

void CursorClicking::Update() {
    // A finger lifted this frame still counts among the touches, with its phase ended.
    bool down = engine::Input::GetMouseButton(0);
    // One live touch is enough: with one finger Ended and a second still on the glass, down comes
    // out true. The or also keeps a held mouse button from being cleared by the touches.
    for (const engine::Touch& t : engine::Input::touches())
        down = down || (t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Canceled);
    const std::shared_ptr<const engine::Image>& picture = down ? downCursor : upCursor;
    // The same picture asked for again changes nothing, so asking every frame is cheap.
    engine::Cursor::SetCursor(picture, hotspot);
}

void CursorClicking::OnDestroy() {
    // The cursor setting is global, so without this the last picture would stay on the pointer
    // after the object is gone.
    engine::Cursor::SetCursor(nullptr, {});
}

void CursorClicking::ShowInDeveloperBuild() {
#ifndef NDEBUG
    if (engine::Application::isHeadless()) return;
    FindOrCreate();
#endif
}

}  // namespace sy
