// The remote updater's decisions on loaded copies, and the scheduler that spaces remote actions.
#include <gtest/gtest.h>

#include "backend/remote_player_data_updater.h"
#include "engine/object/game_object.h"
#include "playerdata/player_progression.h"
#include "playerdata/save_fixture.h"

namespace {

using namespace sy;

// The clock is a local variable moved by hand, so the waits are exact and take no real time. The
// first action is scheduled at 100.0, is still waiting at 100.4 and runs at 100.5.
TEST(RemoteActionScheduler, SpacesActionsAndDropsASecondOne) {
    double now = 100.0;
    RemoteActionScheduler scheduler([&] { return now; });
    int runs = 0;
    EXPECT_TRUE(scheduler.Schedule([&] { ++runs; }));
    // The refused action would add 10, so if it ran in place of the first or after it, the count
    // would be 10 or 11 instead of 1.
    EXPECT_FALSE(scheduler.Schedule([&] { runs += 10; }));
    now += 0.4;
    scheduler.Tick();
    EXPECT_EQ(runs, 0);
    now += 0.1;
    scheduler.Tick();
    EXPECT_EQ(runs, 1);
    now += 2.0;  // scheduled 2 s after the last ran: waits 3 s more
    scheduler.Schedule([&] { ++runs; });
    // The last run was at 100.5 and this action was scheduled at 102.5. At 105.4 it still waits;
    // the next step reaches 105.5, 5 s after that run.
    now += 2.9;
    scheduler.Tick();
    EXPECT_EQ(runs, 1);
    now += 0.1;
    scheduler.Tick();
    EXPECT_EQ(runs, 2);
}

// Gives each test a running engine, a save environment and a PlayerProgression that owns the local
// save. The scheduler's clock stands at 0 and no test ticks it; the tests hand copies straight to
// HandleLoaded instead.
class RemoteUpdater : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        env.emplace();
        engine::GameObject& go = engine::GameObject::Create("PlayerProgression");
        owner = &go.AddComponent<PlayerProgression>();
    }
    void TearDown() override {
        // The owner goes first, while the engine and the save environment it was created in are
        // still up. The environment is released last, after the engine's own teardown.
        engine::DestroyImmediate(&owner->gameObject());
        EngineTest::TearDown();
        env.reset();
    }
    std::optional<save_test::SaveEnvironment> env;
    PlayerProgression* owner = nullptr;
    RemoteActionScheduler scheduler{[] { return 0.0; }};
};

