// The connection graph's debug drawing: where a connection from each node may land.
#include <glm/geometric.hpp>

#include "core/debug/debug_draw.h"
#include "engine/object/game_object.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/assets/shader_library.h"
#include "engine/render/drawing/renderer.h"
#include "track/graph/connection_graph.h"
#include "track/track.h"
#include "track/track_utils.h"

namespace sy {

namespace {

// Full width of a strip in world units; AddGraphDebugLine puts half of it on each side of the
// line.
constexpr float kGraphDebugLineWidth = 0.12f;
constexpr float kGraphDebugLift = 1.0f;  // above the track and its ground, so neither hides it
// Points sampled along one landing area, giving one triangle fewer than points. Must stay at 2 or
// more, since the sampling divides by this number minus one.
constexpr int kGraphDebugFanPoints = 4;

// A thin flat strip from a to b, seen from above.
void AddGraphDebugLine(D::MeshHolder& mesh, engine::Vector3 a, engine::Vector3 b, engine::Color colour) {
    engine::Vector3 along = b - a;
    // Height is dropped only for the direction, so the strip lies flat while its ends keep their
    // own heights. A vertical or zero-length line has no sideways direction, and normalising its
    // cross product would divide by zero, hence the early return.
    along.y = 0.0f;
    if (glm::length(along) < 1e-4f) return;
    const engine::Vector3 side =
        glm::normalize(glm::cross(along, engine::vec3::up)) * (kGraphDebugLineWidth * 0.5f);
    mesh.AddQuad(a - side, a + side, b - side, b + side, colour);
}

}  // namespace

// The mesh is built once, on the first update with debug drawing on and no view yet; after that
// the view is only shown or hidden. A graph changed later keeps its old picture for as long as
// that view exists.
void ConnectionGraph::LateUpdate() {
    engine::GameObject* view = debugView_.Get();
    if (!D::IsDebugDrawOn()) {
        if (view && view->activeSelf()) view->SetActive(false);
        return;
    }
    if (view) {
        if (!view->activeSelf()) view->SetActive(true);
        return;
    }
    D::MeshHolder mesh;
    DrawDebugGizmos(mesh);
    // Under the graph's object, so it goes with the level; its mesh is in world space.
    engine::GameObject& go = engine::GameObject::Create("ConnectionGraphDebugView");
    go.transform().SetParent(&transform(), true);
    go.AddComponent<engine::MeshFilter>().SetMesh(std::make_shared<engine::Mesh>(mesh.ConstructMesh()));
    auto& renderer = go.AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterial(D::debugMaterial());
    renderer.shadowCastingMode = engine::ShadowCastingMode::Off;
    renderer.renderQueue = engine::render_queue::TRANSPARENT;  // the fans at half opacity over the level
    debugView_ = &go;
}

// Adds two white lines and a green fan to `mesh` for each landing area and returns how many areas
// were drawn.
int ConnectionGraph::DrawDebugGizmos(D::MeshHolder& mesh) const {
    const engine::Color line = engine::Color::White();
    const engine::Color fan{0.0f, 1.0f, 0.0f, 0.5f};
    const engine::Vector3 lift{0.0f, kGraphDebugLift, 0.0f};
    const bool standard = debugGizmosShowStandard();
    int areas = 0;
    for (const TrackTrackGraphPair& pair : graphs) {
        for (const TrackGraphNode& node : pair.graph().nodes) {
            const engine::Vector3 from = node.Position() + lift;
            for (const Heading heading : {Heading::Left, Heading::Right})
                for (const ConnectionList& list : node.GetConnectionListFromHeading(heading)) {
                    const Track* target = list.track();
                    if (!target) continue;
                    for (const auto* set : {&list.RightAreas(standard), &list.LeftAreas(standard)}) {
                        for (const FloatRange& area : *set) {
                            // Tested before counting, so the result never exceeds MAX_DEBUG_AREAS;
                            // the return leaves all the nested loops at once.
                            if (areas >= MAX_DEBUG_AREAS) {
                                mesh.Draw();
                                return areas;
                            }
                            ++areas;
                            engine::Vector3 points[kGraphDebugFanPoints];
                            for (int i = 0; i < kGraphDebugFanPoints; ++i) {
                                const float t = static_cast<float>(i) / (kGraphDebugFanPoints - 1);
                                // Even steps with both ends included: an area from 0.2 to 0.5 is
                                // sampled at 0.2, 0.3, 0.4 and 0.5.
                                const float d = area.Min() + (area.Max() - area.Min()) * t;
                                points[i] = TrackUtils::GetPositionAtDistance(*target, d) + lift;
                            }
                            AddGraphDebugLine(mesh, from, points[0], line);
                            AddGraphDebugLine(mesh, from, points[kGraphDebugFanPoints - 1], line);
                            // Each triangle starts at the node and spans two neighbouring samples,
                            // so a curved target track is followed by three straight chords.
                            for (int i = 0; i + 1 < kGraphDebugFanPoints; ++i)
                                mesh.AddTriangle(from, points[i], points[i + 1], fan);
                        }
                    }
                }
        }
    }
    return areas;
}

}  // namespace sy
