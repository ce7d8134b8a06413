#pragma once
// TutorialFlagData: the progress flags a tutorial sequence or step sets, when it starts (PRE) or when it
// ends (POST).
#include <cstdint>

#include "engine/assets/field_reader.h"
#include "playerdata/records/tutorial_complete_flags.h"

namespace sy {

struct TutorialFlagData {
    enum class Order : std::int32_t { PRE = 0, POST = 1 };

    TutorialCompleteFlags flagsToSet = TutorialCompleteFlags::NONE;
    Order flagSetOrder = Order::PRE;

    /// Sets (or, with false, clears) the flags in the active player's progress, announces the change and
    /// asks for a save at medium priority. Nothing when there are no flags or no active save.
    void SetFlags(bool flagValue) const;

    /// {"flagsToSet": 4096 or "GoConnectFirstTrain", "flagSetOrder": "PRE" | "POST" | 0 | 1}.
    void Read(const engine::FieldReader& r);
};

}  // namespace sy
