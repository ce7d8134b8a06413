/*
 * Loads the settings of the indicator, anticipation and warning components. The lists that pair a
 * destination with an asset are read by ReadDestinationAssets and searched by
 * FindDestinationAsset; the other fields are read directly by key.
 */
#include "trains/data/component_indicator_data.h"

#include "trains/component_base/component_data_types.h"
#include "trains/component_base/data_fields.h"

namespace sy {

SY_REGISTER_TRAIN_COMPONENT_DATA(ComponentTrainIndicator);
SY_REGISTER_TRAIN_COMPONENT_DATA(ComponentTrainFlyingIndicators);
SY_REGISTER_TRAIN_COMPONENT_DATA(ComponentTrainWarnWrongTrack);
SY_REGISTER_TRAIN_COMPONENT_DATA(ComponentWarningEffectData);
SY_REGISTER_TRAIN_COMPONENT_DATA(ComponentTrainAnticipation);

const DestinationAssetPair* FindDestinationAsset(const std::vector<DestinationAssetPair>& pairs,
                                                 const Destination& d) {
    // With duplicate destinations the earliest pair wins. The result points into the caller's
    // vector and is valid only until that vector changes.
    for (const DestinationAssetPair& p : pairs)
        if (p.destination == d) return &p;
    // Tried only after the exact search, so a wildcard pair of its own takes precedence. With
    // pairs for A and B alone, the wildcard yields A's pair, while a destination C yields null.
    if (d.IsWildcard() && !pairs.empty()) return &pairs.front();
    return nullptr;
}

void ReadDestinationAssets(const engine::FieldReader& r, std::string_view key,
                           std::vector<DestinationAssetPair>& out) {
    std::vector<engine::FieldReader> elements;
    // A list that cannot be read is logged and adds nothing to out, and the error goes no further,
    // so the caller carries on with its next field.
    try {
        elements = r.Array(key);
    } catch (const engine::AssetError& e) {
        engine::Log::Error("{0}; it is left empty", e.what());
    }
    for (const engine::FieldReader& e : elements) {
        DestinationAssetPair p;
        data_fields::Read(e, "destination", p.destination);
        data_fields::Read(e, "asset", p.asset);
        out.push_back(std::move(p));
    }
}

void ComponentTrainIndicator::Read(const engine::FieldReader& r) {
    TrainComponentData::Read(r);
    // The three lists are read independently; an unreadable one does not stop the others.
    ReadDestinationAssets(r, "destinationIndicators", destinationIndicators);
    data_fields::Read(r, "trainDestinationPrefab", trainDestinationPrefab);
    ReadDestinationAssets(r, "destinationSpriteUnconnected", destinationSpriteUnconnected);
    ReadDestinationAssets(r, "destinationSpriteConnected", destinationSpriteConnected);
}

void ComponentTrainFlyingIndicators::Read(const engine::FieldReader& r) {
    TrainComponentData::Read(r);
    // Stored as raw JSON for a later reader; when the key is absent the member stays a null JSON
    // value.
    if (r.Has("flyOnGoodConnection")) flyOnGoodConnection = r.json()["flyOnGoodConnection"];
}

void ComponentTrainWarnWrongTrack::Read(const engine::FieldReader& r) {
    TrainComponentData::Read(r);
    data_fields::Read(r, "gamePaceWhenWarning", gamePaceWhenWarning);
    data_fields::Read(r, "distanceFromExitWarning", distanceFromExitWarning);
    data_fields::Read(r, "handyHintDistanceFromGate", handyHintDistanceFromGate);
    data_fields::Read(r, "handyHintPrefab", handyHintPrefab);
}

void ComponentWarningEffectData::Read(const engine::FieldReader& r) {
    TrainComponentData::Read(r);
    data_fields::Read(r, "warningParticlesPrefab", warningParticlesPrefab);
    data_fields::Read(r, "distanceInFrontOfEntrance", distanceInFrontOfEntrance);
}

void ComponentTrainAnticipation::Read(const engine::FieldReader& r) {
    TrainComponentData::Read(r);
    // The two distances have separate keys but the same default of 200, so they differ only once
    // the data sets them apart.
    data_fields::Read(r, "distanceFromExit", distanceFromExit);
    data_fields::Read(r, "distanceFromExitSad", distanceFromExitSad);
}

}  // namespace sy
