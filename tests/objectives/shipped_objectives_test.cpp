// The shipped objectives: every city's list imports without a refused row, the game's lookups resolve,
// and a headless round in Mons that meets its first objective completes it; the post-game claim then
// queues the reward container in the save.
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "objectives/city_objective_descriptions.h"
#include "objectives/custom/custom_objective_distributor.h"
#include "objectives/objective_catalogue.h"
#include "objectives/objective_list_manager.h"
#include "objectives/objectives_round_part.h"
#include "objectives_fixture.h"
#include "round/assembly/round_assembly.h"
#include "round/assembly/round_context.h"
#include "round/cargo/cargo_manager.h"
#include "round/level/headless_round.h"
#include "round/level/level_controller.h"
#include "round/scoring/level_stats.h"
#include "ui/localisation/language/language.h"
#include "ui/localisation/language/localisation.h"

namespace {

using namespace objectives_test;
using sy::objectives::ObjectiveCatalogue;
using sy::objectives::ObjectiveSystemManager;

// Not each test needs a running manager, so it is made on request and `system` stays null in tests
// that only read the catalogue.
class ShippedObjectivesTest : public ObjectivesTest {
  protected:
    void TearDown() override {
        // Guarded because a test may never have called StartShipped. The manager goes before the
        // base fixture is torn down, so it does not outlive what the fixture set up for it.
        if (system) engine::DestroyImmediate(&system->gameObject());
        // The launch configuration is static and would survive the test. Clearing it keeps a round
        // set up for Mons out of the tests that follow.
        sy::LevelController::SetStaticLaunchConfiguration(std::nullopt);
        ObjectivesTest::TearDown();
    }
    // Makes the manager on an object of its own and runs one frame, so a test queries it only
    // after the engine has ticked it once. Call it at most once in a test: a second call
    // overwrites `system`, and TearDown would then destroy only the later manager.
    ObjectiveSystemManager& StartShipped() {
        engine::GameObject& go = engine::GameObject::Create("ObjectiveSystemManager");
        system = &go.AddComponent<ObjectiveSystemManager>();
        eng().Frame(1.0 / 60);
        return *system;
    }
    ObjectiveSystemManager* system = nullptr;
};

TEST_F(ShippedObjectivesTest, EveryCityListImportsEveryRow) {
    // The capture has to exist before the catalogue is loaded, since the messages counted below
    // are those of the import.
    engine::LogCapture log;
    const auto catalogue = engine::Resources::Load<ObjectiveCatalogue>(ObjectiveCatalogue::RESOURCE);
    ASSERT_NE(catalogue, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    // The two counts above only tell that something was logged. This loop puts the text of each
    // such message into the failure output, so a refused row can be found from the test result.
    for (const auto& e : log.Entries())
        if (e.level != engine::LogLevel::Info) ADD_FAILURE() << e.message;
    for (const auto& city : cities->AllCities()) {
        const auto list = catalogue->CityLevellingObjectives(*city);
        // Fatal, because the lines below dereference the list; the city's name says whose list is
        // absent.
        ASSERT_NE(list, nullptr) << city->name();
        EXPECT_GE(list->objectiveData.size(), 3u) << city->name();
        // The closing row of each city has this kind, so a row appended after it in the data fails
        // here.
        EXPECT_EQ(list->objectiveData.back().objective, ObjectiveType::ACHIEVE_100_PERCENT_STAR_LEVEL_X_)
            << city->name();
        for (const CityObjectiveData& row : list->objectiveData) {
            EXPECT_EQ(row.fromLocation, city) << row.ToString();
            EXPECT_NE(row.reward, nullptr) << row.ToString();
            // Every description fills without a leftover placeholder.
            CityObjective objective(row, nullptr, 0);
            // The objective is built from the row with a null second argument, so the text has to
            // come out complete without it.
            const std::string text = sy::objectives::CityObjectiveDescriptions::GetDescriptionText(objective);
            EXPECT_EQ(text.find('{'), std::string::npos) << row.ToString() << ": " << text;
            EXPECT_FALSE(text.empty()) << row.ToString();
        }
    }
}

TEST_F(ShippedObjectivesTest, ANewPlayerHasMonsFirstObjectiveOpenAndItsDescriptionNamesMons) {
    StartShipped();
    // The pointer belongs to the manager started above, so it is only used while that manager
    // lives.
    CityObjective* active = system->GetHighestPriorityHomeCityObjective(*City("Mons"));
    ASSERT_NE(active, nullptr);
    // 0x65 is 101 in decimal. The id is written out so that giving Mons another first objective,
    // or renumbering it, shows up here.
    EXPECT_EQ(active->data().uniqueId, 0x65);
    EXPECT_EQ(active->progress()->state(), State::INPROGRESS);
    const std::string text = sy::objectives::CityObjectiveDescriptions::GetDescriptionText(*active);
    EXPECT_NE(text.find("Mons"), std::string::npos) << text;
    // Cities that are not connected have no slot and nothing open.
    EXPECT_EQ(system->GetHighestPriorityHomeCityObjective(*City("Bruges")), nullptr);
}

TEST_F(ShippedObjectivesTest, AHeadlessRoundInMonsCompletesItsObjectiveAndTheClaimQueuesTheContainer) {
    StartShipped();
    CityObjective* active = system->GetHighestPriorityHomeCityObjective(*City("Mons"));
    ASSERT_NE(active, nullptr);
    // Copied now because the saved record is looked up by this id after the claim, when the next
    // objective has taken over.
    const int id = active->data().uniqueId;

    sy::LevelLaunchConfig config;
    config.SetLocation(City("Mons"));
    // Without a cargo manager the round simply starts with no cargo assigned.
    if (const sy::CargoManager* cargo = sy::CargoManager::instance())
        config.AssignCargo(cargo->GetDefaultCargo());
    sy::LevelController::SetStaticLaunchConfiguration(config);
    // Registration has to come before Build, which puts the round together from the parts
    // registered by then.
    sy::objectives::RegisterObjectivesRoundParts();  // as the game's assembly does at start-up
    engine::GameObject& round = sy::RoundAssembly::Build();
    auto& runner = round.AddComponent<sy::HeadlessRound>();
    bool completed = false;
    std::string reason;
    // Taken from the round's own context, and before the first frame, so the subscription below is
    // in place before the round can end.
    sy::LevelStats* stats = sy::RoundContext::On(round).levelStats();
    ASSERT_NE(stats, nullptr);
    // The handler writes to `completed` and `reason` by reference. Both are declared before `sub`,
    // so they are destroyed after it and stay valid as long as the subscription does.
    auto sub = stats->OnLevelCompleted.Subscribe([&](sy::LevelStats& s) {
        completed = true;
        reason = ToString(s.gameOverReason);
    });
    // At most 60 * 200 = 12000 frames of 1/60 second, which is 200 seconds of game time. A round
    // that never finishes therefore leaves the loop and fails at the assertion below instead of
    // hanging the run.
    for (int frame = 0; frame < 60 * 200 && !runner.finished(); ++frame)
        eng().Frame(1.0 / 60);
    ASSERT_TRUE(completed) << runner.ResultLine();
    EXPECT_EQ(active->progress()->state(), State::COMPLETE) << runner.ResultLine() << " " << reason;
    // The live objective and the saved record are checked separately, since the state must have
    // reached the save and not just the manager.
    EXPECT_EQ(Stored("Mons", id)->state, State::COMPLETE);
    // Complete but not yet claimed: the reward waits until ClaimRewards is called.
    EXPECT_TRUE(active->HasRewardWaiting());

    // The post-game panel claims it: the container joins the save's queue, the next objective follows.
    const std::size_t queued = save().QueuedRewards().queuedContainerNames.size();
    ASSERT_TRUE(active->ClaimRewards(nullptr, nullptr));
    EXPECT_EQ(save().QueuedRewards().queuedContainerNames.size(), queued + 1);
    // After the claim the objective is recorded in exactly one place, either the compressed list
    // or the map of single records, so the sum is 1 + 0 or 0 + 1. A sum of 2 would mean it is
    // stored twice, and 0 that its completion was lost.
    EXPECT_EQ(save().GetObjectiveProgress("Mons").compressedCompletedObjectives.size() +
                  save().GetObjectiveProgress("Mons").objectives.count(CityObjectiveData::IDToKey(id)),
              1u);
    // Asks by key, so it holds in whichever of the two forms the record is kept.
    EXPECT_TRUE(save().GetObjectiveProgress("Mons").IsObjectiveFullyComplete(CityObjectiveData::IDToKey(id)));
}

}  // namespace

namespace {

TEST(ShippedObjectiveTexts, EveryKindHasItsDescriptionInEveryLanguageWithKnownPlaceholders) {
    // This test has no fixture, so it sets the data folder itself before loading a table.
    engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
    for (const char* table :
         {"localisation/ui/English", "localisation/ui/French", "localisation/ui/German"}) {
        auto language = engine::Resources::Load<sy::Language>(table);
        ASSERT_NE(language, nullptr) << table;
        // Walks the numbers rather than a list of kinds, and skips those that are no kind. A kind
        // numbered above 501 would not be looked at, so the bound has to grow with the
        // enumeration.
        for (int value = 1; value <= 501; ++value) {
            if (!sy::objectives::IsObjectiveType(value)) continue;
            // The name of the enumerator doubles as its localisation key, so renaming a kind means
            // renaming its entry in the three tables.
            const std::string key(sy::objectives::Name(static_cast<sy::objectives::ObjectiveType>(value)));
            ASSERT_TRUE(language->HasKey(key)) << table << " " << key;
            // A description has the eight arguments {0} to {7}.
            const std::string text = language->GetValue(key);
            // The search resumes one character after each brace, so every brace in the text is
            // checked: "{3}" passes, "{8}" and "{x}" fail. The length is tested before the next
            // character is read, so a brace at the very end fails without reading past the text.
            for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1))
                EXPECT_TRUE(at + 1 < text.size() && text[at + 1] >= '0' && text[at + 1] <= '7')
                    << table << " " << key << ": " << text;
        }
    }
}

}  // namespace

