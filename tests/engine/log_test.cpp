/*
 * Checks how the log formats messages, captures them for tests and reads level names; a broken
 * runtime format comes back unchanged.
 */
#include <gtest/gtest.h>

#include "engine/log/log.h"

using namespace engine;

TEST(Log, FormatsPositionalArgumentsAndCaptures) {
    // The capture must exist before the warning is logged in order to hold it.
    LogCapture capture;
    Log::Warning("Calling {0} with {1} and {0} again", "Foo", 3);
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].message, "Calling Foo with 3 and Foo again");
    EXPECT_EQ(capture.Count(LogLevel::Warning, "Calling"), 1);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
}

TEST(Log, RuntimeFormatsNeverThrow) {
    EXPECT_EQ(Log::FormatRuntime("PlayFab error: {0}\nError Report: {1}", "a", "b"),
              "PlayFab error: a\nError Report: b");
    EXPECT_EQ(Log::FormatRuntime("broken {", 1), "broken {");
}

TEST(Log, ParsesLevels) {
    // Starts at another level, so the check shows that parsing wrote it.
    LogLevel l = LogLevel::Info;
    EXPECT_TRUE(ParseLogLevel("error", l));
    EXPECT_EQ(l, LogLevel::Error);
    EXPECT_FALSE(ParseLogLevel("loud", l));
}
