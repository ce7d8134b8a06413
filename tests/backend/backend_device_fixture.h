#pragma once
// Devices of one player against the real back-end server on 127.0.0.1: each device is a save folder of
// its own; the game "powers on" on one (its settings, install id, save and back end) and off again.
// Shared by the tests that sync and merge saves between devices.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>

#include "backend/back_end.h"
#include "backend/remote_player_data_updater.h"
#include "backend_server_process.h"
#include "engine/object/game_object.h"
#include "engine/settings/settings.h"
#include "playerdata/device/device_info.h"
#include "playerdata/device/install_id.h"
#include "playerdata/player_progression.h"
#include "support/engine_fixture.h"

namespace backend_test {

/// One device: its own save folder.
struct Device {
    testing_support::TempDir folder;
};

class BackendDeviceTest : public testing_support::EngineTest {
  protected:
    static constexpr const char* BUILD_DATA = R"({"type": "BuildVersionsData", "buildVersion": "19.1",
    "activeConfig": {"backEnd": 2, "enablePlayFabCloudSaving": 3}})";

    void SetUp() override {
        EngineTest::SetUp();
        data().Write("playerdata/BuildVersionsData.json", BUILD_DATA);
        server.emplace(serverFolder.path() / "backend.sqlite");
        sy::DeviceInfo::SetDeviceNameForTest("Test Tablet");
    }
    void TearDown() override {
        PowerOff();
        server.reset();
        engine::Settings::Main().DeleteAll();
        // Back to memory only: a file here would take the next tests' saves to disk, in a folder of this
        // test's, where a later test's save would find and restore them from its backup.
        engine::Settings::Main().Load(std::filesystem::path());
        sy::DeviceInfo::SetDeviceNameForTest(std::nullopt);
        EngineTest::TearDown();
    }

    /// The game on `device` starts: its settings, its install id, its save, the back end.
    virtual void PowerOn(Device& device) {
        PowerOff();
        engine::Settings::Main().Load(device.folder.path() / "settings.json");
        installId.emplace();
        engine::GameObject& go = engine::GameObject::Create("PlayerProgression");
        owner = &go.AddComponent<sy::PlayerProgression>();
        sy::BackEnd::Init({server->url(), "SwitchyardTest", "player-account-key", 2.0});
    }
    virtual void PowerOff() {
        sy::BackEnd::Shutdown();
        if (owner) engine::DestroyImmediate(&owner->gameObject());
        owner = nullptr;
        installId.reset();
    }

    sy::BackEnd& backEnd() { return *sy::BackEnd::instance(); }
    sy::PlayerDataStore& save() { return *owner->activePlayerData(); }

    /// Runs frames (and lets answers arrive) until `done` holds; fails after `seconds` of wall time.
    bool RunUntil(const std::function<bool()>& done, double seconds = 20.0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            eng().Frame(1.0 / 30.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    bool ReadyAfterLogin() {
        return RunUntil([&] {
            return backEnd().IsLoggedIn() &&
                   (backEnd().IsFirstLoadComplete() || backEnd().IsProfileMergePending()) &&
                   !backEnd().IsLoading();
        });
    }
    /// An immediate save, and its upload through the server.
    bool SaveAndUpload() {
        const std::uint32_t before = sy::RemoteSaveVersion::LoadLastKnown().dataVersion;
        owner->DoSave(sy::SavePriority::PRIORITY_IMMEDIATE);
        return RunUntil([&] {
            return sy::RemoteSaveVersion::LoadLastKnown().dataVersion > before && !backEnd().IsSaving() &&
                   !backEnd().HasSaveScheduled();
        });
    }

    /// The player's progress in a save, without what says where and when it was written.
    static std::string Progress(const sy::PlayerDataStore& s) {
        sy::PlayerDataStore copy(s);
        copy.saveInfoData = sy::PlayerDataInfo{};
        copy.lastUsedPlayfabDeviceID.clear();
        copy.timeStampKeyStore.clear();
        copy.dailyProgress = sy::DailyProgress{};
        copy.playerSeeds = sy::RandomSeeds{};
        // Dictionaries list the local copy's keys first: the same save may list them in another order.
        return nlohmann::json::parse(copy.ToJSON()).dump();
    }

    testing_support::TempDir serverFolder;
    std::optional<BackendServerProcess> server;
    std::optional<sy::InstallID> installId;
    sy::PlayerProgression* owner = nullptr;
};

}  // namespace backend_test
