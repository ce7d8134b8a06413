// The round's feedback joins every assembled round: stopped trains grow impatient.
#include "round/assembly/round_assembly.h"
#include "round/feedback/impatience/train_impatience_helper.h"

namespace sy {
namespace {

[[maybe_unused]] const bool kRegistered =
    RoundAssembly::RegisterPart("RoundFeedback", RoundAssembly::ROUND_FEEDBACK,
                                [](engine::GameObject&) { TrainImpatienceHelper::Register(); });

}  // namespace
}  // namespace sy
