#pragma once
// CustomObjectivesList: the rows of one custom objective series with its timing: the wait before each
// objective (a random value in a range per objective number, the last range serving every later one), how
// many first objectives go to cities the player can already play, the chance and the pity count of that
// choice by the number of connected cities, the city of the very first objective and the cities never
// chosen. When the rows run out the series repeats from `dontRepeatFirstXObjectives` on.
#include <memory>
#include <string>
#include <vector>

#include "core/containers/ranges.h"
#include "core/time/time_units.h"
#include "objectives/objectives_list.h"
#include "round/cargo/cargo.h"

namespace sy::objectives {

class CustomObjectivesList : public ObjectivesList {
  public:
    /// A straight line through (0, atNone) and (18, atAll) over the number of connected cities.
    struct LinearCurve {
        float atNone = 0.0f;
        float atAll = 0.0f;
        float Evaluate(float connectedCities) const {
            return atNone + (atAll - atNone) * (connectedCities / 18.0f);
        }
    };

    int dontRepeatFirstXObjectives = 0;
    std::vector<FloatRange> timeBetweenRounds;
    int garaunteeFirstXRounds = 5;
    TimeUnit timeUnit = TimeUnit::HOURS;
    bool resetGenerationTimerDaily = false;
    LinearCurve chanceOfBeingAccessable{0.6666f, 0.333f};
    LinearCurve pityTimerCurve{3.0f, 4.0f};
    std::shared_ptr<const CityLocation> defaultLocation;
    std::vector<std::string> blacklist;  // city names
    bool useCustomCargo = false;
    Cargo cargoType;

    bool IsCustomObjective(int uniqueId) const { return IsObjectiveInList(uniqueId); }
    /// The index wrapped into the rows that repeat.
    int GetRepeatingIndex(int index) const;
    /// A copy of the row at the wrapped index (a default row when the list is empty).
    CityObjectiveData GetRawObjectiveNumber(int index) const;
    /// The wait before objective `objectiveNumber`, drawn anew at each call, in seconds.
    float GetSecondsBetweenGeneration(int objectiveNumber) const;
    /// The series' own cargo, or an invalid cargo.
    Cargo GetCargoType() const { return useCustomCargo ? cargoType : Cargo{}; }
    bool IsBlackListed(const CityLocation& city) const;

    /// Authored besides the list's own fields: "dontRepeatFirstXObjectives", "timeBetweenRounds"
    /// ([[from, to], …]), "garaunteeFirstXRounds", "timeUnit", "resetGenerationTimerDaily",
    /// "chanceOfBeingAccessable" and "pityTimerCurve" ([at no city, at 18 cities]), "defaultLocation" and
    /// "blacklist" (city names), "cargoType" (a noun key; sets useCustomCargo).
    void Read(const engine::FieldReader& r) override;
};

}  // namespace sy::objectives
