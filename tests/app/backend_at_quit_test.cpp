// Quitting while the back end stalls: the local save is written and the game exits after a short, fixed
// wait, not after the back end's time-outs.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "backend_server_process.h"
#include "game_process.h"
#include "support/engine_fixture.h"

namespace {

TEST(BackendAtQuit, AStalledBackEndHoldsTheExitOnlyBriefly) {
    testing_support::TempDir dir;
    backend_test::BackendServerProcess server(dir.path() / "backend.sqlite");
    server.Fault("stall", "/Client/", 1000, 20'000);
    const auto start = std::chrono::steady_clock::now();
    const app_test::RunResult r =
        app_test::RunGame("--headless --frames 120 --save-dir " + (dir.path() / "save").string() +
                          " --backend " + server.url() + " --backend-title SwitchyardTest");
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // About two seconds of grace for the call in flight; the server would hold it for twenty.
    EXPECT_LT(took, 10.0) << r.output;
    bool saved = false;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path() / "save")) {
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        saved = saved || text.str().find("\"PlayerOne\"") != std::string::npos;
    }
    EXPECT_TRUE(saved) << "the local save was not written";
    server.Kill();  // its stalled call would hold a clean stop
}

}  // namespace
