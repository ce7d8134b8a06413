#pragma once
// WorldMapLocationDisplays: gives the World scene's cities their small displays once the map has stood
// them on their cells: the waiting cargo on pedestals in front of each town.
//
// Fields (World scene): "pedestalsPerCity" (2).
#include "engine/assets/field_reader.h"
#include "engine/object/component.h"

namespace sy {

class WorldMapLocationDisplays : public engine::Behaviour {
  public:
    int pedestalsPerCity = 2;
    void Read(const engine::FieldReader& r);

    /// Adds the displays to every city of the registry that has none yet; true when the registry had any.
    bool AddDisplays();

  protected:
    void LateUpdate() override;

  private:
    bool added_ = false;
};

}  // namespace sy
