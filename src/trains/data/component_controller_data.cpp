/*
 * Fills the touch controller's settings from two sources. Read takes the authored fields, with the
 * nested impatience record handled by ReadImpatience, and ProcessData overwrites the two
 * connection limits from the tuning table. Errors in the nested parts are caught and logged close
 * to where they arise, so one bad section does not lose the settings already read.
 */
#include "trains/data/component_controller_data.h"

#include "core/data/csv_data_table.h"
#include "engine/math/json.h"
#include "trains/component_base/component_data_types.h"
#include "trains/component_base/data_fields.h"

namespace sy {

SY_REGISTER_TRAIN_COMPONENT_DATA(ComponentControllerData);

namespace {
void ReadImpatience(const engine::FieldReader& r, ComponentControllerData::ImpatienceData& d) {
    data_fields::Read(r, "impatienceRingPrefab", d.impatienceRingPrefab);
    data_fields::Read(r, "impatienceRingSpawnOffset", d.impatienceRingSpawnOffset);
    data_fields::Read(r, "timeToShowConnectionBeforeFinalising", d.timeToShowConnectionBeforeFinalising);
    data_fields::Read(r, "impatienceWarningTime", d.impatienceWarningTime);
    data_fields::Read(r, "impatienceSpreadRadiusPerSec", d.impatienceSpreadRadiusPerSec);
    data_fields::Read(r, "notHoldingDrainSpeed", d.notHoldingDrainSpeed);
    std::vector<engine::FieldReader> stops;
    // Caught here so that the message speaks of the stopping times; otherwise the handler in Read
    // would report that the default is kept, although the fields above have already been written.
    // After an error the list stays empty and the loop below does nothing.
    try {
        stops = r.Array("maxStopTime");
    } catch (const engine::AssetError& e) {
        engine::Log::Error("{0}; no stopping times are read", e.what());
    }
    for (const engine::FieldReader& s : stops) {
        // Made anew for each element, so a value from one entry cannot carry over into the next;
        // entries keep their authored order.
        ComponentControllerData::ImpatienceData::MaxStopTime m;
        data_fields::Read(s, "maximumStoppingTime", m.maximumStoppingTime);
        data_fields::Read(s, "maximumStoppingTimeAtTrackEnd", m.maximumStoppingTimeAtTrackEnd);
        data_fields::Read(s, "impatientStopTime", m.impatientStopTime);
        data_fields::Read(s, "impatientStopTimeAtTrackEnd", m.impatientStopTimeAtTrackEnd);
        data_fields::Read(s, "endOfRoundStopTime", m.endOfRoundStopTime);
        d.maxStopTime.push_back(m);
    }
}
}  // namespace

void ComponentControllerData::Read(const engine::FieldReader& r) {
    TrainComponentData::Read(r);
    data_fields::Read(r, "isStoppable", isStoppable);
    data_fields::Read(r, "isConnectable", isConnectable);
    data_fields::Read(r, "trackConnectionPrefab", trackConnectionPrefab);
    data_fields::Read(r, "slowBeforeRunOutOfConnections", slowBeforeRunOutOfConnections);
    data_fields::Read(r, "restartEngineONCancelledConnection", restartEngineONCancelledConnection);
    data_fields::Read(r, "connectionCurvature", connectionCurvature);
    data_fields::Read(r, "maxConnectionLength", maxConnectionLength);
    data_fields::Read(r, "tapTimeThreshold", tapTimeThreshold);
    data_fields::Read(r, "holdTrainMaxSpeedCurve", holdTrainMaxSpeedCurve);
    data_fields::Read(r, "connectionMadeSpeedEaseInMultiplier", connectionMadeSpeedEaseInMultiplier);
    data_fields::Read(r, "starLostHoldTimeRange", starLostHoldTimeRange);
    // Read last, so a failure in this record cannot keep the fields above from loading. When the
    // record is absent, impatienceData is left untouched.
    if (r.Has("impatienceData")) {
        try {
            ReadImpatience(r.Child("impatienceData"), impatienceData);
        } catch (const engine::AssetError& e) {
            engine::Log::Error("{0}; the default is kept", e.what());
        }
    }
}

void ComponentControllerData::ProcessData(TrainDefinition&, const CSVDataTable& table) {
    // Looked up by hand: a definition without this table is normal and not worth a message.
    for (const auto& [tableName, dataTable] : table.Data()) {
        if (tableName != CONNECTION_TABLE) continue;
        // With the table present both limits are replaced, including the built-in length of 999;
        // without it both keep the values they had.
        maxConnectionLength = dataTable.GetFloat("Distance", 0, 0.0f);
        connectionCurvature = dataTable.GetFloat("Max Curvature", 0, 0.0f);
        return;
    }
}

}  // namespace sy
