#pragma once
// ComponentControllerData: the settings of a train's touch controller (TrainController), with the
// impatience settings it carries.
#include <string>
#include <string_view>
#include <vector>

#include "core/containers/ranges.h"
#include "engine/math/animation_curve.h"
#include "engine/math/types.h"
#include "trains/component_base/train_component_data.h"

namespace sy {

class ComponentControllerData : public TrainComponentData {
  public:
    static constexpr std::string_view CONNECTION_TABLE = "Max Connection Length";

    struct ImpatienceData {
        struct MaxStopTime {
            float maximumStoppingTime = 0.0f;
            float maximumStoppingTimeAtTrackEnd = 0.0f;
            float impatientStopTime = 0.0f;
            float impatientStopTimeAtTrackEnd = 0.0f;
            float endOfRoundStopTime = 0.0f;
        };
        std::string impatienceRingPrefab;  // resource path of the ring template; empty for none
        engine::Vector3 impatienceRingSpawnOffset{0.0f};
        std::vector<MaxStopTime> maxStopTime;
        float timeToShowConnectionBeforeFinalising = 0.0f;
        float impatienceWarningTime = 0.0f;
        float impatienceSpreadRadiusPerSec = 0.0f;
        float notHoldingDrainSpeed = 0.0f;
    };

    bool isStoppable = true;
    bool isConnectable = true;
    std::string trackConnectionPrefab;  // resource path of the connection template; empty for none
    float slowBeforeRunOutOfConnections = 50.0f;
    bool restartEngineONCancelledConnection = true;
    float connectionCurvature = 0.0f;
    float maxConnectionLength = 999.0f;
    float tapTimeThreshold = 0.2f;
    engine::AnimationCurve holdTrainMaxSpeedCurve = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);
    float connectionMadeSpeedEaseInMultiplier = 3.0f;
    FloatRange starLostHoldTimeRange{4.0f, 7.0f};
    ImpatienceData impatienceData;

    std::string_view ComponentType() const override { return "TrainController"; }
    /// Connection length and curvature from "Max Connection Length", only when the table exists.
    void ProcessData(TrainDefinition& parentTrain, const CSVDataTable& table) override;
    void Read(const engine::FieldReader& r) override;

    float maxCurvature() const { return connectionCurvature; }
    float maxLength() const { return maxConnectionLength; }
};

}  // namespace sy
