/*
 * Loads the shared settings asset, checks its values and serves them through a static accessor.
 * The first call to Settings triggers the load, and later calls return either the loaded instance
 * or a built-in set of defaults. The static helpers derive their results from those values or from
 * the class constants, so callers need no instance of their own.
 */
#include "round/level/global_game_settings.h"

#include "engine/assets/type_registry.h"
#include "engine/math/json.h"

namespace sy {

SY_REGISTER_DATA_ASSET(GlobalGameSettings);

namespace {

void ReadPositive(const engine::FieldReader& r, const char* key, float& out) {
    r.Read(key, out);
    // Written as a negated comparison so that NaN is rejected along with 0 and negative values.
    if (!(out > 0.0f)) r.Fail(key, "must be above 0, got " + std::to_string(out));
}

}  // namespace

void GlobalGameSettings::Read(const engine::FieldReader& r) {
    ReadPositive(r, "minDistanceForContinueConnectionAfterHold", minDistanceForContinueConnectionAfterHold);
    ReadPositive(r, "minDistanceForConsideredAtConnectionEnd", minDistanceForConsideredAtConnectionEnd);
    ReadPositive(r, "_carriageTouchScaling", _carriageTouchScaling);
    r.Read("carriageTouchDebugTime", carriageTouchDebugTime);
    r.Read("gizmoColor", gizmoColor);
    // The layers are stored as an integer bit mask; the current mask stands when the field is
    // absent.
    inputLayerForTrains = engine::LayerMask(r.Get<int>("inputLayerForTrains", inputLayerForTrains.value));
    r.Read("uiNightShade", uiNightShade);
    r.Read("trackHighlightMaterial", trackHighlightMaterial);
    r.Read("trackHighlightPrefab", trackHighlightPrefab);
    r.Read("trackColourData", trackColourData);
    r.Read("defaultTrackConnectionPrefab", defaultTrackConnectionPrefab);
    r.Read("defaultStarTimeData", defaultStarTimeData);
    r.Read("weatherChangesEveryMinutes", weatherChangesEveryMinutes);
    if (weatherChangesEveryMinutes <= 0)
        r.Fail("weatherChangesEveryMinutes",
               "must be above 0, got " + std::to_string(weatherChangesEveryMinutes));
    ReadPositive(r, "daysPerFullDay", daysPerFullDay);
    // The block is optional; without it both curves keep their defaults.
    if (r.Has("locoScaleData")) {
        const engine::FieldReader loco = r.Child("locoScaleData");
        loco.Read("scaleOnTouch", locoScaleData.scaleOnTouch);
        loco.Read("scaleOnRelease", locoScaleData.scaleOnRelease);
    }
}

const GlobalGameSettings& GlobalGameSettings::Settings() {
    // One attempt per run, as the asset is loaded once: a broken asset is reported once, not per read.
    static bool triedLoading = false;
    if (!triedLoading) {
        // Set before Init, so a load that throws is not attempted again on the next call.
        triedLoading = true;
        Init();
    }
    if (IsInitialised()) return *instance();
    static const GlobalGameSettings defaults;  // what the game plays with when the asset is broken
    return defaults;
}

float GlobalGameSettings::minDistanceForContinueConnectionAfterHoldSq() {
    const float d = Settings().minDistanceForContinueConnectionAfterHold;
    // Squared for comparison with squared distances: the default of 120 gives 14400.
    return d * d;
}

float GlobalGameSettings::CalculateConnectionWeight(bool isDestination, bool isCurrent) {
    // The destination is tested first and weights are not multiplied: a track that is both
    // destination and current weighs 0.35.
    if (isDestination) return connxDestinationWeight;
    if (isCurrent) return connxStickyTrackWeight;
    return 1.0f;
}

}  // namespace sy
