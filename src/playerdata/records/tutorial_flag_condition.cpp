/*
 * Evaluates a list of flag tests against a flag set and loads that list from a data asset. The
 * overloads without a flag set only find one, in the active save or in a given record, and hand it
 * to the overload that does the fold. GetUsedFlags gathers the bits the pairs mention, and
 * UsesFlag tests against that union, so neither depends on the operators or on the inversion.
 */
#include "playerdata/records/tutorial_flag_condition.h"

#include "playerdata/records/tutorial_flags_field.h"
#include "playerdata/records/tutorial_progress_data.h"
#include "playerdata/save/active_save.h"
#include "playerdata/save/player_data_store.h"

namespace sy {

bool TutorialFlagCondition::CheckCondition() const {
    const PlayerDataStore* save = ActiveSave();
    return CheckCondition(save ? save->tutorialProgress.tutorialFlags : TutorialCompleteFlags::NONE);
}

bool TutorialFlagCondition::CheckCondition(const TutorialProgressData& progress) const {
    return CheckCondition(progress.tutorialFlags);
}

bool TutorialFlagCondition::CheckCondition(TutorialCompleteFlags flags) const {
    bool result = true;
    // Folds pair by pair. With only A set, (A), (Or B), (And C) runs true, true, false; usual
    // precedence would have given true.
    for (std::size_t i = 0; i < flagOperatorPairs.size(); ++i) {
        const FlagOperatorPair& pair = flagOperatorPairs[i];
        // A pair whose flags are NONE counts as set, so under AndNot it turns the result false.
        const bool set = TutorialCompleteFlagsUtils::IsSet(flags, pair.flags);
        // The first value replaces the starting `true`; folding it in instead would make a first
        // pair marked Or hold whatever the flags are.
        if (i == 0) {
            result = set;
            continue;
        }
        switch (pair.operation) {
            case FlagOperatorPair::Operator::And:
                result = result && set;
                break;
            case FlagOperatorPair::Operator::Or:
                result = result || set;
                break;
            case FlagOperatorPair::Operator::AndNot:
                result = result && !set;
                break;
        }
    }
    // The inversion covers the empty list too: with no pairs, an inverted condition is false.
    return invertCondition ? !result : result;
}

bool TutorialFlagCondition::UsesFlag(TutorialCompleteFlags flags) const {
    return TutorialCompleteFlagsUtils::UsesFlag(GetUsedFlags(), flags);
}

TutorialCompleteFlags TutorialFlagCondition::GetUsedFlags() const {
    TutorialCompleteFlags used = TutorialCompleteFlags::NONE;
    for (const FlagOperatorPair& pair : flagOperatorPairs)
        used |= pair.flags;
    return used;
}

void TutorialFlagCondition::Read(const engine::FieldReader& r) {
    // Clearing first makes a repeated Read replace the pairs instead of adding to them.
    flagOperatorPairs.clear();
    for (const engine::FieldReader& p : r.Array("flagOperatorPairs")) {
        FlagOperatorPair pair;
        // The operator may be a name or its number; without the key the pair keeps And.
        if (p.Has("operation")) {
            const nlohmann::json& op = p.json().at("operation");
            if (op == "And" || op == 0) {
                pair.operation = FlagOperatorPair::Operator::And;
            } else if (op == "Or" || op == 1) {
                pair.operation = FlagOperatorPair::Operator::Or;
            } else if (op == "AndNot" || op == 2) {
                pair.operation = FlagOperatorPair::Operator::AndNot;
            } else {
                p.Fail("operation", "expected \"And\", \"Or\" or \"AndNot\", got " + op.dump());
            }
        }
        pair.flags = ReadTutorialFlagsField(p, "flags", TutorialCompleteFlags::NONE);
        flagOperatorPairs.push_back(pair);
    }
    r.Read("invertCondition", invertCondition);
}

}  // namespace sy
