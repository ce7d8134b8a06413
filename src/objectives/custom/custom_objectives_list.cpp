/*
 * Reads a series' authored settings and answers the questions its scheduler asks: which row comes
 * next, how long to wait, which cities are barred and how a city looks on the map. Read fills the
 * fields once from the asset, and the const methods below work from those fields alone. A row
 * request passes through the wrapping of the index before it touches the row list. A wait is drawn
 * either from a pair of curves or from a list of ranges, then converted to seconds by the series'
 * time unit.
 */
#include "objectives/custom/custom_objectives_list.h"

#include <algorithm>

#include "engine/assets/field_reader.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/json.h"
#include "engine/math/random.h"
#include "engine/render/assets/mesh.h"
#include "worldmap/city_location.h"
#include "worldmap/drawing/custom_location_meshes.h"

namespace sy::objectives {

SY_REGISTER_DATA_ASSET(CustomObjectivesList);

namespace {

/// A curve by the number of connected cities: a curve's keys, or two numbers for a straight line from no
/// city connected to 18.
engine::AnimationCurve ReadCustomListCurve(const engine::FieldReader& r, std::string_view key,
                                           engine::AnimationCurve fallback) {
    // Callers pass the field's present value as the fallback, so an absent key keeps the default
    // set in the class.
    if (!r.Has(key)) return fallback;
    const auto& v = r.json().at(key);
    // The shorthand [0.6, 0.3] gives 0.6 with no city connected, 0.45 with 9 and 0.3 with 18.
    if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number())
        return engine::AnimationCurve::Linear(0.0f, v[0].get<float>(), 18.0f, v[1].get<float>());
    if (!v.is_object())
        r.Fail(key, "expected a curve ({\"keys\": [...]}) or [with no city connected, with 18]");
    engine::AnimationCurve curve = r.Get<engine::AnimationCurve>(key);
    if (curve.keys.empty()) r.Fail(key, "a curve needs at least one key");
    return curve;
}

}  // namespace

void CustomObjectivesList::Read(const engine::FieldReader& r) {
    ObjectivesList::Read(r);
    r.Read("dontRepeatFirstXObjectives", dontRepeatFirstXObjectives);
    r.Read("garaunteeFirstXRounds", garaunteeFirstXRounds);
    r.Read("resetGenerationTimerDaily", resetGenerationTimerDaily);
    const int unit = r.Get<int>("timeUnit", static_cast<int>(TimeUnit::HOURS));
    // The range is checked on the plain integer, before the cast turns it into a TimeUnit.
    if (unit < 0 || unit > 3) r.Fail("timeUnit", "expected 0 to 3 (seconds, minutes, hours, days)");
    timeUnit = static_cast<TimeUnit>(unit);
    if (r.Has("timeBetweenRounds")) {
        // An authored list replaces the ranges already held instead of adding to them.
        timeBetweenRounds.clear();
        for (const auto& range : r.json().at("timeBetweenRounds")) {
            if (!range.is_array() || range.size() != 2)
                r.Fail("timeBetweenRounds", "expected [from, to] pairs");
            timeBetweenRounds.emplace_back(range[0].get<float>(), range[1].get<float>());
        }
    }
    chanceOfBeingAccessable = ReadCustomListCurve(r, "chanceOfBeingAccessable", chanceOfBeingAccessable);
    pityTimerCurve = ReadCustomListCurve(r, "pityTimerCurve", pityTimerCurve);
    r.Read("useMinMaxCurves", useMinMaxCurves);
    if (r.Has("bubbleColor")) bubbleColor = r.Get<engine::Color>("bubbleColor");
    if (r.Has("textColor")) textColor = r.Get<engine::Color>("textColor");
    r.Read("headSprite", headSprite);
    if (r.Has("minRoundTime")) minRoundTime = r.Get<engine::AnimationCurve>("minRoundTime");
    if (r.Has("maxRoundTime")) maxRoundTime = r.Get<engine::AnimationCurve>("maxRoundTime");
    // Tested after both curves are read, because GetNextRoundOnCurve evaluates them without
    // checking for keys.
    if (useMinMaxCurves && (minRoundTime.keys.empty() || maxRoundTime.keys.empty()))
        r.Fail("useMinMaxCurves", "needs both \"minRoundTime\" and \"maxRoundTime\"");
    if (r.Has("defaultLocation")) {
        defaultLocation = CityLocation::LoadCity(r.Get<std::string>("defaultLocation"));
        if (!defaultLocation) r.Fail("defaultLocation", "no such city");
    }
    r.Read("blacklist", blacklist);
    if (r.Has("timerPrefab")) {
        const std::string path = r.Get<std::string>("timerPrefab");
        timerPrefab = engine::Resources::Load<engine::Prefab>(path);
        // A template that can't be loaded is only logged and leaves the pointer null, while an
        // unknown default city above is reported through Fail.
        if (!timerPrefab)
            engine::Log::Error(
                "{0}: field '{1}' names '{2}', which is no object template; the map's own "
                "bubble is used",
                r.file(), r.FieldPath("timerPrefab"), path);
    }
    // The reader that owns the key is a parameter so that one helper serves both the list's own
    // fields and each entry of locationSetups; an absent key gives null, which GetSetupForLocation
    // later fills with the default.
    auto mesh = [&r](const engine::FieldReader& owner, const char* key) -> std::shared_ptr<engine::Mesh> {
        if (!owner.Has(key)) return nullptr;
        return CustomLocationMeshes::Find(owner.Get<std::string>(key),
                                          r.file() + ": " + owner.FieldPath(key));
    };
    defaultCityMesh = mesh(r, "defaultCityMesh");
    defaultLabelMesh = mesh(r, "defaultLabelMesh");
    locationSetups.clear();
    for (const engine::FieldReader& setup : r.Array("locationSetups"))
        locationSetups.push_back({setup.Get<std::string>("location", std::string()), mesh(setup, "cityMesh"),
                                  mesh(setup, "labelMesh")});
    if (r.Has("cargoType")) {
        useCustomCargo = true;
        cargoType._name.key = r.Get<std::string>("cargoType");
    }
}

