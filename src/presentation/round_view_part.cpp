// The round's view joins every assembled round: a camera over the level, a light, and the drawing of the
// round's objects.
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/device/render_settings.h"
#include "engine/render/view/camera.h"
#include "engine/render/view/light.h"
#include "presentation/camera/motion/camera_keep_within_borders.h"
#include "presentation/camera/ui_camera.h"
#include "presentation/presentation_round_parts.h"
#include "presentation/round_view.h"
#include "round/assembly/round_assembly.h"
#include "round/assembly/round_context.h"

namespace sy {
namespace {

// The interface camera stands far below the level, out of the round camera's reach, so what is placed
// in front of it (crash badges) shows only through it, over the round's picture.
constexpr float ROUND_UI_CAMERA_DROP = 20000.0f;
constexpr float ROUND_UI_CAMERA_FAR = 400.0f;
constexpr float ROUND_UI_CAMERA_DEPTH = 10.0f;  // drawn after the round camera

void AddRoundUiCamera(engine::GameObject& round) {
    engine::GameObject& go = engine::GameObject::Create("UICamera", &round.transform());
    go.transform().SetPosition({0.0f, -ROUND_UI_CAMERA_DROP, 0.0f});
    go.transform().LookAt({0.0f, -ROUND_UI_CAMERA_DROP - 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    auto& camera = go.AddComponent<engine::Camera>();
    camera.clearFlags = engine::CameraClearFlags::Depth;
    camera.depth = ROUND_UI_CAMERA_DEPTH;
    camera.farClipPlane = ROUND_UI_CAMERA_FAR;
    go.AddComponent<UICamera>().RegisterWith(RoundContext::On(round));
}

void AddRoundView(engine::GameObject& round) {
    engine::GameObject& cameraObject = engine::GameObject::Create("RoundCamera", &round.transform());
    cameraObject.tag = "MainCamera";
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.backgroundColor = RoundView::GroundColour();
    // Very square or very wide windows see the level letterboxed rather than stretched to their edges.
    cameraObject.AddComponent<CameraKeepWithinBorders>();
    // Until the level is framed, look straight down on the origin.
    cameraObject.transform().SetPosition({0.0f, 600.0f, 0.0f});
    cameraObject.transform().LookAt({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});

    engine::GameObject& lightObject = engine::GameObject::Create("Sun", &round.transform());
    lightObject.transform().SetEulerAngles({75.0f, -30.0f, 0.0f});
    auto& light = lightObject.AddComponent<engine::Light>();
    light.intensity = 0.55f;
    engine::RenderSettings& settings = engine::RenderSettings::Active();
    settings.fog = false;
    settings.ambientMode = engine::AmbientMode::Flat;
    settings.ambientLight = {0.4f, 0.4f, 0.4f, 1.0f};

    engine::GameObject::Create("RoundView", &round.transform()).AddComponent<RoundView>();
    AddRoundUiCamera(round);
}

}  // namespace

void RegisterRoundViewPart() {
    RoundAssembly::RegisterPart("RoundView", RoundAssembly::ROUND_VIEW, AddRoundView);
}

}  // namespace sy
