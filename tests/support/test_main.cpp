// The main of every test executable: GoogleTest with the engine's log kept quiet unless asked for.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/log/log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Errors still reach stderr; info lines only with SWITCHYARD_TEST_LOG=1.
    if (!std::getenv("SWITCHYARD_TEST_LOG")) engine::Log::SetLevel(engine::LogLevel::Error);
    return RUN_ALL_TESTS();
}
