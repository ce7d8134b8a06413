// Built as a development build: ZINTU_DEBUG switches development logging on for this file.
#define ZINTU_DEBUG 1
#include "core/debug/debug_log.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "support/engine_fixture.h"

using engine::LogLevel;

namespace {

TEST(DebugLogEnabledTest, LogsAtThreeLevelsWithCompositeFormats) {
    engine::LogCapture log;
    // With no values passed, braces in the text are plain characters, so {text} reaches the entry
    // unchanged instead of being read as a placeholder.
    D_LOG("plain {text}");
    D_LOG("train {0} at {1}", "T1", 3);
    D_LOG_WARNING("gate {0}", 7);
    // A single value serves every placeholder carrying its index: both {0} become x.
    D_LOG_ERROR("lost {0} and {0}", "x");
    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].level, LogLevel::Info);
    EXPECT_EQ(entries[0].message, "plain {text}");
    EXPECT_EQ(entries[1].message, "train T1 at 3");
    EXPECT_EQ(entries[2].level, LogLevel::Warning);
    EXPECT_EQ(entries[2].message, "gate 7");
    EXPECT_EQ(entries[3].level, LogLevel::Error);
    EXPECT_EQ(entries[3].message, "lost x and x");
}

class DebugLogContextTest : public testing_support::EngineTest {};

TEST_F(DebugLogContextTest, AContextObjectNamesTheEntry) {
    engine::GameObject& go = engine::GameObject::Create("Signal");
    engine::LogCapture log;
    D_LOG("text", &go);
    // The context object may follow a plain text or come before a format with values; both forms
    // must record the object's name, here Signal.
    D_LOG(&go, "n={0}", 2);
    D_LOG_ERROR(&go, "bad {0}", 1);
    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 3u);
    for (const auto& e : entries)
        EXPECT_EQ(e.context, "Signal");
    EXPECT_EQ(entries[1].message, "n=2");
}

TEST(DebugLogEnabledTest, AFormatWithTooFewValuesIsLoggedAsItStands) {
    engine::LogCapture log;
    // Index 1 has no value, so the format is logged whole. Even {0}, which does have one, stays
    // unfilled, and the entry is neither dropped nor partly formatted.
    D_LOG("value {0} {1}", 1);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message, "value {0} {1}");
}

}  // namespace
