/*
 * Queues debug meshes with the current scene renderer while debug drawing is switched on. Draws
 * that take a colour, and the triangle holder, build a mesh of their own and hand it to shared
 * static state, because the renderer is given only a reference to it. A handler on the renderer's
 * frame-finished event then empties that store. Draws that take a material pass the caller's own
 * mesh straight through.
 */
#include "core/debug/debug_draw.h"

#include <memory>
#include <vector>

#include "engine/render/assets/material.h"
#include "engine/render/drawing/scene_renderer.h"

namespace sy {

namespace {

// The copies drawn in the coming frame: the draw list holds pointers, so they live until it is drawn.
struct DebugDrawFrame {
    bool on = false;
    std::vector<std::unique_ptr<engine::Mesh>> meshes;
    engine::Subscription frameDrawn;
};

DebugDrawFrame& DebugDrawState() {
    static DebugDrawFrame state;
    return state;
}

// Without a current renderer nothing is queued. The mesh must outlive the drawing of the frame, so
// callers either store it in the shared state or own it themselves.
void QueueDebugMesh(const engine::Mesh& mesh, const engine::Material& material,
                    const engine::Matrix4x4& matrix) {
    engine::SceneRenderer* renderer = engine::SceneRenderer::Current();
    if (!renderer) return;
    DebugDrawFrame& state = DebugDrawState();
    // Subscribes on the first draw only; later draws find the subscription active, so the handler
    // is not added again.
    if (!state.frameDrawn.IsActive())
        state.frameDrawn = engine::SceneRenderer::onFrameFinished.Subscribe(
            [](engine::RenderDevice&) { DebugDrawState().meshes.clear(); });
    renderer->DrawMesh(mesh, material, matrix, 0, nullptr, false);
}

// Builds translation * rotation * scale. Scaling the rotation's columns applies the scale first,
// along the mesh's own axes: with no rotation, scale x 2 and position x 5, a point at x 1 lands at
// 2 + 5 = 7.
engine::Matrix4x4 DebugDrawMatrix(engine::Vector3 position, engine::Quaternion rotation,
                                  engine::Vector3 scale) {
    engine::Matrix4x4 m = glm::mat4_cast(rotation);
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = engine::Vector4(position, 1.0f);
    return m;
}

}  // namespace

bool D::IsDebugDrawOn() {
    return debugDrawBuilt && DebugDrawState().on;
}

void D::SetDebugDrawOn(bool on) {
    DebugDrawState().on = on;
    if (!on) DebugDrawState().meshes.clear();
}

const std::shared_ptr<engine::Material>& D::debugMaterial() {
    static const std::shared_ptr<engine::Material> material = [] {
        auto m = std::make_shared<engine::Material>("Custom/VertexColour");
        m->name = "DebugMaterial";
        return m;
    }();
    return material;
}

void D::DebugDraw(const engine::Mesh& mesh, engine::Color colour, engine::Vector3 position,
                  engine::Quaternion rotation, engine::Vector3 scale) {
    if (!IsDebugDrawOn()) return;
    // Works on a copy of the mesh data, so the caller's mesh keeps its own colours.
    engine::MeshData data = mesh.data();
    // One colour per vertex, replacing whatever colours the mesh had.
    data.colors.assign(data.positions.size(), colour);
    auto copy = std::make_unique<engine::Mesh>(std::move(data), mesh.name + " (debug)");
    debugMaterial()->SetRenderQueue(1);
    QueueDebugMesh(*copy, *debugMaterial(), DebugDrawMatrix(position, rotation, scale));
    // Moving the pointer leaves the mesh at the same address, so the reference queued above stays
    // valid, even when the vector grows.
    DebugDrawState().meshes.push_back(std::move(copy));
}

void D::DebugDraw(const engine::Mesh& mesh, engine::Color colour, engine::Vector3 position) {
    DebugDraw(mesh, colour, position, engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), engine::Vector3(1.0f));
}

// Neither mesh nor material is copied here; the caller keeps both alive until the frame is drawn.
void D::DebugDraw(const engine::Mesh& mesh, const engine::Material& material, engine::Vector3 position,
                  engine::Quaternion rotation, engine::Vector3 scale) {
    if (!IsDebugDrawOn()) return;
    QueueDebugMesh(mesh, material, DebugDrawMatrix(position, rotation, scale));
}

void D::DebugDraw(const engine::Mesh& mesh, const engine::Material& material, engine::Vector3 position) {
    DebugDraw(mesh, material, position, engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), engine::Vector3(1.0f));
}

void D::MeshHolder::AddTriangle(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c,
                                engine::Color colour) {
    const auto first = static_cast<std::uint32_t>(positions.size());
    // The cross product gives the side the triangle faces. When it points away from up, b and c
    // are swapped, which turns the triangle over; a vertical one gives 0 and keeps its order.
    const bool facesUp = glm::dot(glm::cross(b - a, c - a), engine::vec3::up) >= 0.0f;
    positions.push_back(a);
    if (facesUp) {
        positions.push_back(b);
        positions.push_back(c);
    } else {
        positions.push_back(c);
        positions.push_back(b);
    }
    colours.insert(colours.end(), 3, colour);
    // Vertices are not shared between triangles, so each keeps its own colour and the indices
    // simply count on from `first`.
    triangles.insert(triangles.end(), {first, first + 1, first + 2});
}

void D::MeshHolder::AddQuad(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d,
                            engine::Color colour) {
    const auto first = static_cast<std::uint32_t>(positions.size());
    positions.insert(positions.end(), {a, b, c, d});
    colours.insert(colours.end(), 4, colour);
    // The triangles are a, b, c and b, c, d, sharing the edge from b to c. So d must lie opposite
    // a: corners go row by row, not around the outline.
    triangles.insert(triangles.end(), {first, first + 1, first + 2, first + 1, first + 2, first + 3});
}

engine::Mesh D::MeshHolder::ConstructMesh() const {
    engine::MeshData data;
    data.positions = positions;
    data.colors = colours;
    data.indices = triangles;
    return engine::Mesh(std::move(data), "DebugMesh");
}

void D::MeshHolder::Draw() const {
    if (!IsDebugDrawOn()) return;
    auto mesh = std::make_unique<engine::Mesh>(ConstructMesh());
    // The positions are drawn as they were added, with an identity matrix.
    QueueDebugMesh(*mesh, *debugMaterial(), engine::Matrix4x4(1.0f));
    DebugDrawState().meshes.push_back(std::move(mesh));
}

}  // namespace sy
