/*
 * Turns a camera's pose, lens and rectangle into matrices, and converts points between world,
 * viewport and screen. Screen conversions are the viewport ones with pixelRect() applied, and rays
 * are built from two unprojected points. The projection takes its width from aspect(), which reads
 * pixelRect() unless an override is set, so resizing the target changes the matrices too. Nothing
 * is cached: every call works from the current fields. The last part splits a view-projection
 * matrix into culling planes and re-boxes transformed bounds.
 */
#include "engine/render/view/camera_params.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

Rect CameraParams::pixelRect() const {
    // The rectangle is clipped to the target, as a viewport cannot leave it.
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    // The far edges use the unclamped x and y, so a part outside the target is cut off, not
    // shifted: x = -0.25 with width 0.5 on 1280 pixels gives 0..320.
    const float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f),
                y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
    const auto w = static_cast<float>(targetSize.x), h = static_cast<float>(targetSize.y);
    return Rect{x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

float CameraParams::aspect() const {
    if (aspectOverride > 0.0f) return aspectOverride;
    const Rect r = pixelRect();
    // An empty rectangle yields 1, which avoids a division by zero here and a zero aspect in the
    // projection.
    return r.width > 0.0f && r.height > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 CameraParams::worldToCameraMatrix() const {
    // The inverse takes a point 5 units ahead to z = +5 and the flip makes it -5, which is why
    // WorldToViewportPoint negates view.z.
    const Matrix4x4 cameraToWorld = glm::translate(Matrix4x4(1.0f), position) * glm::mat4_cast(rotation);
    // Our forward is +Z; OpenGL's view space looks down -Z.
    return glm::scale(Matrix4x4(1.0f), Vector3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

Matrix4x4 CameraParams::projectionMatrix() const {
    // ViewportToWorldPoint repeats these two clamps and must stay in step with them, or its depths
    // drift from the matrix.
    const float n = std::max(nearClipPlane, 1e-5f);
    const float f = std::max(farClipPlane, n + 1e-3f);
    const float a = aspect();
    if (orthographic) {
        const float h = orthographicSize;
        return glm::ortho(-h * a, h * a, -h, h, n, f);
    }
    // The tangent of the half angle is 0 at 0 degrees and unbounded at 180, so both ends are kept
    // out.
    const float fov = std::clamp(fieldOfView, 1e-3f, 179.0f);
    return glm::perspective(glm::radians(fov), a, n, f);
}

Vector3 CameraParams::WorldToViewportPoint(const Vector3& world) const {
    const Vector4 view = worldToCameraMatrix() * Vector4(world, 1.0f);
    const Vector4 clip = projectionMatrix() * view;
    // In perspective w is the depth in front of the camera, so it reaches 0 on the camera's own
    // plane. A negative w is kept: points behind come out mirrored, with a negative z to tell them
    // by.
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -view.z};
}

Vector3 CameraParams::ViewportToWorldPoint(const Vector3& viewport) const {
    // Depth in front of the camera is affine in world position, so points of one viewport position at the
    // near and far planes span every depth by linear interpolation.
    const Matrix4x4 inv = glm::inverse(viewProjectionMatrix());
    const float nx = viewport.x * 2.0f - 1.0f, ny = viewport.y * 2.0f - 1.0f;
    Vector4 a = inv * Vector4(nx, ny, -1.0f, 1.0f);
    Vector4 b = inv * Vector4(nx, ny, 1.0f, 1.0f);
    const Vector3 pn = Vector3(a) / a.w, pf = Vector3(b) / b.w;
    const float n = std::max(nearClipPlane, 1e-5f);
    const float f = std::max(farClipPlane, n + 1e-3f);
    // A depth of n gives pn and a depth of f gives pf; depths outside that range extrapolate along
    // the same line.
    return pn + (pf - pn) * ((viewport.z - n) / (f - n));
}

Vector3 CameraParams::ScreenToViewportPoint(const Vector3& screen) const {
    const Rect r = pixelRect();
    return {r.width > 0 ? (screen.x - r.x) / r.width : 0.0f,
            r.height > 0 ? (screen.y - r.y) / r.height : 0.0f, screen.z};
}

Vector3 CameraParams::ViewportToScreenPoint(const Vector3& viewport) const {
    const Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 CameraParams::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 CameraParams::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray CameraParams::ViewportPointToRay(const Vector3& viewport) const {
    const Vector3 pn = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    const Vector3 pf = ViewportToWorldPoint({viewport.x, viewport.y, farClipPlane});
    // The direction passed on is the whole near-to-far span, not a unit vector.
    return Ray(pn, pf - pn);
}

Ray CameraParams::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Frustum Frustum::FromMatrix(const Matrix4x4& m) {
    // Rows of the matrix (glm is column-major: m[col][row]).
    auto row = [&m](int r) { return Vector4(m[0][r], m[1][r], m[2][r], m[3][r]); };
    Frustum f;
    // Inside means -w <= x <= w in clip space, so row 3 plus row 0 gives w + x >= 0, and so on for
    // the other sides. The planes are not normalised: only the sign of a distance means anything.
    f.planes[0] = row(3) + row(0);
    f.planes[1] = row(3) - row(0);
    f.planes[2] = row(3) + row(1);
    f.planes[3] = row(3) - row(1);
    f.planes[4] = row(3) + row(2);
    f.planes[5] = row(3) - row(2);
    return f;
}

bool Frustum::Intersects(const Bounds& b) const {
    for (const Vector4& p : planes) {
        const Vector3 n(p);
        // The box's reach along the normal, in the same unnormalised scale as the distance. With n
        // = (1,0,0), p.w = 0.5, centre x = -3 and extent 2, the sum is -0.5 and the box is
        // rejected.
        const float r = glm::dot(b.extents, glm::abs(n));
        if (glm::dot(n, b.center) + p.w + r < 0.0f) return false;
    }
    return true;
}

Bounds TransformBounds(const Bounds& local, const Matrix4x4& m) {
    Bounds out;
    out.center = Vector3(m * Vector4(local.center, 1.0f));
    const glm::mat3 a(m);
    // Column-major: the extent along world axis i sums |a[j][i]| * e[j].
    out.extents = Vector3(0.0f);
    // Absolute values stop rotated or mirrored axes from cancelling out: a box of half size 1
    // turned 45 degrees about z gets x and y extents of about 1.41.
    for (int j = 0; j < 3; ++j)
        out.extents += glm::abs(a[j]) * local.extents[j];
    return out;
}

}  // namespace engine
