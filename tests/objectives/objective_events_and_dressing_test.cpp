// What the objective system tells a round and what it closes by itself: the decoration of the round an
// objective is played in, the objective's own cargo handed to its round, objectives of a special event
// that has ended, and the debug refresh that only runs with the debug options on.
#include <gtest/gtest.h>

#include "core/boot/loading_bar_display.h"
#include "objectives/objective_list_manager.h"
#include "objectives_fixture.h"
#include "round/cargo/cargo.h"
#include "round/level/level_controller.h"
#include "round/scoring/special_event_manager.h"

namespace {

using namespace objectives_test;
using sy::SpecialEvent;

/// The remote configuration's values: the event is on while `active` is.
class DressingRemoteConfig : public sy::RoundRemoteConfig {
  public:
    bool HasSynced() const override { return synced; }
    std::optional<bool> GetBool(const std::string& key) const override {
        return key == "christmas_on" ? std::optional<bool>(active) : std::nullopt;
    }
    std::optional<int> GetInt(const std::string&) const override { return std::nullopt; }
    bool synced = true;
    bool active = true;
};

class ObjectiveEventsTest : public SystemTest {
  protected:
    void TearDown() override {
        sy::LevelController::SetStaticLaunchConfiguration(std::nullopt);
        if (events) engine::DestroyImmediate(&events->gameObject());
        SystemTest::TearDown();
    }
    void StartMons(const std::string& decoration = "None") {
        auto list =
            List({Row(1, ObjectiveType::FINISH_FULL_DAY, 0), Row(2, ObjectiveType::FINISH_FULL_DAY, 0)});
        list->decorationSet = decoration;
        Start({list});
        ASSERT_NE(Active("Mons"), nullptr);
    }
    void MakeEventManager() {
        engine::GameObject& go = engine::GameObject::Create("SpecialEventManager");
        events = &go.AddComponent<sy::SpecialEventManager>();
        events->SetRemoteConfig(&remote);
        events->serverConfig = {{}, {"christmas_on", "christmas_end"}};
    }
    /// Outlives the manager, which reads it.
    DressingRemoteConfig remote;
    sy::SpecialEventManager* events = nullptr;
};

TEST_F(ObjectiveEventsTest, TheDecorationIsTheHomeCityListsWhenItHoldsTheObjective) {
    StartMons("Christmas");
    EXPECT_EQ(system->GetDecorationForObjective(nullptr), "None");
    EXPECT_EQ(system->GetDecorationForObjective(Active("Mons")), "Christmas");
    // An objective of Mons that its list does not hold is not dressed.
    CityObjective stranger(Row(77, ObjectiveType::FINISH_FULL_DAY, 0), nullptr, 0);
    EXPECT_EQ(system->GetDecorationForObjective(&stranger), "None");
}

TEST_F(ObjectiveEventsTest, ALoadingRoundGetsTheObjectivesCargoAndDecoration) {
    StartMons("Easter");
    std::string decoration;
    seams->setRoundDecoration = [&](const std::string& d) { decoration = d; };
    Active("Mons")->customCargo = sy::cargo::Make("CARGO_EGGS");
    sy::LevelLaunchConfig config;
    config.SetLocation(City("Mons"));
    config.AssignCargo(sy::cargo::Make("CARGO_COAL"));
    sy::LevelController::SetStaticLaunchConfiguration(config);
    sy::LoadingBarDisplay::OnPreLoadScene.Invoke(sy::Scenes::Game);
    const sy::LevelLaunchConfig& loaded = sy::LevelController::StaticLaunchConfiguration();
    ASSERT_TRUE(loaded.deliveringCargo.has_value());
    EXPECT_EQ(*loaded.deliveringCargo->cargo, sy::cargo::Make("CARGO_EGGS"));
    EXPECT_EQ(decoration, "Easter");
}

TEST_F(ObjectiveEventsTest, AnObjectiveOfAnEndedEventCloses) {
    StartMons();
    MakeEventManager();
    Active("Mons")->specialEvent = SpecialEvent::Type::Christmas;
    system->CheckForEndedEvents();
    ASSERT_NE(Active("Mons"), nullptr);  // the event is still on
    remote.synced = false;
    remote.active = false;
    system->CheckForEndedEvents();
    ASSERT_NE(Active("Mons"), nullptr);  // not known yet: nothing is closed on a guess
    remote.synced = true;
    system->CheckForEndedEvents();
    EXPECT_EQ(Active("Mons"), nullptr);
    EXPECT_TRUE(save().ObjectiveSaveData().objectives.empty());  // its slot was freed
}

TEST_F(ObjectiveEventsTest, AnObjectiveOfNoEventNeverClosesForEvents) {
    StartMons();
    remote.active = false;
    MakeEventManager();
    system->CheckForEndedEvents();
    EXPECT_NE(Active("Mons"), nullptr);
}

TEST_F(ObjectiveEventsTest, TheDebugRefreshNeedsTheDebugOptionsAndTheMap) {
    StartMons();
    system->DebugRefreshObjectives();
    EXPECT_NE(Active("Mons"), nullptr);
    seams->debugOptionsEnabled = [] { return true; };
    system->DebugRefreshObjectives();  // no world map
    EXPECT_NE(Active("Mons"), nullptr);
}

}  // namespace
