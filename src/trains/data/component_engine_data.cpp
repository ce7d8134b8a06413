/*
 * Loads a train engine's tuning and derives its speeds and rates from it. Values come from the
 * authored fields in Read and from the tuning tables in ProcessData, and both end in Validate,
 * which replaces unusable numbers. The fields are public, so the calculations still guard their
 * own divisors.
 */
#include "trains/data/component_engine_data.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/data/csv_data_table.h"
#include "engine/log/log.h"
#include "trains/component_base/component_data_types.h"
#include "trains/component_base/data_fields.h"
#include "trains/train_definition.h"

namespace sy {

SY_REGISTER_TRAIN_COMPONENT_DATA(ComponentEngineData);

namespace {
float Rate(float power, float weight) {
    // Written as a negated comparison so that NaN is caught along with zero and negative weights.
    // The largest float then stands for an immediate stop; otherwise a power of 5000 and a weight
    // of 250 give 20.
    if (!(weight > 0.0f)) return std::numeric_limits<float>::max();
    return power / weight;
}
}  // namespace

void ComponentEngineData::Read(const engine::FieldReader& r) {
    TrainComponentData::Read(r);
    data_fields::Read(r, "baseSpeed", baseSpeed);
    data_fields::Read(r, "powerMultiple", powerMultiple);
    data_fields::Read(r, "engineSpeed", engineSpeed);
    data_fields::Read(r, "enginePower", enginePower);
    data_fields::Read(r, "engineAccelTime", engineAccelTime);
    data_fields::Read(r, "engineBrakePower", engineBrakePower);
    data_fields::Read(r, "engineCrashBrakePower", engineCrashBrakePower);
    Validate(r.path().empty() ? r.file() : r.file() + ": " + r.path());
}

void ComponentEngineData::ProcessData(TrainDefinition& parentTrain, const CSVDataTable& table) {
    // Both tables are looked up every time; a missing one is reported by the lookup and its fields kept.
    if (const CSVDataTable::DataTable* engineTable = table.GetTable(ENGINE_TABLE)) {
        engineSpeed = engineTable->GetFloat("Max Speed", 0, 0.0f);
        enginePower = engineTable->GetFloat("Power (kN)", 0, 0.0f);
        engineAccelTime = engineTable->GetFloat("Acceleration", 0, 0.0f);
    }
    if (const CSVDataTable::DataTable* brakeTable = table.GetTable(BRAKE_TABLE)) {
        engineBrakePower = brakeTable->GetFloat("Stopping Power (kN)", 0, 0.0f);
    }
    // Needed again after the tables, since they can bring in a bad number: an acceleration time of
    // 0 becomes 1 here. It also runs when neither table was found.
    Validate(parentTrain.name + " (tuning table)");
}

float ComponentEngineData::acceleration() const {
    // Without a usable time the result is engineSpeed, the same as for the 1 second that Validate
    // puts in.
    return engineAccelTime > 0.0f ? engineSpeed / engineAccelTime : engineSpeed;
}

float ComponentEngineData::CalculateDeceleration(float currentWeight) const {
    return Rate(engineBrakePower, currentWeight);
}

float ComponentEngineData::CalculateCrashedDeceleration(float currentWeight) const {
    return Rate(engineCrashBrakePower, currentWeight);
}

float ComponentEngineData::CalculateLoadSpeed(float mass) const {
    if (!(mass > 0.0f)) return engineSpeed;
    // With base speed 10, power 50 and multiple 1000, a mass of 2000 gives 10 + 25 = 35, which an
    // engine speed of 30 caps at 30; a mass of 5000 gives 20.
    return std::min(baseSpeed + enginePower * powerMultiple / mass, engineSpeed);
}

bool ComponentEngineData::Validate(std::string_view where) {
    bool mended = false;
    auto mend = [&](float& field, const char* fieldName, bool bad, float fallback, const char* rule) {
        if (!bad) return;
        // Logged before the overwrite, so the message shows the rejected value.
        engine::Log::Error("{0}: field '{1}': {2} (got {3}); {4} is used", where, fieldName, rule, field,
                           fallback);
        field = fallback;
        mended = true;
    };
    // The negated comparison rejects NaN, zero and negatives, and isfinite adds infinity.
    mend(engineAccelTime, "engineAccelTime", !(engineAccelTime > 0.0f) || !std::isfinite(engineAccelTime),
         1.0f, "the acceleration time must be above 0 seconds");
    mend(engineSpeed, "engineSpeed", !(engineSpeed >= 0.0f) || !std::isfinite(engineSpeed), 0.0f,
         "the engine speed must be 0 or more");
    // From here on only NaN and infinity are replaced. The fallbacks repeat the header's defaults,
    // so a changed default has to be changed here too.
    mend(baseSpeed, "baseSpeed", !std::isfinite(baseSpeed), 10.0f, "the base speed must be a number");
    mend(powerMultiple, "powerMultiple", !std::isfinite(powerMultiple), 1000.0f,
         "the power multiple must be a number");
    mend(enginePower, "enginePower", !std::isfinite(enginePower), 0.0f, "the engine power must be a number");
    mend(engineBrakePower, "engineBrakePower", !std::isfinite(engineBrakePower), 0.0f,
         "the brake power must be a number");
    mend(engineCrashBrakePower, "engineCrashBrakePower", !std::isfinite(engineCrashBrakePower), 0.0f,
         "the crash brake power must be a number");
    return mended;
}

}  // namespace sy
