// Train definitions and their component data: loading with defaults, mending bad data, the layout rules,
// the speed formula, spreadsheet tuning and the component steps of building a train.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/data/csv_data_table.h"
#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "fake_train.h"
#include "support/engine_fixture.h"
#include "trains/carriage/carriage_set.h"
#include "trains/component_base/train_component_types.h"
#include "trains/data/component_controller_data.h"
#include "trains/data/component_engine_data.h"
#include "trains/data/component_layout_data.h"
#include "trains/data/component_route_data.h"
#include "trains/train_definition.h"

using sy::ComponentEngineData;
using sy::ComponentLayoutData;
using sy::TrainDefinition;
using trains_testing::FakeTrain;

namespace {

class TestCarriageSet : public engine::DataAsset, public sy::ICarriageSet {
  public:
    void Read(const engine::FieldReader& r) override { cargo = r.Get<bool>("cargo", false); }
    sy::Carriage* GetCarriage(const sy::Destination&) const override { return nullptr; }
    bool CanCarryCargo() const override { return cargo; }
    void LoadCarriagesForLevel(int, const std::vector<sy::Destination>&) override { ++loads; }
    void Unload() override {}
    bool cargo = false;
    int loads = 0;
};
// Registering the class is what lets the JSON text "type": "TestCarriageSet" create one. Without
// it the red.json of the layout test could not be loaded.
SY_REGISTER_DATA_ASSET(TestCarriageSet);

class TrainDefinitionTest : public testing_support::EngineTest {
  protected:
    // Every test writes to the same path, so the order matters: write the new text, unload what an
    // earlier test may have left under that name, then load. Skipping the unload could hand a test
    // the definition of the one before it.
    std::shared_ptr<TrainDefinition> Load(const std::string& json) {
        data().Write("trains/test_train.json", json);
        engine::Resources::Unload("trains/test_train");
        return engine::Resources::Load<TrainDefinition>("trains/test_train");
    }
};

// The JSON gives only the fields the loader insists on, so the other values checked below come
// from the defaults in the data classes. Changing a default there must be matched here.
TEST_F(TrainDefinitionTest, DefaultsOfADefinitionAndItsComponentData) {
    auto def = Load(R"({"type": "TrainDefinition", "trainBuilder": {"components": [
        {"type": "ComponentLayoutData", "numCarriages": {"from": 1, "to": 3},
         "carriageRules": [{"end": "ANY"}]},
        {"type": "ComponentEngineData", "engineSpeed": 50, "engineAccelTime": 2},
        {"type": "ComponentControllerData"}]}})");
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->weightOfTrainEfficiency, 3);
    EXPECT_EQ(def->occupiesNumTrainSlots, 1);
    EXPECT_FLOAT_EQ(def->warningTime, 1.0f);
    EXPECT_EQ(def->trainArchetype, sy::TrainArchetype::NORMAL);
    EXPECT_TRUE(def->IsGameEndingCrash());
    auto engineData = def->GetTrainComponent<ComponentEngineData>();
    ASSERT_NE(engineData, nullptr);
    EXPECT_FLOAT_EQ(engineData->baseSpeed, 10.0f);
    EXPECT_FLOAT_EQ(engineData->powerMultiple, 1000.0f);
    // Acceleration is not stored but worked out as engineSpeed / engineAccelTime, here 50 / 2 =
    // 25.
    EXPECT_FLOAT_EQ(engineData->acceleration(), 25.0f);
    auto controller = def->GetTrainComponent<sy::ComponentControllerData>();
    ASSERT_NE(controller, nullptr);
    EXPECT_FLOAT_EQ(controller->slowBeforeRunOutOfConnections, 50.0f);
    EXPECT_FLOAT_EQ(controller->maxLength(), 999.0f);
    EXPECT_FLOAT_EQ(controller->tapTimeThreshold, 0.2f);
    // The default curve falls from full speed at 0 to a standstill at 1.
    EXPECT_FLOAT_EQ(controller->holdTrainMaxSpeedCurve.Evaluate(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(controller->holdTrainMaxSpeedCurve.Evaluate(1.0f), 0.0f);
    EXPECT_FLOAT_EQ(controller->starLostHoldTimeRange.from, 4.0f);
    EXPECT_FLOAT_EQ(controller->starLostHoldTimeRange.to, 7.0f);
    // Asking for a component the definition does not list gives null, so callers have to check
    // before using the result.
    EXPECT_EQ(def->GetTrainComponent<sy::ComponentExitOverride>(), nullptr);
}

// A default component only fills a gap: when the train lists its own data of the same type, the
// default is dropped.
TEST_F(TrainDefinitionTest, OwnEngineDataWinsOverTheDefaultOne) {
    auto def = Load(R"({"type": "TrainDefinition", "trainBuilder": {
        "components": [{"type": "ComponentEngineData", "engineSpeed": 70, "engineAccelTime": 1}],
        "defaultComponents": [{"type": "ComponentEngineData", "engineSpeed": 30, "engineAccelTime": 1}]}})");
    ASSERT_NE(def, nullptr);
    // The size shows that the default engine is left out of the merged list altogether. Looking at
    // the speed alone would also pass if it were still there behind the train's own.
    ASSERT_EQ(def->GetTrainComponents().size(), 1u);
    EXPECT_FLOAT_EQ(def->GetTrainComponent<ComponentEngineData>()->engineSpeed, 70.0f);
}

