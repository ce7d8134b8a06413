#pragma once
// CargoCrateMesh: the small model that stands for a cargo kind on the map when the cargo catalogue gives it
// no model of its own: a crate for goods, a coal heap, a log pile, a hen coop or an upright piano, in the
// kind's colours, about half a unit across and standing on y = 0.
#include "engine/render/assets/mesh_data.h"
#include "playerdata/records/other_save_records.h"

namespace sy {

class CargoCrateMesh {
  public:
    static constexpr float HEIGHT = 0.42f;
    static engine::MeshData For(const Cargo& kind);
};

}  // namespace sy
