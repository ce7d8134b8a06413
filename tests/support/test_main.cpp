// The main of every test executable: GoogleTest with the engine's log kept quiet unless asked for.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/log/log.h"
#include "engine/render/gl/gl_render_device.h"

#include <unistd.h>

#include <cstdio>

// The engine's HTTP worker thread lives until the process ends; the TLS library under libcurl keeps a
// per-thread allocation there that the leak checker, running at exit, would count against every process
// that downloaded in the background.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() {
    return "leak:CRYPTO_zalloc\n";
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Errors still reach stderr; info lines only with SWITCHYARD_TEST_LOG=1.
    if (!std::getenv("SWITCHYARD_TEST_LOG")) engine::Log::SetLevel(engine::LogLevel::Error);
    const int result = RUN_ALL_TESTS();
    // Mesa's software driver keeps a few allocations (on its own threads) until the process ends; the leak
    // checker runs at exit and would fail every process that drew with GL. Such processes end without it.
    if (engine::GlRenderDevice::AnyCreated()) {
        std::fflush(nullptr);
        ::_exit(result);
    }
    return result;
}