TEST_F(TrainDefinitionTest, CrashTestTrainsNeverEndTheGame) {
    // There is no trainBuilder in this JSON, so a definition loads without any components. Only
    // crashType differs from the defaults, under which a crash does end the game.
    auto def = Load(R"({"type": "TrainDefinition", "crashType": "CRASH_TEST"})");
    ASSERT_NE(def, nullptr);
    EXPECT_FALSE(def->IsGameEndingCrash());
}

TEST_F(TrainDefinitionTest, ZeroAccelerationTimeIsAnErrorMendedToOneSecond) {
    // The capture has to exist before Load, because bad data is reported while the definition is
    // being read.
    engine::LogCapture capture;
    auto def = Load(R"({"type": "TrainDefinition", "trainBuilder": {"components": [
        {"type": "ComponentEngineData", "engineSpeed": 40, "engineAccelTime": 0}]}})");
    ASSERT_NE(def, nullptr);
    auto e = def->GetTrainComponent<ComponentEngineData>();
    EXPECT_FLOAT_EQ(e->engineAccelTime, 1.0f);
    // The time is a divisor: with 0 the acceleration would have no finite value. After mending it
    // is 40 / 1 = 40.
    EXPECT_FLOAT_EQ(e->acceleration(), 40.0f);
    // The message carries the list and the index of the entry, so whoever wrote the data can find
    // the faulty component among several.
    EXPECT_TRUE(capture.Contains("trainBuilder.components[0]: field 'engineAccelTime'"));
}

// Loading makes sure that the last rule is ANY, so that each carriage of a loaded train finds a
// rule. A layout that breaks this is reported and gets a rule appended, and the rules it had stay
// in front.
TEST_F(TrainDefinitionTest, LayoutWhoseLastRuleIsNotAnyGetsAnAnyRule) {
    data().Write("trains/sets/red.json", R"({"type": "TestCarriageSet", "cargo": true})");
    engine::LogCapture capture;
    auto def = Load(R"({"type": "TrainDefinition", "trainBuilder": {"components": [
        {"type": "ComponentLayoutData", "numCarriages": {"from": 2, "to": 2},
         "carriageRules": [{"end": "FRONT", "index": 0, "carriageSet": "trains/sets/red"}]}]}})");
    ASSERT_NE(def, nullptr);
    auto layout = def->GetTrainComponent<ComponentLayoutData>();
    ASSERT_EQ(layout->carriageRules.size(), 2u);
    EXPECT_EQ(layout->carriageRules.back().end, ComponentLayoutData::CarriageRule::End::ANY);
    // Carriage 1 of 2 is not at index 0 from the front, so the FRONT rule passes it over and the
    // appended rule takes it. The result points into carriageRules itself, hence the comparison of
    // addresses; such a pointer is lost once the vector reallocates.
    EXPECT_EQ(layout->GetRuleForCarriage(1, 2), &layout->carriageRules.back());
    // The JSON names a carriage set for the FRONT rule only, yet the appended rule must not come
    // without one.
    EXPECT_NE(layout->carriageRules.back().carriageSet, nullptr);
    // The answer comes from the cargo flag in red.json, reached through the layout's rules.
    EXPECT_TRUE(def->CanCarryCargo());
    EXPECT_TRUE(capture.Contains("field 'carriageRules': the last rule must be ANY"));
}

