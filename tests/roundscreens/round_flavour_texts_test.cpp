// The round's flavour texts: the crash feedback's and the pickups' words pop up on the round's own canvas
// (the one tagged as the round's UI root) with the text they were given, the near miss with its own
// localised words, and each goes back to the pool when its animation has run.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/object/world.h"
#include "engine/pool/pool.h"
#include "engine/pool/pool_manager.h"
#include "engine/ui/text/text.h"
#include "round/assembly/round_context.h"
#include "round_screens_fixture.h"
#include "roundscreens/flavour/round_flavour_texts.h"
#include "ui/flavour/flavour_text_manager.h"
#include "ui/flavour/floating_flavour_text.h"
#include "ui/localisation/language/localisation.h"

namespace round_flavour_texts_test {

using namespace roundscreens_test;

class RoundFlavourTextsTest : public RoundScreensTest {
  protected:
    void SetUp() override {
        RoundScreensTest::SetUp();
        texts = &sy::RoundFlavourTexts::Create(round->transform());
    }
    /// The texts handed out now, with what they say.
    std::vector<std::string> Shown() {
        std::vector<std::string> out;
        for (sy::FloatingFlavourText* t : engine::FindObjectsOfType<sy::FloatingFlavourText>())
            if (t->gameObject().activeInHierarchy() &&
                t->gameObject().transform().parent()->gameObject().CompareTag(
                    sy::FlavourTextManager::CANVAS_TAG_NAME))
                out.push_back(t->text->text());
        return out;
    }
    sy::RoundContext& Context() { return sy::RoundContext::On(*round); }
    sy::RoundFlavourTexts* texts = nullptr;
};

TEST_F(RoundFlavourTextsTest, CrashAndPickupWordsPopUpOnTheRoundCanvasAndGoBackToThePool) {
    ASSERT_EQ(Context().crashPresentation(), texts);
    ASSERT_EQ(Context().pickupFlavourText(), texts);
    const std::string crash = "Head-on!";
    EXPECT_TRUE(Context().crashPresentation()->SpawnFlavourText(sy::FlavourTextKind::Crash,
                                                                {1.0f, 0.0f, 2.0f}, &crash));
    Context().pickupFlavourText()->Show(sy::PickupFlavourText::Kind::GamePickup, {0.0f, 0.0f, 0.0f}, "+25");
    EXPECT_TRUE(Context().crashPresentation()->SpawnFlavourText(sy::FlavourTextKind::NearMiss,
                                                                {0.0f, 0.0f, 0.0f}, nullptr));
    Frame();
    std::vector<std::string> shown = Shown();
    std::sort(shown.begin(), shown.end());
    std::vector<std::string> expected = {"+25", "Head-on!", sy::Localisation::GetString("Game_NearMiss")};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shown, expected);
    engine::Pool* pool = engine::PoolManager::TryFind(sy::FlavourTextManager::SPAWN_POOL_NAME);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->SpawnedCount(), 3);
    Seconds(2.0);
    EXPECT_EQ(pool->SpawnedCount(), 0) << "each text went back when its animation had run";
    EXPECT_TRUE(Shown().empty());
}

TEST_F(RoundFlavourTextsTest, WithoutTheRoundsTextsCrashFeedbackShowsNothing) {
    engine::DestroyImmediate(&texts->gameObject());
    EXPECT_EQ(Context().crashPresentation(), nullptr);
    EXPECT_EQ(Context().pickupFlavourText(), nullptr);
}

}  // namespace round_flavour_texts_test
