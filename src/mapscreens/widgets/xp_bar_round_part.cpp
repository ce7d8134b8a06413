// The XP bar of a round: the Game scene places one ("XPBar"), and each assembled round hands it the
// round's state stack, so it buys its container only in the round states that allow it (after the cargo
// has been counted, not while trains run) and comes out in the post-game states. A headless round has
// nobody to show the bar to: it stays in, and so never buys there. The bar's row of containers becomes the
// round's: the containers the round hands over and the rewards it gives join it.
#include "economy/shop/queued_container_display.h"
#include "engine/app/application.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "mapscreens/map_round_parts.h"
#include "mapscreens/widgets/xp_bar_screen.h"
#include "round/assembly/round_assembly.h"
#include "round/assembly/round_context.h"
#include "round/states/game_state_manager.h"

namespace sy {
namespace {

void JoinXPBarToRound(engine::GameObject& round) {
    XPBarScreen* screen = engine::FindObjectOfType<XPBarScreen>(true);
    RoundContext& context = RoundContext::On(round);
    if (screen) context.SetContainerRow(screen->containers());
    GameStateManager* states = context.states();
    if (screen && states) screen->BindRound(*states, !engine::Application::isHeadless());
}

}  // namespace

// Before the round's screens, which hand the bar's container row the containers they claim.
void RegisterRoundXPBarPart() {
    RoundAssembly::RegisterPart("RoundXPBar", RoundAssembly::ROUND_VIEW + 5, JoinXPBarToRound);
}

}  // namespace sy