// With numCarriages left out the range would allow no carriage, so loading raises it to exactly
// one and reports the field.
TEST_F(TrainDefinitionTest, LayoutWithoutCarriagesIsMendedToOne) {
    engine::LogCapture capture;
    auto def = Load(R"({"type": "TrainDefinition", "trainBuilder": {"components": [
        {"type": "ComponentLayoutData", "carriageRules": [{"end": "ANY"}]}]}})");
    auto layout = def->GetTrainComponent<ComponentLayoutData>();
    // The inner parentheses are needed: the preprocessor would otherwise split the macro's
    // arguments at the comma inside the braces.
    EXPECT_EQ(layout->numCarriages, (sy::IntRange{1, 1}));
    EXPECT_TRUE(capture.Contains("field 'numCarriages'"));
}

// The order is checked on the merged list, not on each list alone. Here each list holds a single
// entry and is in order by itself; only joining the train's own engine with the default layout
// puts the engine first.
TEST_F(TrainDefinitionTest, EngineListedBeforeLayoutIsMovedBehindIt) {
    engine::LogCapture capture;
    auto def = Load(R"({"type": "TrainDefinition", "trainBuilder": {
        "components": [{"type": "ComponentEngineData", "engineAccelTime": 1}],
        "defaultComponents": [{"type": "ComponentLayoutData", "carriageRules": [{"end": "ANY"}],
                               "numCarriages": {"from": 1, "to": 1}}]}})");
    auto list = def->GetTrainComponents();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_NE(std::dynamic_pointer_cast<ComponentLayoutData>(list[0]), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<ComponentEngineData>(list[1]), nullptr);
    EXPECT_TRUE(capture.Contains("the layout data must come before the engine data"));
}

// FRONT counts its index from the head of the train and BACK from the tail, so in a train of three
// BACK 0 means carriage 2. Carriage 1 matches neither and falls to ANY.
TEST(ComponentLayoutDataTest, RulesByEndOfTheTrain) {
    ComponentLayoutData layout;
    using End = ComponentLayoutData::CarriageRule::End;
    layout.carriageRules = {
        {End::FRONT, 0, {}, {}, nullptr}, {End::BACK, 0, {}, {}, nullptr}, {End::ANY, 0, {}, {}, nullptr}};
    // The rules are told apart by address, so the vector must not change after this line.
    const auto* rules = layout.carriageRules.data();
    EXPECT_EQ(layout.GetRuleForCarriage(0, 3), &rules[0]);
    EXPECT_EQ(layout.GetRuleForCarriage(1, 3), &rules[2]);
    EXPECT_EQ(layout.GetRuleForCarriage(2, 3), &rules[1]);
    // A lone carriage is both first and last. The FRONT rule, which is also listed first, gets it.
    EXPECT_EQ(layout.GetRuleForCarriage(0, 1), &rules[0]);
}

// This layout is put together in code and not loaded, so nothing has appended an ANY rule and a
// carriage can go unmatched. The lookup then logs the call with its arguments and returns null
// instead of failing.
TEST(ComponentLayoutDataTest, AnUnmatchedIndexIsLoggedAndYieldsNoCarriage) {
    ComponentLayoutData layout;
    // The name is set because the message starts with it.
    layout.name = "Short";
    layout.carriageRules = {{ComponentLayoutData::CarriageRule::End::FRONT, 0, {}, {}, nullptr}};
    engine::LogCapture capture;
    EXPECT_EQ(layout.GetPreferredMatch(1, 2, sy::Destination("1")), nullptr);
    EXPECT_TRUE(capture.Contains("Short.GetRuleForCarriage(1, 2) returned null"));
}

