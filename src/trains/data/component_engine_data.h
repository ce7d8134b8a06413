#pragma once
// ComponentEngineData: the tuning of a train's engine (TrainEngine).
#include <string_view>

#include "trains/component_base/train_component_data.h"

namespace sy {

class ComponentEngineData : public TrainComponentData {
  public:
    static constexpr std::string_view ENGINE_TABLE = "**Engine Power";
    static constexpr std::string_view BRAKE_TABLE = "**Brake Power";

    float baseSpeed = 10.0f;
    float powerMultiple = 1000.0f;
    float engineSpeed = 0.0f;
    float enginePower = 0.0f;
    /// Seconds from standstill to `engineSpeed`; must be above 0.
    float engineAccelTime = 0.0f;
    float engineBrakePower = 0.0f;
    float engineCrashBrakePower = 0.0f;

    std::string_view ComponentType() const override { return "TrainEngine"; }
    /// Engine speed, power and acceleration from "**Engine Power", stopping power from "**Brake Power".
    void ProcessData(TrainDefinition& parentTrain, const CSVDataTable& table) override;
    void Read(const engine::FieldReader& r) override;

    float trainMaxSpeed() const { return engineSpeed; }
    /// engineSpeed / engineAccelTime, in speed units per second.
    float acceleration() const;
    /// engineBrakePower / weight; a train without weight stops at once.
    float CalculateDeceleration(float currentWeight) const;
    float CalculateCrashedDeceleration(float currentWeight) const;
    /// min(baseSpeed + enginePower × powerMultiple / mass, engineSpeed); engineSpeed without mass.
    float CalculateLoadSpeed(float mass) const;

    /// Mends values that would give meaningless speeds, logging each against `where`; true when it did.
    bool Validate(std::string_view where);
};

}  // namespace sy
