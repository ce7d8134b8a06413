/*
 * Declares plain settings objects that carry authored values and, apart from Read, no behaviour.
 * ComponentType gives each class its own name, and the initial values below are what an object
 * holds until Read runs. Two of the classes have no fields and keep the inherited Read.
 */
#pragma once
// Settings of the exit and gate components: exit overrides, speed on a clear exit, gate watching,
// stoppability, tunnelling and the no-valid-path stop guard.
#include <memory>
#include <string_view>

#include "track/destinations/destination.h"
#include "trains/component_base/train_component_data.h"

namespace sy {

class ComponentExitOverride : public TrainComponentData {
  public:
    enum class Type { ANY = 0, SPECIFIC_TRACK = 1 };
    Type type = Type::ANY;  // authored as "overrideType"
    Destination specificDestination;

    std::string_view ComponentType() const override { return "TrainExitOverride"; }
    void Read(const engine::FieldReader& r) override;
};

class ComponentSpeedOnClearExitData : public TrainComponentData {
  public:
    // A factor of 1 leaves a speed unchanged, so an object nobody filled in has no effect through
    // this field.
    float speedMultiplier = 1.0f;
    // On by default here, whereas the field of the same name in ComponentBoostOnConnectionData
    // starts off.
    bool checkForClearPath = true;
    bool onlyAfterConnection = false;

    std::string_view ComponentType() const override { return "TrainSpeedOnClearExit"; }
    void Read(const engine::FieldReader& r) override;
};

// The indicator data is held through the base type, so a user needing its own fields must cast it
// after checking for null.
class ComponentTrainWatcherData : public TrainComponentData {
  public:
    /// The flying-indicator data (a ComponentTrainFlyingIndicators), or null.
    std::shared_ptr<TrainComponentData> flyingIndicators;
    bool lockUsingBreadcrumbs = false;
    float reopenGatesAfterCrash = 2.0f;
    float reopenEntryGateDelay = 0.5f;

    std::string_view ComponentType() const override { return "TrainGateWatcher"; }
    void Read(const engine::FieldReader& r) override;
};

class ComponentTrainPreventStoppingWhenNoValidPathData : public TrainComponentData {
  public:
    std::string_view ComponentType() const override { return "TrainPreventStoppingWhenNoValidPath"; }
};

class ComponentTrainStoppingData : public TrainComponentData {
  public:
    // Both switches start off, so stopping has to be enabled explicitly.
    bool canBeStopped = false;
    bool forceStartMovingTrains = false;

    std::string_view ComponentType() const override { return "TrainStoppability"; }
    void Read(const engine::FieldReader& r) override;
};

class ComponentTunnellingData : public TrainComponentData {
  public:
    std::string_view ComponentType() const override { return "TrainTunnellingComponent"; }
};

}  // namespace sy