namespace {

TEST_F(ShippedObjectivesTest, TheChristmasSeriesImportsAndWaitsForItsEvent) {
    engine::LogCapture log;
    auto catalogue = engine::Resources::Load<sy::objectives::ObjectiveCatalogue>(
        sy::objectives::ObjectiveCatalogue::RESOURCE);
    ASSERT_NE(catalogue, nullptr);
    // The count is fatal, as the next line takes element 0.
    ASSERT_EQ(catalogue->customObjectiveDistributors.size(), 1u);
    const auto& series = *catalogue->customObjectiveDistributors[0];
    EXPECT_EQ(series.name, "ChristmasSeries");  // its saved state is kept under this name
    ASSERT_NE(series.customObjectivesList, nullptr);
    EXPECT_EQ(series.customObjectivesList->objectiveData.size(), 5u);
    EXPECT_EQ(series.customObjectivesList->defaultLocation, City("Mons"));
    // Checked before the manager starts, so it covers the loading of the catalogue alone.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    StartShipped();
    // No remote configuration has the event on: the series holds nothing and Mons plays its own list.
    EXPECT_TRUE(save().GetCustomObjectivesSaveData("ChristmasSeries").objectives.empty());
    // Tested for null first, since the next line dereferences the result of the same query.
    ASSERT_NE(system->GetHighestPriorityHomeCityObjective(*City("Mons")), nullptr);
    EXPECT_FALSE(system->GetHighestPriorityHomeCityObjective(*City("Mons"))->IsCustomObjective());
}

}  // namespace
