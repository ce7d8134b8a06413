/*
 * Fits an orthographic light view round the visible shadow receivers and collects the casters that
 * can reach them. Build walks the draw list once, growing the receivers' box and noting candidate
 * casters, then clips that box to the camera's view in light space and filters the candidates
 * against it. Its results stay in the members until the next Build. The caster list points into
 * the draw list's own matrices, so that list must stay alive and unchanged while the casters are
 * in use.
 */
#include "engine/render/view/shadow_map_fit.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"

namespace engine {

namespace {

struct LightBox {
    // Starts inside out, so the first point added sets both corners.
    Vector3 min{std::numeric_limits<float>::max()};
    Vector3 max{std::numeric_limits<float>::lowest()};
    bool empty() const { return min.x > max.x; }
    void Add(const Vector3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
};

std::array<Vector3, 8> BoxCorners(const Bounds& b) {
    const Vector3 mn = b.min(), mx = b.max();
    return {{{mn.x, mn.y, mn.z},
             {mx.x, mn.y, mn.z},
             {mn.x, mx.y, mn.z},
             {mx.x, mx.y, mn.z},
             {mn.x, mn.y, mx.z},
             {mx.x, mn.y, mx.z},
             {mn.x, mx.y, mx.z},
             {mx.x, mx.y, mx.z}}};
}

// All eight corners are needed, as the light's rotation can make any of them the extreme on an
// axis.
LightBox InLightSpace(const Matrix4x4& lightView, const Bounds& b) {
    LightBox box;
    for (const Vector3& c : BoxCorners(b))
        box.Add(Vector3(lightView * Vector4(c, 1.0f)));
    return box;
}

}  // namespace

bool ShadowMapFit::TakesPart(const Material& material) {
    const ShaderKind kind = material.shader().kind;
    return (kind == ShaderKind::Standard || kind == ShaderKind::VertexColour) && !material.IsTransparent();
}

bool ShadowMapFit::Build(const CameraParams& camera, const DrawList& list, const Lighting& lighting) {
    // Cleared before the early returns, so a failed Build leaves no casters of an earlier one. The
    // matrix and texel size are written only on success.
    casters_.clear();
    candidates_.clear();
    resolution_ = lighting.shadowResolution;
    if (resolution_ <= 0 || !lighting.light.enabled || lighting.light.intensity <= 0.0f) return false;
    const Vector3 dir =
        glm::length(lighting.light.direction) > 1e-6f ? glm::normalize(lighting.light.direction) : vec3::down;
    // lookAt needs an up vector that is not parallel to the direction; within about 8 degrees of
    // vertical, world z takes over from y.
    const Vector3 up = std::abs(dir.y) > 0.99f ? Vector3(0.0f, 0.0f, 1.0f) : Vector3(0.0f, 1.0f, 0.0f);
    const Matrix4x4 lightView = glm::lookAt(Vector3(0.0f), dir, up);

    // What the camera sees no further than the shadow distance.
    CameraParams limited = camera;
    // With a far plane of 1000 and a shadow distance of 50, only the first 50 units are fitted,
    // which spends the map's texels near the camera.
    limited.farClipPlane = std::min(camera.farClipPlane, std::max(lighting.settings.shadowDistance, 1.0f));
    const Frustum frustum = Frustum::FromMatrix(limited.viewProjectionMatrix());
    LightBox view;
    for (float x : {0.0f, 1.0f})
        for (float y : {0.0f, 1.0f})
            for (float z : {limited.nearClipPlane, limited.farClipPlane})
                view.Add(Vector3(lightView * Vector4(limited.ViewportToWorldPoint({x, y, z}), 1.0f)));

    Bounds receivers;
    bool anyReceiver = false;
    auto receive = [&](const Bounds& b) {
        if (!frustum.Intersects(b)) return;
        if (anyReceiver) {
            receivers.Encapsulate(b);
        } else {
            // The first box is copied, not merged, so the default box never stretches the result.
            receivers = b;
            anyReceiver = true;
        }
    };
    for (const DrawItem& item : list.items()) {
        if (!item.mesh || !item.material || !camera.SeesLayer(item.layer) || !TakesPart(*item.material))
            continue;
        // The queue belongs to the draw, so it is tested apart from the material's own
        // transparency.
        if (item.renderQueue >= render_queue::TRANSPARENT_FROM) continue;
        const Bounds b = TransformBounds(item.mesh->bounds(), item.matrix);
        receive(b);
        // Added even when the box fails the frustum test: an object behind the camera can still
        // throw a shadow into view.
        if (item.castShadows) candidates_.push_back({{item.mesh, &item.matrix, 1}, b});
    }
    for (const InstancedDrawItem& item : list.instanced()) {
        if (!item.mesh || !item.material || !camera.SeesLayer(item.layer) || !TakesPart(*item.material))
            continue;
        if (item.renderQueue >= render_queue::TRANSPARENT_FROM || item.matrixCount == 0) continue;
        const Matrix4x4* matrices = list.matrices().data() + item.firstMatrix;
        Bounds all;
        for (std::size_t i = 0; i < item.matrixCount; ++i) {
            const Bounds b = TransformBounds(item.mesh->bounds(), matrices[i]);
            // Instances are tested one by one as receivers but kept as one caster under their
            // joint box, so one instance near the map brings in the whole group.
            receive(b);
            if (i == 0) {
                all = b;
            } else {
                all.Encapsulate(b);
            }
        }
        if (item.castShadows)
            candidates_.push_back({{item.mesh, matrices, static_cast<std::uint32_t>(item.matrixCount)}, all});
    }
    if (!anyReceiver || candidates_.empty()) return false;

    // The map covers the receivers inside the camera's view, across the light.
    LightBox box = InLightSpace(lightView, receivers);
    // Receivers spanning x -50..50 in a view spanning -10..30 give a map of -10..30. Depth stays
    // that of the whole receivers.
    box.min = Vector3(std::max(box.min.x, view.min.x), std::max(box.min.y, view.min.y), box.min.z);
    box.max = Vector3(std::min(box.max.x, view.max.x), std::min(box.max.y, view.max.y), box.max.z);
    if (box.min.x >= box.max.x || box.min.y >= box.max.y) return false;
    // A caster counts when it lies across the map and in front of the farthest receiver. The light looks
    // down its own -z: larger z is nearer the light.
    float nearest = box.max.z;
    for (const Candidate& c : candidates_) {
        const LightBox cb = InLightSpace(lightView, c.bounds);
        if (cb.max.x < box.min.x || cb.min.x > box.max.x || cb.max.y < box.min.y || cb.min.y > box.max.y)
            continue;
        // Wholly beyond the farthest receiver, so its shadow falls on none of them.
        if (cb.max.z < box.min.z) continue;
        // Moves the near side out to casters standing between the light and the receivers, which
        // would otherwise be clipped from the map.
        nearest = std::max(nearest, cb.max.z);
        casters_.push_back(c.caster);
    }
    if (casters_.empty()) return false;
    const float margin = 1.0f;
    // ortho takes distances along -z, hence the negated values: nearest = 12 and box.min.z = -30
    // give a range of -13 to 31. A negative near is valid here, as the light's eye is just the
    // world origin.
    const Matrix4x4 projection =
        glm::ortho(box.min.x, box.max.x, box.min.y, box.max.y, -nearest - margin, -box.min.z + margin);
    lightViewProjection_ = projection * lightView;
    // The longer side gives the coarser texel: 40 units over 2048 texels is about 0.02.
    texelWorldSize_ =
        std::max(box.max.x - box.min.x, box.max.y - box.min.y) / static_cast<float>(resolution_);
    return true;
}

}  // namespace engine
