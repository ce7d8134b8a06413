// The climb past a city's first level on the shipped World scene at 1280 x 720: Mons with its first level
// just completed (the choice stays on the level played, as a first completion leaves it). Its detail
// window shows the city's levels over its top edge, done, open and locked, with the chosen one framed;
// back on the map the choose-a-level tutorial says a level is open, and its hand then points at the open
// level in the window. A mouse tap on that level chooses it: the window, the round to come and the city's
// star row all follow, and a locked level cannot be tapped. The pictures are kept as
// artefacts/mapscreens/location_levels_before.png (the first level still chosen),
// location_levels_tutorial.png, location_levels_pointer.png and location_levels_after.png.
#include <gtest/gtest.h>

#include "engine/object/world.h"
#include "engine/render/assets/image.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/text/text.h"
#include "mapscreens/location/leaderboard_view_table.h"
#include "mapscreens/location/location_level_choice_panel.h"
#include "mapscreens/location/location_summary_window.h"
#include "playerdata/records/progress_records.h"
#include "support/offscreen_gl.h"
#include "tutorials/data/tutorial_data.h"
#include "tutorials/data/tutorials_database.h"
#include "tutorials/hints/tutorial_level_choice_pointer.h"
#include "ui/controls/two_tone_button.h"
#include "world_scene_fixture.h"
#include "worldmap/drawing/map_location_base.h"
#include "worldmap/drawing/stars/map_star_indicators.h"
#include "worldmap/drawing/stars/map_star_touch_selector.h"