// The first setup whose name equals the city's wins, so a later duplicate has no effect.
LocationObjectiveSetup CustomObjectivesList::GetSetupForLocation(const CityLocation& city) const {
    LocationObjectiveSetup setup{city.name(), nullptr, nullptr};
    for (const LocationObjectiveSetup& own : locationSetups)
        if (own.location == city.name()) {
            setup = own;
            break;
        }
    // Each mesh falls back on its own: a setup that names only a city mesh still gets the default
    // name plate.
    if (!setup.cityMesh) setup.cityMesh = defaultCityMesh;
    if (!setup.labelMesh) setup.labelMesh = defaultLabelMesh;
    return setup;
}

int CustomObjectivesList::GetRepeatingIndex(int index) const {
    const int n = static_cast<int>(objectiveData.size());
    const int d = dontRepeatFirstXObjectives;
    // Leaves the opening rows alone and also keeps the division below from having a zero or
    // negative divisor when no rows are left to repeat.
    if (n <= d || index <= d) return index;
    // Integer division counts the full passes through the repeating rows and takes them off. With
    // 5 rows and 2 that don't repeat, index 4 stays 4, 5 becomes 2, and 9 becomes 9 - (7 / 3) * 3
    // = 3.
    return index - ((index - d) / (n - d)) * (n - d);
}

CityObjectiveData CustomObjectivesList::GetRawObjectiveNumber(int index) const {
    const int i = GetRepeatingIndex(index);
    // Still needed after wrapping, since negative indexes, and large ones when no rows repeat,
    // come back unchanged.
    if (i < 0 || i >= static_cast<int>(objectiveData.size())) return {};
    return objectiveData[static_cast<std::size_t>(i)];
}

float CustomObjectivesList::GetNextRoundOnCurve(int roundsPlayed) const {
    const auto n = static_cast<float>(roundsPlayed);
    return engine::Random::Range(minRoundTime.Evaluate(n), maxRoundTime.Evaluate(n));
}

float CustomObjectivesList::GetSecondsBetweenGeneration(int objectiveNumber) const {
    // The curves take precedence, so timeBetweenRounds is ignored while they are in use.
    if (useMinMaxCurves) return TimeUnits::GetSecondsValue(timeUnit, GetNextRoundOnCurve(objectiveNumber));
    // Without ranges there is no wait; returning here also keeps the clamp below from getting an
    // upper bound of -1.
    if (timeBetweenRounds.empty()) return 0.0f;
    const int last = static_cast<int>(timeBetweenRounds.size()) - 1;
    const FloatRange& range =
        timeBetweenRounds[static_cast<std::size_t>(std::clamp(objectiveNumber, 0, last))];
    return TimeUnits::GetSecondsValue(timeUnit, engine::Random::Range(range.from, range.to));
}

bool CustomObjectivesList::IsBlackListed(const CityLocation& city) const {
    return std::find(blacklist.begin(), blacklist.end(), city.name()) != blacklist.end();
}

}  // namespace sy::objectives
