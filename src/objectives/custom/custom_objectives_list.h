#pragma once
// CustomObjectivesList: the rows of one custom objective series with its timing: the wait before each
// objective (a random value in a range per objective number, the last range serving every later one), how
// many first objectives go to cities the player can already play, the chance and the pity count of that
// choice by the number of connected cities, the city of the very first objective and the cities never
// chosen. When the rows run out the series repeats from `dontRepeatFirstXObjectives` on.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/containers/ranges.h"
#include "core/time/time_units.h"
#include "engine/math/animation_curve.h"
#include "objectives/objectives_list.h"
#include "round/cargo/cargo.h"

namespace engine {
class Mesh;
class Prefab;
}  // namespace engine

namespace sy::objectives {

/// How a series shows one city on the map while its objective runs there: the town and the name plate
/// (null: the series' defaults).
struct LocationObjectiveSetup {
    std::string location;  // the city's name
    std::shared_ptr<engine::Mesh> cityMesh;
    std::shared_ptr<engine::Mesh> labelMesh;
};

class CustomObjectivesList : public ObjectivesList {
  public:
    int dontRepeatFirstXObjectives = 0;
    std::vector<FloatRange> timeBetweenRounds;
    int garaunteeFirstXRounds = 5;
    TimeUnit timeUnit = TimeUnit::HOURS;
    bool resetGenerationTimerDaily = false;
    /// By the number of connected cities: the chance that the next city is one the player can already
    /// play, and how many objectives in a row may go to cities the player cannot before one is forced.
    engine::AnimationCurve chanceOfBeingAccessable =
        engine::AnimationCurve::Linear(0.0f, 0.6666f, 18.0f, 0.333f);
    engine::AnimationCurve pityTimerCurve = engine::AnimationCurve::Linear(0.0f, 3.0f, 18.0f, 4.0f);
    /// With it the wait is drawn between the two curves at the objective number (in `timeUnit`).
    bool useMinMaxCurves = false;
    engine::AnimationCurve maxRoundTime;
    engine::AnimationCurve minRoundTime;
    std::shared_ptr<const CityLocation> defaultLocation;
    std::vector<std::string> blacklist;  // city names
    /// The looks of the series' coming objectives on the map (unset: the home city's).
    std::optional<engine::Color> bubbleColor;
    std::optional<engine::Color> textColor;
    std::string headSprite;
    /// The bubble template of the series' coming objectives on the map (null: the map's own bubble).
    std::shared_ptr<engine::Prefab> timerPrefab;
    /// The town and name plate of a city while the series' objective runs there, unless its setup says
    /// otherwise.
    std::shared_ptr<engine::Mesh> defaultCityMesh;
    std::shared_ptr<engine::Mesh> defaultLabelMesh;
    std::vector<LocationObjectiveSetup> locationSetups;
    bool useCustomCargo = false;
    Cargo cargoType;

    bool IsCustomObjective(int uniqueId) const { return IsObjectiveInList(uniqueId); }
    /// The index wrapped into the rows that repeat.
    int GetRepeatingIndex(int index) const;
    /// A copy of the row at the wrapped index (a default row when the list is empty).
    CityObjectiveData GetRawObjectiveNumber(int index) const;
    /// The wait before objective `objectiveNumber`, drawn anew at each call, in seconds.
    float GetSecondsBetweenGeneration(int objectiveNumber) const;
    /// A wait drawn between `minRoundTime` and `maxRoundTime` at `roundsPlayed`, in `timeUnit`.
    float GetNextRoundOnCurve(int roundsPlayed) const;
    /// The series' own cargo, or an invalid cargo.
    Cargo GetCargoType() const { return useCustomCargo ? cargoType : Cargo{}; }
    bool IsBlackListed(const CityLocation& city) const;
    /// The city's setup with the defaults filling what it leaves out (only the defaults without one).
    LocationObjectiveSetup GetSetupForLocation(const CityLocation& city) const;

    /// Authored besides the list's own fields: "dontRepeatFirstXObjectives", "timeBetweenRounds"
    /// ([[from, to], …]), "garaunteeFirstXRounds", "timeUnit", "resetGenerationTimerDaily",
    /// "chanceOfBeingAccessable" and "pityTimerCurve" (curves, {"keys": [...]}, or [at no city, at 18
    /// cities] for a straight line), "useMinMaxCurves" with "minRoundTime" and "maxRoundTime" (curves by
    /// objective number), "bubbleColor" and "textColor" ([r, g, b, a]), "headSprite" and "timerPrefab" (an
    /// object template; the coming objectives' bubble on the map), "defaultCityMesh" and "defaultLabelMesh"
    /// and "locationSetups" ([{"location", "cityMesh", "labelMesh"}]) (location mesh names, see
    /// CustomLocationMeshes), "defaultLocation" and
    /// "blacklist" (city names), "cargoType" (a noun key; sets useCustomCargo).
    void Read(const engine::FieldReader& r) override;
};

}  // namespace sy::objectives
