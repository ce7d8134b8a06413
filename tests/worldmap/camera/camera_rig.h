#pragma once
// A map camera rig as the World scene builds it: a pivot with the main camera under it, a ground box on
// its own layer under the map, an extents box, and the controller with the scene's rigs.
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/view/camera.h"
#include "worldmap/camera/world_panning.h"

namespace camera_test {

inline constexpr int GROUND_LAYER = 10;

inline void SceneRig(sy::CameraZoomSettings::ZoomSettings& rig) {
    rig.fovAtZoom = sy::RangeCurve(40.0f, 40.0f);
    rig.rotationAtZoom = sy::RangeCurve(40.0f, 30.0f);
    rig.distanceAtZoom =
        sy::RangeCurve(20.0f, 355.0f,
                       engine::AnimationCurve(
                           {{0.0f, 0.0f, 0.0f, 0.4f}, {0.25f, 0.1f, 0.4f, 1.2f}, {1.0f, 1.0f, 1.2f, 0.0f}}));
    rig.yRotation = 180.0f;
    rig.layerMask = 0xFFFFFFFFu;
}

/// The controller over a pivot at `pivotAt`, limited by an extents box from `lo` to `hi` (x and z).
inline sy::WorldPanning& MakeRig(const engine::Vector3& pivotAt, const engine::Vector3& lo,
                                 const engine::Vector3& hi, sy::CameraZoomSettings::ZoomState start) {
    engine::GameObject& pivot = engine::GameObject::Create("MapCameraPivot");
    pivot.transform().SetPosition(pivotAt);
    engine::GameObject& cam = engine::GameObject::Create("MapCamera");
    cam.tag = "MainCamera";
    cam.transform().SetParent(&pivot.transform(), false);
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.nearClipPlane = 1.0f;
    camera.farClipPlane = 2000.0f;

    engine::GameObject& go = engine::GameObject::Create("WorldPanning");
    go.SetActive(false);
    go.layer = GROUND_LAYER;
    auto& ground = go.AddComponent<engine::BoxCollider>();
    ground.center = engine::Vector3((lo.x + hi.x) * 0.5f, -0.5f, (lo.z + hi.z) * 0.5f);
    ground.size = engine::Vector3(2000.0f, 1.0f, 2000.0f);
    engine::GameObject& ext = engine::GameObject::Create("Extents");
    ext.layer = GROUND_LAYER;
    ext.transform().SetParent(&go.transform(), false);
    auto& box = ext.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.center = engine::Vector3((lo.x + hi.x) * 0.5f, -0.5f, (lo.z + hi.z) * 0.5f);
    box.size = engine::Vector3(hi.x - lo.x, 1.0f, hi.z - lo.z);

    auto& panning = go.AddComponent<sy::WorldPanning>();
    for (auto& rig : panning.zoomSettings.cameraZooming)
        SceneRig(rig);
    for (auto& rig : panning.zoomSettings.cameraZoomingTall)
        SceneRig(rig);
    panning.startingZoomState = start;
    go.SetActive(true);
    return panning;
}

}  // namespace camera_test
