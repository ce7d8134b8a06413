#pragma once
// Settings of the attachment, auto-driver, connection-boost, efficiency, star and impatient-track
// components.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/types.h"
#include "trains/component_base/train_component_data.h"
#include "trains/train_utils.h"

namespace sy {

class ComponentAttachmentData : public TrainComponentData {
  public:
    struct AttachmentData {
        std::string attachPrefabToTrain;  // resource path of the template
        TrainUtils::CarriageAttachment attachType = TrainUtils::CarriageAttachment::LocomotiveOnly;
        engine::Vector3 offset{0.0f};  // local to the carriage
    };
    std::vector<AttachmentData> multipleAttachments;

    std::string_view ComponentType() const override { return "TrainAttachment"; }
    void Read(const engine::FieldReader& r) override;
};

class ComponentAutoDriverData : public TrainComponentData {
  public:
    bool preventPlayerInput = false;

    std::string_view ComponentType() const override { return "TrainComponentAutoDriver"; }
    void Read(const engine::FieldReader& r) override;
};

class ComponentBoostOnConnectionData : public TrainComponentData {
  public:
    bool correctOnly = true;
    bool checkForClearPath = false;
    std::string applyBoostOnConnection;  // resource path of the in-round boost; empty for none

    std::string_view ComponentType() const override { return "TrainBoostOnConnection"; }
    void Read(const engine::FieldReader& r) override;
};

class ComponentEfficiencyMonitorData : public TrainComponentData {
  public:
    float importance = 0.0f;  // kept as authored; nothing reads it

    std::string_view ComponentType() const override { return "TrainEfficiencyMonitor"; }
    void Read(const engine::FieldReader& r) override;
};

class ComponentTrainStar : public TrainComponentData {
  public:
    std::string starObject;  // resource path of the star template; empty for none
    float starDieTime = 0.0f;
    std::string starLostTrigger;
    int whichCarriage = 1;  // −1 for a random carriage
    /// The tutorial-flag condition as authored; read by the star component.
    nlohmann::json showStarsCondition;

    std::string_view ComponentType() const override { return "TrainStar"; }
    void Read(const engine::FieldReader& r) override;
};

class ComponentTrainImpatienceRandomTrackData : public TrainComponentData {
  public:
    enum class TrackSelectionMode { Random = 0, Closest = 1, Furthest = 2 };
    TrackSelectionMode selectionMode = TrackSelectionMode::Closest;
    bool randomizeSelectedTrackContinuously = false;
    float timeBetweenTrackRandomizations = 0.2f;
    float timeToBlockInputAfterFinalizingTrack = 0.4f;

    std::string_view ComponentType() const override { return "TrainImpatienceRandomTrack"; }
    void Read(const engine::FieldReader& r) override;
};

}  // namespace sy
