#pragma once
// CameraParams: everything a camera needs to draw and to convert between world, screen and viewport.
//
// Screen points are in pixels of the camera's target (the frame, or its render texture) from the bottom
// left; viewport points run 0..1 over the camera's own rectangle. In both, z is the distance in world units
// in front of the camera. The camera looks along its +Z (engine forward).
#include <cstdint>
#include <memory>

#include "engine/math/types.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

struct CameraParams {
    Vector3 position{0.0f};
    Quaternion rotation = IdentityQuaternion();

    bool orthographic = false;
    float fieldOfView = 60.0f;      // vertical, degrees
    float orthographicSize = 5.0f;  // half the view's height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float aspectOverride = 0.0f;        // width / height; 0 = from the pixel rectangle
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  // normalised viewport rectangle in the target
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    float depth = 0.0f;                // lower depths draw first
    Vector2Int targetSize{1280, 720};  // pixels of the target: set from the frame or the render texture
    std::shared_ptr<RenderTexture> targetTexture;

    Rect pixelRect() const;
    float aspect() const;
    Vector3 forward() const { return rotation * vec3::forward; }
    bool SeesLayer(int layer) const {
        return layer >= 0 && layer < 32 && ((cullingMask >> static_cast<unsigned>(layer)) & 1u) != 0;
    }

    /// World to view space (OpenGL convention: the camera looks down -Z of view space).
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;
    Matrix4x4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    /// A ray from the near plane through the point (z ignored), along the view direction at that point.
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;
};

/// The six planes of a view-projection matrix, normals pointing inwards.
struct Frustum {
    Vector4 planes[6];

    static Frustum FromMatrix(const Matrix4x4& viewProjection);
    /// False only when the box lies wholly outside one plane.
    bool Intersects(const Bounds& b) const;
};

/// The world box around `local` moved by `m`.
Bounds TransformBounds(const Bounds& local, const Matrix4x4& m);

}  // namespace engine
