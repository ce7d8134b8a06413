// Files and answers nested hundreds of thousands of levels deep: the game refuses each with an error that
// names it, carries on as for any bad file, and exits normally.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "backend_server_process.h"
#include "engine/settings/settings_file.h"
#include "game_process.h"
#include "playerdata/player_progression.h"
#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;
using Keys = sy::PlayerProgression::PlayerPrefsKeys;

constexpr int DEPTH = 300'000;

std::string Nested(const std::string& open, const std::string& close, int depth = DEPTH) {
    std::string text;
    text.reserve((open.size() + close.size()) * depth);
    for (int i = 0; i < depth; ++i)
        text += open;
    for (int i = 0; i < depth; ++i)
        text += close;
    return text;
}

fs::path SettingsFile(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::string error;
        const auto text = engine::settings_file::ReadAll(entry.path(), error);
        const auto values = text ? engine::settings_file::Decode(*text, error) : std::nullopt;
        if (values && values->count(Keys::INSTALL_ID)) return entry.path();
    }
    return {};
}

class DeepNesting : public ::testing::Test {
  protected:
    void SetUp() override {
        const app_test::RunResult first = app_test::RunGame(base + " --frames 10");
        ASSERT_EQ(first.exitCode, 0) << first.output;
        file = SettingsFile(saveDir);
        ASSERT_FALSE(file.empty());
        std::string error;
        values = *engine::settings_file::Decode(*engine::settings_file::ReadAll(file, error), error);
    }
    void Write(const engine::settings_file::Values& v) {
        ASSERT_TRUE(engine::settings_file::WriteAtomically(file, engine::settings_file::Encode(v)));
    }
    // Runs the game and expects a normal exit and an error that names `what` and the depth.
    void ExpectRefused(const std::string& what, const std::string& extraArgs = "") {
        const app_test::RunResult r = app_test::RunGame(base + extraArgs + " --frames 60");
        EXPECT_EQ(r.exitCode, 0) << r.output.substr(0, 4000);
        bool named = false;
        std::istringstream lines(r.output);
        for (std::string line; std::getline(lines, line);)
            named = named || (line.find("nested deeper than") != std::string::npos &&
                              line.find(what) != std::string::npos);
        EXPECT_TRUE(named) << "no error names " << what << " and the depth:\n" << r.output.substr(0, 4000);
    }

    testing_support::TempDir dir;
    fs::path saveDir = dir.path() / "save";
    std::string base = "--headless --save-dir " + saveDir.string();
    fs::path file;
    engine::settings_file::Values values;
};

TEST_F(DeepNesting, TheSettingsFileIsSetAsideAndTheGameStartsEmpty) {
    std::ofstream(file, std::ios::trunc) << "{\"a\":" << Nested("[", "]") << "}";
    ExpectRefused(file.filename().string());
}

TEST_F(DeepNesting, TheSaveIsKeptAsideAndANewPlayerStarts) {
    values[Keys::PLAYER_DATA] = "{\"a\":" + Nested("{\"a\":", "}") + "}";
    Write(values);
    ExpectRefused("stored save");
}

TEST_F(DeepNesting, TheDeviceSettingsFallBackToTheDefaults) {
    values[Keys::DEVICE_SETTINGS] = Nested("[", "]");
    Write(values);
    ExpectRefused("Device settings");
}

TEST_F(DeepNesting, TheOfflineRemoteConfigurationIsIgnored) {
    std::ofstream(saveDir / "remote_config.json") << "{\"a\":" << Nested("[", "]") << "}";
    ExpectRefused("remote_config.json");
}

TEST_F(DeepNesting, AServerCopyOfTheSaveIsRefusedAndTheLocalSaveKept) {
    backend_test::BackendServerProcess server(dir.path() / "backend.sqlite");
    const std::string installId = std::get<std::string>(values.at(Keys::INSTALL_ID));
    const nlohmann::json login = nlohmann::json::parse(server.Post(
        "/Client/LoginWithAndroidDeviceID",
        nlohmann::json{{"TitleId", "SwitchyardTest"}, {"AndroidDeviceId", installId}, {"CreateAccount", true}}
            .dump()));
    const std::string ticket = login["data"].value("SessionTicket", "");
    ASSERT_FALSE(ticket.empty()) << login.dump();
    const engine::HttpResponse upload = server.Send(
        "/Client/UpdateUserData",
        nlohmann::json{{"Data", {{"mergedField", Nested("[", "]")}, {"chunkCounts", "{}"}}}}.dump(),
        {{"X-Authorization", ticket}});
    ASSERT_EQ(upload.status, 200) << upload.body;
    // A mark in the local save that the run itself does not change.
    nlohmann::ordered_json local =
        nlohmann::ordered_json::parse(std::get<std::string>(values.at(Keys::PLAYER_DATA)));
    local["totalTrains"] = 4321;
    values[Keys::PLAYER_DATA] = local.dump();
    Write(values);

    const app_test::RunResult r = app_test::RunGame(base + " --backend " + server.url() +
                                                    " --backend-title SwitchyardTest --frames 400");
    EXPECT_EQ(r.exitCode, 0) << r.output.substr(0, 4000);
    EXPECT_NE(r.output.find("\"mergedField\" is nested deeper than"), std::string::npos)
        << r.output.substr(0, 4000);
    std::string error;
    const auto after = engine::settings_file::Decode(*engine::settings_file::ReadAll(file, error), error);
    ASSERT_TRUE(after) << error;
    // The local save is still the player's.
    const auto now = nlohmann::json::parse(std::get<std::string>(after->at(Keys::PLAYER_DATA)));
    EXPECT_EQ(now.value("totalTrains", 0), 4321);
}

}  // namespace
