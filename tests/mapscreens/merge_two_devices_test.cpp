// Two devices of one player against the real back-end server on 127.0.0.1, through the map's merge runner
// and merge window: device A plays and uploads; device B starts with a fresh save, is offered the merge,
// takes the server's map, plays a round and uploads; A then finds B's round on the server and takes it.
// The server's save, B's and A's end the same, with what the merge rules keep (coins of both devices).
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "../backend/backend_server_process.h"
#include "backend/back_end.h"
#include "engine/object/game_object.h"
#include "engine/settings/settings.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas.h"
#include "mapscreens/states/map_state_event_controller.h"
#include "mapscreens/states/map_state_events.h"
#include "mapscreens/states/merge/merge_user_profiles_panel.h"
#include "mapscreens/states/merge/state_merge_user_profiles.h"
#include "playerdata/device/device_info.h"
#include "playerdata/device/install_id.h"
#include "playerdata/player_progression.h"
#include "support/engine_fixture.h"
#include "ui/windows/state_manager.h"

namespace {

using namespace sy;
using backend_test::BackendServerProcess;

constexpr const char* TWO_DEVICE_BUILD = R"({"type": "BuildVersionsData", "buildVersion": "19.1",
    "activeConfig": {"backEnd": 2, "enablePlayFabCloudSaving": 3}})";

struct MergeDevice {
    testing_support::TempDir folder;
};

class MergeTwoDevicesTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        data().Write("playerdata/BuildVersionsData.json", TWO_DEVICE_BUILD);
        server.emplace(serverFolder.path() / "backend.sqlite");
        DeviceInfo::SetDeviceNameForTest("Test Tablet");
    }
    void TearDown() override {
        PowerOff();
        server.reset();
        engine::Settings::Main().DeleteAll();
        engine::Settings::Main().Load(serverFolder.path() / "gone" / "settings.json");
        DeviceInfo::SetDeviceNameForTest(std::nullopt);
        MergeUserProfilesPanel::hasIgnoredThisLoad = false;
        EngineTest::TearDown();
    }

    /// The game on `device` starts: its settings, install id, save and back end, and the map's merge
    /// runner in its event queue with the merge window following its state.
    void PowerOn(MergeDevice& device) {
        PowerOff();
        engine::Settings::Main().Load(device.folder.path() / "settings.json");
        installId.emplace();
        engine::GameObject& go = engine::GameObject::Create("PlayerProgression");
        owner = &go.AddComponent<PlayerProgression>();
        BackEnd::Init({server->url(), "SwitchyardTest", "player-account-key", 2.0});

        engine::GameObject& rootObject = engine::GameObject::Create("MapUI");
        rootObject.AddComponent<SimpleState>();
        engine::GameObject& mapObject = engine::GameObject::Create("Map", &rootObject.transform());
        SimpleState& map = mapObject.AddComponent<SimpleState>();
        engine::GameObject& mergeObject =
            engine::GameObject::Create("MergeUserProfiles", &mapObject.transform());
        mergeObject.AddComponent<SimpleState>();
        State_MergeUserProfiles& runner = mergeObject.AddComponent<State_MergeUserProfiles>();
        mapObject.AddComponent<MapStateEvents>();
        mapObject.AddComponent<MapStateEventController>().stateOrdering = {&runner};
        manager = &rootObject.AddComponent<StateManager>();
        engine::GameObject& canvas = engine::GameObject::Create("MergeCanvas");
        canvas.AddComponent<engine::ui::Canvas>();
        window = &MergeUserProfilesPanel::Create(canvas.transform(), "MergeUserProfiles");
        window->reloadWorld = [this] { ++reloads; };
        manager->ShowState(map);
        ui = {&rootObject, &canvas};
    }
    void PowerOff() {
        for (engine::GameObject* go : ui)
            if (go) engine::DestroyImmediate(go);
        ui.clear();
        BackEnd::Shutdown();
        if (owner) engine::DestroyImmediate(&owner->gameObject());
        owner = nullptr;
        installId.reset();
    }

    BackEnd& backEnd() { return *BackEnd::instance(); }
    PlayerDataStore& save() { return *owner->activePlayerData(); }
    std::string Top() const { return manager->GetTopState()->name(); }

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
    /// The save changes of one round played in Mons: the round counted, its coins banked.
    void PlayARound(int coins) {
        save().GetLocationProgressFromCityName("Mons").roundsPlayed += 1;
        save().SetBalance("Coins", save().GetBalance("Coins") + coins);
    }
    bool SaveAndUpload() {
        const std::uint32_t before = RemoteSaveVersion::LoadLastKnown().dataVersion;
        owner->DoSave(SavePriority::PRIORITY_IMMEDIATE);
        return RunUntil([&] {
            return RemoteSaveVersion::LoadLastKnown().dataVersion > before && !backEnd().IsSaving() &&
                   !backEnd().HasSaveScheduled();
        });
    }
    /// The merge window shows; its server-map button is pressed; the upload after the merge completes.
    bool TakeTheServersMapThroughTheWindow() {
        if (!RunUntil([&] { return Top() == "MergeUserProfiles" && window->IsShowing(); })) return false;
        const std::uint32_t before = RemoteSaveVersion::LoadLastKnown().dataVersion;
        RunUntil([&] { return !window->IsFading(); }, 2.0);
        window->mergeRemoteButton->onClick.Invoke();
        return RunUntil([&] {
            return !backEnd().IsProfileMergePending() &&
                   RemoteSaveVersion::LoadLastKnown().dataVersion > before && !backEnd().IsSaving() &&
                   !backEnd().HasSaveScheduled();
        });
    }
    static std::string Progress(const PlayerDataStore& s) {
        PlayerDataStore copy(s);
        copy.saveInfoData = PlayerDataInfo{};
        copy.lastUsedPlayfabDeviceID.clear();
        copy.timeStampKeyStore.clear();
        copy.dailyProgress = DailyProgress{};
        copy.playerSeeds = RandomSeeds{};
        return nlohmann::json::parse(copy.ToJSON()).dump();
    }

    testing_support::TempDir serverFolder;
    std::optional<BackendServerProcess> server;
    std::optional<InstallID> installId;
    PlayerProgression* owner = nullptr;
    StateManager* manager = nullptr;
    MergeUserProfilesPanel* window = nullptr;
    std::vector<engine::GameObject*> ui;
    int reloads = 0;
};

