#pragma once
// SplineSprite: a flat ribbon of constant width along a Catmull-Rom curve through node objects, drawn by
// the object's MeshFilter and MeshRenderer. Segments near either end take the `done` colour, the middle
// ones `waiting`. Markers are stored points along the curve.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/assets/sprite.h"

namespace engine {
class FieldReader;
class MeshFilter;
class Transform;
}  // namespace engine

namespace sy {

class SplineSprite : public engine::Behaviour {
  public:
    struct Marker {
        engine::Vector3 position{0.0f};  // relative to the object's position
        float percent = 0.0f;            // place along the curve (kept for the editor)
    };
    struct SplinePoint {
        engine::Vector3 position{0.0f};
        engine::Vector3 tangent{0.0f};
        engine::Vector3 normal{0.0f};
    };

    std::shared_ptr<engine::Sprite> sprite;
    std::vector<engine::Ref<engine::Transform>> nodes;
    int accuracy = 5;
    std::vector<engine::Vector2> uvs;  // the four corners of each segment's quad
    float textureHalfWidth = 0.0f;
    engine::Color done = engine::Color::White();
    engine::Color waiting{1.0f, 1.0f, 1.0f, 0.4f};
    float percentFromA = 0.33f;
    float percentFromB = 0.33f;
    std::vector<Marker> markers;

    /// Authored: "nodes" (child paths), "accuracy", "uvs", "textureHalfWidth", "done", "waiting",
    /// "percentFromA", "percentFromB", "markers" ([{"position": …, "percent": …}]).
    void Read(const engine::FieldReader& r);

    engine::MeshFilter* filter() const;
    /// Replaces the filter's mesh with a freshly built one (or none).
    void Redraw();
    /// The ribbon, or null when the curve has fewer than two samples.
    std::shared_ptr<engine::Mesh> BuildMesh();
    /// The accuracy − 1 interior samples of the curve (its end points are not among them).
    std::vector<SplinePoint> CalculatePoints() const;
    /// The curve's point at t in 0..1, in the nodes' local space.
    engine::Vector3 GetPosition(float t) const;
    /// The marker at `index` (clamped into range) plus the object's world position.
    engine::Vector3 GetMarkerPosition(int index) const;

    void Awake() override;

  private:
    std::vector<engine::Vector3> NodePositions() const;
    std::vector<std::string> nodePaths_;
};

}  // namespace sy
