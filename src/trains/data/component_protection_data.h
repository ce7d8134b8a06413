#pragma once
// Settings of the protection and modifier components: invincibility, crash prevention, spark bags, cargo
// collection while boosted and material overrides.
#include <string_view>

#include <nlohmann/json.hpp>

#include "trains/component_base/train_component_data.h"

namespace sy {

class ComponentTrainInvincibilityData : public TrainComponentData {
  public:
    bool canStillHitOtherTrains = false;

    std::string_view ComponentType() const override { return "TrainInvincibility"; }
    void Read(const engine::FieldReader& r) override;
};

class ComponentTrainPreventCrashes : public TrainComponentData {
  public:
    std::string_view ComponentType() const override { return "TrainPreventCrashes"; }
};

class ComponentDisableSparkBags : public TrainComponentData {
  public:
    std::string_view ComponentType() const override { return "TrainDisableSparkBags"; }
};

class ComponentTrainDisallowCargoCollectionWhenBoosted : public TrainComponentData {
  public:
    std::string_view ComponentType() const override { return "TrainDisallowCargoCollectionWhenBoosted"; }
};

class ComponentMaterialOverrideData : public TrainComponentData {
  public:
    /// The replacement-material record as authored; read by the material override component.
    nlohmann::json replacementMaterial;

    std::string_view ComponentType() const override { return "TrainMaterialOverride"; }
    void Read(const engine::FieldReader& r) override;
};

}  // namespace sy
