#pragma once
// Settings of the indicator, anticipation and warning components.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "track/destinations/destination.h"
#include "trains/component_base/train_component_data.h"

namespace sy {

/// A destination with the resource path of an asset for it (a template or a sprite).
struct DestinationAssetPair {
    Destination destination;
    std::string asset;
};

/// The first pair for the destination; for the wildcard with no pair of its own, the first pair; null
/// when there is none.
const DestinationAssetPair* FindDestinationAsset(const std::vector<DestinationAssetPair>& pairs,
                                                 const Destination& d);

/// Reads the list of {"destination", "asset"} pairs under `key` (none when missing; bad entries logged).
void ReadDestinationAssets(const engine::FieldReader& r, std::string_view key,
                           std::vector<DestinationAssetPair>& out);

class ComponentTrainIndicator : public TrainComponentData {
  public:
    std::vector<DestinationAssetPair> destinationIndicators;
    std::string trainDestinationPrefab;
    std::vector<DestinationAssetPair> destinationSpriteUnconnected;
    std::vector<DestinationAssetPair> destinationSpriteConnected;

    std::string_view ComponentType() const override { return "TrainIndicator"; }
    void Read(const engine::FieldReader& r) override;
};

class ComponentTrainFlyingIndicators : public TrainComponentData {
  public:
    /// The flying-indicator record as authored; read by the flying-indicator component.
    nlohmann::json flyOnGoodConnection;

    std::string_view ComponentType() const override { return "TrainFlyingIndicators"; }
    void Read(const engine::FieldReader& r) override;
};

class ComponentTrainWarnWrongTrack : public TrainComponentData {
  public:
    float gamePaceWhenWarning = 0.2f;
    float distanceFromExitWarning = 200.0f;
    float handyHintDistanceFromGate = 50.0f;
    std::string handyHintPrefab;

    std::string_view ComponentType() const override { return "TrainWarnWrongTrack"; }
    void Read(const engine::FieldReader& r) override;
};

class ComponentWarningEffectData : public TrainComponentData {
  public:
    std::string warningParticlesPrefab;
    float distanceInFrontOfEntrance = 0.0f;

    std::string_view ComponentType() const override { return "TrainWarningEffect"; }
    void Read(const engine::FieldReader& r) override;
};

class ComponentTrainAnticipation : public TrainComponentData {
  public:
    float distanceFromExit = 200.0f;     // while on the target track
    float distanceFromExitSad = 200.0f;  // while not

    std::string_view ComponentType() const override { return "TrainAnticipation"; }
    void Read(const engine::FieldReader& r) override;
};

}  // namespace sy
