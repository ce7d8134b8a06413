#pragma once
// DestinationCarriagePrefabSets: a carriage set (data/trains/carriage_sets/<name>.json): per cosmetic skin,
// one carriage template per destination. A level loads the templates of its own destinations; layout rules
// then ask the set for the carriage of a train's destination.
//
// Templates are prefab files (data/trains/carriages/<name>.json); a loaded template is built once, kept
// inactive under a holder object, and copied by the carriage pool.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/object/ref.h"
#include "track/destinations/destination.h"
#include "trains/carriage/carriage.h"
#include "trains/carriage/carriage_set.h"

namespace sy {

/// A destination with the resource path of its carriage template.
struct DestinationCarriageReferencePair {
    sy::Destination destination{""};
    std::string component;
    const sy::Destination& Destination() const { return destination; }
    const std::string& Component() const { return component; }
};

/// A destination with its loaded carriage template (none when not loaded for the level).
struct DestinationCarriagePair {
    DestinationCarriagePair() = default;
    DestinationCarriagePair(Carriage* c, const sy::Destination& d) : carriage(c), destination(d.Clone()) {}
    engine::Ref<Carriage> carriage;
    sy::Destination destination{""};
};

class DestinationCarriagePrefabSets : public engine::DataAsset, public ICarriageSet {
  public:
    struct CarriagePrefabsReferences {
        std::vector<DestinationCarriageReferencePair> carriages;
    };

    std::vector<DestinationCarriagePair> activeCarriages;
    /// One entry per cosmetic skin; entry 0 is the default skin.
    std::vector<CarriagePrefabsReferences> carriageDestinationData;

    bool HasSkin(int skin) const;
    /// The skin's entry when it has one, else the default skin's (empty without any).
    const CarriagePrefabsReferences& GetCarriagesForSkin(int skin) const;

    // ICarriageSet.
    Carriage* GetCarriage(const sy::Destination& destination) const override;
    bool CanCarryCargo() const override;
    void LoadCarriagesForLevel(int skin, const std::vector<sy::Destination>& destinations) override;
    void Unload() override {}

    /// A template built from the prefab at `path`, kept inactive; null (logged) when it is not a carriage.
    static Carriage* LoadCarriageTemplate(const std::string& path);

    /// "carriageDestinationData": [{"carriages": [{"destination": "1", "component": "trains/carriages/x"}]}].
    void Read(const engine::FieldReader& r) override;
};

}  // namespace sy
