/*
 * Builds a strip of coloured quads from node transforms and hands it to the object's MeshFilter.
 * Read stores the node paths, Awake resolves them, and Redraw calls BuildMesh, which joins
 * neighbouring samples from CalculatePoints. Node positions are fetched anew for each solver, so a
 * moved node shows in GetPosition at once but in the mesh only after another Redraw.
 */
#include "core/display/spline_sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/drawing/renderer.h"
#include "engine/spline/catmull_rom_solver.h"

namespace sy {

SY_REGISTER_COMPONENT(SplineSprite);

namespace {
constexpr engine::Vector3 FORWARD{0.0f, 0.0f, 1.0f};
}

void SplineSprite::Read(const engine::FieldReader& r) {
    r.Read("nodes", nodePaths_);
    r.Read("accuracy", accuracy);
    r.Read("uvs", uvs);
    r.Read("textureHalfWidth", textureHalfWidth);
    r.Read("done", done);
    r.Read("waiting", waiting);
    r.Read("percentFromA", percentFromA);
    r.Read("percentFromB", percentFromB);
    markers.clear();
    for (const engine::FieldReader& m : r.Array("markers")) {
        Marker marker;
        m.Read("position", marker.position);
        m.Read("percent", marker.percent);
        markers.push_back(marker);
    }
}

void SplineSprite::Awake() {
    // Nodes set before Awake win, and the authored paths are then not looked up. A path that finds
    // nothing is skipped, so the curve runs through the remaining nodes.
    if (nodes.empty()) {
        for (const std::string& path : nodePaths_) {
            engine::Transform* t = transform().Find(path);
            if (!t) {
                engine::Log::Error("SplineSprite on {0}: no node '{1}'", gameObject().name, path);
                continue;
            }
            nodes.push_back(t);
        }
    }
    engine::MeshFilter* f = filter();
    if (f && !f->sharedMesh) Redraw();
}

engine::MeshFilter* SplineSprite::filter() const {
    return gameObject().GetComponent<engine::MeshFilter>();
}

void SplineSprite::Redraw() {
    engine::MeshFilter* f = filter();
    if (!f) {
        engine::Log::Error("SplineSprite on {0} has no MeshFilter", gameObject().name);
        return;
    }
    // Dropped first, so the old ribbon does not linger when BuildMesh returns null.
    f->sharedMesh.reset();
    f->SetMesh(BuildMesh());
}

std::vector<engine::Vector3> SplineSprite::NodePositions() const {
    std::vector<engine::Vector3> points;
    for (const engine::Ref<engine::Transform>& ref : nodes) {
        if (const engine::Transform* n = ref.Get()) points.push_back(n->localPosition);
    }
    return points;
}

engine::Vector3 SplineSprite::GetPosition(float t) const {
    return engine::CatmullRomSolver(NodePositions()).GetPoint(t);
}

std::vector<SplineSprite::SplinePoint> SplineSprite::CalculatePoints() const {
    const engine::CatmullRomSolver solver(NodePositions());
    std::vector<SplinePoint> points;
    // Must come before the division by accuracy below.
    if (accuracy * static_cast<int>(solver.points().size()) <= 0) return points;
    const float step = 1.0f / static_cast<float>(accuracy);
    for (int i = 1; i < accuracy; ++i) {
        SplinePoint p;
        p.position = solver.GetPoint(static_cast<float>(i) * step);
        // The direction is taken across both neighbours. With accuracy 5 the samples sit at 0.2,
        // 0.4, 0.6 and 0.8; the first looks from 0 to 0.4, the last from 0.6 to 1.
        const engine::Vector3 d = solver.GetPoint(static_cast<float>(i + 1) * step) -
                                  solver.GetPoint(static_cast<float>(i - 1) * step);
        const float length = glm::length(d);
        // Coinciding neighbours give a zero tangent instead of a division by zero. The normal is
        // then zero too, and the ribbon narrows to a point there.
        p.tangent = length > 0.0f ? d / length : engine::Vector3(0.0f);
        // Stays in the XY plane: a tangent along +x gives a normal along -y.
        p.normal = glm::cross(p.tangent, FORWARD);
        points.push_back(p);
    }
    return points;
}

std::shared_ptr<engine::Mesh> SplineSprite::BuildMesh() {
    // The clamped values are written back to the fields, which is why this method is not const.
    // Accuracy 2 yields a single sample and so no mesh; 3 is the least that draws.
    accuracy = std::clamp(accuracy, 2, 100);
    percentFromA = std::clamp(percentFromA, 0.0f, 1.0f);
    percentFromB = std::clamp(percentFromB, 0.0f, 1.0f);
    const std::vector<SplinePoint> points = CalculatePoints();
    const int n = static_cast<int>(points.size());
    if (n < 2) return nullptr;
    if (uvs.size() < 4) {
        engine::Log::Error("SplineSprite on {0} needs four uvs, has {1}", gameObject().name, uvs.size());
        return nullptr;
    }
    const auto count = static_cast<std::size_t>(n);
    engine::MeshData data;
    // Each sample gets a slot of four vertices and six indices, and slot e holds the quad from
    // sample e - 1 to e. Slot 0 has no predecessor and stays zeroed: its indices all name vertex
    // 0, so it covers no area.
    data.positions.assign(4 * count, engine::Vector3(0.0f));
    data.uv0.assign(4 * count, engine::Vector2(0.0f));
    data.colors.assign(4 * count, engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    data.indices.assign(6 * count, 0u);
    const float w = textureHalfWidth;
    // With accuracy 11 there are n = 10 samples; shares of 0.33 give cA = 3 and cB = 7, so
    // segments 1, 2, 8 and 9 are done and 3 to 7 waiting.
    const int cA = static_cast<int>(std::nearbyint(percentFromA * static_cast<float>(n)));  // halves to even
    const int cB = static_cast<int>(std::nearbyint((1.0f - percentFromB) * static_cast<float>(n)));
    for (int e = 1; e < n; ++e) {
        const SplinePoint& a = points[static_cast<std::size_t>(e - 1)];
        const SplinePoint& b = points[static_cast<std::size_t>(e)];
        const std::size_t v = 4 * static_cast<std::size_t>(e);
        data.positions[v] = a.position + a.normal * w;
        data.positions[v + 1] = a.position - a.normal * w;
        data.positions[v + 2] = b.position + b.normal * w;
        data.positions[v + 3] = b.position - b.normal * w;
        const engine::Color c = (e < cA || e > cB) ? done : waiting;
        for (std::size_t k = 0; k < 4; ++k) {
            data.uv0[v + k] = uvs[k];
            data.colors[v + k] = c;
        }
        const std::size_t t = 6 * static_cast<std::size_t>(e);
        const auto vi = static_cast<std::uint32_t>(v);
        // Two triangles with the same winding share the edge between v + 1 and v + 2.
        data.indices[t] = vi;
        data.indices[t + 1] = vi + 1;
        data.indices[t + 2] = vi + 2;
        data.indices[t + 3] = vi + 2;
        data.indices[t + 4] = vi + 1;
        data.indices[t + 5] = vi + 3;
    }
    return std::make_shared<engine::Mesh>(std::move(data), "SplineSprite");
}

engine::Vector3 SplineSprite::GetMarkerPosition(int index) const {
    if (markers.empty()) {
        engine::Log::Error("SplineSprite on {0} has no markers", gameObject().name);
        return transform().position();
    }
    // With three markers, index 7 gives the last and -1 the first.
    const int i = std::clamp(index, 0, static_cast<int>(markers.size()) - 1);
    return markers[static_cast<std::size_t>(i)].position + transform().position();
}

}  // namespace sy
