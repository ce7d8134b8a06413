// The named events of the objectives: an objective's state changes and a reward box popping open reach
// the hooks that listen to them, each name only its own change, until the hook stops.
#include <gtest/gtest.h>

#include <memory>

#include "objectives/city_objective.h"
#include "objectives/objective_seams.h"
#include "objectives/rewards/reward_box.h"
#include "objectives/rewards/reward_box_opener.h"
#include "presentation/events/notify_on_event.h"
#include "support/engine_fixture.h"

namespace {

using sy::NotifyOnEvent;
using E = NotifyOnEvent::EventName;
using State = sy::ObjectiveProgress::State;

// Each hook subscribes to one event name and counts its calls in a map under that name, so a test
// can tell which names fired and which stayed silent. The events come from a progress record that
// changes state, from a reward box that is finished, and from static events invoked directly. No
// frames are run in between, so the calls have to arrive while the change is being made.
class ObjectiveEventSourcesTest : public testing_support::EngineTest {};

TEST_F(ObjectiveEventSourcesTest, EachStateNameHearsItsOwnChangeUntilStopped) {
    // The objective is built over this record, and the test then changes only the record, so
    // whatever the hooks hear starts there.
    auto record = sy::objectives::ObjectiveProgressRecord::Detached(sy::ObjectiveProgress{});
    sy::objectives::CityObjective objective(sy::objectives::CityObjectiveData{}, record, 0);
    std::map<E, int> calls;
    // The hooks are held by pointer so that each keeps its address while the vector grows. They
    // are declared after the map and so destroyed before it, which matters because their callbacks
    // refer to it.
    std::vector<std::unique_ptr<NotifyOnEvent>> hooks;
    for (E name : {E::OnObjectiveOpened, E::OnObjectiveComplete, E::OnObjectiveRewardCollected}) {
        hooks.push_back(std::make_unique<NotifyOnEvent>());
        // The name is captured by value, as the loop variable is gone by the time the event comes.
        hooks.back()->StartListening(name, [&calls, name] { ++calls[name]; });
        EXPECT_EQ(hooks.back()->SubscriptionCount(), 1);
    }
    record->OpenObjective();
    record->MarkObjectiveComplete();
    EXPECT_EQ(calls[E::OnObjectiveOpened], 1);
    EXPECT_EQ(calls[E::OnObjectiveComplete], 1);
    // This hook is still listening, so the zero shows that opening and completing do not count as
    // collecting.
    EXPECT_EQ(calls[E::OnObjectiveRewardCollected], 0);
    for (auto& hook : hooks)
        hook->StopListening();
    // The one change not made so far is made after the hooks have stopped, so its count must stay
    // at zero.
    record->MarkRewardCollected();
    EXPECT_EQ(calls[E::OnObjectiveRewardCollected], 0);
}

TEST_F(ObjectiveEventSourcesTest, ARewardBoxPoppingOpenIsHeard) {
    NotifyOnEvent hook;
    int calls = 0;
    hook.StartListening(E::OnRewardBoxOpen, [&] { ++calls; });
    engine::GameObject& go = engine::GameObject::Create("Box");
    // The box is a bare component with nothing set on it, and finishing it quickly has to raise
    // the event within this call.
    go.AddComponent<sy::objectives::RewardBox>().DoQuickFinish();
    EXPECT_EQ(calls, 1);
}

}  // namespace

namespace {

TEST_F(ObjectiveEventSourcesTest, AFailedObjectiveAndTheTilesOfOpenedBoxesAreHeardByName) {
    std::map<E, int> calls;
    std::vector<std::unique_ptr<NotifyOnEvent>> hooks;
    for (E name : {E::OnObjectiveFailed, E::OnRewardTileWood, E::OnRewardTileIron, E::OnRewardTileAlloy,
                   E::OnRewardTilePlatinum, E::OnRewardTileAny}) {
        hooks.push_back(std::make_unique<NotifyOnEvent>());
        hooks.back()->StartListening(name, [&calls, name] { ++calls[name]; });
        // The name for any tile also takes a single subscription, not one for each tile value.
        EXPECT_EQ(hooks.back()->SubscriptionCount(), 1) << static_cast<int>(name);
    }
    sy::objectives::ObjectiveSeams::OnObjectiveFailed.Invoke();
    // Iron and Platinum each raise their own count once and the count for any tile both times,
    // which gives 1, 1 and 2, while Wood and Alloy stay at 0.
    sy::objectives::RewardBoxOpener::OnRewardBoxOpenedTileType.Invoke(sy::TileValue::Iron);
    sy::objectives::RewardBoxOpener::OnRewardBoxOpenedTileType.Invoke(sy::TileValue::Platinum);
    EXPECT_EQ(calls[E::OnObjectiveFailed], 1);
    EXPECT_EQ(calls[E::OnRewardTileWood], 0);
    EXPECT_EQ(calls[E::OnRewardTileIron], 1);
    EXPECT_EQ(calls[E::OnRewardTileAlloy], 0);
    EXPECT_EQ(calls[E::OnRewardTilePlatinum], 1);
    EXPECT_EQ(calls[E::OnRewardTileAny], 2);
}

}  // namespace