// Each case sets what the device remembers, the last known version and the unverified hash, then
// hands the updater for account ME the same copy under the case's version number.
TEST_F(RemoteUpdater, WhichLoadedCopiesBecomeAPendingMerge) {
    PlayerDataStore copy = save_test::MakePopulatedSave();
    struct Case {
        const char* what;
        RemoteSaveVersion known;
        std::uint32_t loaded;
        bool sameHash;
        bool pending;
    };
    // A version counts only within its account: 9 known for OTHER does not make 3 old for ME.
    // 4000000000 would be negative as a signed 32-bit number and so look older than 5; it has to
    // be offered as newer.
    const Case cases[] = {
        {"fresh install", {}, 3, false, true},
        {"another account", {"OTHER", 9}, 3, false, true},
        {"newer, not ours", {"ME", 5}, 6, false, true},
        {"newer, our upload", {"ME", 5}, 6, true, false},
        {"unsigned comparison", {"ME", 5}, 4000000000u, false, true},
        {"not newer", {"ME", 6}, 6, false, false},
        {"our upload, first version unknown", {}, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both settings outlive the updater, so each case writes both, or it would be judged by
        // what the case before left behind.
        RemoteSaveVersion::StoreLastKnown(c.known);
        engine::Settings::Main().SetString(PlayerProgression::PlayerPrefsKeys::UNVERIFIED_REMOTE_HASH,
                                           c.sameHash ? PlayerDataStore(copy).ComputeHash() : "");
        RemotePlayerDataUpdater updater("ME", scheduler);
        updater.HandleLoaded(PlayerDataStore(copy), c.loaded);
        EXPECT_EQ(updater.IsMergePending(), c.pending);
        // An upload recognised by its hash also moves the last known version on, for example from
        // 5 to 6, so the same copy is not taken for a new one at the next load.
        if (!c.pending && c.sameHash) {
            EXPECT_EQ(RemoteSaveVersion::LoadLastKnown(), (RemoteSaveVersion{"ME", c.loaded}));
        }
    }
}

TEST_F(RemoteUpdater, ACopyOfANewerCloudFormatIsNotSafe) {
    RemotePlayerDataUpdater updater("ME", scheduler);
    PlayerDataStore copy = save_test::MakePopulatedSave();
    copy.savedCloudVersion = 7;
    updater.HandleLoaded(std::move(copy), 1);
    EXPECT_TRUE(updater.IsMergePending());
    EXPECT_FALSE(updater.IsPendingMergeSafe());
    EXPECT_EQ(updater.GetRemoteMergeVersion(), 1u);
    // The copy is marked as not safe to merge, yet keeping only the local save must still settle
    // the pending merge.
    updater.MergeProfiles(MergeSourceFunction::KEEPONLY_LOCAL);
    EXPECT_FALSE(updater.IsMergePending());
    EXPECT_TRUE(owner->activePlayerData()->levelProgress.empty());  // the local save, not the copy's cities
    EXPECT_EQ(RemoteSaveVersion::LoadLastKnown(), (RemoteSaveVersion{"ME", 1}));  // known, not offered again
    EXPECT_EQ(updater.LoadedVersion(), -1);
}

// Runs each merge function on two saves that differ in group and first install version. The
// earlier install's group stays. With equal versions the side the function prefers decides, unless
// that side is unassigned, in which case the other's group is taken.
TEST_F(RemoteUpdater, EveryWayOfApplyingAServerCopyKeepsThePlayersFirstGroup) {
    using G = ABGroup;
    using F = MergeSourceFunction;
    struct Case {
        const char* what;
        F function;
        G local, server;
        const char *localFirst, *serverFirst;
        G kept;
    };
    const Case cases[] = {
        {"merge, local never drew", F::MERGE_PREFERRED, G::Unassigned, G::FreeGiftPack_B, "19.1", "19.1",
         G::FreeGiftPack_B},
        {"merge with the server's map", F::MERGE_SERVERMAP, G::FreeGiftPack_A, G::FreeGiftPack_B, "19.1",
         "19.1", G::FreeGiftPack_B},
        {"merge with the local map", F::MERGE_LOCALMAP, G::FreeGiftPack_A, G::FreeGiftPack_B, "19.1", "19.1",
         G::FreeGiftPack_A},
        {"merge, local installed earlier", F::MERGE_SERVERMAP, G::FreeGiftPack_A, G::FreeGiftPack_B, "19.0",
         "19.1", G::FreeGiftPack_A},
        // A copy kept whole still keeps the group: an unassigned copy takes the other's, and of two groups
        // the earlier install's stays.
        {"server copy without a group", F::KEEPONLY_SERVER, G::TileShopPromotionLabels_B, G::Unassigned,
         "19.1", "19.1", G::TileShopPromotionLabels_B},
        {"local copy without a group", F::KEEPONLY_LOCAL, G::Unassigned, G::TileShopPromotionLabels_A, "19.1",
         "19.1", G::TileShopPromotionLabels_A},
        {"server copy, local installed earlier", F::KEEPONLY_SERVER, G::FreeGiftPack_A, G::FreeGiftPack_B,
         "19.0", "19.1", G::FreeGiftPack_A},
        {"local copy, server installed earlier", F::KEEPONLY_LOCAL, G::FreeGiftPack_A, G::FreeGiftPack_B,
         "19.1", "19.0", G::FreeGiftPack_B},
        {"server copy, same install version", F::KEEPONLY_SERVER, G::FreeGiftPack_A, G::FreeGiftPack_B,
         "19.1", "19.1", G::FreeGiftPack_B},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With no known version and no hash, version 3 is offered as on a fresh install. A version
        // left by the case before could make it count as not newer, and there would be no merge to
        // test.
        RemoteSaveVersion::StoreLastKnown({});
        engine::Settings::Main().SetString(PlayerProgression::PlayerPrefsKeys::UNVERIFIED_REMOTE_HASH, "");
        PlayerDataStore local = save_test::MakePopulatedSave();
        local.abGroup = c.local, local.buildVersionOfFirstInstall = c.localFirst;
        // The local save has to be in place before the merge, since MergeProfiles works on the
        // owner's active save and the result is read back from there.
        owner->SetActivePlayerData(std::move(local));
        PlayerDataStore copy = save_test::MakePopulatedSave();
        copy.abGroup = c.server, copy.buildVersionOfFirstInstall = c.serverFirst;
        RemotePlayerDataUpdater updater("ME", scheduler);
        updater.HandleLoaded(std::move(copy), 3);
        ASSERT_TRUE(updater.IsMergePending());
        updater.MergeProfiles(c.function);
        EXPECT_EQ(owner->activePlayerData()->abGroup, c.kept) << EnumName(owner->activePlayerData()->abGroup);
    }
}

// A negative number does not fit the unsigned dataVersion. The whole stored value is then dropped,
// rather than wrapped into a huge version beside which each real server copy would look old.
TEST_F(RemoteUpdater, ABrokenStoredVersionReadsAsNone) {
    engine::Settings::Main().SetString(PlayerProgression::PlayerPrefsKeys::LAST_REMOTE_SAVE_VERSION,
                                       "{\"dataVersion\":-4}");
    EXPECT_EQ(RemoteSaveVersion::LoadLastKnown(), RemoteSaveVersion{});
    EXPECT_EQ((RemoteSaveVersion{"A", 2}).ToString(), R"({"playFabID":"A","dataVersion":2})");
}

}  // namespace
