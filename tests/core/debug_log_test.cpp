// Built without ZINTU_DEBUG: development logging is compiled out.
#include "core/debug/debug_log.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"

namespace {

int g_evaluations = 0;
[[maybe_unused]] int Evaluate() {
    return ++g_evaluations;
}

TEST(DebugLogTest, WithoutTheDebugSymbolCallsAndTheirArgumentsVanish) {
    engine::LogCapture log;
    D_LOG("value {0} {1}", Evaluate());  // too few values: would be malformed, has no effect here
    D_LOG_WARNING("warn {0}", Evaluate());
    D_LOG_ERROR("error {0}", Evaluate());
    EXPECT_EQ(g_evaluations, 0);
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
