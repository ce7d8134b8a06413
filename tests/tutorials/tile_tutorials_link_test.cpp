// The tiles' tutorials, once joined to the map's context: a reward bag that gave something queues its
// tutorial on the map, but not while another waits nor once it is complete.
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "tiles/bags/tutorial_enabled_gacha_bag.h"
#include "tiles/map_context.h"
#include "tutorial_test_support.h"
#include "tutorials/links/tile_tutorials_link.h"
#include "tutorials/links/tutorials_round_link.h"
#include "tutorials/queue/tutorial_queue.h"
#include "worldmap/world_map.h"

namespace tutorial_test {
namespace {

constexpr const char* TILE_MONS_INTRO = "tutorials/Tute_MonsIntro1_ConnectOnly";

class TileTutorialsLinkTest : public TutorialTest {
  protected:
    void SetUp() override {
        TutorialTest::SetUp();
        engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
        sy::WorldMap& map = engine::GameObject::Create("WorldMap").AddComponent<sy::WorldMap>();
        sy::TileTutorialsLink::JoinMap(sy::MapContext::On(map.gameObject()));
        bag.tutorialToRunOnBagGiven = TILE_MONS_INTRO;
    }
    static std::string Queued() {
        const auto& q = sy::TutorialQueue::queuedTutorial();
        return q && q->tutorialData ? q->tutorialData->name() : "";
    }
    sy::TutorialEnabledGachaBag bag;
};

TEST_F(TileTutorialsLinkTest, ABagThatGaveQueuesItsTutorialOnce) {
    bag.AttemptToPlayTutorial();
    EXPECT_EQ(Queued(), "Tute_MonsIntro1_ConnectOnly");

    // Another tutorial waiting keeps its place.
    sy::TutorialQueue::Reset();
    sy::TutorialQueue::SilentQueueTutorial(MakeTutorial("Tute_Waiting"));
    bag.AttemptToPlayTutorial();
    EXPECT_EQ(Queued(), "Tute_Waiting");

    // A completed tutorial is not queued again.
    sy::TutorialQueue::Reset();
    sy::TutorialsRoundLink::MarkFinishedByName(TILE_MONS_INTRO);
    bag.AttemptToPlayTutorial();
    EXPECT_EQ(Queued(), "");
}

}  // namespace
}  // namespace tutorial_test
