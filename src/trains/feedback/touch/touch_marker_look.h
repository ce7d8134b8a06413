#pragma once
// TouchMarkerLook: the drawn shape of a touch marker, made in code at unit size: a flat ring with a
// pointer ahead of it along local +z ("Ring"), or a flat diamond ("Diamond", the dragged connection's
// anchor), or a flat arrow head pointing along +z ("Chevron", the route indicators). White vertex colour:
// the marker's material gives it its destination's colour.
//
// Authored: "shape" ("Ring", "Diamond" or "Chevron").
#include <string>

#include "engine/object/component.h"
#include "engine/render/assets/mesh_data.h"

namespace engine {
class FieldReader;
}

namespace sy {

class TouchMarkerLook : public engine::Behaviour {
  public:
    std::string shape = "Ring";

    static engine::MeshData Build(const std::string& shape);

    void Read(const engine::FieldReader& r);
    void Awake() override;
};

}  // namespace sy
