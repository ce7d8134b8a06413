// A/B groups: the group test, the variants it switches and the build's experimental features.
#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "playerdata/ab/ab_testing_controller.h"
#include "playerdata/player_progression.h"
#include "save_fixture.h"

namespace {

using namespace sy;

class ABGroups : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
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
    owner->activePlayerData()->abGroup = ABGroup::PreventCrashes_B;
    controller->enabledGroups = {ABGroup::PreventCrashes_B};
    EXPECT_FALSE(controller->IsGroupEnabled(ABGroup::PreventCrashes_A, true));
    controller->enabledGroups.push_back(ABGroup::PreventCrashes_A);
    EXPECT_TRUE(controller->IsGroupEnabled(ABGroup::PreventCrashes_A, true));
    EXPECT_FALSE(controller->IsGroupEnabled(ABGroup::PreventCrashes_A, false));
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
    EXPECT_TRUE(inGroup->activeSelf());
    EXPECT_FALSE(inGroupInverted->activeSelf());
    EXPECT_FALSE(otherGroup->activeSelf());
    EXPECT_TRUE(otherInverted->activeSelf());
    for (engine::GameObject* go : {inGroup, inGroupInverted, otherGroup, otherInverted})
        engine::DestroyImmediate(go);
}

TEST_F(ABGroups, NewPlayersDrawAGroupAndExperimentalFeaturesAreOff) {
    controller->ABGroupWeightings.Add(ABGroup::TileShopDailyFreeTile_B, 1.0f);
    PlayerDataStore fresh = PlayerDataStore::Load("");
    EXPECT_EQ(fresh.abGroup, ABGroup::TileShopDailyFreeTile_B);
    EXPECT_TRUE(ExperimentalFeatures::IsSetInBuild(ExperimentalFeaturesEnum::None));
    EXPECT_FALSE(ExperimentalFeatures::IsSetInBuild(ExperimentalFeaturesEnum::CLOUD_STATUS_DISPLAY));
    EXPECT_TRUE(ExperimentalFeatures::IsSet(8 | 16, ExperimentalFeaturesEnum::DAYCYCLE_24H));
}

}  // namespace
