// The location detail over the map as a player sees it, drawn by the OpenGL device on the SDL "offscreen"
// driver: the World scene of the shipped content with Mons tapped, the camera brought close to Mons. The
// picture is kept as artefacts/mapscreens/location_detail.png, and in French and German as
// location_detail_fr.png and location_detail_de.png. Skipped, with the reason, where no OpenGL 3.3 context
// exists.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/object/world.h"
#include "engine/render/image.h"
#include "engine/render/scene_renderer.h"
#include "mapscreens/location/location_level_text.h"
#include "mapscreens/location/location_summary_window.h"
#include "support/offscreen_gl.h"
#include "support/text_fit.h"
#include "ui/controls/two_tone_button.h"
#include "ui/localisation/localisation.h"
#include "world_scene_fixture.h"
#include "worldmap/world_map.h"

namespace mapscreens_test {
namespace {

class LocationDetailPictureTest
    : public testing_support::OffscreenSceneTest<WorldSceneTest, WorldSceneTest::WIDTH,
                                                 WorldSceneTest::HEIGHT> {
  protected:
    void TearDown() override {
        sy::Localisation::SetLanguage(sy::LanguageId::English);  // the tables outlive the test
        OffscreenSceneTest::TearDown();
    }
    engine::Image Draw(const std::string& name) {
        return DrawScene(testing_support::ArtefactPath("mapscreens", name));
    }
    /// Close to Mons, a little left of the middle so the window at the right does not cover it.
    static void CameraOnMons(const sy::MapTileLocation& mons) {
        engine::Camera* camera = engine::Camera::main();
        const engine::Quaternion q = engine::Euler(55.0f, 0.0f, 0.0f);
        camera->transform().SetRotation(q);
        camera->transform().SetPosition(mons.transform().position() + engine::Vector3(6.0f, 0.0f, 0.0f) +
                                        q * engine::Vector3(0.0f, 0.0f, -55.0f));
    }
};

TEST_F(LocationDetailPictureTest, MonssDetailOverTheMap) {
    OpenWorld();
    sy::MapTileLocation* mons = City("Mons");
    ASSERT_NE(mons, nullptr);
    Tap(OnScreen(*mons));
    ASSERT_TRUE(DetailFocused());
    // Close to Mons, a little left of the middle so the window at the right does not cover it.
    engine::Camera* camera = engine::Camera::main();
    const engine::Quaternion q = engine::Euler(55.0f, 0.0f, 0.0f);
    camera->transform().SetRotation(q);
    camera->transform().SetPosition(mons->transform().position() + engine::Vector3(6.0f, 0.0f, 0.0f) +
                                    q * engine::Vector3(0.0f, 0.0f, -55.0f));
    Step(6);  // the window's fade
    auto* window = engine::FindObjectOfType<sy::LocationSummaryWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsShowing());
    const engine::Image picture = Draw("location_detail");
    ASSERT_GT(picture.width, 0);
    // The panel's dark blue at the right edge, behind its title; the map's land at the left.
    const engine::Color32 panel = picture.GetPixel(WIDTH - 40, HEIGHT / 2 + 40);
    EXPECT_LT(panel.r, 70);
    EXPECT_GT(panel.b, panel.r);
    const engine::Vector3 at = camera->WorldToScreenPoint(mons->transform().position());
    EXPECT_LT(at.x, WIDTH - 380) << "Mons stays clear of the window";
}

TEST_F(LocationDetailPictureTest, InFrenchAndGermanEveryTextFitsTheWindow) {
    OpenWorld();
    const struct {
        sy::LanguageId language;
        const char* picture;
        const char* mons;
        const char* play;
    } languages[] = {{sy::LanguageId::French, "location_detail_fr", "Mons", "Jouer"},
                     {sy::LanguageId::German, "location_detail_de", "Bergen", "Spielen"}};
    for (const auto& l : languages) {
        SCOPED_TRACE(l.picture);
        ASSERT_TRUE(sy::Localisation::SetLanguage(l.language));
        sy::MapTileLocation* mons = City("Mons");
        ASSERT_NE(mons, nullptr);
        Tap(OnScreen(*mons));
        ASSERT_TRUE(DetailFocused());
        CameraOnMons(*mons);
        Step(6);
        auto* window = engine::FindObjectOfType<sy::LocationSummaryWindow>();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->IsShowing());
        const engine::Image picture = Draw(l.picture);
        ASSERT_GT(picture.width, 0);
        EXPECT_EQ(window->title.Get()->text(), l.mons);
        EXPECT_EQ(window->playButton.Get()->gameObject().GetComponentInChildren<engine::ui::Text>()->text(),
                  l.play);
        const std::vector<std::string> shown = testing_support::OverflowingTexts(window->gameObject());
        EXPECT_TRUE(shown.empty()) << testing_support::JoinLines(shown);

        // Every text the window's boxes may hold in this language: each city's name and level, each
        // reason why a round cannot start.
        std::vector<std::string> overflowing;
        auto check = [&](engine::ui::Text& text, const std::string& value) {
            text.SetText(value);
            for (std::string& o : testing_support::OverflowingTexts(text.gameObject()))
                overflowing.push_back(std::move(o));
        };
        for (const char* city : {"Mons", "Bruges", "Amsterdam", "Paris", "Koln", "London", "Edinburgh",
                                 "Copenhagen", "Berlin", "Prague", "Lyon", "Matterhorn"}) {
            const sy::MapTileLocation* location = City(city);
            ASSERT_NE(location, nullptr) << city;
            check(*window->title.Get(), sy::LocationLevelText::Title(*location));
        }
        check(*window->level.Get(), sy::Localisation::Format("UI_Location_Level", {3, 3}));
        for (const char* reason :
             {"UI_PlayBlocked_NotConnected", "UI_PlayBlocked_Tutorial", "UI_PlayBlocked_Container",
              "UI_PlayBlocked_Objectives", "UI_PlayBlocked_Starting", "UI_PlayBlocked_Reward",
              "UI_PlayBlocked_Stars"})
            check(*window->reason.Get(), sy::Localisation::GetString(reason));
        EXPECT_TRUE(overflowing.empty()) << testing_support::JoinLines(overflowing);

        DetailState()->ClearFocus();
        Step(8);
    }
}

}  // namespace
}  // namespace mapscreens_test
