#pragma once
// TrainComponentData: the data asset base of every train component's settings. Each data class names the
// component class it configures (ComponentType) and may take tuning from the train's spreadsheet table.
#include <string_view>

#include "engine/assets/data_asset.h"
#include "trains/environment/game_effects.h"

namespace sy {

class CSVDataTable;
class TrainDefinition;

class TrainComponentData : public engine::DataAsset {
  public:
    /// The quality-controlled effect the component belongs to; a train does not get the component while
    /// that effect is switched off on the device.
    GameEffects effectControl = GameEffects::AlwaysOn;

    /// The name of the component class to create (registered with SY_REGISTER_TRAIN_COMPONENT).
    virtual std::string_view ComponentType() const = 0;
    /// Takes tuning values from the train's spreadsheet tables; most data take none.
    virtual void ProcessData(TrainDefinition& parentTrain, const CSVDataTable& table);

    /// Reads `effectControl`; subclasses read their own fields after calling this.
    void Read(const engine::FieldReader& r) override;
};

}  // namespace sy
