#pragma once
// TrackConnectionSpline: an arched connection drawn above the ground, with a highlight strip while it is
// dragged and the rails once it is laid.
//
// Its object holds the spline (4 or 7 nodes: from, from handle, [three middle nodes,] to handle, to) and two
// children with spline meshes following it: "Highlight" (shown while dragging) and "Rails" (the laid track).
// While dragged it has the target track show its arrows (the track highlights draw them); the flash on
// finalising belongs to the highlights too.
#include <string>
#include <vector>

#include "engine/math/types.h"
#include "engine/render/assets/material.h"
#include "track/connections/track_connection.h"

namespace engine {
class GameObject;
class Renderer;
class SplineMesh;
class Transform;
}  // namespace engine

namespace sy {

class TrackConnectionSpline : public TrackConnection {
  public:
    static constexpr const char* materialColorName = "_Color";
    static constexpr const char* PROFILER_STR_CONNECT_TRACKS = "TrackConnectionSpline::ConnectTracks";
    static constexpr const char* HIGHLIGHT_CHILD = "Highlight";
    static constexpr const char* RAILS_CHILD = "Rails";
    /// How far the dragged connection's band is lifted off the ground, in world units.
    static constexpr float HIGHLIGHT_LIFT = 0.05f;

    TrackConnectionSpline() = default;
    /// Takes the authored settings; the meshes are found again among the copy's own children.
    TrackConnectionSpline(const TrackConnectionSpline& other)
        : TrackConnection(other),
          trailMeshSize(other.trailMeshSize),
          middleNodeArchHeight(other.middleNodeArchHeight) {}

    /// A template object (inactive, so it never runs itself): the spline with `nodeCount` (4 or 7) nodes
    /// and the two mesh children.
    static TrackConnectionSpline& CreateTemplate(const std::string& name = "TrackConnection",
                                                 int nodeCount = 7, engine::Transform* parent = nullptr);

    void Awake() override;
    void OnEnable() override;

    void DoConnectTracks(const ConnectionPoint& fromPoint, const ConnectionPoint& toPoint,
                         SplineAccuracy accuracy) override;
    void StartConnectTracks() override;
    void DoFinalizeConnectTracks() override;
    void DespawnedConnection() override;
    void FadeOut(float fade) override;
    void InitialiseSplineNodes() override;

    /// Places the nodes between two world positions (the handles along the ends' tangents, arched).
    void PositionNodes(const engine::Vector3& fromPos, const engine::Vector3& toPos);
    static void DeactivateMeshObject(engine::SplineMesh* mesh);
    /// The same after `delay` seconds of scaled time, run on this connection.
    void DeactivateMeshObject(engine::SplineMesh* mesh, float delay);

    engine::Ref<engine::SplineMesh> connectionHighlight;
    engine::Ref<engine::SplineMesh> connectionTrack;
    engine::Ref<engine::Renderer> highlightRenderer;
    engine::Ref<engine::SplineMesh> activeSplineMesh;
    engine::MaterialPropertyBlock fadeMaterialProps;
    std::vector<engine::Vector3> splineNodesArray;
    float trailMeshSize = 12.0f;
    engine::Vector3 middleNodeArchHeight{0.0f, 3.0f, 0.0f};

  private:
    void FindMeshes();
    void ShowMesh(engine::SplineMesh* mesh);
    void SetNodes(const std::vector<engine::Vector3>& worldNodes);
};

}  // namespace sy
