/*
 * Builds a shipping container model from overlapping boxes and puts it on a game object. Build
 * gathers the boxes into one MeshData of fixed size, Make wraps that in a Mesh, and
 * ContainerBoxModel calls Make on waking with the colour it has read. The colours go into the mesh
 * data, so boxes of different colours can share a single material.
 */
#include "round/cargo/container_box_mesh.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/assets/mesh_data.h"
#include "engine/render/drawing/renderer.h"
#include "track/track_mesh.h"

namespace sy {

SY_REGISTER_COMPONENT(ContainerBoxModel);

namespace {

// Made at the first call and handed out again after that, so a change to it shows on every model
// that uses it.
const std::shared_ptr<engine::Material>& ContainerBoxMaterial() {
    static const std::shared_ptr<engine::Material> m = [] {
        auto mat = std::make_shared<engine::Material>("Standard");
        mat->name = "ContainerBox";
        return mat;
    }();
    return m;
}

// Alpha is left alone: a red of 0.62 at f = 0.6 becomes 0.372.
engine::Color ScaledContainerColour(const engine::Color& c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

}  // namespace

engine::MeshData ContainerBoxMesh::Build(const engine::Color& colour) {
    using engine::Vector3;
    engine::MeshData m;
    // Half sizes: 3, 1.3 and 1.2. Measuring every part from them keeps the model centred on the
    // origin.
    const float hx = LENGTH * 0.5f, hy = HEIGHT * 0.5f, hz = WIDTH * 0.5f;
    const engine::Color frame = ScaledContainerColour(colour, 0.6f);
    const engine::Color ribs = ScaledContainerColour(colour, 0.82f);
    const engine::Color bars{0.86f, 0.86f, 0.84f, 1.0f};
    // The walls, set in from the frame so that rails and posts stand proud of them.
    AppendBox(m, {-hx + 0.1f, -hy + 0.1f, -hz + 0.05f}, {hx - 0.1f, hy - 0.1f, hz - 0.05f}, colour);
    // Top and bottom rails along each long side, and across each end.
    for (const float y : {-hy, hy - 0.18f}) {
        AppendBox(m, {-hx, y, -hz}, {hx, y + 0.18f, -hz + 0.16f}, frame);
        AppendBox(m, {-hx, y, hz - 0.16f}, {hx, y + 0.18f, hz}, frame);
        AppendBox(m, {-hx, y, -hz}, {-hx + 0.16f, y + 0.18f, hz}, frame);
        AppendBox(m, {hx - 0.16f, y, -hz}, {hx, y + 0.18f, hz}, frame);
    }
    // Corner posts.
    for (const float x : {-hx, hx - 0.18f})
        for (const float z : {-hz, hz - 0.18f})
            AppendBox(m, {x, -hy, z}, {x + 0.18f, hy, z + 0.18f}, frame);
    // Corrugation: upright ribs on both long sides and across the roof.
    const int ribCount = 9;
    // Nine ribs leave eight gaps, with the outer ribs 0.4 in from each end: (6 - 0.8) / 8 = 0.65,
    // so x runs from -2.6 to 2.6.
    const float step = (LENGTH - 0.8f) / static_cast<float>(ribCount - 1);
    for (int i = 0; i < ribCount; ++i) {
        const float x = -hx + 0.4f + step * static_cast<float>(i);
        // Starts inside the wall, whose face is at z = -1.15, and ends at -1.22, which is 0.02
        // beyond the rails.
        AppendBox(m, {x - 0.08f, -hy + 0.18f, -hz - 0.02f}, {x + 0.08f, hy - 0.18f, -hz + 0.1f}, ribs);
        AppendBox(m, {x - 0.08f, -hy + 0.18f, hz - 0.1f}, {x + 0.08f, hy - 0.18f, hz + 0.02f}, ribs);
        AppendBox(m, {x - 0.08f, hy - 0.12f, -hz + 0.16f}, {x + 0.08f, hy + 0.02f, hz - 0.16f}, ribs);
    }
    // The doors at the +x end: a seam and four locking bars.
    AppendBox(m, {hx - 0.08f, -hy + 0.18f, -0.03f}, {hx + 0.02f, hy - 0.18f, 0.03f}, frame);
    for (const float z : {-hz * 0.7f, -hz * 0.25f, hz * 0.25f, hz * 0.7f})
        AppendBox(m, {hx - 0.06f, -hy + 0.2f, z - 0.04f}, {hx + 0.06f, hy - 0.2f, z + 0.04f}, bars);
    return m;
}

// Nothing is cached here: a caller that shows one look many times should keep the result.
std::shared_ptr<engine::Mesh> ContainerBoxMesh::Make(const engine::Color& colour) {
    return std::make_shared<engine::Mesh>(Build(colour), "ContainerBox");
}

void ContainerBoxModel::Read(const engine::FieldReader& r) {
    r.Read("colour", colour);
}

void ContainerBoxModel::Awake() {
    // Only gaps are filled. A mesh that is already set wins, and `colour` then has no effect.
    auto* filter = GetComponent<engine::MeshFilter>();
    if (!filter) filter = &gameObject().AddComponent<engine::MeshFilter>();
    if (!filter->mesh()) filter->SetMesh(ContainerBoxMesh::Make(colour));
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = &gameObject().AddComponent<engine::MeshRenderer>();
    if (!renderer->sharedMaterial()) renderer->SetSharedMaterial(ContainerBoxMaterial());
}

}  // namespace sy
