// A/B groups in the shipped game: a new save draws a live group when the game starts, and each group's
// prepared variant is what the player of that group meets (the advert gaps, the browse panel's shop button,
// the objective tuning), while the other groups keep the defaults.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/object/world.h"
#include "objectives/objective_catalogue.h"
#include "objectives/objective_distributor_data.h"
#include "objectives/objective_system_manager.h"
#include "playerdata/ab/ab_testing_controller.h"
#include "round/level/level_data_with_ab_changes.h"
#include "round/level/player_ab_groups.h"
#include "services/ads_helper.h"
#include "tiles/editmode/map_browse_mode_screen.h"
#include "ui/tweens/ui_show_hide_tween.h"
#include "world_scene_fixture.h"

namespace {

using sy::ABGroup;

class ABGroupsWorldTest : public mapscreens_test::WorldSceneTest {
  protected:
    static sy::PlayerDataStore* Save() {
        sy::PlayerProgression* owner = sy::PlayerProgression::instance();
        return owner ? owner->activePlayerData() : nullptr;
    }
    /// The stored save of a player who has already played, in `group`.
    static void StoreSaveInGroup(ABGroup group) {
        sy::PlayerDataStore save = sy::PlayerDataStore::CreateNewPlayer();
        save.isNewPlayer = false;
        save.abGroup = group;
        engine::Settings::Main().SetString(sy::PlayerProgression::PlayerPrefsKeys::PLAYER_DATA,
                                           save.ToJSON());
    }
    /// The browse panel's shop button of the promotion, or null when the panel has none.
    static sy::UIShowHideTween* ShopPromotion() {
        sy::MapBrowseModeScreen* screen = engine::FindObjectOfType<sy::MapBrowseModeScreen>();
        if (!screen || !screen->panel()) return nullptr;
        for (const auto& ref : screen->panel()->showChildrenOnEnable)
            if (sy::UIShowHideTween* t = ref.Get(); t && t->gameObject().name == "ShopPromotion") return t;
        return nullptr;
    }
    static const sy::objectives::ObjectiveDistributorData* Distribution() {
        sy::objectives::ObjectiveSystemManager* objectives =
            sy::objectives::ObjectiveSystemManager::instance();
        if (!objectives || !objectives->catalogue) return nullptr;
        return objectives->catalogue->objectiveDistribution.get();
    }
};

TEST_F(ABGroupsWorldTest, ANewSaveDrawsALiveGroupWhenTheGameStarts) {
    OpenWorld();
    const sy::ABTestingController* controller = sy::ABTestingController::instance();
    ASSERT_NE(controller, nullptr) << "made with the long-lived objects, before the save";
    ASSERT_NE(Save(), nullptr);
    EXPECT_NE(Save()->abGroup, ABGroup::Unassigned);
    EXPECT_TRUE(controller->IsGroupAvailableForUse(Save()->abGroup)) << sy::EnumName(Save()->abGroup);
    // The drawn group is in the save that is written.
    sy::PlayerProgression::instance()->SaveImmediately();
    const std::string stored =
        engine::Settings::Main().GetString(sy::PlayerProgression::PlayerPrefsKeys::PLAYER_DATA, "");
    EXPECT_NE(stored.find(std::string("\"ABGroup\":\"") + sy::EnumName(Save()->abGroup) + "\""),
              std::string::npos);
}

TEST_F(ABGroupsWorldTest, ALevelsTutorialsChangeForThePlayersOwnLiveGroupOnly) {
    StoreSaveInGroup(ABGroup::TileShopPromotionLabels_B);
    OpenWorld();
    sy::LevelDataWithABChanges level;
    level.playTutorialDataPerPlay = {"own"};
    level.replacementTutorialDataPerPlay = {"changed"};
    level.changeTutorialsInGroup = static_cast<int>(ABGroup::TileShopPromotionLabels_B);
    const sy::PlayerABGroups groups;
    EXPECT_EQ(level.GetTutorialDataPerPlay(&groups), std::vector<std::string>{"changed"});
    level.changeTutorialsInGroup = static_cast<int>(ABGroup::FreeGiftPack_B);
    EXPECT_EQ(level.GetTutorialDataPerPlay(&groups), std::vector<std::string>{"own"}) << "another group's";
}

struct VariantCase {
    const char* name;
    ABGroup group;
    std::vector<float> advertGaps;
    bool shopPromotion;
    float mostMinutesBetweenObjectives;
};

class ABVariantsWorldTest : public ABGroupsWorldTest, public testing::WithParamInterface<VariantCase> {};

TEST_P(ABVariantsWorldTest, ThePlayerOfAGroupMeetsItsVariantAndNoOther) {
    const VariantCase& c = GetParam();
    StoreSaveInGroup(c.group);
    OpenWorld();
    ASSERT_NE(Save(), nullptr);
    EXPECT_EQ(Save()->abGroup, c.group) << "an existing save keeps its group";
    sy::AdsHelper* ads = sy::AdsHelper::instance();
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->timesBetweenFirstXAds, c.advertGaps);
    sy::UIShowHideTween* promotion = ShopPromotion();
    EXPECT_EQ(promotion != nullptr, c.shopPromotion);
    if (promotion) {
        Step(4);  // the panel shows while the map is browsed, and its new button slides in with it
        EXPECT_TRUE(promotion->isShowing());
        EXPECT_TRUE(promotion->gameObject().activeInHierarchy());
    }
    const sy::objectives::ObjectiveDistributorData* distribution = Distribution();
    ASSERT_NE(distribution, nullptr);
    EXPECT_FLOAT_EQ(distribution->ActiveData().minutesBetweenNewObjective.Max(),
                    c.mostMinutesBetweenObjectives);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, ABVariantsWorldTest,
    testing::Values(VariantCase{"Unassigned", ABGroup::Unassigned, {5, 5, 10}, false, 110.0f},
                    VariantCase{"AdvertsA", ABGroup::IntersitialAdFrequency_A, {5, 5, 10}, false, 110.0f},
                    VariantCase{"AdvertsB", ABGroup::IntersitialAdFrequency_B, {10, 10, 15}, false, 110.0f},
                    VariantCase{"PromotionA", ABGroup::TileShopPromotionLabels_A, {5, 5, 10}, false, 110.0f},
                    VariantCase{"PromotionB", ABGroup::TileShopPromotionLabels_B, {5, 5, 10}, true, 110.0f},
                    VariantCase{"GiftB", ABGroup::FreeGiftPack_B, {5, 5, 10}, false, 40.0f},
                    // Not a live group: it sees the defaults.
                    VariantCase{"NotLive", ABGroup::PreventCrashes_B, {5, 5, 10}, false, 110.0f}),
    [](const testing::TestParamInfo<VariantCase>& info) { return std::string(info.param.name); });

}  // namespace
