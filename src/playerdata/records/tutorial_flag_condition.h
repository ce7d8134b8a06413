#pragma once
// TutorialFlagCondition: a test of the player's progress flags that designers put into components and
// data assets all over the game. Pairs of an operator and a flag set fold strictly left to right, with no
// precedence: (A), (Or B), (And C) means (A or B) and C. The first pair's operator is not used. An empty
// condition holds; `invertCondition` turns the result round.
#include <cstdint>
#include <vector>

#include "engine/assets/field_reader.h"
#include "playerdata/records/tutorial_complete_flags.h"

namespace sy {

struct TutorialProgressData;

struct FlagOperatorPair {
    enum class Operator : std::int32_t { And = 0, Or = 1, AndNot = 2 };
    Operator operation = Operator::And;
    TutorialCompleteFlags flags = TutorialCompleteFlags::NONE;
};

struct TutorialFlagCondition {
    std::vector<FlagOperatorPair> flagOperatorPairs;
    bool invertCondition = false;

    /// Over the active player's flags (no flags without an active save).
    bool CheckCondition() const;
    bool CheckCondition(const TutorialProgressData& progress) const;
    bool CheckCondition(TutorialCompleteFlags flags) const;
    /// Some pair's flags share a bit with `flags`.
    bool UsesFlag(TutorialCompleteFlags flags) const;
    /// The OR of every pair's flags.
    TutorialCompleteFlags GetUsedFlags() const;

    /// {"flagOperatorPairs": [{"operation": "Or", "flags": "PlacedTiles"}, ...], "invertCondition": false}.
    void Read(const engine::FieldReader& r);
};

}  // namespace sy