namespace mapscreens_test {
namespace {

using Look = sy::LocationLevelChoicePanel::LevelLook;
constexpr const char* CHOOSE_LEVEL_TUTORIAL = "Tute_ChooseLevel";

class LocationLevelChoiceTest
    : public testing_support::OffscreenSceneTest<WorldSceneTest, 1280, 720, testing_support::WithoutGl::Run> {
  protected:
    static constexpr int W = 1280;
    static constexpr int H = 720;
    void SetUp() override {
        OffscreenSceneTest::SetUp();
        engine::Screen::SetSize(W, H);
    }
    void Draw(const std::string& name) {
        if (HasGl()) DrawScene(testing_support::ArtefactPath("mapscreens", name));
    }
    static engine::Vector2 CentreOf(const engine::Component& c) {
        const auto corners = engine::ui::RectTransform::Of(c.gameObject()).GetWorldCorners();
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    /// Mons's first level completed with every star; the choice kept on it; every other tutorial read.
    static void MonsFirstLevelCompleted() {
        sy::PlayerDataStore& save = *sy::PlayerProgression::instance()->activePlayerData();
        sy::LevelProgress& record = save.GetLocationProgressFromCityName("Mons");
        sy::LevelProgress::PopulateCityLevels(record.cityLevels, 2);
        sy::LevelProgress::CityLevelStats& stats = record.GetStatsForLevel(0);
        stats.level = 0;
        stats.complete = true;
        stats.bestStarsCollectedPercent = 100;
        record.selectedCityLevel = 0;
        const auto tutorials =
            engine::Resources::Load<sy::TutorialsDatabase>(sy::TutorialsDatabase::kResourceName);
        ASSERT_NE(tutorials, nullptr);
        for (const std::shared_ptr<sy::TutorialData>& t : tutorials->tutorialDatas)
            if (t && t->name() != CHOOSE_LEVEL_TUTORIAL && !t->HasTutorialBeenCompleted())
                t->MarkTutorialAsFinished();
    }
    /// Close to Mons, left of the middle so the window and the scores beside it leave it in sight.
    static void CameraOnMons(const sy::MapTileLocation& mons) {
        engine::Camera* camera = engine::Camera::main();
        const engine::Quaternion q = engine::Euler(55.0f, 0.0f, 0.0f);
        camera->transform().SetRotation(q);
        camera->transform().SetPosition(mons.transform().position() + engine::Vector3(16.0f, 0.0f, 0.0f) +
                                        q * engine::Vector3(0.0f, 0.0f, -50.0f));
    }
    static std::string TopState() {
        const sy::StateManager* states = sy::StateManager::instance();
        const sy::SimpleState* top = states ? states->GetTopState() : nullptr;
        return top ? top->name() : std::string();
    }
};

TEST_F(LocationLevelChoiceTest, TheWindowShowsMonssLevelsTheTutorialPointsAtTheOpenOneAndATapChoosesIt) {
    OpenWorld();
    MonsFirstLevelCompleted();
    sy::MapTileLocation* mons = City("Mons");
    ASSERT_NE(mons, nullptr);
    const sy::CityLocation& city = *mons->locationData;
    ASSERT_EQ(city.MaxLevel(), 2);
    Tap(OnScreen(*mons));
    ASSERT_TRUE(StepUntil([] { return DetailFocused(); }, 5.0f)) << TopState();
    auto* window = engine::FindObjectOfType<sy::LocationSummaryWindow>();
    ASSERT_NE(window, nullptr);
    sy::LocationLevelChoicePanel* row = window->levelChoice.Get();
    ASSERT_NE(row, nullptr);
    Step(16);  // the window's fade and the camera's flight
    CameraOnMons(*mons);
    Step();
    EXPECT_TRUE(window->IsShowing());
    EXPECT_EQ(row->looks(), (std::vector<Look>{Look::Done, Look::Open, Look::Locked}));
    EXPECT_EQ(row->chosen(), 0);
    EXPECT_EQ(window->level->text(), "Level 1 of 3");
    Draw("location_levels_before");
    // The city's open star row can be tapped too: each star is at least 40 pixels across on the screen.
    {
        const auto* base = mons->GetComponent<sy::MapLocationBase>();
        ASSERT_NE(base, nullptr);
        ASSERT_NE(base->stars.Get(), nullptr);
        const engine::Camera* camera = engine::Camera::main();
        for (sy::MapStarTouchSelector* star : base->stars->CreatedStars()) {
            const engine::Transform* box = star->container.Get();
            ASSERT_NE(box, nullptr);
            // The star's mesh and tap box span two of its units.
            const engine::Vector3 centre = box->position();
            const engine::Vector3 edge = centre + camera->transform().right() * box->lossyScale().x;
            const float across = 2.0f * glm::length(engine::Vector2(camera->WorldToScreenPoint(edge)) -
                                                    engine::Vector2(camera->WorldToScreenPoint(centre)));
            EXPECT_GE(across, 40.0f) << "a star of Mons's open row is " << across << " pixels across";
        }
        // Seen without the scores page that stands beside the window over the city.
        if (sy::LeaderboardViewTable* page = window->leaderboardPage.Get()) {
            const bool shown = page->gameObject().activeSelf();
            page->gameObject().SetActive(false);
            Step(2);
            Draw("location_levels_stars");
            page->gameObject().SetActive(shown);
        }
    }
    // A level button is large enough to hit at this size.
    sy::TwoToneButton* hard = row->buttons[1].button.Get();
    ASSERT_NE(hard, nullptr);
    const auto corners = engine::ui::RectTransform::Of(hard->gameObject()).GetWorldCorners();
    EXPECT_GE(corners[2].x - corners[0].x, 60.0f);
    EXPECT_GE(corners[2].y - corners[0].y, 40.0f);

    // Back on the map, the first time a level is open, the tutorial says so and where it is chosen.
    Tap(CentreOf(*window->closeButton.Get()));
    ASSERT_TRUE(StepUntil([] { return TopState() == "MapTutorial"; }, 5.0f)) << TopState();
    Step(8);
    Draw("location_levels_tutorial");
    for (int i = 0; i < 2; ++i) {
        Step(30);
        Tap({W * 0.35f, H * 0.5f});
    }
    ASSERT_TRUE(StepUntil([] { return TopState() != "MapTutorial"; }, 5.0f));
    const std::shared_ptr<sy::TutorialData> tutorial =
        engine::Resources::Load<sy::TutorialData>(std::string("tutorials/") + CHOOSE_LEVEL_TUTORIAL);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->HasTutorialBeenCompleted());
    // Its hand waits in the window's level row: with Mons's window open it points at the open level.
    const sy::TutorialLevelChoicePointer* pointer =
        engine::FindObjectOfType<sy::TutorialLevelChoicePointer>(true);
    ASSERT_NE(pointer, nullptr);
    Step(8);
    Tap(OnScreen(*mons));
    ASSERT_TRUE(StepUntil([] { return DetailFocused(); }, 5.0f)) << TopState();
    Step(16);
    CameraOnMons(*mons);
    engine::ui::Canvas::ForceUpdateCanvases();
    Step();
    EXPECT_EQ(pointer->TargetLevel(), 1);
    engine::Vector2 tip;
    ASSERT_TRUE(pointer->Tip(tip));
    const engine::Vector2 hardCentre = CentreOf(*hard);
    EXPECT_NEAR(tip.x, hardCentre.x, 2.0f);
    EXPECT_LT(tip.y, hardCentre.y);
    EXPECT_GT(tip.y, hardCentre.y - 40.0f);
    Draw("location_levels_pointer");

    Tap(CentreOf(*hard));
    Step(2);
    EXPECT_EQ(row->chosen(), 1);
    EXPECT_EQ(city.CityLevelForCurrentObjective(), 1);
    EXPECT_EQ(window->level->text(), "Level 2 of 3");
    EXPECT_TRUE(DetailFocused()) << "the tap on the level stays in the window: " << TopState();
    const auto* base = mons->GetComponent<sy::MapLocationBase>();
    ASSERT_NE(base, nullptr);
    ASSERT_NE(base->stars.Get(), nullptr);
    EXPECT_EQ(base->stars->currentSelectedStar(), 1) << "the city's stars show the same choice";
    Step(4);
    EXPECT_EQ(engine::FindObjectOfType<sy::TutorialLevelChoicePointer>(true), nullptr)
        << "the hand's work is done";
    Draw("location_levels_after");

    // The locked level is not there to tap.
    sy::TwoToneButton* chaos = row->buttons[2].button.Get();
    ASSERT_NE(chaos, nullptr);
    EXPECT_FALSE(chaos->IsInteractable());
    Tap(CentreOf(*chaos));
    Step(2);
    EXPECT_EQ(city.CityLevelForCurrentObjective(), 1);
    // And the first level can be chosen again.
    Tap(CentreOf(*row->buttons[0].button.Get()));
    Step(2);
    EXPECT_EQ(row->chosen(), 0);
    EXPECT_EQ(window->level->text(), "Level 1 of 3");
}

}  // namespace
}  // namespace mapscreens_test