TEST(ComponentEngineDataTest, LoadSpeedIsPowerOverMassCappedByEngineSpeed) {
    ComponentEngineData e;
    e.baseSpeed = 10.0f;
    e.powerMultiple = 1000.0f;
    e.enginePower = 2.0f;
    e.engineSpeed = 60.0f;
    EXPECT_FLOAT_EQ(e.CalculateLoadSpeed(100.0f), 30.0f);  // 10 + 2 × 1000 / 100
    // The formula alone would give 10 + 2 × 1000 / 1 = 2010, and the engine speed cuts that to 60.
    EXPECT_FLOAT_EQ(e.CalculateLoadSpeed(1.0f), 60.0f);    // however light, never past the engine speed
    // A mass of zero must give the cap as well, not an infinite speed or NaN.
    EXPECT_FLOAT_EQ(e.CalculateLoadSpeed(0.0f), 60.0f);
    e.engineBrakePower = 50.0f;
    // Deceleration is brake power over mass, 50 / 25 = 2. Unlike the load speed it takes no part
    // of powerMultiple.
    EXPECT_FLOAT_EQ(e.CalculateDeceleration(25.0f), 2.0f);
}

// Spreadsheet values go to the default components only. What a train lists for itself is its own
// choice and must survive the tuning.
TEST(TrainDefinitionTuningTest, TablesTuneOnlyTheDefaultComponents) {
    // The first cell of a header row names the table and the other cells name its columns; "**"
    // marks where a table begins.
    const sy::CSVDataTable table(
        "**Engine Power,Max Speed,Power (kN),Acceleration\n"
        "Basic,80,12.5,4\n"
        "\n"
        "**Brake Power,Stopping Power (kN)\n"
        "Basic,900\n"
        "\n"
        "Max Connection Length,Distance,Max Curvature\n"
        "Basic,300,0.7\n",
        true, "");
    TrainDefinition def;
    auto ownEngine = std::make_shared<ComponentEngineData>();
    auto defaultEngine = std::make_shared<ComponentEngineData>();
    auto controller = std::make_shared<sy::ComponentControllerData>();
    def.trainBuilder.components = {ownEngine};
    def.trainBuilder.defaultComponents = {defaultEngine, controller};
    def.ProcessCSV(table);
    EXPECT_FLOAT_EQ(defaultEngine->engineSpeed, 80.0f);
    EXPECT_FLOAT_EQ(defaultEngine->enginePower, 12.5f);
    // The Acceleration column fills the time to reach full speed, so a larger number means a
    // slower start: acceleration() would now be 80 / 4 = 20.
    EXPECT_FLOAT_EQ(defaultEngine->engineAccelTime, 4.0f);
    EXPECT_FLOAT_EQ(defaultEngine->engineBrakePower, 900.0f);
    EXPECT_FLOAT_EQ(ownEngine->engineSpeed, 0.0f);
    // "Max Connection Length" has no marker, so it is no table of its own here: the controller keeps its
    // values.
    EXPECT_FLOAT_EQ(controller->maxConnectionLength, 999.0f);
}

// Both engine tables are absent, and both messages are expected: the first missing table does not
// end the tuning.
TEST(TrainDefinitionTuningTest, MissingTablesAreReportedAndTheirFieldsKept) {
    const sy::CSVDataTable table("**Other,Value\nRow,1\n", true, "");
    TrainDefinition def;
    auto e = std::make_shared<ComponentEngineData>();
    e->engineSpeed = 33.0f;
    e->engineAccelTime = 3.0f;
    def.trainBuilder.defaultComponents = {e};
    engine::LogCapture capture;
    def.ProcessCSV(table);
    EXPECT_FLOAT_EQ(e->engineSpeed, 33.0f);
    EXPECT_TRUE(capture.Contains("Could not find DataTable '**Engine Power'"));
    EXPECT_TRUE(capture.Contains("Could not find DataTable '**Brake Power'"));
}

