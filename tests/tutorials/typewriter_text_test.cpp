// The speech bubble's typewriter: markup stays balanced while typing, an unclosed tag hides the rest, a tap
// finishes the text at once, and the immediate speed is done at once.
#include <gtest/gtest.h>

#include <string>

#include "tutorials/windows/typewriter_text.h"

namespace {

using sy::TypewriterText;

TEST(TypewriterText, TagsStayInPlaceWhileTyping) {
    TypewriterText t;
    t.SetText("abc<b>defgh</b>", 20.0f);  // 8 characters: 0.4 s
    EXPECT_EQ(t.shown(), "");
    t.Update(0.15f);  // 3 characters
    EXPECT_EQ(t.shown(), "abc<b></b>");
    t.Update(0.1f);  // 5
    EXPECT_EQ(t.shown(), "abc<b>de</b>");
    t.Update(0.2f);
    EXPECT_EQ(t.shown(), "abc<b>defgh</b>");
    EXPECT_TRUE(t.Done());
    EXPECT_FALSE(t.IsTyping());
}

TEST(TypewriterText, AnUnclosedTagHidesTheRest) {
    TypewriterText t;
    t.SetText("ab<cd", 100.0f);
    t.Update(1.0f);
    EXPECT_EQ(t.shown(), "ab");
}

TEST(TypewriterText, ATapShowsEverythingAndHurriesTheRest) {
    TypewriterText t;
    t.SetText("hello world", 20.0f);
    t.Update(0.02f);  // within the rushed rate's 11 / 180 s
    t.Complete();
    EXPECT_EQ(t.shown(), "hello world");
    EXPECT_FALSE(t.Done());
    t.Update(11.0f / TypewriterText::RUSHED_SPEED);
    EXPECT_TRUE(t.Done());
    EXPECT_EQ(t.shown(), "hello world");
}

// A tap works out the rest of the typing with the rushed duration: 90 characters at the slow rate take
// 4.5 s, rushed 0.5 s; a tap at 0.2 s leaves 0.3 s, a tap past 0.5 s leaves nothing.
TEST(TypewriterText, ATapFinishesFromTheTimerOfTheRushedDuration) {
    struct Case {
        float tapAt;
        float left;
    };
    for (const Case c : {Case{0.2f, 0.3f}, Case{0.45f, 0.05f}, Case{1.0f, 0.0f}}) {
        SCOPED_TRACE(c.tapAt);
        TypewriterText t;
        t.SetText(std::string(90, 'x'), sy::TypeWriterSpeed::SLOW);
        t.Update(c.tapAt);
        t.Complete();
        EXPECT_NEAR(t.percentComplete(), c.tapAt >= 0.5f ? 1.0f : c.tapAt / 0.5f, 1e-4f);
        if (c.left > 0.0f) {
            t.Update(c.left - 0.01f);
            EXPECT_FALSE(t.Done());
            t.Update(0.02f);
        } else {
            t.Update(0.0f);
        }
        EXPECT_TRUE(t.Done());
        EXPECT_FALSE(t.IsTyping());
        EXPECT_EQ(t.shown(), std::string(90, 'x'));
    }
}

TEST(TypewriterText, ImmediateIsDoneAtOnceAndTypesWholeLetters) {
    TypewriterText t;
    t.SetText("Brügge", sy::TypeWriterSpeed::IMMEDIATE);
    EXPECT_TRUE(t.Done());
    EXPECT_EQ(t.shown(), "Brügge");
    t.SetText("Brügge", 6.0f);  // 6 letters, 8 bytes
    t.Update(0.5f);
    EXPECT_EQ(t.shown(), "Brü");
}

}  // namespace