TEST_F(MergeTwoDevicesTest, TheSecondDeviceTakesTheServersSaveAndTheFirstSeesItsRound) {
    MergeDevice a, b;

    PowerOn(a);
    ASSERT_TRUE(ReadyAfterLogin());
    PlayARound(100);
    ASSERT_TRUE(SaveAndUpload());
    EXPECT_EQ(Top(), "Map") << "nothing to merge on the first device";

    // B starts fresh, is offered A's save and takes it through the window; it uploads after the merge.
    PowerOn(b);
    ASSERT_TRUE(ReadyAfterLogin());
    ASSERT_TRUE(TakeTheServersMapThroughTheWindow());
    EXPECT_EQ(reloads, 1) << "the map is rebuilt from the merged save";
    EXPECT_EQ(save().GetLocationProgressFromCityName("Mons").roundsPlayed, 1);
    EXPECT_EQ(save().GetBalance("Coins"), 100);
    PlayARound(40);
    ASSERT_TRUE(SaveAndUpload());
    const std::string bProgress = Progress(save());

    // A finds B's round on the server and takes it the same way.
    PowerOn(a);
    ASSERT_TRUE(ReadyAfterLogin());
    ASSERT_TRUE(TakeTheServersMapThroughTheWindow());
    EXPECT_EQ(save().GetLocationProgressFromCityName("Mons").roundsPlayed, 2) << "B's round";
    EXPECT_EQ(save().GetBalance("Coins"), 140) << "both devices' coins, none minted or lost";
    EXPECT_EQ(Progress(save()), bProgress);

    // The server holds the same save: a third device that takes it over ends with it as well.
    MergeDevice c;
    PowerOn(c);
    ASSERT_TRUE(ReadyAfterLogin());
    ASSERT_TRUE(RunUntil([&] { return backEnd().IsProfileMergePending(); }));
    ASSERT_NE(backEnd().GetRemotePlayerData(), nullptr);
    EXPECT_EQ(Progress(*backEnd().GetRemotePlayerData()), bProgress);
}

}  // namespace
