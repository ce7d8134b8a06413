// A label that counts up to its own number, with an optional wait, and starts again when re-enabled.
#include <gtest/gtest.h>

#include "economy/currency/count_up_value.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/text/text.h"
#include "support/engine_fixture.h"

namespace {

using namespace sy::economy;

// Runs a counter on a text label and checks what the label shows after set numbers of frames. The
// label's own text is the input: it gives the number to reach, and the counter then overwrites it
// with formatted steps. Make leaves the object active, so counting, or the wait before it,
// proceeds as soon as frames run.
class CountUpValueTest : public testing_support::EngineTest {
  protected:
    CountUpValue& Make(const std::string& text, float delay = 0.0f) {
        engine::GameObject& go = engine::GameObject::Create("Score");
        // The object stays inactive until the text and the delay are set, so the counter is first
        // enabled with both in place.
        go.SetActive(false);
        label = &go.AddComponent<engine::ui::Text>();
        label->SetText(text);
        auto& count = go.AddComponent<CountUpValue>();
        count.delayedStartTime = delay;
        go.SetActive(true);
        return count;
    }
    engine::ui::Text* label = nullptr;
};

TEST(CountUpFormat, GroupsOfThree) {
    // The separator starts at four digits and the minus sign takes no part in the grouping. 12.5
    // becomes 12, which both truncation and rounding half to even would give.
    for (auto [v, s] : std::vector<std::pair<double, std::string>>{{0, "0"},
                                                                   {999, "999"},
                                                                   {1234, "1,234"},
                                                                   {1234567, "1,234,567"},
                                                                   {-4500, "-4,500"},
                                                                   {12.5, "12"}})
        EXPECT_EQ(CountUpValue::FormatN0(v), s);
}

TEST_F(CountUpValueTest, CountsToItsNumberOverOneSecond) {
    CountUpValue& count = Make("1234");
    eng().RunFrames(30);
    const std::string half = label->text();
    EXPECT_NE(half, "1,234");
    EXPECT_NE(half, "1234");
    // 30 + 31 = 61 frames, just past one second. The extra frames below check that the label stays
    // on its number.
    eng().RunFrames(31);
    EXPECT_EQ(label->text(), "1,234");
    EXPECT_GT(count.ticks, 50);
    eng().RunFrames(5);
    EXPECT_EQ(label->text(), "1,234");
}

TEST_F(CountUpValueTest, WaitsShowingZeroAndStartsAgainWhenReEnabled) {
    CountUpValue& count = Make("500", 0.5f);
    eng().RunFrames(20);
    EXPECT_EQ(label->text(), "0");
    eng().RunFrames(100);
    EXPECT_EQ(label->text(), "500");
    count.gameObject().SetActive(false);
    EXPECT_EQ(label->text(), "0");
    // The label reads 0 at this point, so the second run can reach 500 only if the target was kept
    // from before. The 0.5 s wait lasts 30 frames: 20 are still inside it, and 120 cover the wait
    // plus one second of counting.
    count.gameObject().SetActive(true);
    eng().RunFrames(20);
    EXPECT_EQ(label->text(), "0");  // waiting again
    eng().RunFrames(100);
    EXPECT_EQ(label->text(), "500");
}

TEST_F(CountUpValueTest, ATextThatIsNotANumberIsNeverCounted) {
    CountUpValue& count = Make("soon");
    eng().RunFrames(90);
    EXPECT_EQ(label->text(), "soon");
    EXPECT_FALSE(count.initialised());
}

}  // namespace
