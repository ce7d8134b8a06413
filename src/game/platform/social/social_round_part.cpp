// Every assembled round posts its scores to the platform's boards through the social object, which the
// round's context is handed when the round is put together (after its statistics, which the social object
// waits for to begin the sign-in); the game's event counters hear the round's completion.
#include "game/platform/social/social_round_part.h"

#include "engine/object/game_object.h"
#include "game/platform/social/gpgs_events_link.h"
#include "game/platform/social/zintu_social_link.h"
#include "round/assembly/round_assembly.h"
#include "round/assembly/round_context.h"
#include "services/social/gpgs_events_helper.h"
#include "services/social/zintu_social.h"

namespace sy {
namespace {

void JoinSocialToRound(engine::GameObject& round) {
    RoundContext& context = RoundContext::On(round);
    if (ZintuSocial* social = ZintuSocial::instance())
        if (ZintuSocialLink* link = social->GetComponent<ZintuSocialLink>()) link->JoinRound(context);
    if (GPGSEventsHelper* counters = GPGSEventsHelper::instance())
        if (GPGSEventsLink* link = counters->GetComponent<GPGSEventsLink>()) link->JoinRound(context);
}

}  // namespace

void RegisterSocialRoundPart() {
    RoundAssembly::RegisterPart("RoundSocialScores", RoundAssembly::ROUND_SOCIAL, JoinSocialToRound);
}

}  // namespace sy
