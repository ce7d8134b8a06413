// The game's log as anyone reading stderr sees it: started on a save with known ids and a known player
// name, logged in at the real back-end server, it names none of them, no session ticket and no piece of
// the save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "backend_server_process.h"
#include "engine/codec/base64.h"
#include "engine/settings/settings_file.h"
#include "game_process.h"
#include "playerdata/player_progression.h"
#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;
using Keys = sy::PlayerProgression::PlayerPrefsKeys;

// The settings file in `folder` (the one that holds the install id) and its values.
fs::path SettingsFileIn(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::string error;
        const auto text = engine::settings_file::ReadAll(entry.path(), error);
        const auto values = text ? engine::settings_file::Decode(*text, error) : std::nullopt;
        if (values && values->count(Keys::INSTALL_ID)) return entry.path();
    }
    return {};
}

engine::settings_file::Values ReadValues(const fs::path& file) {
    std::string error;
    const auto text = engine::settings_file::ReadAll(file, error);
    auto values = text ? engine::settings_file::Decode(*text, error) : std::nullopt;
    return values ? *values : engine::settings_file::Values{};
}

std::string StringValue(const engine::settings_file::Values& values, const char* key) {
    const auto it = values.find(key);
    if (it == values.end()) return {};
    const std::string* s = std::get_if<std::string>(&it->second);
    return s ? *s : std::string();
}

std::string MachineId() {
    std::string id;
    if (std::ifstream in("/etc/machine-id"); in) std::getline(in, id);
    return id;
}

TEST(PrivateData, NoIdNameTicketOrSaveTextIsLogged) {
    testing_support::TempDir dir;
    const fs::path saveDir = dir.path() / "save";
    backend_test::BackendServerProcess server(dir.path() / "backend.sqlite");
    const std::string backend = " --backend " + server.url() + " --backend-title SwitchyardTest";
    const std::string base = "--headless --log-level info --save-dir " + saveDir.string();

    // A first start makes the settings and the save; then they get ids and a name we know.
    const app_test::RunResult first = app_test::RunGame(base + " --frames 30");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const fs::path file = SettingsFileIn(saveDir);
    ASSERT_FALSE(file.empty()) << "no settings file in " << saveDir;
    engine::settings_file::Values values = ReadValues(file);
    const std::string firstInstallId = StringValue(values, Keys::INSTALL_ID);
    const std::string installId = "5f2b9c1e-7d4a-4c3b-9e8f-0a1b2c3d4e5f";
    const std::string playerName = "Quentin Zebulon Farthingale";
    nlohmann::ordered_json save = nlohmann::ordered_json::parse(StringValue(values, Keys::PLAYER_DATA));
    save["saveInfoData"]["playerName"] = engine::base64::Encode(playerName);
    values[Keys::INSTALL_ID] = installId;
    values[Keys::PLAYER_DATA] = save.dump();
    ASSERT_TRUE(engine::settings_file::WriteAtomically(file, engine::settings_file::Encode(values)));

    // Two starts with the back end: the first makes the account and uploads, the second loads it back.
    std::string logged;
    for (int run = 0; run < 2; ++run) {
        const app_test::RunResult r = app_test::RunGame(base + backend + " --frames 400");
        ASSERT_EQ(r.exitCode, 0) << r.output;
        logged += r.output;
    }
    const std::string savedText = StringValue(ReadValues(file), Keys::PLAYER_DATA);
    ASSERT_FALSE(savedText.empty());

    // The same account as the game's, to learn its back-end id.
    const nlohmann::json login = nlohmann::json::parse(
        server.Post("/Client/LoginWithAndroidDeviceID",
                    nlohmann::json{{"TitleId", "SwitchyardTest"}, {"AndroidDeviceId", installId}}.dump()),
        nullptr, false);
    ASSERT_TRUE(login.is_object() && login.contains("data")) << login.dump();
    EXPECT_FALSE(login["data"].value("NewlyCreated", true)) << "the game never logged in";
    const std::string playFabId = login["data"].value("PlayFabId", "");

    std::vector<std::pair<std::string, std::string>> secrets = {
        {"install id", installId},
        {"first install id", firstInstallId},
        {"player name", playerName},
        {"player name as saved", engine::base64::Encode(playerName)},
        {"back-end id", playFabId},
        {"save text", savedText},
        {"start of the save", savedText.substr(0, 48)},
    };
    if (const std::string machine = MachineId(); !machine.empty()) secrets.emplace_back("device id", machine);
    for (const auto& [what, secret] : secrets) {
        ASSERT_FALSE(secret.empty()) << what;
        EXPECT_EQ(logged.find(secret), std::string::npos) << "the log shows the " << what << ":\n" << logged;
    }
    // Session tickets are 48 hexadecimal digits.
    std::smatch ticket;
    EXPECT_FALSE(std::regex_search(logged, ticket, std::regex("[0-9a-f]{48}"))) << ticket.str();
}

}  // namespace
