// The tutorials' map actions on the shipped World scene: through the game's map services a completion
// action completes an objective of the running objective system and focuses a city named by its data
// asset; a name that is not on the map changes nothing.
#include <gtest/gtest.h>

#include "linked_world_scene_fixture.h"
#include "objectives/city_objective.h"
#include "objectives/objective_progress_record.h"
#include "objectives/objective_system_manager.h"
#include "tutorials/completion/tutorial_map_actions.h"
#include "tutorials/data/tutorial_data.h"
#include "tutorials/links/tutorial_map_services_link.h"
#include "tutorials/queue/tutorial_queue.h"
#include "worldmap/city_location.h"

namespace mapscreens_test {
namespace {

class TutorialMapServicesWorldTest : public LinkedWorldSceneTest {
  protected:
    void SetUp() override {
        LinkedWorldSceneTest::SetUp();
        sy::ITutorialMapServices::SetCurrent(&services_);
    }
    void TearDown() override {
        sy::ITutorialMapServices::SetCurrent(nullptr);
        LinkedWorldSceneTest::TearDown();
    }
    sy::TutorialMapServicesLink services_;
};

TEST_F(TutorialMapServicesWorldTest, ActionsCompleteAnObjectiveAndFocusACity) {
    OpenWorld();
    sy::ITutorialMapServices* map = sy::ITutorialMapServices::Current();
    ASSERT_NE(map, nullptr);
    sy::objectives::ObjectiveSystemManager* system = sy::objectives::ObjectiveSystemManager::instance();
    ASSERT_NE(system, nullptr);
    sy::objectives::CityObjective* objective =
        system->GetHighestPriorityHomeCityObjective(*City("Mons")->locationData);
    ASSERT_NE(objective, nullptr) << "a new player's Mons has an objective";
    const int id = objective->data().uniqueId;
    EXPECT_TRUE(map->HasObjective(id));
    EXPECT_FALSE(map->HasObjective(-12345));

    map->MarkObjectiveComplete(id);
    ASSERT_TRUE(objective->progress());
    EXPECT_TRUE(objective->progress()->completed());

    sy::TutorialCompletionActionSelectLocation nowhere;
    nowhere.locationRef = "cities/Atlantis";
    nowhere.OnCompletionAction();
    Step(2);
    EXPECT_FALSE(DetailFocused());

    sy::TutorialCompletionActionSelectLocation select;
    select.locationRef = "cities/Mons";
    select.OnCompletionAction();
    EXPECT_FALSE(DetailFocused()) << "a frame later";
    Step(3);
    EXPECT_TRUE(DetailFocused());
    EXPECT_EQ(DetailState()->focusedLocation(), City("Mons"));
}

// A tap on a city still under the clouds plays the tutorial its data names; the city's window stays shut,
// and with the tutorial completed the city no longer counts as having one to play.
TEST_F(TutorialMapServicesWorldTest, ATapOnACityUnderTheCloudsQueuesItsTutorial) {
    OpenWorld();
    sy::MapTileLocation* london = City("London");
    ASSERT_NE(london, nullptr);
    ASSERT_TRUE(london->IsLocationHidden());
    EXPECT_TRUE(london->HasClickTutorial());
    EXPECT_TRUE(london->HasUnplayedClickTutorial());
    EXPECT_FALSE(City("Mons")->HasClickTutorial()) << "a city in the open has none";
    ASSERT_FALSE(sy::TutorialQueue::HasTutorialQueued());
    london->OnClicked();
    ASSERT_TRUE(sy::TutorialQueue::HasTutorialQueued());
    EXPECT_EQ(sy::TutorialQueue::queuedTutorial()->tutorialData->name(), "Tute_HiddenCity_Clouds");
    Step(2);
    EXPECT_FALSE(DetailFocused()) << "a hidden city opens no window";
}

}  // namespace
}  // namespace mapscreens_test
