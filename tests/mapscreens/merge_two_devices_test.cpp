// Two devices of one player against the real back-end server on 127.0.0.1, through the map's merge runner
// and merge window: device A plays and uploads; device B starts with a fresh save, is offered the merge,
// takes the server's map, plays a round and uploads; A then finds B's round on the server and takes it.
// The server's save, B's and A's end the same, with what the merge rules keep (coins of both devices).
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "../backend/backend_device_fixture.h"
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

using MergeDevice = backend_test::Device;

class MergeTwoDevicesTest : public backend_test::BackendDeviceTest {
  protected:
    void TearDown() override {
        BackendDeviceTest::TearDown();
        MergeUserProfilesPanel::hasIgnoredThisLoad = false;
    }

    /// The game on `device` starts as in the base, and the map's merge runner is in its event queue with
    /// the merge window following its state.
    void PowerOn(MergeDevice& device) override {
        BackendDeviceTest::PowerOn(device);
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
    void PowerOff() override {
        for (engine::GameObject* go : ui)
            if (go) engine::DestroyImmediate(go);
        ui.clear();
        BackendDeviceTest::PowerOff();
    }

    std::string Top() const { return manager->GetTopState()->name(); }

    /// The save changes of one round played in Mons: the round counted, its coins banked.
    void PlayARound(int coins) {
        save().GetLocationProgressFromCityName("Mons").roundsPlayed += 1;
        save().SetBalance("Coins", save().GetBalance("Coins") + coins);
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
