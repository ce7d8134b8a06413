// Every assembled round posts its scores to the platform's boards through the social object, which the
// round's context is handed when the round is put together (after its statistics, which the social object
// waits for to begin the sign-in).
#include "engine/object/game_object.h"
#include "round/assembly/round_assembly.h"
#include "round/assembly/round_context.h"
#include "services/social/zintu_social.h"

namespace sy {
namespace {

void JoinSocialToRound(engine::GameObject& round) {
    if (ZintuSocial* social = ZintuSocial::instance()) social->JoinRound(RoundContext::On(round));
}

[[maybe_unused]] const bool kSocialRoundPartRegistered =
    RoundAssembly::RegisterPart("RoundSocialScores", RoundAssembly::ROUND_STATISTICS + 1, JoinSocialToRound);

}  // namespace
}  // namespace sy
