// Lets round data carry tutorial flag conditions: the round reads them through this reader.
#include "playerdata/records/tutorial_flag_condition.h"
#include "playerdata/records/tutorial_progress_data.h"
#include "round/spawning/progress_condition.h"

namespace sy {
namespace {

const bool progressConditionReaderInstalled = [] {
    ProgressCondition::InstallReader([](const engine::FieldReader& r) -> ProgressCondition::Test {
        TutorialFlagCondition condition;
        condition.Read(r);
        return
            [condition](const TutorialProgressData& progress) { return condition.CheckCondition(progress); };
    });
    return true;
}();

}  // namespace
}  // namespace sy
