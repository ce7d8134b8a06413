// The difficulty bubble at a city's chosen star names the level in the player's language, waits folded
// until the row opens, and glides to a newly chosen star; a city with no level open yet has none.
#include <gtest/gtest.h>

#include "../../worldmap/drawing/star_row_fixture.h"
#include "engine/engine.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/drawing/renderer.h"
#include "engine/text/text_mesh.h"
#include "presentation/map/map_difficulty_indicator.h"
#include "presentation/map/map_location_difficulty_bubble.h"
#include "worldmap/drawing/map_location_base.h"
#include "worldmap/drawing/stars/map_star_indicators.h"
#include "worldmap/drawing/stars/map_star_touch_selector.h"

namespace {

class DifficultyBubbleTest : public worldmap_test::StarRowFixture {
  protected:
    // The bubble's indicator finds the city's label as the row's parent.
    sy::MapStarIndicators& MakeRow() {
        return StarRowFixture::MakeRow(&engine::GameObject::Create("Label").transform());
    }
    void RunFor(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.01f)
            eng().Frame(0.01);
    }
};

TEST_F(DifficultyBubbleTest, TheBubbleNamesTheChosenLevelAndFollowsANewChoice) {
    Complete(2);
    sy::MapStarIndicators& row = MakeRow();
    sy::MapDifficultyIndicator& indicator = sy::MapDifficultyIndicator::AddTo(row);
    sy::MapLocationDifficultyBubble* bubble = indicator.bubble();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->text(), "Chaos");  // the unlocked level 2 is chosen
    EXPECT_FALSE(bubble->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(bubble->transform().localScale.x, 0.0f);

    row.SetFocused();
    RunFor(0.5f);
    EXPECT_TRUE(bubble->gameObject().activeSelf());
    EXPECT_NEAR(bubble->transform().localScale.x, indicator.scaleInData.scaleTo.x, 1e-3f);

    row.SelectedNewStar(0);
    EXPECT_EQ(bubble->text(), "Normal");
    RunFor(1.0f);
    const engine::Vector3 star = row.CreatedStars()[0]->container->position();
    EXPECT_NEAR(bubble->transform().position().x, star.x + indicator.offsetFromStar.x, 1e-2f);
    EXPECT_GT(bubble->transform().position().y, star.y);  // over the star, clear of the name under the row

    row.SelectedNewStar(1);
    EXPECT_EQ(bubble->text(), "Hard");
    row.ClearFocus();
    RunFor(0.5f);
    EXPECT_NEAR(bubble->transform().localScale.x, 0.0f, 1e-3f);
}

// World-space box of a mesh drawn by `t` (the tests' objects are not rotated).
engine::Bounds WorldBox(const engine::Bounds& local, const engine::Transform& t) {
    const engine::Vector3 s = t.lossyScale();
    return {t.TransformPoint(local.center), local.size() * s};
}

TEST_F(DifficultyBubbleTest, TheTagOfAFocusedRowReadsOverItsChosenStarAndHoldsItsText) {
    Complete(1);
    sy::MapStarIndicators& row = MakeRow();
    // Sized as a city's row on the map.
    row.transform().localScale = engine::Vector3(sy::MapLocationBase::STAR_SIZE);
    row.focusedScale = engine::Vector3(sy::MapLocationBase::FOCUSED_STAR_SCALE);
    sy::MapDifficultyIndicator& indicator = sy::MapDifficultyIndicator::AddTo(row);
    row.SetFocused();
    RunFor(1.0f);
    sy::MapLocationDifficultyBubble* bubble = indicator.bubble();
    ASSERT_NE(bubble, nullptr);
    ASSERT_EQ(bubble->text(), "Hard");
    engine::TextMesh& text = *bubble->textMesh.Get();
    const engine::MeshFilter& pill = *bubble->backgroundMesh.Get();
    const engine::Bounds words = WorldBox(text.mesh().bounds(), text.transform());
    const engine::Bounds back = WorldBox(pill.mesh()->bounds(), pill.transform());
    // A focused star is about 40 pixels across at 1280 x 720: the words stand at least 12 of them tall.
    const sy::MapStarTouchSelector& other = *row.CreatedStars()[0];
    const float across = 2.0f * other.container->lossyScale().x;
    EXPECT_GE(words.size().y, 0.3f * across)
        << "the tag is " << words.size().y / across * 40.0f << " px tall";
    // The pill holds its words.
    EXPECT_LE(back.min().x, words.min().x);
    EXPECT_GE(back.max().x, words.max().x);
    EXPECT_LE(back.min().y, words.min().y);
    EXPECT_GE(back.max().y, words.max().y);
    // It stands over the chosen star, on nothing the row draws.
    const engine::Transform& chosen = *row.CreatedStars()[1]->container.Get();
    EXPECT_GE(back.min().y, chosen.position().y + chosen.lossyScale().y);
}

TEST_F(DifficultyBubbleTest, ACityWithNoLevelOpenHasNoBubble) {
    sy::MapStarIndicators& row = MakeRow();
    EXPECT_EQ(sy::MapDifficultyIndicator::AddTo(row).bubble(), nullptr);
}

TEST_F(DifficultyBubbleTest, TheLevelNameIsClampedToTheKnownNames) {
    engine::GameObject& parent = engine::GameObject::Create("Label");
    sy::MapLocationDifficultyBubble& bubble = sy::MapLocationDifficultyBubble::Create(parent.transform());
    bubble.SetDifficulty(7);
    EXPECT_EQ(bubble.text(), "Chaos+");
    bubble.SetDifficulty(-1);
    EXPECT_EQ(bubble.text(), "Normal");
}

}  // namespace
