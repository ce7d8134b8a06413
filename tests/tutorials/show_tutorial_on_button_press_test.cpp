// The World scene's overview button: a click on the map's tile count queues the guide's tour of the map
// (the shipped replayable tutorial), again after it has been read, but never over a waiting tutorial.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/controls/button.h"
#include "tutorial_test_support.h"
#include "tutorials/conditions/show_tutorial_on_button_press.h"

namespace {

// Places the overview button from the real World.json beside a hand-made panel and tile count, so
// the test covers the shipped settings without loading the whole scene.
class ShowTutorialOnButtonPressTest : public tutorial_test::TutorialTest {
  protected:
    void SetUp() override {
        TutorialTest::SetUp();
        engine::Resources::SetRoot(std::filesystem::path(SWITCHYARD_SOURCE_DIR) / "data");
        engine::GameObject& panel = engine::GameObject::Create("MapBrowseModePanel");
        // Created bare, with no Button on it; Click later expects to find one there, put on by the
        // placed component.
        plate_ = &engine::GameObject::Create("TileCount", &panel.transform());
        const nlohmann::json scene = nlohmann::json::parse(
            std::ifstream(std::filesystem::path(SWITCHYARD_SOURCE_DIR) / "data" / "scenes" / "World.json"));
        engine::Prefab placed;
        placed.file = "scenes/World.json";
        // The placed object stays null when no entry has this name, and the assertion below then
        // stops the set-up before anything is instantiated.
        for (const nlohmann::json& o : scene["objects"])
            if (o.value("name", "") == "MapOverviewButton") placed.object = o;
        ASSERT_FALSE(placed.object.is_null()) << "the World scene places the overview button";
        overview_ = engine::Instantiate(placed).GetComponent<sy::ShowTutorialOnButtonPress>();
        ASSERT_NE(overview_, nullptr);
        // One frame lets the placed component start up before a test clicks.
        eng().RunFrames(1);
    }
    // Gives an empty string when nothing waits or the entry has no data, so a comparison fails
    // with a readable message instead of following a null pointer.
    static std::string Queued() {
        const auto& queued = sy::TutorialQueue::queuedTutorial();
        return queued && queued->tutorialData ? queued->tutorialData->name() : "";
    }
    // A failed ASSERT here leaves only this helper; the calling test carries on to its own
    // expectation.
    void Click() {
        auto* button = plate_->GetComponent<engine::ui::Button>();
        ASSERT_NE(button, nullptr) << "the tile count is made a button";
        button->onClick.Invoke();
    }
    engine::GameObject* plate_ = nullptr;
    sy::ShowTutorialOnButtonPress* overview_ = nullptr;
};

TEST_F(ShowTutorialOnButtonPressTest, AClickOnTheTileCountQueuesTheMapTourEvenAfterItWasRead) {
    Click();
    EXPECT_EQ(Queued(), "Tute_MapOverview");
    // Emptied so that the name found after the second click cannot be left over from the first.
    sy::TutorialQueue::Reset();
    ASSERT_NE(overview_->kickOffTutorial, nullptr);
    overview_->kickOffTutorial->MarkTutorialAsFinished();
    Click();
    EXPECT_EQ(Queued(), "Tute_MapOverview") << "the tour can be taken again";
}

TEST_F(ShowTutorialOnButtonPressTest, NothingIsQueuedOverAWaitingTutorial) {
    // A tutorial of another name takes the queue first, so an unchanged name shows that the click
    // neither replaced nor cleared it.
    sy::TutorialQueue::QueueTutorial(tutorial_test::MakeTutorial("Tute_Other"));
    Click();
    EXPECT_EQ(Queued(), "Tute_Other");
}

}  // namespace
