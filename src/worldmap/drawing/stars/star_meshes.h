#pragma once
// StarMeshes: the stars of a city's row, made in code, flat in the XY plane facing -Z like text. The
// large star of an open row is a dark star with a gold rim (grey for a level not yet open); an earned
// level shows a smaller solid gold star inside it. Special events give their cities' rows their own large
// star: frosty blue with white points at Christmas, spring pastels with a dotted band at Easter, and a
// pink birthday star with a ring of candles.
#include <memory>

#include "engine/render/assets/mesh.h"
#include "round/scoring/special_event.h"

namespace sy {

class SpecialEventManager;

class StarMeshes {
  public:
    static std::shared_ptr<const engine::Mesh> Empty();
    static std::shared_ptr<const engine::Mesh> Disabled();
    static std::shared_ptr<const engine::Mesh> Earned();
    /// The large star of a special event; null for None and for events without one.
    static std::shared_ptr<const engine::Mesh> SpecialEvent(SpecialEvent::Type type);
    /// The background pill of the difficulty bubble: a gold rim round a dark body, 1 x 1 units (its ends
    /// round), to be stretched along x.
    static std::shared_ptr<const engine::Mesh> Pill();
    /// The background pill of the difficulty bubble in a special event's colours; null as above.
    static std::shared_ptr<const engine::Mesh> SpecialEventPill(SpecialEvent::Type type);
    /// Gives the manager the made meshes for every event it has no authored mesh for.
    static void FillInto(SpecialEventManager& manager);
};

}  // namespace sy
