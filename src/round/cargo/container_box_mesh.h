#pragma once
// ContainerBoxMesh: the made model of a reward container: a ribbed shipping container in the box's colour,
// with darker frame rails and corner posts and pale locking bars on its doors. It is centred on the
// origin, its length along x, so that it turns about its own middle wherever it stands.
// ContainerBoxModel: the component that shows it: it gives its object the mesh, in its authored
// "colour", with the lit material, when it wakes.
#include <memory>

#include "engine/math/types.h"
#include "engine/object/component.h"

namespace engine {
class FieldReader;
class Mesh;
struct MeshData;
}  // namespace engine

namespace sy {

struct ContainerBoxMesh {
    static constexpr float LENGTH = 6.0f;
    static constexpr float HEIGHT = 2.6f;
    static constexpr float WIDTH = 2.4f;

    static engine::MeshData Build(const engine::Color& colour);
    static std::shared_ptr<engine::Mesh> Make(const engine::Color& colour);
};

class ContainerBoxModel : public engine::Behaviour {
  public:
    engine::Color colour{0.62f, 0.64f, 0.66f, 1.0f};

    void Read(const engine::FieldReader& r);
    void Awake() override;
};

}  // namespace sy
