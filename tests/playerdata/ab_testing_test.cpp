// A/B groups: the group test, the variants it switches and the build's experimental features.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/field_reader.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "playerdata/ab/ab_testing_controller.h"
#include "playerdata/merge/ab_group_merger.h"
#include "playerdata/player_progression.h"
#include "save_fixture.h"

namespace {

using namespace sy;

// Provides one player and one controller, each on its own object. The controller starts with
// whatever groups and weightings it has by default, and each test fills in those it needs.
class ABGroups : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Held in an optional so that its lifetime can be placed by hand: it is made before the
        // player and the controller, and in TearDown it goes last, after the objects and the
        // engine.
        env.emplace();
        owner = &engine::GameObject::Create("PlayerProgression").AddComponent<PlayerProgression>();
        controller = &engine::GameObject::Create("ABTesting").AddComponent<ABTestingController>();
    }
    void TearDown() override {
        engine::DestroyImmediate(&controller->gameObject());
        engine::DestroyImmediate(&owner->gameObject());
        EngineTest::TearDown();
        env.reset();
    }
    std::optional<save_test::SaveEnvironment> env;
    PlayerProgression* owner = nullptr;
    ABTestingController* controller = nullptr;
};

TEST_F(ABGroups, TheAskedGroupMustBeLiveAlsoForHigherGroups) {
    // The player is in B while the questions below are about A. With `true` a player in a higher
    // group counts as well, but A itself must still be among the enabled groups, so the first
    // answer is no and becomes yes once A is added. With `false` only the exact group counts, and
    // B is not A.
    owner->activePlayerData()->abGroup = ABGroup::PreventCrashes_B;
    controller->enabledGroups = {ABGroup::PreventCrashes_B};
    EXPECT_FALSE(controller->IsGroupEnabled(ABGroup::PreventCrashes_A, true));
    controller->enabledGroups.push_back(ABGroup::PreventCrashes_A);
    EXPECT_TRUE(controller->IsGroupEnabled(ABGroup::PreventCrashes_A, true));
    EXPECT_FALSE(controller->IsGroupEnabled(ABGroup::PreventCrashes_A, false));
    // No controller is passed in: the test follows the enabled groups of the running one, which is
    // why clearing that list changes the answer below.
    EXPECT_TRUE((ABGroupTest{ABGroup::PreventCrashes_B, false}).IsEnabled());
    controller->enabledGroups.clear();  // a group that is not live shows the default variant
    EXPECT_FALSE((ABGroupTest{ABGroup::PreventCrashes_B, false}).IsEnabled());
}

TEST_F(ABGroups, ActivatedObjectsFollowTheGroupWhenMade) {
    owner->activePlayerData()->abGroup = ABGroup::FreeGiftPack_A;
    controller->enabledGroups = {ABGroup::FreeGiftPack_A};
    // Made inactive, set up, then activated: its group test runs once, when it wakes.
    auto make = [](ABGroup group, bool invert) {
        engine::GameObject& go = engine::GameObject::Create("Variant");
        // A component added to an active object would wake at once and run its test before the
        // group and `invert` below are set.
        go.SetActive(false);
        auto& variant = go.AddComponent<ABActivatedObject>();
        variant.enableWhenInGroup = group;
        variant.invert = invert;
        go.SetActive(true);
        return &go;
    };
    engine::GameObject* inGroup = make(ABGroup::FreeGiftPack_A, false);
    engine::GameObject* inGroupInverted = make(ABGroup::FreeGiftPack_A, true);
    engine::GameObject* otherGroup = make(ABGroup::FreeGiftPack_B, false);
    engine::GameObject* otherInverted = make(ABGroup::FreeGiftPack_B, true);
    // An object stays active when being in the group and `invert` differ: in the group without
    // inversion, or outside it with inversion. The other two combinations switch it off.
    EXPECT_TRUE(inGroup->activeSelf());
    EXPECT_FALSE(inGroupInverted->activeSelf());
    EXPECT_FALSE(otherGroup->activeSelf());
    EXPECT_TRUE(otherInverted->activeSelf());
    // The variants are not members of the fixture, so the test destroys them itself, the
    // switched-off ones included.
    for (engine::GameObject* go : {inGroup, inGroupInverted, otherGroup, otherInverted})
        engine::DestroyImmediate(go);
}

TEST_F(ABGroups, NewPlayersDrawAGroupAndExperimentalFeaturesAreOff) {
    // With a single weighting the draw has one possible result, so the check below does not depend
    // on chance.
    controller->ABGroupWeightings.Add(ABGroup::TileShopDailyFreeTile_B, 1.0f);
    PlayerDataStore fresh = PlayerDataStore::Load("");
    EXPECT_EQ(fresh.abGroup, ABGroup::TileShopDailyFreeTile_B);
    // None counts as set even though the build has no experimental feature on, so something that
    // asks for no feature is not blocked.
    EXPECT_TRUE(ExperimentalFeatures::IsSetInBuild(ExperimentalFeaturesEnum::None));
    EXPECT_FALSE(ExperimentalFeatures::IsSetInBuild(ExperimentalFeaturesEnum::CLOUD_STATUS_DISPLAY));
    // IsSet tests a given mask instead of the build's own: 8 | 16 is 24, and the bit of
    // DAYCYCLE_24H is in it.
    EXPECT_TRUE(ExperimentalFeatures::IsSet(8 | 16, ExperimentalFeaturesEnum::DAYCYCLE_24H));
}

