#pragma once
// PropModel: a small scenery model authored as a list of simple solids (boxes, cones, lumps, domes, and
// the made model of a cargo kind), built into one mesh with the lit material when the object wakes. Boats,
// buoys, cargo pieces and event decorations are drawn with it.
//
//   {"type": "PropModel", "solids": [
//      {"shape": "Box", "min": [-1, 0, -0.4], "max": [1, 0.5, 0.4], "colour": [0.8, 0.2, 0.2, 1]},
//      {"shape": "Cone", "base": [0, 0.5, 0], "radius": 0.3, "height": 1, "sides": 6, "colour": ...},
//      {"shape": "Puff" | "Dome", "centre": [0, 0, 0], "size": [1, 0.5, 1], "colour": ...},
//      {"shape": "Cargo", "cargo": "CARGO_COAL", "at": [0, 0, 0], "scale": 4}]}
#include <string>
#include <vector>

#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/render/assets/mesh_data.h"

namespace engine {
class FieldReader;
}

namespace sy {

class PropModel : public engine::Behaviour {
  public:
    enum class Shape { Box, Cone, Puff, Dome, Cargo };
    struct Solid {
        Shape shape = Shape::Box;
        engine::Vector3 a{0.0f};  // Box: min; Cone: base; Puff, Dome: centre; Cargo: where it stands
        engine::Vector3 b{1.0f};  // Box: max; Puff, Dome: size
        float radius = 0.5f;
        float height = 1.0f;
        int sides = 6;
        float scale = 1.0f;
        std::string cargo;
        engine::Color colour = engine::Color::White();
    };

    std::vector<Solid> solids;

    void Read(const engine::FieldReader& r);
    void Awake() override;

    /// The solids as one mesh, each face in its solid's colour.
    static engine::MeshData Build(const std::vector<Solid>& solids);
};

}  // namespace sy
