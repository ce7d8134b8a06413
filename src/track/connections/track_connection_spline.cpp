/*
 * Builds the arched connection's spline and its two meshes, then drives them through a drag.
 * StartConnectTracks makes the highlight the active mesh, and each DoConnectTracks after it stores
 * the ends, places the nodes and updates the spline with that mesh. DoFinalizeConnectTracks places
 * the nodes once more and makes the rails the active mesh. FadeOut later dims the rails through
 * the property block that OnEnable filled. Arrows turned on at a target track are turned off again
 * when the target changes, on finalising or on despawning.
 */
#include "track/connections/track_connection_spline.h"

#include <glm/geometric.hpp>

#include "core/effects/spline_scale_shift_modifier.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/render/drawing/renderer.h"
#include "engine/routine/routine.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_mesh.h"
#include "track/track.h"

namespace sy {

SY_REGISTER_COMPONENT(TrackConnectionSpline);

namespace {

constexpr engine::Color GREY{0.5f, 0.5f, 0.5f, 1.0f};

engine::SplineMesh* MeshOfChild(const engine::GameObject& go, const char* name) {
    engine::Transform* child = go.transform().Find(name);
    return child ? child->gameObject().GetComponent<engine::SplineMesh>() : nullptr;
}

engine::GameObject& AddMeshChild(engine::GameObject& parent, const char* name, engine::Spline& spline) {
    engine::GameObject& child = engine::GameObject::Create(name, &parent.transform());
    auto& mesh = child.AddComponent<engine::SplineMesh>();
    mesh.SetSpline(&spline);
    child.AddComponent<engine::MeshFilter>().SetMesh(mesh.mesh());
    child.AddComponent<engine::MeshRenderer>();
    return child;
}

}  // namespace

// The connection component goes on last, when the spline and both mesh children it looks up
// already exist.
TrackConnectionSpline& TrackConnectionSpline::CreateTemplate(const std::string& name, int nodeCount,
                                                             engine::Transform* parent) {
    engine::GameObject& go = engine::GameObject::Create(name, parent);
    go.SetActive(false);
    auto& spline = go.AddComponent<engine::Spline>();
    // Any count other than 4 becomes 7, so a request for 5 nodes gives 7; PositionNodes accepts no
    // other shapes. The nodes all lie at the origin until they are placed.
    spline.SetNodes(std::vector<engine::Vector3>(nodeCount == 4 ? 4 : 7, engine::Vector3(0.0f)));
    spline.Recompute();
    // The band shown while the connection is dragged lies a little above the ground, clear of the rails.
    auto& lift = AddMeshChild(go, HIGHLIGHT_CHILD, spline).AddComponent<SplineScaleShiftModifier>();
    lift.direction = engine::Vector3(0.0f, 1.0f, 0.0f);
    lift.offset = HIGHLIGHT_LIFT;
    AddMeshChild(go, RAILS_CHILD, spline);
    return go.AddComponent<TrackConnectionSpline>();
}

void TrackConnectionSpline::FindMeshes() {
    // A pooled copy starts with no links: its meshes are its own children, made to follow its own spline
    // and drawn by its own renderers.
    engine::Spline* own = GetComponent<engine::Spline>();
    // Only an empty link is looked up, so a link that is already set stays. The loop below still
    // ties both meshes to this object's own spline.
    if (!connectionHighlight) connectionHighlight = MeshOfChild(gameObject(), HIGHLIGHT_CHILD);
    if (!connectionTrack) connectionTrack = MeshOfChild(gameObject(), RAILS_CHILD);
    for (engine::SplineMesh* m : {connectionHighlight.Get(), connectionTrack.Get()}) {
        if (!m) continue;
        if (own) m->SetSpline(own);
        if (auto* filter = m->GetComponent<engine::MeshFilter>()) filter->SetMesh(m->mesh());
    }
    // The emptiness check matters because FindMeshes runs again on every enable; without it each
    // reuse from the pool would append another entry.
    if (splines.empty() && own) {
        SplineMeshRef ref;
        ref.spline = own;
        ref.mesh = connectionTrack;
        splines.push_back(ref);
    }
}

void TrackConnectionSpline::Awake() {
    FindMeshes();
}

// Undoes what FadeOut left behind on an earlier use: full alpha, shadows on and the renderer
// enabled. It does not activate the rails object; ShowMesh does that on finalising.
void TrackConnectionSpline::OnEnable() {
    InitialiseSplineNodes();
    if (connectionTrack) {
        if (auto* renderer = connectionTrack->GetComponent<engine::Renderer>()) {
            // Reads the renderer's current properties first, so that writing the block back
            // changes the colour alone. FadeOut reuses this same block without reading it again.
            renderer->GetPropertyBlock(fadeMaterialProps);
            fadeMaterialProps.SetColor(materialColorName, GREY);
            renderer->SetPropertyBlock(fadeMaterialProps);
            renderer->SetEnabled(true);
            renderer->shadowCastingMode = engine::ShadowCastingMode::On;
        }
    }
}

void TrackConnectionSpline::InitialiseSplineNodes() {
    // Without a game object there are no children to search, so the links stay as they are.
    if (gameObject_) FindMeshes();
    if (engine::Spline* s = spline()) splineNodesArray = s->nodes();
    highlightRenderer = connectionHighlight ? connectionHighlight->GetComponent<engine::Renderer>() : nullptr;
}

void TrackConnectionSpline::ShowMesh(engine::SplineMesh* mesh) {
    if (!mesh) return;
    mesh->gameObject().SetActive(true);
    mesh->SetEnabled(true);
}

void TrackConnectionSpline::DeactivateMeshObject(engine::SplineMesh* mesh) {
    if (!mesh) return;
    mesh->SetEnabled(false);
    mesh->gameObject().SetActive(false);
}

void TrackConnectionSpline::DeactivateMeshObject(engine::SplineMesh* mesh, float delay) {
    // The mesh may be destroyed during the wait, so the routine holds a Ref and resolves it only
    // afterwards; a null result is ignored by the immediate overload.
    engine::Ref<engine::SplineMesh> ref(mesh);
    // Mesh and delay are passed as parameters, not captured: a coroutine keeps its parameters in
    // its own frame, while captures would die with this local lambda before the wait ends.
    auto routine = [](engine::Ref<engine::SplineMesh> target, float seconds) -> engine::Routine {
        co_await engine::WaitSeconds{seconds};
        DeactivateMeshObject(target.Get());
    };
    engine::StartRoutine(*this, routine(ref, delay));
}

void TrackConnectionSpline::StartConnectTracks() {
    DeactivateMeshObject(connectionTrack.Get());
    // Hides a leftover active mesh from earlier use. The highlight is skipped because it is about
    // to be shown.
    if (activeSplineMesh && activeSplineMesh != connectionHighlight)
        DeactivateMeshObject(activeSplineMesh.Get());
    activeSplineMesh = connectionHighlight;
    ShowMesh(activeSplineMesh.Get());
}

// The spline stores nodes in its own local space, so world positions are converted here. Without a
// spline nothing happens.
void TrackConnectionSpline::SetNodes(const std::vector<engine::Vector3>& worldNodes) {
    engine::Spline* s = spline();
    if (!s) return;
    const engine::Transform& t = s->transform();
    std::vector<engine::Vector3> local;
    local.reserve(worldNodes.size());
    for (const engine::Vector3& p : worldNodes)
        local.push_back(t.InverseTransformPoint(p));
    s->SetNodes(std::move(local));
}

// With ends at x 0 and 20, both tangents along +x, a handle distance of 4 and an arch of 3, the
// handles are (4,3,0) and (16,3,0). Seven nodes add (8,6,0), (10,6,0) and (12,6,0), so the middle
// rises by the arch height twice. Four nodes stop at the handles.
void TrackConnectionSpline::PositionNodes(const engine::Vector3& fromPos, const engine::Vector3& toPos) {
    const engine::Spline* s = spline();
    if (!s) return;
    const int count = s->NodeCount();
    if (count != 4 && count != 7) return;  // not an authored connection shape
    const float d = GetHandleDistanceForConnectionOfLength(glm::length(toPos - fromPos));
    const engine::Vector3 a = fromPos + d * from().Tangent() + middleNodeArchHeight;
    // Subtracted because the tangent at the far end points onward along the travel direction, and
    // the handle has to lie before that end.
    const engine::Vector3 b = toPos - d * to().Tangent() + middleNodeArchHeight;
    std::vector<engine::Vector3> nodes(static_cast<std::size_t>(count));
    nodes.front() = fromPos;
    nodes[1] = a;
    nodes[nodes.size() - 2] = b;
    nodes.back() = toPos;
    if (count == 7) {
        const engine::Vector3 ab = b - a;
        const float len = glm::length(ab);
        // When the two handles coincide, dividing by the length would give NaN nodes; a zero step
        // puts the three middle nodes on one point instead.
        const engine::Vector3 u = len > 0.0f ? ab / len * d : engine::Vector3(0.0f);
        nodes[2] = a + u + middleNodeArchHeight;
        nodes[3] = (a + b) * 0.5f + middleNodeArchHeight;
        nodes[4] = b - u + middleNodeArchHeight;
    }
    SetNodes(nodes);
}

void TrackConnectionSpline::DoConnectTracks(const ConnectionPoint& fromPoint, const ConnectionPoint& toPoint,
                                            SplineAccuracy accuracy) {
    // The arrows follow the connection's end: off the track it left, on the track it reaches.
    if (Track* old = to().track.Get(); old && (old != toPoint.track || to().heading != toPoint.heading))
        old->UnhighlightDirection(*this);
    // Replaces the stored ends, so the old target has to lose its arrows before this line;
    // afterwards to() names the new one.
    SetPoints(fromPoint, toPoint);
    if (Track* target = to().track.Get()) target->HighlightDirection(*this);
    PositionNodes(from().Position(), to().Position());
    // The active mesh is whatever StartConnectTracks chose, so that call has to come before the
    // first drag step.
    UpdateSpline(accuracy, activeSplineMesh.Get());
}

void TrackConnectionSpline::DespawnedConnection() {
    if (Track* target = to().track.Get()) target->UnhighlightDirection(*this);
}

void TrackConnectionSpline::DoFinalizeConnectTracks() {
    PositionNodes(from().PositionIgnoringHeight(), to().PositionIgnoringHeight());
    activeSplineMesh = connectionTrack;
    ShowMesh(activeSplineMesh.Get());
    UpdateSpline(SplineAccuracy::ULTRA_ACCURATE, activeSplineMesh.Get());
    if (Track* target = to().track.Get()) target->UnhighlightDirection(*this);
}

// Alpha is the square of `fade`, so 0.5 gives 0.25 and the rails thin out quickly at first.
// Shadows go off on the first call, even at a fade of 1, and stay off until OnEnable.
void TrackConnectionSpline::FadeOut(float fade) {
    engine::Renderer* renderer =
        connectionTrack ? connectionTrack->GetComponent<engine::Renderer>() : nullptr;
    if (renderer) {
        renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
        engine::Color c = GREY;
        c.a = fade * fade;
        fadeMaterialProps.SetColor(materialColorName, c);
        renderer->SetPropertyBlock(fadeMaterialProps);
    }
    // Runs even when the rails have no renderer, so a finished fade still hides both meshes.
    if (fade < 0.001f) {
        DeactivateMeshObject(connectionTrack.Get());
        DeactivateMeshObject(connectionHighlight.Get());
    }
}

}  // namespace sy
