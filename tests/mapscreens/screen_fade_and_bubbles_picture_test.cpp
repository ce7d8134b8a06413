// The world map as a player sees it around two moments, drawn by the OpenGL device on the SDL "offscreen"
// driver: the screen darkening after a tap on a focused city starts its round (map_fade_before_round.png,
// halfway), and the map's bubbles staying beside their cities while the camera pans
// (map_bubbles_before_pan.png, map_bubbles_after_pan.png). Skipped, with the reason, where no OpenGL 3.3
// context exists.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/input/input.h"
#include "engine/object/world.h"
#include "engine/render/assets/image.h"
#include "engine/render/view/camera.h"
#include "engine/ui/core/rect_transform.h"
#include "mapscreens/states/state_location_detail.h"
#include "support/offscreen_gl.h"
#include "tutorials/data/tutorial_data.h"
#include "tutorials/data/tutorials_database.h"
#include "tutorials/queue/tutorial_queue.h"
#include "ui/bubbles/world_space_circle_follow.h"
#include "ui/bubbles/world_space_follow_container.h"
#include "world_scene_fixture.h"
#include "worldmap/square_grid_data.h"
#include "worldmap/world_map.h"

namespace mapscreens_test {
namespace {

class ScreenFadeAndBubblesPictureTest
    : public testing_support::OffscreenSceneTest<WorldSceneTest, WorldSceneTest::WIDTH,
                                                 WorldSceneTest::HEIGHT> {
  protected:
    engine::Image Draw(const std::string& name) {
        return DrawScene(testing_support::ArtefactPath("mapscreens", name));
    }
    static double Brightness(const engine::Image& picture) {
        double sum = 0.0;
        int n = 0;
        for (int y = 0; y < picture.height; y += 8)
            for (int x = 0; x < picture.width; x += 8, ++n) {
                const engine::Color32 c = picture.GetPixel(x, y);
                sum += c.r + c.g + c.b;
            }
        return n ? sum / n : 0.0;
    }
    /// The shipped tutorials count as played: nothing holds the tap on the city back.
    static void TutorialsPlayed() {
        if (const auto tutorials =
                engine::Resources::Load<sy::TutorialsDatabase>(sy::TutorialsDatabase::kResourceName))
            for (const std::shared_ptr<sy::TutorialData>& t : tutorials->tutorialDatas)
                if (t && !t->HasTutorialBeenCompleted()) t->MarkTutorialAsFinished();
        sy::TutorialQueue::Reset();
    }
};

TEST_F(ScreenFadeAndBubblesPictureTest, TheMapDarkensWhenAFocusedCityStartsItsRound) {
    OpenWorld();
    TutorialsPlayed();
    sy::MapTileLocation* mons = City("Mons");
    ASSERT_NE(mons, nullptr);
    DetailState()->FocusOnMapLocation(*mons);
    Step(10);
    const double before = Brightness(Draw("map_before_round"));
    ASSERT_TRUE(DetailState()->PlayFocusedLocation());  // the window's Play, or a tap on the city
    Step(2);                                            // half of the half-second fade
    const double halfway = Brightness(Draw("map_fade_before_round"));
    EXPECT_LT(halfway, before * 0.9) << "the screen darkens";
    EXPECT_GT(halfway, 0.0) << "but the fade takes its time";
}

TEST_F(ScreenFadeAndBubblesPictureTest, BubblesLiveInTheContainerAndStayBesideTheirCitiesAsTheMapPans) {
    OpenWorld();
    TutorialsPlayed();
    Step(30);
    const auto* container = engine::FindObjectOfType<sy::WorldSpaceFollowContainer>();
    ASSERT_NE(container, nullptr) << "the map has one container for its bubbles";
    std::vector<sy::WorldSpaceCircleFollow*> bubbles;
    for (sy::WorldSpaceCircleFollow* b : engine::FindObjectsOfType<sy::WorldSpaceCircleFollow>())
        if (b->targetTransform.Get() && b->isVisible()) bubbles.push_back(b);
    ASSERT_FALSE(bubbles.empty()) << "a fresh map shows a bubble by a city";
    sy::WorldSpaceCircleFollow& bubble = *bubbles.front();
    engine::Camera* camera = engine::Camera::main();
    auto offset = [&] {
        const engine::Vector3 target = camera->WorldToViewportPoint(bubble.targetTransform->position());
        const engine::Vector2 anchor = engine::ui::RectTransform::Of(bubble.gameObject()).anchorMin();
        return engine::Vector2(anchor.x - target.x, anchor.y - target.y);
    };
    Draw("map_bubbles_before_pan");
    const engine::Vector2 before = offset();
    const engine::Vector3 targetBefore = camera->WorldToViewportPoint(bubble.targetTransform->position());
    // The player drags the map to the right from open ground south-west of Mons, as a mouse would, and
    // holds it there.
    const engine::Vector3 ground = camera->WorldToScreenPoint(sy::SquareGridData::GetPosition({24, 27}));
    engine::Vector2 at{ground.x, ground.y};
    engine::Input::QueueMouseMove(at);
    engine::Input::QueueMouseButton(0, true, at);
    Step();
    for (int i = 0; i < 16; ++i) {
        at.x += 10.0f;
        engine::Input::QueueMouseMove(at);
        Step();
    }
    Step(10);  // held: the bubble settles by its city
    Draw("map_bubbles_after_pan");
    const engine::Vector3 targetAfter = camera->WorldToViewportPoint(bubble.targetTransform->position());
    const engine::Vector2 after = offset();
    engine::Input::QueueMouseButton(0, false, at);
    Step();
    ASSERT_GT(std::abs(targetAfter.x - targetBefore.x), 0.05f) << "the pan moved the city on the screen";
    EXPECT_NEAR(after.x, before.x, 0.05f) << "the bubble moved with its city";
    EXPECT_NEAR(after.y, before.y, 0.05f);
}

}  // namespace
}  // namespace mapscreens_test
