#pragma once
// Camera: a scene object's view. Its pose is its transform's; the rest are the fields below. Cameras draw
// in depth order each frame; `main()` is the first enabled camera tagged "MainCamera".
#include <memory>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/render/view/camera_params.h"

namespace engine {

class FieldReader;

/// The layer of the sky drawn behind a scene (a dome around its camera): cameras leave it out unless their
/// culling mask names it, so only the sky's own camera, drawn before the scene's, sees it.
inline constexpr int SKY_LAYER = 30;

class Camera final : public Behaviour {
  public:
    bool orthographic = false;
    float fieldOfView = 60.0f;
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
    /// Every layer but the sky's: only a camera that asks for the sky layer draws it.
    std::uint32_t cullingMask = ~(1u << SKY_LAYER);
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    float depth = 0.0f;
    std::shared_ptr<RenderTexture> targetTexture;
    float aspectOverride = 0.0f;  // 0: from the pixel rectangle

    /// Authored fields: "orthographic", "fieldOfView", "orthographicSize", "nearClipPlane", "farClipPlane",
    /// "depth", "cullingMask", "clearFlags" ("SolidColor", "Depth", "Nothing"), "backgroundColor",
    /// "rect".
    void Read(const FieldReader& r);

    /// Everything the device needs, with the transform's pose and the target's size now.
    CameraParams Params() const;
    float aspect() const { return Params().aspect(); }
    Rect pixelRect() const { return Params().pixelRect(); }
    int pixelWidth() const { return static_cast<int>(pixelRect().width); }
    int pixelHeight() const { return static_cast<int>(pixelRect().height); }

    Vector3 WorldToScreenPoint(const Vector3& p) const { return Params().WorldToScreenPoint(p); }
    Vector3 ScreenToWorldPoint(const Vector3& p) const { return Params().ScreenToWorldPoint(p); }
    Vector3 WorldToViewportPoint(const Vector3& p) const { return Params().WorldToViewportPoint(p); }
    Vector3 ViewportToWorldPoint(const Vector3& p) const { return Params().ViewportToWorldPoint(p); }
    Vector3 ScreenToViewportPoint(const Vector3& p) const { return Params().ScreenToViewportPoint(p); }
    Vector3 ViewportToScreenPoint(const Vector3& p) const { return Params().ViewportToScreenPoint(p); }
    Ray ScreenPointToRay(const Vector3& p) const { return Params().ScreenPointToRay(p); }
    Ray ViewportPointToRay(const Vector3& p) const { return Params().ViewportPointToRay(p); }

    /// The first enabled camera on an active object tagged "MainCamera", or nullptr.
    static Camera* main();
    /// Every enabled camera on an active object, lowest depth first (ties: in the order they were enabled).
    static std::vector<Camera*> allCameras();
    /// The same list written into `out` (cleared first), which keeps its room between frames.
    static void allCameras(std::vector<Camera*>& out);
    /// Raised for each camera just before it draws; the render settings are read after it, so a handler
    /// may change them for that camera alone.
    static Event<Camera&> onPreRender;
    /// Raised for each camera just after it has drawn.
    static Event<Camera&> onPostRender;

    ~Camera() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
