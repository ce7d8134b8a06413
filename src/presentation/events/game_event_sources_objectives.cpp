// The named events of the objectives and the reward window: an objective's state changes (opened,
// complete, reward collected), a single-attempt objective failed, a reward box popping open and the tile
// an opened box revealed.
#include "objectives/city_objective.h"
#include "objectives/objective_seams.h"
#include "objectives/rewards/reward_box.h"
#include "objectives/rewards/reward_box_opener.h"
#include "presentation/events/game_event_binding.h"
#include "presentation/events/game_event_sources.h"

namespace sy {

using E = NotifyOnEvent::EventName;

bool GameEventSources::BindObjectives(E name, GameEventBinding& binding, const std::function<void()>& call) {
    using State = ObjectiveProgress::State;
    // This helper captures by reference because it runs only inside this call. The handler it
    // subscribes lives on after the return, so that one copies the callback and the wanted state.
    const auto onState = [&](State wanted) {
        binding.On(objectives::CityObjective::StaticOnStateChanged,
                   [call, wanted](objectives::CityObjective& o) {
                       // All state names share one event, raised for any objective, so each
                       // handler filters for itself. When an objective reports COMPLETE, the
                       // OnObjectiveComplete handler calls back while those for INPROGRESS and
                       // FINALIZED stay silent. An objective without progress matches none.
                       if (o.progress() && o.progress()->state() == wanted) call();
                   });
        return true;
    };
    // Same pattern for the revealed tile: one shared event, compared with a single value. An Iron
    // tile reaches listeners of OnRewardTileIron and, through its own case below, of
    // OnRewardTileAny.
    const auto onTile = [&](TileValue wanted) {
        binding.On(objectives::RewardBoxOpener::OnRewardBoxOpenedTileType, [call, wanted](TileValue value) {
            if (value == wanted) call();
        });
        return true;
    };
    switch (name) {
        case E::OnObjectiveOpened:
            return onState(State::INPROGRESS);
        case E::OnObjectiveComplete:
            return onState(State::COMPLETE);
        case E::OnObjectiveRewardCollected:
            return onState(State::FINALIZED);
        case E::OnObjectiveFailed:
            binding.On(objectives::ObjectiveSeams::OnObjectiveFailed, [call] { call(); });
            return true;
        case E::OnRewardBoxOpen:
            binding.On(objectives::RewardBox::OnRewardBoxOpened, [call] { call(); });
            return true;
        case E::OnRewardTileWood:
            return onTile(TileValue::Wood);
        case E::OnRewardTileIron:
            return onTile(TileValue::Iron);
        case E::OnRewardTileAlloy:
            return onTile(TileValue::Alloy);
        case E::OnRewardTilePlatinum:
            return onTile(TileValue::Platinum);
        case E::OnRewardTileAny:
            // Subscribes directly instead of through onTile, since that helper can only match one
            // value.
            binding.On(objectives::RewardBoxOpener::OnRewardBoxOpenedTileType, [call](TileValue) { call(); });
            return true;
        default:
            return false;
    }
}

}  // namespace sy
