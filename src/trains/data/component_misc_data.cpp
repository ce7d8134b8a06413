/*
 * Copies authored records into the settings objects of six train components. Each Read runs the
 * base class's Read first and then takes its own fields. Attachments form a list built entry by
 * entry, while the star condition is kept as raw JSON for its reader to interpret.
 */
#include "trains/data/component_misc_data.h"

#include "engine/math/json.h"
#include "trains/component_base/component_data_types.h"
#include "trains/component_base/data_fields.h"

namespace sy {

SY_REGISTER_TRAIN_COMPONENT_DATA(ComponentAttachmentData);
SY_REGISTER_TRAIN_COMPONENT_DATA(ComponentAutoDriverData);
SY_REGISTER_TRAIN_COMPONENT_DATA(ComponentBoostOnConnectionData);
SY_REGISTER_TRAIN_COMPONENT_DATA(ComponentEfficiencyMonitorData);
SY_REGISTER_TRAIN_COMPONENT_DATA(ComponentTrainStar);
SY_REGISTER_TRAIN_COMPONENT_DATA(ComponentTrainImpatienceRandomTrackData);

void ComponentAttachmentData::Read(const engine::FieldReader& r) {
    TrainComponentData::Read(r);
    std::vector<engine::FieldReader> elements;
    try {
        // An AssetError here is logged and costs only the list: elements stays empty, the loop
        // does nothing and the base fields already read are kept.
        elements = r.Array("multipleAttachments");
    } catch (const engine::AssetError& e) {
        engine::Log::Error("{0}; no attachments are read", e.what());
    }
    for (const engine::FieldReader& e : elements) {
        // A fresh entry per element starts from the defaults, LocomotiveOnly and a zero offset, so
        // nothing carries over from the element before.
        AttachmentData a;
        data_fields::Read(e, "attachPrefabToTrain", a.attachPrefabToTrain);
        data_fields::ReadEnum(e, "attachType", a.attachType,
                              {{"LocomotiveOnly", TrainUtils::CarriageAttachment::LocomotiveOnly},
                               {"EveryCarriage", TrainUtils::CarriageAttachment::EveryCarriage},
                               {"RearCarriage", TrainUtils::CarriageAttachment::RearCarriage},
                               {"SecondCar", TrainUtils::CarriageAttachment::SecondCar},
                               {"NotLocomotive", TrainUtils::CarriageAttachment::NotLocomotive}});
        data_fields::Read(e, "offset", a.offset);
        // Entries keep their authored order, and one with an empty template path is added too.
        multipleAttachments.push_back(std::move(a));
    }
}

void ComponentAutoDriverData::Read(const engine::FieldReader& r) {
    TrainComponentData::Read(r);
    data_fields::Read(r, "preventPlayerInput", preventPlayerInput);
}

void ComponentBoostOnConnectionData::Read(const engine::FieldReader& r) {
    TrainComponentData::Read(r);
    data_fields::Read(r, "correctOnly", correctOnly);
    data_fields::Read(r, "checkForClearPath", checkForClearPath);
    data_fields::Read(r, "applyBoostOnConnection", applyBoostOnConnection);
}

void ComponentEfficiencyMonitorData::Read(const engine::FieldReader& r) {
    TrainComponentData::Read(r);
    data_fields::Read(r, "importance", importance);
}

void ComponentTrainStar::Read(const engine::FieldReader& r) {
    TrainComponentData::Read(r);
    data_fields::Read(r, "starObject", starObject);
    data_fields::Read(r, "starDieTime", starDieTime);
    data_fields::Read(r, "starLostTrigger", starLostTrigger);
    data_fields::Read(r, "whichCarriage", whichCarriage);
    // Has guards the lookup, since operator[] of nlohmann::json does not report a missing key as
    // an error. The whole sub-record is copied unparsed; when it is absent the field stays a null
    // JSON value, which is also what an authored null gives.
    if (r.Has("showStarsCondition")) showStarsCondition = r.json()["showStarsCondition"];
}

void ComponentTrainImpatienceRandomTrackData::Read(const engine::FieldReader& r) {
    TrainComponentData::Read(r);
    // The authored spellings match the enumerator names, so a new mode needs an entry here as well
    // as in the enum; selectionMode holds Closest going into this call.
    data_fields::ReadEnum(r, "selectionMode", selectionMode,
                          {{"Random", TrackSelectionMode::Random},
                           {"Closest", TrackSelectionMode::Closest},
                           {"Furthest", TrackSelectionMode::Furthest}});
    data_fields::Read(r, "randomizeSelectedTrackContinuously", randomizeSelectedTrackContinuously);
    data_fields::Read(r, "timeBetweenTrackRandomizations", timeBetweenTrackRandomizations);
    data_fields::Read(r, "timeToBlockInputAfterFinalizingTrack", timeToBlockInputAfterFinalizingTrack);
}

}  // namespace sy
