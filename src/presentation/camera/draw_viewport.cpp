/*
 * Builds a debug mesh of a camera's view at its far clip distance and draws it for the main
 * camera. LateUpdate asks Corners for the four world points and passes each edge to ViewportLine,
 * which adds one flat quad per line.
 */
#include "presentation/camera/draw_viewport.h"

#include <glm/geometric.hpp>

#include "core/debug/debug_draw.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/view/camera.h"

namespace sy {

SY_REGISTER_COMPONENT(DrawViewport);

namespace {

const engine::Color kViewportLineColour{1.0f, 0.85f, 0.1f, 1.0f};

/// A line as a thin ribbon turned toward the eye, `width` across at each end's distance from it.
void ViewportLine(D::MeshHolder& mesh, const engine::Vector3& a, const engine::Vector3& b,
                  const engine::Vector3& eye) {
    const engine::Vector3 along = b - a;
    if (glm::dot(along, along) < 1e-8f) return;
    // The cross product is perpendicular both to the line and to the view of its midpoint, so the
    // ribbon shows its full width. It vanishes when the line points straight at the eye, and the
    // test below then skips it, since a zero vector cannot be normalized.
    engine::Vector3 side = glm::cross(along, (a + b) * 0.5f - eye);
    if (glm::dot(side, side) < 1e-10f) return;
    side = glm::normalize(side);
    // Half widths grow with distance, so a line looks equally thick along its length: 0.03 units
    // at 10 from the eye, 0.3 at 100.
    const float wa = 0.003f * glm::length(a - eye), wb = 0.003f * glm::length(b - eye);
    mesh.AddQuad(a - side * wa, a + side * wa, b - side * wb, b + side * wb, kViewportLineColour);
}

}  // namespace

void DrawViewport::Read(const engine::FieldReader& r) {
    r.Read("left", left);
    r.Read("right", right);
    r.Read("bottom", bottom);
    r.Read("top", top);
}

std::array<engine::Vector3, 4> DrawViewport::Corners(const engine::Camera& camera) const {
    const float d = camera.farClipPlane;
    // The points must go round the rectangle in order, because LateUpdate joins each one to the
    // next.
    return {camera.ViewportToWorldPoint({left, bottom, d}), camera.ViewportToWorldPoint({right, bottom, d}),
            camera.ViewportToWorldPoint({right, top, d}), camera.ViewportToWorldPoint({left, top, d})};
}

void DrawViewport::LateUpdate() {
    if (!D::IsDebugDrawOn()) return;
    const engine::Camera* camera = GetComponent<engine::Camera>();
    const engine::Camera* eye = engine::Camera::main();
    if (!camera || !eye || eye == camera) return;
    const std::array<engine::Vector3, 4> corners = Corners(*camera);
    const engine::Vector3 from = transform().position();
    const engine::Vector3 seenFrom = eye->transform().position();
    D::MeshHolder mesh;
    // Each pass adds one ray from the object and one edge; at i = 3 the remainder wraps to corner
    // 0 and closes the outline.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        ViewportLine(mesh, from, corners[i], seenFrom);
        ViewportLine(mesh, corners[i], corners[(i + 1) % corners.size()], seenFrom);
    }
    mesh.Draw();
}

}  // namespace sy
