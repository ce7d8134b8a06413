#pragma once
// CarriageModel: the drawn body of a carriage, modelled in code from a few authored sizes: a locomotive
// (chassis, long hood, cab, chimney, wheels) or a wagon (chassis, box body, wheels). The model runs along
// local +X (the direction of travel), centred on the carriage, standing on y = 0. Body parts carry white
// vertex colour so the material colour (the destination's) shows through; running gear stays dark.
//
// Authored fields: "shape" ("Locomotive" or "Wagon"), "length" (0: the carriage's length), "width",
// "height".
#include <memory>

#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/render/assets/mesh_data.h"

namespace engine {
class FieldReader;
class Material;
class Mesh;
}  // namespace engine

namespace sy {

class CarriageModel : public engine::Behaviour {
  public:
    enum class Shape : int { Locomotive = 0, Wagon = 1 };

    CarriageModel() = default;
    CarriageModel(const CarriageModel& other);
    CarriageModel& operator=(const CarriageModel&) = delete;

    Shape shape = Shape::Wagon;
    float length = 0.0f;
    float width = 5.0f;
    float height = 5.0f;

    static engine::MeshData Build(Shape shape, float length, float width, float height);

    void Read(const engine::FieldReader& r);
    void Awake() override;

    /// Paints the body (the material's colour); made on first need.
    void SetColour(const engine::Color& colour);
    engine::Color colour() const;
    const std::shared_ptr<engine::Mesh>& mesh() const { return mesh_; }

  private:
    void EnsureBuilt();

    std::shared_ptr<engine::Mesh> mesh_;
    std::shared_ptr<engine::Material> material_;
};

}  // namespace sy
