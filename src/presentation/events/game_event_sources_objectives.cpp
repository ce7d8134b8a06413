// The named events of the objectives and the reward window: an objective's state changes (opened,
// complete, reward collected) and a reward box popping open.
#include "objectives/city_objective.h"
#include "objectives/rewards/reward_box.h"
#include "presentation/events/game_event_binding.h"
#include "presentation/events/game_event_sources.h"

namespace sy {

using E = NotifyOnEvent::EventName;

bool GameEventSources::BindObjectives(E name, GameEventBinding& binding, const std::function<void()>& call) {
    using State = ObjectiveProgress::State;
    const auto onState = [&](State wanted) {
        binding.On(objectives::CityObjective::StaticOnStateChanged,
                   [call, wanted](objectives::CityObjective& o) {
                       if (o.progress() && o.progress()->state() == wanted) call();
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
        case E::OnRewardBoxOpen:
            binding.On(objectives::RewardBox::OnRewardBoxOpened, [call] { call(); });
            return true;
        default:
            return false;
    }
}

}  // namespace sy
