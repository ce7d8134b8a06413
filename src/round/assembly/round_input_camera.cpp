#include "round/assembly/round_input_camera.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/object/game_object.h"
#include "engine/render/view/camera.h"
#include "round/input/input_manager.h"

namespace sy {
namespace {

constexpr const char* CAMERA_OBJECT_NAME = "Main Camera";
constexpr float CAMERA_HEIGHT = 500.0f;
/// Room around the tracks in the top-down view.
constexpr float CAMERA_FRAMING = 1.15f;

}  // namespace

void RoundInputCamera::Start() {
    if (engine::Camera::main() != nullptr) return;
    if (const InputManager* m = InputManager::instance(); m && m->inputCamera() != nullptr) return;
    engine::GameObject& go = engine::GameObject::Create(CAMERA_OBJECT_NAME);
    go.tag = "MainCamera";
    go.transform().SetPosition({tracks.center.x, tracks.max().y + CAMERA_HEIGHT, tracks.center.z});
    // Looking straight down, the level's far side (+z) at the top of the screen.
    go.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), engine::Vector3(1.0f, 0.0f, 0.0f)));
    engine::Camera& camera = go.AddComponent<engine::Camera>();
    camera.orthographic = true;
    const float aspect = std::max(0.01f, camera.aspect());
    const engine::Vector3 size = tracks.size();
    camera.orthographicSize = std::max({size.z * 0.5f, size.x * 0.5f / aspect, 1.0f}) * CAMERA_FRAMING;
    camera.farClipPlane = CAMERA_HEIGHT * 2.0f;
}

}  // namespace sy
