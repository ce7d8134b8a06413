// The names on the world map's labels: the locations' nouns in the language in use, relabelled (with their
// plates refitted) when the language changes, in the shipped World scene.
#include <gtest/gtest.h>

#include <string>

#include "engine/object/game_object.h"
#include "engine/render/drawing/renderer.h"
#include "engine/ui/text/text.h"
#include "mapscreens/location/leaderboard_view_table.h"
#include "tiles/editmode/map_browse_mode_panel.h"
#include "ui/localisation/language/localisation.h"
#include "ui/localisation/text/localised_ui_text.h"
#include "world_scene_fixture.h"
#include "worldmap/drawing/map_location_base.h"

namespace mapscreens_test {
namespace {

// Reads the label text and plate width of a city in the loaded world, so that tests can compare
// them before and after a language change.
class MapLabelsLanguageTest : public WorldSceneTest {
  protected:
    // Both tests end in French. The language goes back to English so that a later test which picks
    // none does not start in French.
    void TearDown() override {
        sy::Localisation::SetLanguage(sy::LanguageId::English);  // the tables outlive the test
        WorldSceneTest::TearDown();
    }
    // The name given is the location's own, which stays the same in every language: "Koln" is
    // found whether its label reads "Cologne" or "Köln". Null if there is no such location or it
    // has no label base.
    static const sy::MapLocationBase* Base(const std::string& city) {
        const sy::MapTileLocation* location = City(city);
        return location ? location->GetComponent<sy::MapLocationBase>() : nullptr;
    }
    /// The width of the plate behind a city's name.
    static float PlateWidth(const std::string& city) {
        // The width comes from the bounds of the plate's mesh, so it changes only when the mesh is
        // refitted. It is 0 when the city, the plate or its mesh is not found, which is why the
        // test first asserts a width above 0.
        const sy::MapLocationBase* base = Base(city);
        if (!base) return 0.0f;
        for (const engine::MeshFilter* f : base->gameObject().GetComponentsInChildren<engine::MeshFilter>())
            if (f->gameObject().name == "Plate" && f->sharedMesh) return f->sharedMesh->bounds().size().x;
        return 0.0f;
    }
};

// Mons serves as the measure: its label is "Mons" in English, "Bergen" in German and "Mons" again
// in French, so its plate has to grow and then shrink back.
TEST_F(MapLabelsLanguageTest, LabelsShowTheNounsAndFollowALanguageChange) {
    ASSERT_TRUE(sy::Localisation::SetLanguage(sy::LanguageId::English));
    OpenWorld();
    ASSERT_NE(Base("Koln"), nullptr);
    EXPECT_EQ(Base("Koln")->labelText(), "Cologne");
    EXPECT_EQ(Base("Mons")->labelText(), "Mons");
    const float monsInEnglish = PlateWidth("Mons");
    ASSERT_GT(monsInEnglish, 0.0f);

    // No frame is stepped after the change, so labels and plates must be up to date when
    // SetLanguage returns.
    ASSERT_TRUE(sy::Localisation::SetLanguage(sy::LanguageId::German));
    EXPECT_EQ(Base("Koln")->labelText(), "Köln");
    EXPECT_EQ(Base("Mons")->labelText(), "Bergen");
    EXPECT_EQ(Base("Copenhagen")->labelText(), "Kopenhagen");
    EXPECT_GT(PlateWidth("Mons"), monsInEnglish) << "the plate is as wide as the longer name";

    ASSERT_TRUE(sy::Localisation::SetLanguage(sy::LanguageId::French));
    EXPECT_EQ(Base("Matterhorn")->labelText(), "Cervin");
    EXPECT_EQ(Base("London")->labelText(), "Londres");
    EXPECT_EQ(Base("Mons")->labelText(), "Mons");
    // The same word must give the same width again; a plate that only ever grew would keep the
    // German width and fail here.
    EXPECT_NEAR(PlateWidth("Mons"), monsInEnglish, 1e-3f);
}

TEST_F(MapLabelsLanguageTest, TheTileCountAndTheLeaderboardTabsFollowALanguageChangeAtOnce) {
    ASSERT_TRUE(sy::Localisation::SetLanguage(sy::LanguageId::English));
    OpenWorld();
    const auto* browse = engine::FindObjectOfType<sy::MapBrowseModePanel>(true);
    ASSERT_NE(browse, nullptr);
    ASSERT_NE(browse->tileCountLabel.label.Get(), nullptr);
    // Only the word is looked for, so the test does not depend on the rest of the label, such as
    // the number of tiles.
    EXPECT_NE(browse->tileCountLabel.label->text().find("tiles"), std::string::npos);
    const auto* table = engine::FindObjectOfType<sy::LeaderboardViewTable>(true);
    ASSERT_NE(table, nullptr);
    // Finds a tab by its localisation key, since its text differs from language to language. If
    // there is none, the returned text names the key, so the failed comparison tells which tab was
    // missing.
    const auto tab = [table](const std::string& key) -> std::string {
        for (const auto* t : table->gameObject().GetComponentsInChildren<sy::LocalisedUIText>(true))
            if (t->localisedString.key == key && t->text.Get()) return t->text->text();
        return "(no tab " + key + ")";
    };
    EXPECT_EQ(tab("UI_Leaderboards_Me"), "Me");

    // No map load in between: what is on the screen is worded again as the language changes.
    ASSERT_TRUE(sy::Localisation::SetLanguage(sy::LanguageId::German));
    EXPECT_EQ(tab("UI_Leaderboards_Me"), "Ich");
    EXPECT_EQ(tab("UI_Leaderboards_Friends"), "Freunde");
    ASSERT_TRUE(sy::Localisation::SetLanguage(sy::LanguageId::French));
    // The French word "tuiles" does not occur in "tiles", so a label left in English cannot pass
    // this check.
    EXPECT_NE(browse->tileCountLabel.label->text().find("tuiles"), std::string::npos)
        << browse->tileCountLabel.label->text();
    EXPECT_EQ(tab("UI_Leaderboards_Me"), "Moi");
}

}  // namespace
}  // namespace mapscreens_test