TEST_F(ABGroups, TheAuthoredControllerLeavesOutUnknownGroupsAndBadWeights) {
    engine::LogCapture log;
    // Holds one good and one or more bad entries in each list: an unknown name and a number among
    // the enabled groups, an unknown name and a weight of 0 among the weightings.
    const nlohmann::json j = nlohmann::json::parse(R"({
        "enabledGroups": ["FreeGiftPack_A", "NoSuchGroup", 7],
        "ABGroupWeightings": [
            {"name": "FreeGiftPack_B", "weight": 2},
            {"name": "Nope", "weight": 1},
            {"name": "FreeGiftPack_A", "weight": 0}
        ]
    })");
    controller->Read(engine::FieldReader(j, "ABTestingController.json"));
    EXPECT_EQ(controller->enabledGroups, std::vector<ABGroup>{ABGroup::FreeGiftPack_A});
    // Two errors come from each list, four in all. A bad entry costs only itself; the good ones
    // beside it are still read.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "ABTestingController.json"), 4);
    // The index in a message is the position in the authored list, bad entries included, so it
    // leads straight to the entry to correct.
    EXPECT_TRUE(log.Contains("enabledGroups[1]"));
    EXPECT_TRUE(log.Contains("ABGroupWeightings[2].weight"));
    // Only the good weight is left: every new save draws that group.
    PlayerDataStore fresh = PlayerDataStore::Load("");
    EXPECT_EQ(fresh.abGroup, ABGroup::FreeGiftPack_B);
    // A controller without any weight leaves new saves unassigned.
    controller->Read(engine::FieldReader(nlohmann::json::object(), "ABTestingController.json"));
    // Reading again replaces the weightings instead of adding to them; otherwise FreeGiftPack_B
    // from the first read would still be drawn here.
    EXPECT_EQ(PlayerDataStore::Load("").abGroup, ABGroup::Unassigned);
}

TEST_F(ABGroups, ASaveMadeWithoutAControllerStaysUnassignedAndAnExistingOneKeepsItsGroup) {
    // Only B can be drawn, so a reloaded save that still says A must have kept its stored group.
    controller->ABGroupWeightings.Add(ABGroup::FreeGiftPack_B, 1.0f);
    PlayerDataStore earlier = PlayerDataStore::Load("");
    earlier.abGroup = ABGroup::PreventCrashes_A;
    EXPECT_EQ(PlayerDataStore::Load(earlier.ToJSON()).abGroup, ABGroup::PreventCrashes_A)
        << "not drawn again";
    engine::DestroyImmediate(&controller->gameObject());  // its subscription goes with it
    EXPECT_EQ(PlayerDataStore::Load("").abGroup, ABGroup::Unassigned);
    // TearDown dereferences `controller`, so the destroyed one has to be replaced before the test
    // ends.
    controller = &engine::GameObject::Create("ABTesting").AddComponent<ABTestingController>();
}

TEST(ABGroupMerge, AnAssignedGroupWinsAndOfTwoTheEarlierInstallsGroup) {
    // The versions are those of each side's first install, and `map` is the side whose map the
    // merge takes.
    struct Case {
        const char* what;
        ABGroup local, server;
        const char *localFirst, *serverFirst;
        MergingSource::Value map;
        ABGroup merged;
    };
    using G = ABGroup;
    // In the first four rows the map comes from the side whose group loses, which shows that it
    // has no say there. An assigned group beats an unassigned one, then the earlier version wins,
    // as 19.0 does over 19.1. Only with equal versions, in the last two rows, does the group
    // follow the map.
    const Case cases[] = {
        {"local unassigned", G::Unassigned, G::PreventCrashes_A, "19.1", "19.1", MergingSource::LOCAL,
         G::PreventCrashes_A},
        {"server unassigned", G::PreventCrashes_A, G::Unassigned, "19.1", "19.1", MergingSource::SERVER,
         G::PreventCrashes_A},
        {"server installed earlier", G::FreeGiftPack_A, G::FreeGiftPack_B, "19.1", "19.0",
         MergingSource::LOCAL, G::FreeGiftPack_B},
        {"local installed earlier", G::FreeGiftPack_A, G::FreeGiftPack_B, "19.0", "19.1",
         MergingSource::SERVER, G::FreeGiftPack_A},
        {"same install version, local map", G::FreeGiftPack_A, G::FreeGiftPack_B, "19.1", "19.1",
         MergingSource::LOCAL, G::FreeGiftPack_A},
        {"same install version, server map", G::FreeGiftPack_A, G::FreeGiftPack_B, "19.1", "19.1",
         MergingSource::SERVER, G::FreeGiftPack_B},
    };
    for (const Case& c : cases) {
        // Adds the row's description to a failure, as all rows share one check.
        SCOPED_TRACE(c.what);
        PlayerDataStore local = PlayerDataStore::CreateNewPlayer();
        PlayerDataStore server = PlayerDataStore::CreateNewPlayer();
        local.abGroup = c.local, local.buildVersionOfFirstInstall = c.localFirst;
        server.abGroup = c.server, server.buildVersionOfFirstInstall = c.serverFirst;
        MergingInfo info;
        info.takingMapFrom = c.map;
        EXPECT_EQ(PlayerDataStore::FromMerging(local, server, info).abGroup, c.merged);
    }
}

}  // namespace