TEST(TrainDefinitionTuningTest, ConnectionTableIsReadWhenPresent) {
    // The third argument names a table whose header has no marker, so this time the connection
    // table is found.
    const sy::CSVDataTable table("Max Connection Length,Distance,Max Curvature\nBasic,300,0.7\n", true,
                                 "Max Connection Length");
    TrainDefinition def;
    auto controller = std::make_shared<sy::ComponentControllerData>();
    def.trainBuilder.defaultComponents = {controller};
    def.ProcessCSV(table);
    // The table's 300 replaces the default of 999, and maxLength() passes it on.
    EXPECT_FLOAT_EQ(controller->maxLength(), 300.0f);
    EXPECT_FLOAT_EQ(controller->maxCurvature(), 0.7f);
}

class BuildComponentsTest : public testing_support::EngineTest {};

// The flag asks for the guard, but a definition may list the guard itself. The three trains cover
// the cases: asked for and not listed, asked for and listed, and not asked for. A second guard
// must not appear in the middle case.
TEST_F(BuildComponentsTest, TutorialStopGuardIsAddedExactlyOnce) {
    auto& train = engine::GameObject::Create("Train").AddComponent<FakeTrain>();
    TrainDefinition def;
    def.AddComponentsTo(train, true);
    EXPECT_EQ(train.list.Count(), 1);

    auto& listed = engine::GameObject::Create("Train2").AddComponent<FakeTrain>();
    TrainDefinition withGuard;
    withGuard.trainBuilder.components = {
        std::make_shared<sy::ComponentTrainPreventStoppingWhenNoValidPathData>()};
    withGuard.AddComponentsTo(listed, true);
    EXPECT_EQ(listed.list.Count(), 1);

    auto& none = engine::GameObject::Create("Train3").AddComponent<FakeTrain>();
    // The first definition is used again on purpose. A count of 0 also shows that the earlier call
    // with true added the guard to that train and not to the definition, which many trains may
    // share.
    def.AddComponentsTo(none, false);
    EXPECT_EQ(none.list.Count(), 0);
}

// Every shipped definition loads without a single error.
TEST(ShippedTrainDefinitionsTest, LoadClean) {
    const std::filesystem::path root = std::filesystem::path(SWITCHYARD_SOURCE_DIR) / "data";
    // The root is global to the process, so it is pointed at the real data here and has to be put
    // back at the end. The loop uses EXPECT and not ASSERT for that reason too: an ASSERT would
    // return early and skip the reset.
    engine::Resources::SetRoot(root);
    int count = 0;
    // The iterator does not go into subfolders, so only files directly in the trains folder count
    // as definitions.
    for (const auto& entry : std::filesystem::directory_iterator(root / "trains")) {
        if (entry.path().extension() != ".json") continue;
        // A fresh capture for each file keeps the errors of one definition from being counted
        // against the next.
        engine::LogCapture capture;
        auto def = engine::Resources::Load<TrainDefinition>("trains/" + entry.path().stem().string());
        EXPECT_NE(def, nullptr) << entry.path();
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0) << entry.path();
        if (def) {
            EXPECT_NE(def->GetTrainComponent<ComponentLayoutData>(), nullptr) << entry.path();
            EXPECT_NE(def->GetTrainComponent<ComponentEngineData>(), nullptr) << entry.path();
        }
        ++count;
    }
    // Without this the test would pass on an empty folder, having checked nothing.
    EXPECT_GT(count, 0);
    engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
}

}  // namespace

namespace {

// In component JSON the key "type" already picks the class of the record. The override's own kind
// is therefore written as "overrideType", although the C++ field it fills is called type.
TEST_F(TrainDefinitionTest, ExitOverrideTypeIsAuthoredApartFromTheRecordType) {
    auto def = Load(R"({"type": "TrainDefinition", "trainBuilder": {"components": [
        {"type": "ComponentExitOverride", "overrideType": "SPECIFIC_TRACK", "specificDestination": "3"}]}})");
    auto exit = def->GetTrainComponent<sy::ComponentExitOverride>();
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->type, sy::ComponentExitOverride::Type::SPECIFIC_TRACK);
    EXPECT_EQ(exit->specificDestination, sy::Destination("3"));
}

}  // namespace
