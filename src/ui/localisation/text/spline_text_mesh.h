#pragma once
// SplineTextMesh: a name written along a curve on the ground, as the world map names a lake, a river or a
// coast: the key's text in the language in use, laid out as 3-D text whose baseline follows a spline
// through the authored points, its letters lying flat and facing up, centred on the curve's middle. It is
// rebuilt when the language changes; a text longer than the curve runs on along the end tangents.
//
// Fields: "key" (a UI text key), "points" ([[x, y, z], ...], at least two, in the object's space),
// "fontSize" (units per line, above 0), "color" ([r, g, b, a]). Bad fields are logged with the file and
// field; with fewer than two points nothing is shown.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/render/assets/mesh_data.h"

namespace engine {
class FieldReader;
class Mesh;
class SplineCurve;
}  // namespace engine

namespace sy {

class SplineTextMesh : public engine::Behaviour {
  public:
    std::string key;
    std::vector<engine::Vector3> points;
    float fontSize = 4.0f;
    engine::Color color{0.20f, 0.36f, 0.58f, 1.0f};

    void Read(const engine::FieldReader& r);
    /// Lays the text out again in the language in use.
    void Refresh();
    const std::shared_ptr<engine::Mesh>& mesh() const { return mesh_; }

    /// A flat text mesh (in the XY plane, centred on the origin, reading along +X) bent along the curve:
    /// x becomes the distance along the curve from its middle, y the distance across it on the ground (to
    /// the reader's up, the left of the direction of travel), and the letters face up.
    static engine::MeshData BendAlongCurve(const engine::MeshData& flat, const engine::SplineCurve& curve);

  protected:
    void Awake() override;
    void Start() override;

  private:
    std::shared_ptr<engine::Mesh> mesh_;
};

}  // namespace sy
