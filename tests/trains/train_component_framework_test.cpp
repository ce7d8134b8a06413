// The component framework: attach and removal protocol, timed components, effect switches, lookups by
// exact class, the builder's union and editor order, and reading component data records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "fake_train.h"
#include "support/engine_fixture.h"
#include "trains/component_base/component_data_types.h"
#include "trains/component_base/train_component_data.h"
#include "trains/component_base/train_component_types.h"
#include "trains/data/component_controller_data.h"
#include "trains/data/component_engine_data.h"
#include "trains/data/component_layout_data.h"
#include "trains/data/component_misc_data.h"
#include "trains/train_builder.h"

using trains_testing::FakeEffects;
using trains_testing::FakeRoundClock;
using trains_testing::FakeTrain;

namespace {

// Points at the running fixture's `log` between SetUp and TearDown and is null otherwise. Log
// tests it on each call, so a component cleaned up after that span records nothing.
std::vector<std::string>* g_log = nullptr;  // what the recording components did, in order

// The string from ComponentType picks the component class to create, so it has to match a name
// registered with SY_REGISTER_TRAIN_COMPONENT below. Rename a component and its data must follow,
// or the add ends in the error that UnregisteredData provokes.
class RecordingData : public sy::TrainComponentData {
  public:
    // `name` is copied from the member `tag`, not from the parameter, which has been moved from by
    // the time the body runs.
    explicit RecordingData(std::string tag_ = "R") : tag(std::move(tag_)) { name = tag; }
    std::string_view ComponentType() const override { return "RecordingComponent"; }
    std::string tag;
};
/// Data naming a component class that nothing registers.
class UnregisteredData : public sy::TrainComponentData {
  public:
    std::string_view ComponentType() const override { return "NoSuchTrainComponent"; }
};
// Inherits RecordingData because the component it names reuses RecordingComponent's attach code,
// which casts the data to that type.
class DerivedRecordingData : public RecordingData {
  public:
    DerivedRecordingData() : RecordingData("D") {}
    std::string_view ComponentType() const override { return "DerivedRecordingComponent"; }
};

// Turns each framework callback into one "tag.event" line, so a test can check calls and their
// order across several components with a single vector comparison.
class RecordingComponent : public sy::TrainComponentUpdate {
  protected:
    // The cast is unchecked, so data that names this component or its subclass must derive from
    // RecordingData. The tag is stored before logging, or the attach line would lack its prefix.
    void AttachedToTrain(sy::ITrainHost&, const std::shared_ptr<sy::TrainComponentData>& d) override {
        tag = static_cast<RecordingData&>(*d).tag;
        Log("attach");
    }
    void CleanUp() override { Log("cleanup"); }
    void TrainUpdate() override { Log("update"); }
    void TrainLateUpdate() override { Log("late"); }
    // Tag "A" and event "attach" give "A.attach".
    void Log(const char* what) {
        if (g_log) g_log->push_back(tag + "." + what);
    }
    std::string tag;
};
// Has no behaviour of its own: it exists to be a distinct class with RecordingComponent as base,
// which the exact-class lookup test needs.
class DerivedRecordingComponent : public RecordingComponent {};

SY_REGISTER_TRAIN_COMPONENT(RecordingComponent);
SY_REGISTER_TRAIN_COMPONENT(DerivedRecordingComponent);

class TrainComponentFrameworkTest : public testing_support::EngineTest {
  protected:
    // The base SetUp runs first because the train's game object is created in the engine it
    // prepares. `train` is a plain pointer to a component added to that object, not something the
    // fixture deletes.
    void SetUp() override {
        EngineTest::SetUp();
        g_log = &log;
        train = &engine::GameObject::Create("Train").AddComponent<FakeTrain>();
    }
    // The log is disconnected before the engine goes down, so any cleanup during teardown leaves
    // it untouched.
    void TearDown() override {
        g_log = nullptr;
        EngineTest::TearDown();
    }
    std::vector<std::string> log;
    FakeTrain* train = nullptr;
};

// Both components get the update before either gets the late update, because the two events are
// invoked one after the other. Cleanup also follows attach order, A before B.
TEST_F(TrainComponentFrameworkTest, ComponentsAttachUpdateInAttachOrderAndLeaveWhenTheTrainDies) {
    train->AddTrainComponent(std::make_shared<RecordingData>("A"));
    train->AddTrainComponent(std::make_shared<RecordingData>("B"));
    train->onUpdate.Invoke();
    train->onLateUpdate.Invoke();
    train->Die();
    // Invoked on the dead train on purpose: a component still subscribed would append an "update"
    // line after the cleanups and break the comparison.
    train->onUpdate.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"A.attach", "B.attach", "A.update", "B.update", "A.late",
                                             "B.late", "A.cleanup", "B.cleanup"}));
    EXPECT_EQ(train->list.Count(), 0);
}

