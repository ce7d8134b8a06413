#pragma once
// SplineMesh: draws a span of a spline as a bent mesh (rails, highlight strips). It builds the geometry;
// a renderer draws `mesh()`.
//
// The span segmentStart..segmentEnd (normalised) is cut into segmentCount slots, each holding one bent copy
// of the segment mesh (a flat ribbon of ribbonWidth without one), with the start and end cap meshes in the
// first and last slots while they are set (BuildSplineMesh). A cap is removed by setting it to none and
// restored by setting it back. The mesh follows the spline on its own object unless told to follow
// another; it is built again at the end of a frame in which its settings, its spline's shape or the two
// objects' placement changed, or at once by Rebuild(). The SplineMeshModifier components on its object
// change the vertices as they are bent.
//
// Authored fields: "segmentStart" (default 0), "segmentEnd" (default 1), "segmentCount" (default 1),
// "ribbonWidth" (default 1).
#include <cstdint>
#include <memory>

#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/render/assets/mesh.h"

namespace engine {

class FieldReader;
class Spline;

class SplineMesh : public Behaviour {
  public:
    SplineMesh() = default;
    /// A copy has the same settings and meshes to bend, and a mesh of its own, built on first need.
    SplineMesh(const SplineMesh& other);

    void Read(const FieldReader& r);

    /// The spline followed: the one set, else the one on this object (nullptr when there is none).
    Spline* spline() const;
    /// Follows another spline (nullptr: back to the one on this object).
    void SetSpline(Spline* target);

    float segmentStart() const { return segmentStart_; }
    float segmentEnd() const { return segmentEnd_; }
    void SetSegmentRange(float start, float end);
    int segmentCount() const { return segmentCount_; }
    /// Fewer than one segment is logged and set to one.
    void SetSegmentCount(int count);
    float ribbonWidth() const { return ribbonWidth_; }
    void SetRibbonWidth(float width);

    const std::shared_ptr<const Mesh>& segmentMesh() const { return segmentMesh_; }
    void SetSegmentMesh(std::shared_ptr<const Mesh> m);
    const std::shared_ptr<const Mesh>& startCapMesh() const { return startCapMesh_; }
    /// None removes the start cap; setting the recorded mesh again restores it.
    void SetStartCapMesh(std::shared_ptr<const Mesh> m);
    const std::shared_ptr<const Mesh>& endCapMesh() const { return endCapMesh_; }
    void SetEndCapMesh(std::shared_ptr<const Mesh> m);

    /// Builds the mesh now from the spline's current shape. Without a spline the mesh is emptied and a
    /// warning logged.
    void Rebuild();
    /// The built mesh: the same object across rebuilds, so a renderer can keep it.
    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    /// Number of builds so far.
    std::uint32_t buildCount() const { return buildCount_; }

    void LateUpdate() override;
    /// Builds again at the end of the frame (a vertex modifier on this object changed).
    void MarkDirty() { dirty_ = true; }

  private:
    Matrix4x4 CurveToMesh(const Spline& s) const;

    Ref<Spline> followed_;
    float segmentStart_ = 0.0f;
    float segmentEnd_ = 1.0f;
    int segmentCount_ = 1;
    float ribbonWidth_ = 1.0f;
    std::shared_ptr<const Mesh> segmentMesh_, startCapMesh_, endCapMesh_;

    std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>(MeshData{}, "SplineMesh");
    std::uint32_t buildCount_ = 0;
    bool dirty_ = true;
    // What the last build was made from, to notice when it is out of date.
    ObjectId builtSpline_;
    std::uint32_t builtUpdateCount_ = 0;
    Matrix4x4 builtCurveToMesh_{1.0f};
};

}  // namespace engine
