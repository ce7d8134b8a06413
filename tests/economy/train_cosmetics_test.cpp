// Train skins: the selection lives in the active save, a change is announced once, every selection asks a
// high-priority save, seen marks save only when they change something, and a merge keeps the map side's
// selection and forgets what was seen.
#include <gtest/gtest.h>

#include "economy/cosmetics/train_cosmetics.h"
#include "economy_fixture.h"

namespace {

using namespace sy::economy;
using economy_test::EconomyTest;
using sy::TrainCosmeticSkin;

class TrainCosmeticsTest : public EconomyTest {
  protected:
    // The order matters: the base set-up comes first because progression is used below, and the
    // write comes last so that SaveAsked() starts out false whatever the set-up asked for.
    void SetUp() override {
        EconomyTest::SetUp();
        engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
        TrainCosmetics::ResetInstance();
        progression->SaveImmediately();
    }
    /// A save has been asked for since the last write (due now or later).
    bool SaveAsked() const {
        return progression->delayedSave.isRequested || progression->immediateSave.IsRequired();
    }
    void TearDown() override {
        // Undoes SetUp() in reverse: the singleton goes before the base fixture is torn down, and
        // the next test cannot inherit it.
        TrainCosmetics::ResetInstance();
        EconomyTest::TearDown();
    }
};

TEST_F(TrainCosmeticsTest, ANewPlayerWearsSteamAndHasSeenNothing) {
    TrainCosmetics& cosmetics = TrainCosmetics::Instance();
    EXPECT_EQ(cosmetics.ActiveCosmetic(), TrainCosmeticSkin::SteamTrains);
    ASSERT_EQ(cosmetics.GetCosmeticDatas().size(), 4u);
    ASSERT_TRUE(cosmetics.GetCosmeticData(TrainCosmeticSkin::AeroTrains));
    EXPECT_EQ(cosmetics.GetCosmeticData(TrainCosmeticSkin::AeroTrains)->localizedName, "UI_Skin_Aero");
    for (auto skin : {TrainCosmeticSkin::SteamTrains, TrainCosmeticSkin::ElectroTrains,
                      TrainCosmeticSkin::AeroTrains, TrainCosmeticSkin::DieselTrains})
        EXPECT_FALSE(TrainCosmetics::HasSeenCosmetic(skin));
}

TEST_F(TrainCosmeticsTest, SelectingAnnouncesOnlyAChangeAndAlwaysAsksASave) {
    TrainCosmetics& cosmetics = TrainCosmetics::Instance();
    std::vector<TrainCosmeticSkin> switched;
    auto sub =
        TrainCosmetics::OnCosmeticSwitched.Subscribe([&](TrainCosmeticSkin s) { switched.push_back(s); });
    // Steam is already worn, so this selects the same skin again: no announcement, yet a save is
    // still requested.
    cosmetics.SetActiveCosmetic(TrainCosmeticSkin::SteamTrains);
    EXPECT_TRUE(switched.empty());
    EXPECT_TRUE(SaveAsked());
    // Write now to clear the first request, or the SaveAsked() check after the Aero selection
    // would pass on the old one.
    progression->SaveImmediately();
    cosmetics.SetActiveCosmetic(TrainCosmeticSkin::AeroTrains);
    EXPECT_EQ(switched, std::vector<TrainCosmeticSkin>{TrainCosmeticSkin::AeroTrains});
    EXPECT_TRUE(SaveAsked());
    // After the restart the skin is read through Instance() again, since the reference taken above
    // may no longer point to the live singleton.
    Restart();
    EXPECT_EQ(TrainCosmetics::Instance().ActiveCosmetic(), TrainCosmeticSkin::AeroTrains);
}

TEST_F(TrainCosmeticsTest, MarkingSeenSavesOnlyWhenItChangesSomething) {
    TrainCosmetics::MarkCosmeticSeen(TrainCosmeticSkin::DieselTrains);
    EXPECT_TRUE(TrainCosmetics::HasSeenCosmetic(TrainCosmeticSkin::DieselTrains));
    // Seen skins are bits of one number: Diesel is 8, and further down 15 without Electro is 13,
    // so Electro is 2.
    EXPECT_EQ(save().GetCosmeticsData().hasSeenSkins, 8);
    EXPECT_TRUE(SaveAsked());
    progression->SaveImmediately();
    TrainCosmetics::MarkCosmeticSeen(TrainCosmeticSkin::DieselTrains);
    EXPECT_FALSE(SaveAsked());
    EXPECT_EQ(CosmeticHelper::ClearFlag(15, TrainCosmeticSkin::ElectroTrains), 13);
    EXPECT_TRUE(CosmeticHelper::IsSet(CosmeticHelper::SetFlag(0, TrainCosmeticSkin::AeroTrains),
                                      TrainCosmeticSkin::AeroTrains));
}

TEST_F(TrainCosmeticsTest, AMergeTakesTheMapSidesSkinAndForgetsWhatWasSeen) {
    sy::PlayerDataStore local = save();
    // 15 has all four skins' bits set and 3 has two, so the expected 0 cannot come from keeping
    // either side or from combining them with OR (15) or AND (3).
    local.cosmeticsData = {TrainCosmeticSkin::ElectroTrains, 15};
    sy::PlayerDataStore server = save();
    server.cosmeticsData = {TrainCosmeticSkin::DieselTrains, 3};
    sy::MergingInfo fromServer;
    fromServer.takingMapFrom = sy::MergingSource::SERVER;
    const sy::PlayerDataStore merged = sy::PlayerDataStore::FromMerging(local, server, fromServer);
    EXPECT_EQ(merged.cosmeticsData.currentSelectedSkin, TrainCosmeticSkin::DieselTrains);
    EXPECT_EQ(merged.cosmeticsData.hasSeenSkins, 0);
}

}  // namespace