// Three paths to cleanup are tried, two explicit removals and the train's death, and only the
// first may log it.
TEST_F(TrainComponentFrameworkTest, RemovingTwiceCleansUpOnce) {
    sy::TrainComponent* c = train->AddTrainComponent(std::make_shared<RecordingData>("A"));
    ASSERT_NE(c, nullptr);
    // This reference keeps the component alive once the train's list lets go of it. Without it the
    // second removal could be a call through a dangling pointer.
    auto keep = c->shared_from_this();
    keep->RemoveFromTrain();
    keep->RemoveFromTrain();
    train->Die();
    EXPECT_EQ(log, (std::vector<std::string>{"A.attach", "A.cleanup"}));
}

// The component's 5 seconds are counted on the round clock, which moves only when the test writes
// `clock.time`. Running frames lets the framework notice the new time but does not advance it.
TEST_F(TrainComponentFrameworkTest, TimedComponentLeavesAfterRoundTimeNotRealTime) {
    FakeRoundClock clock;
    train->AddTimedTrainComponent(std::make_shared<RecordingData>("T"), 5.0f);
    eng().RunSeconds(10.0);  // real time passes, the round clock stands still
    EXPECT_EQ(train->list.Count(), 1);
    // 4.9 is just short of the 5 second span, so the component stays; at 5.0 it goes. The end of
    // the span is therefore inclusive.
    clock.time = 4.9f;
    eng().RunFrames(2);
    EXPECT_EQ(train->list.Count(), 1);
    clock.time = 5.0f;
    eng().RunFrames(2);
    EXPECT_EQ(train->list.Count(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"T.attach", "T.cleanup"}));
}

// Death cleans the component up before its time is over. Moving the clock to 6, past the 5 second
// span, then gives the old timer its chance to fire, and a second removal would show as another
// "T.cleanup".
TEST_F(TrainComponentFrameworkTest, TimedComponentOfADeadTrainIsNotRemovedAgain) {
    FakeRoundClock clock;
    train->AddTimedTrainComponent(std::make_shared<RecordingData>("T"), 5.0f);
    train->Die();
    clock.time = 6.0f;
    eng().RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"T.attach", "T.cleanup"}));
}

// The same data object is used for both adds, so the different outcome comes from the method
// called and not from the data. The plain add returns null and leaves the list unchanged, while
// the timed add attaches despite the switch.
TEST_F(TrainComponentFrameworkTest, SwitchedOffEffectSkipsAddButNotTimedAdd) {
    FakeEffects effects(*train);
    effects.off[sy::GameEffects::SparkBags] = true;
    auto data = std::make_shared<RecordingData>("E");
    data->effectControl = sy::GameEffects::SparkBags;
    EXPECT_EQ(train->AddTrainComponent(data), nullptr);
    EXPECT_FALSE(train->list.Has(data.get()));
    EXPECT_NE(train->AddTimedTrainComponent(data, 1.0f), nullptr);
    EXPECT_TRUE(train->list.Has(data.get()));
}

// With only the derived component attached, asking for its base class yields null: a lookup by
// class does not accept a subclass as a match.
TEST_F(TrainComponentFrameworkTest, LookupByExactClassIgnoresSubclasses) {
    train->AddTrainComponent(std::make_shared<DerivedRecordingData>());
    EXPECT_EQ(train->GetTrainComponent<RecordingComponent>(), nullptr);
    EXPECT_NE(train->GetTrainComponent<DerivedRecordingComponent>(), nullptr);
    // The temporary data lives until the whole expression has been evaluated, so the raw pointer
    // stays valid during the call.
    EXPECT_FALSE(train->list.Has(std::make_shared<RecordingData>().get()));
}

// An unknown class name is a reported error and not a crash: the add returns null, the list stays
// empty and the message appears exactly once. The capture has to exist before the add to see it.
TEST_F(TrainComponentFrameworkTest, DataNamingAnUnregisteredClassIsLoggedAndAddsNothing) {
    engine::LogCapture capture;
    EXPECT_EQ(train->AddTrainComponent(std::make_shared<UnregisteredData>()), nullptr);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "No train component class 'NoSuchTrainComponent'"), 1);
    EXPECT_EQ(train->list.Count(), 0);
}

// Own components come first and keep their order, and a class already present blocks later ones.
// Here engine2 falls to engine1, defaultEngine falls to engine1 too, the null default is skipped,
// and controller is appended because no own component has its class.
TEST(TrainBuilderTest, UnionByExactClassKeepsFirstOwnThenMissingDefaults) {
    sy::TrainBuilder b;
    auto engine1 = std::make_shared<sy::ComponentEngineData>();
    auto engine2 = std::make_shared<sy::ComponentEngineData>();
    auto defaultEngine = std::make_shared<sy::ComponentEngineData>();
    auto layout = std::make_shared<sy::ComponentLayoutData>();
    auto controller = std::make_shared<sy::ComponentControllerData>();
    b.components = {layout, engine1, engine2};
    b.defaultComponents = {defaultEngine, controller, nullptr};
    // Comparing shared pointers checks identity, so getting engine2 or defaultEngine in place of
    // engine1 would fail although all three are equal in content.
    EXPECT_EQ(b.GetTrainComponents(), (sy::TrainBuilder::DataList{layout, engine1, controller}));
}

