// Runs that cannot do what they were asked fail with a clear message and a non-zero exit, rather than
// playing an empty round or saving nowhere.
#include <gtest/gtest.h>

#include <string>

#include "game_process.h"
#include "support/engine_fixture.h"

namespace {

TEST(BadCommandLine, ALevelWithoutItsWorldOrASaveFolderThatIsAFileFails) {
    testing_support::TempDir dir;
    const std::string noWorld =
        dir.Write("no_world.json",
                  R"({"type": "LevelData", "name": "NoWorld", "worldPrefabRef": "level_worlds/none",
            "spawnData": "round/spawn/headless_default"})")
            .string();
    const std::string aFile = dir.Write("not_a_folder", "x").string();
    const std::string save = " --save-dir " + (dir.path() / "save").string();
    struct Case {
        std::string args;
        int exitCode;
        const char* says;
    };
    const Case cases[] = {
        {"--headless --level " + noWorld + save, 1, "no level world 'level_worlds/none'"},
        {"--headless --frames 5 --save-dir " + aFile, 2, "is not a folder"},
    };
    for (const Case& c : cases) {
        const app_test::RunResult r = app_test::RunGame(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
    }
}

}  // namespace
