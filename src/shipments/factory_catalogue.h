#pragma once
// FactoryCatalogue: the world map's factories in their fixed order (data/shipments/FactoryCatalogue.json,
// "type": "FactoryCatalogue", "factories": names in data/shipments/factories/). A factory that does not
// load, two factories of one name or on one cell fail the catalogue with the file and field named.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "shipments/factory_location.h"

namespace sy {

class FactoryCatalogue : public engine::DataAsset {
  public:
    static constexpr const char* RESOURCE = "shipments/FactoryCatalogue";

    void Read(const engine::FieldReader& r) override;
    const std::vector<std::shared_ptr<FactoryLocation>>& AllFactories() const { return factories_; }
    /// The factory of that name, ignoring case; null for an empty or unknown name.
    std::shared_ptr<FactoryLocation> LookupFactoryFromName(const std::string& name) const;
    /// The factory on the cell, or null.
    std::shared_ptr<FactoryLocation> GetFactoryAtCoord(MapCoord cell) const;

  private:
    std::vector<std::shared_ptr<FactoryLocation>> factories_;
};

}  // namespace sy