// Checks the sign of the comparison: negative puts the left argument first. Engine precedes
// controller, both precede the other classes, and null sorts behind everything.
TEST(TrainBuilderTest, EditorOrderPutsKnownClassesFirstOthersByNameEmptyLast) {
    sy::ComponentEngineData engine;
    sy::ComponentControllerData controller;
    sy::ComponentAutoDriverData a;
    a.name = "alpha";
    sy::ComponentAttachmentData b;
    b.name = "beta";
    using sy::TrainBuilder;
    EXPECT_LT(TrainBuilder::CompareTrainComponentsByType(&engine, &controller), 0);
    EXPECT_LT(TrainBuilder::CompareTrainComponentsByType(&controller, &a), 0);
    EXPECT_GT(TrainBuilder::CompareTrainComponentsByType(&a, &engine), 0);
    // The instance names decide here: "alpha" precedes "beta", although by class name Attachment
    // would come before AutoDriver.
    EXPECT_LT(TrainBuilder::CompareTrainComponentsByType(&a, &b), 0);
    EXPECT_LT(TrainBuilder::CompareTrainComponentsByType(&b, nullptr), 0);
    EXPECT_GT(TrainBuilder::CompareTrainComponentsByType(nullptr, &engine), 0);
    // Equal arguments, two nulls included, must give zero, or a sort built on this comparison
    // would have no consistent order.
    EXPECT_EQ(TrainBuilder::CompareTrainComponentsByType(nullptr, nullptr), 0);
    EXPECT_EQ(TrainBuilder::CompareTrainComponentsByType(&engine, &engine), 0);
}

class ComponentRecordTest : public testing_support::EngineTest {
  protected:
    // "trainBuilder" is the path prefix for messages, which is why errors read
    // 'trainBuilder.components[0]'. The parsed document is kept in a member and so outlives the
    // call. Malformed text makes parse throw, so bad input in these tests is wrong in content, not
    // in syntax.
    std::vector<std::shared_ptr<sy::TrainComponentData>> ReadList(const std::string& text) {
        json = nlohmann::json::parse(text);
        return sy::TrainComponentDataTypes::ReadList(
            engine::FieldReader(json, "trains/test.json", "trainBuilder"), "components");
    }
    nlohmann::json json;
};

// Of four entries only the one at index 2 is usable: the others are a misspelt type, a known type
// that is no component data, and a bare number. Messages count positions in the source, so the
// number is reported as components[3] even though the result holds a single element.
TEST_F(ComponentRecordTest, UnknownAndWrongTypesAreErrorsNamingFileAndFieldAndAreLeftOut) {
    engine::LogCapture capture;
    auto list = ReadList(R"({"components": [{"type": "ComponentEngneData"}, {"type": "TrainDefinition"},
        {"type": "ComponentAutoDriverData", "preventPlayerInput": true}, 7]})");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<sy::ComponentAutoDriverData>(list[0])->preventPlayerInput);
    EXPECT_TRUE(capture.Contains(
        "trains/test.json: field 'trainBuilder.components[0].type': unknown train component data type "
        "'ComponentEngneData'"));
    EXPECT_TRUE(
        capture.Contains("trains/test.json: field 'trainBuilder.components[1].type': 'TrainDefinition' is "
                         "not train component data"));
    EXPECT_TRUE(capture.Contains("field 'trainBuilder.components[3]'"));
}

TEST_F(ComponentRecordTest, ARecordMayNameASharedComponentDataAsset) {
    data().Write("trains/components/auto.json",
                 R"({"type": "ComponentAutoDriverData", "preventPlayerInput": true})");
    auto list = ReadList(R"({"components": ["trains/components/auto", "trains/components/auto"]})");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], list[1]);  // one shared asset
    EXPECT_TRUE(std::dynamic_pointer_cast<sy::ComponentAutoDriverData>(list[0])->preventPlayerInput);
}

// Errors are confined to the field: the text "far" leaves maxConnectionLength at 999 and the
// unknown name "Sparkles" leaves effectControl at AlwaysOn, while the valid 0.5 beside them is
// still read. Both bad fields are reported by path.
TEST_F(ComponentRecordTest, AFieldOfTheWrongTypeKeepsItsDefaultAndTheRestOfTheRecord) {
    engine::LogCapture capture;
    auto list = ReadList(R"({"components": [{"type": "ComponentControllerData", "maxConnectionLength": "far",
                                             "tapTimeThreshold": 0.5, "effectControl": "Sparkles"}]})");
    ASSERT_EQ(list.size(), 1u);
    auto c = std::dynamic_pointer_cast<sy::ComponentControllerData>(list[0]);
    EXPECT_FLOAT_EQ(c->maxConnectionLength, 999.0f);
    EXPECT_FLOAT_EQ(c->tapTimeThreshold, 0.5f);
    EXPECT_EQ(c->effectControl, sy::GameEffects::AlwaysOn);
    EXPECT_TRUE(capture.Contains("field 'trainBuilder.components[0].maxConnectionLength'"));
    EXPECT_TRUE(capture.Contains("field 'trainBuilder.components[0].effectControl'"));
}

}  // namespace
