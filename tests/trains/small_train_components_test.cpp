// The small train components: attachments on chosen carriages, anticipation near the exit, priority
// tints with their gradient, the tint added while attached, the auto driver and the float comparers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/object/world.h"
#include "engine/particles/particle_system.h"
#include "fake_train.h"
#include "support/engine_fixture.h"
#include "trains/components/driving/train_anticipation.h"
#include "trains/components/driving/train_boost_on_connection.h"
#include "trains/components/driving/train_component_auto_driver.h"
#include "trains/components/look/train_attachment.h"
#include "trains/components/look/train_colour_tint_on_attach.h"
#include "trains/components/look/train_colour_tinting.h"
#include "trains/data/component_indicator_data.h"
#include "trains/data/component_misc_data.h"
#include "trains/data/component_tint_data.h"
#include "trains/train_comparers.h"
#include "trains/train_utils.h"

using sy::TrainUtils;
using trains_testing::FakeController;
using trains_testing::FakeEffects;
using trains_testing::FakeTrain;

namespace {

// Drives single train components on a FakeTrain. A test adds a component from its data object,
// sets public fields of the fake, invokes the fake's events by hand and reads the result from the
// component, the train or a fake controller. The fixture makes a fresh train per test, after the
// engine base is set up. A changed field is checked only after onUpdate has been invoked, so the
// order is field, event, check. The carriage choice and the comparers are plain functions and are
// tested without the engine.
class SmallComponentsTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        train = &engine::GameObject::Create("Train").AddComponent<FakeTrain>();
    }
    FakeTrain* train = nullptr;
};

using Attach = TrainUtils::CarriageAttachment;

TEST(TrainUtilsTest, CarriagesChosenForEachAttachmentKind) {
    // The results are carriage indices counted from the front, with 0 for the locomotive, so three
    // carriages give 0 to 2.
    EXPECT_EQ(TrainUtils::ChooseCarriages(Attach::LocomotiveOnly, 3), (std::vector<int>{0}));
    EXPECT_EQ(TrainUtils::ChooseCarriages(Attach::EveryCarriage, 3), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(TrainUtils::ChooseCarriages(Attach::RearCarriage, 3), (std::vector<int>{2}));
    EXPECT_EQ(TrainUtils::ChooseCarriages(Attach::SecondCar, 3), (std::vector<int>{1}));
    EXPECT_EQ(TrainUtils::ChooseCarriages(Attach::NotLocomotive, 3), (std::vector<int>{1, 2}));
    // With a single carriage there is no index 1, and SecondCar falls back to the locomotive.
    // NotLocomotive has no such fallback and gives an empty list, so callers must cope with both.
    EXPECT_EQ(TrainUtils::ChooseCarriages(Attach::SecondCar, 1), (std::vector<int>{0}));
    EXPECT_TRUE(TrainUtils::ChooseCarriages(Attach::NotLocomotive, 1).empty());
    EXPECT_TRUE(TrainUtils::ChooseCarriages(Attach::EveryCarriage, 0).empty());
}

TEST_F(SmallComponentsTest, AttachmentsHangOnTheirCarriagesAndGoAtCleanUp) {
    train->MakeCarriages(3);
    // Both prefabs must be registered before the component is added, because it looks them up by
    // these paths and has spawned them by the time AddTrainComponent returns.
    engine::Resources::Add("trains/test/flag",
                           std::make_shared<engine::Prefab>("Flag", [](engine::GameObject&) {}));
    engine::Resources::Add("trains/test/smoke",
                           std::make_shared<engine::Prefab>("Smoke", [](engine::GameObject& g) {
                               // This lifetime decides how long the smoke stays after the train
                               // has died. The waits further down are chosen around these 2
                               // seconds.
                               g.AddComponent<engine::ParticleSystem>().SetStartLifetimeMultiplier(2.0f);
                           }));
    auto data = std::make_shared<sy::ComponentAttachmentData>();
    data->multipleAttachments = {{"trains/test/flag", Attach::RearCarriage, {0.0f, 3.0f, 0.0f}},
                                 {"trains/test/smoke", Attach::LocomotiveOnly, {}}};
    // AddTrainComponent returns the base type and the cast is unchecked, so the data passed in
    // must be the kind that creates a TrainAttachment.
    auto* a = static_cast<sy::TrainAttachment*>(train->AddTrainComponent(data));
    ASSERT_EQ(a->attachmentsSpawned.size(), 2u);
    engine::GameObject* flag = a->attachmentsSpawned[0].Get();
    EXPECT_EQ(flag->transform().parent(), &train->carriages[2]->transform());
    EXPECT_EQ(flag->transform().localPosition, engine::Vector3(0.0f, 3.0f, 0.0f));
    // Refs are taken before the train dies because the objects may then be destroyed. A Ref can
    // still be asked whether its object lives, where the raw flag pointer would dangle.
    engine::Ref<engine::GameObject> smoke = a->attachmentsSpawned[1];
    engine::Ref<engine::GameObject> flagRef = flag;
    train->Die();
    // Two frames are enough for the flag to go but far too short for the smoke's 2 seconds, so the
    // two kinds of clean-up can be told apart here.
    eng().RunFrames(2);
    EXPECT_FALSE(flagRef.IsAlive());
    EXPECT_TRUE(smoke.IsAlive());  // its particles play out first
    // 2.5 seconds outlast the 2 second particle lifetime, after which the smoke object must be
    // gone as well.
    eng().RunSeconds(2.5);
    EXPECT_FALSE(smoke.IsAlive());
}

TEST_F(SmallComponentsTest, AnticipationNearTheExit) {
    auto data = std::make_shared<sy::ComponentTrainAnticipation>();
    data->distanceFromExit = 100.0f;
    data->distanceFromExitSad = 50.0f;
    auto* a = static_cast<sy::TrainAnticipation*>(train->AddTrainComponent(data));
    int changes = 0;
    // Counts changes of mood, not updates: Neutral to Angry, Angry to Happy and Happy to Neutral
    // give 3. The first update stays Neutral and adds nothing.
    auto sub = a->OnAnticipationChanged.Subscribe([&](sy::TrainAnticipation&) { ++changes; });
    using Type = sy::TrainAnticipation::AnticipationType;

    train->distanceToExit = 80.0f;  // within the happy distance, not the sad one
    train->onUpdate.Invoke();
    EXPECT_EQ(a->Anticipation(), Type::Neutral);
    train->distanceToExit = 40.0f;
    train->onUpdate.Invoke();
    EXPECT_EQ(a->Anticipation(), Type::Angry);
    // The distance stays at 40, inside both limits, so the target track alone turns Angry into
    // Happy.
    train->onTargetTrack = true;
    train->onUpdate.Invoke();
    // A second update with nothing changed must not raise the event again, or the final count
    // would be 4.
    train->onUpdate.Invoke();
    EXPECT_EQ(a->Anticipation(), Type::Happy);
    // An exit that does not let the train out takes the mood back to Neutral, although the
    // distance and the track still fit Happy.
    train->exitAllowsExit = false;
    train->onUpdate.Invoke();
    EXPECT_EQ(a->Anticipation(), Type::Neutral);
    EXPECT_EQ(changes, 3);
}

// Builds a tint running from black at the start of the cycle to the given colour at its end, 2
// seconds long unless the test changes it. The same data serves two uses: handed to AddTint it is
// just a tint, handed to AddTrainComponent it creates the tint-on-attach component.
std::shared_ptr<sy::ComponentTintTrainOnAttachData> Tint(int priority, engine::Color to) {
    auto t = std::make_shared<sy::ComponentTintTrainOnAttachData>();
    t->priority = priority;
    t->timeToCycleGradient = 2.0f;
    t->tintGradient.SetKeys({{engine::Color::Black(), 0.0f}, {to, 1.0f}}, {});
    return t;
}

TEST_F(SmallComponentsTest, HighestPriorityTintWinsFirstAddedOnATie) {
    auto* tinting = static_cast<sy::TrainColourTinting*>(
        train->AddTrainComponent(std::make_shared<sy::ComponentTrainColourTintingData>()));
    auto a = Tint(1, engine::Color::Red());
    auto b = Tint(1, engine::Color::Green());
    auto c = Tint(5, engine::Color::Blue());
    // The tints a and b share priority 1, so only the order of these two calls decides between
    // them.
    tinting->AddTint(a);
    tinting->AddTint(b);
    EXPECT_EQ(tinting->GetHighestPriorityTint(), a.get());
    tinting->AddTint(c);
    EXPECT_EQ(tinting->GetHighestPriorityTint(), c.get());
    // With c gone the choice is made again among those left, and a still comes before b.
    tinting->RemoveTint(c.get());
    EXPECT_EQ(tinting->GetHighestPriorityTint(), a.get());
    // INT_MIN is the one priority that is not chosen even when no other tint competes. The list is
    // assigned directly, which also drops a and b.
    auto never = Tint(INT_MIN, engine::Color::White());
    tinting->tintDatas = {never};
    EXPECT_EQ(tinting->GetHighestPriorityTint(), nullptr);
}

TEST_F(SmallComponentsTest, TintCyclesThroughItsGradientInEngineTime) {
    auto* tinting = static_cast<sy::TrainColourTinting*>(
        train->AddTrainComponent(std::make_shared<sy::ComponentTrainColourTintingData>()));
    auto tint = Tint(0, engine::Color::White());  // black to white, multiplied with white
    tint->timeToCycleGradient = 1.0f;             // (engine frames are at most 1/3 s long)
    tinting->AddTint(tint);
    std::vector<float> painted;
    for (int i = 0; i < 5; ++i) {
        // The frame moves engine time on by a quarter of the cycle, and the update then paints
        // from that time. The fake's onUpdate is not raised by the frame, so both calls are
        // needed.
        eng().Frame(0.25);
        train->onUpdate.Invoke();
        painted.push_back(train->material->color().r);
    }
    ASSERT_EQ(painted.size(), 5u);
    // After four frames the time is exactly one cycle and reads as the gradient's end, 1.0, not
    // its start. The fifth frame, at 1.25 seconds, wraps to 0.25.
    const std::vector<float> expected{0.25f, 0.5f, 0.75f, 1.0f, 0.25f};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(painted[i], expected[i], 1e-5f) << i;
}

TEST_F(SmallComponentsTest, TintsClearWhenTheLocomotiveExitsAndTheColourComesBack) {
    train->defaultColour = engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    auto* tinting = static_cast<sy::TrainColourTinting*>(
        train->AddTrainComponent(std::make_shared<sy::ComponentTrainColourTintingData>()));
    auto additive = Tint(0, engine::Color::White());
    additive->blendMode = sy::ComponentTrainColourTintingData::BlendMode::Additive;
    tinting->AddTint(additive);
    train->onPostInitialise.Invoke();
    eng().Frame(0.25);
    train->onUpdate.Invoke();
    // A quarter second into the 2 second cycle the gradient is at 0.125, and additive blending
    // puts that on top of the default 0.5.
    EXPECT_NEAR(train->material->color().r, 0.625f, 1e-5f);  // 0.5 + 0.25 / 2
    // The exit both empties the list and repaints the train at once, as no further update is
    // invoked before the colour is checked.
    train->onLocomotiveExited.Invoke();
    EXPECT_TRUE(tinting->tintDatas.empty());
    EXPECT_EQ(train->material->color(), train->defaultColour);
}

TEST_F(SmallComponentsTest, TintOnAttachAddsItsTintWhileAttached) {
    auto* tinting = static_cast<sy::TrainColourTinting*>(
        train->AddTrainComponent(std::make_shared<sy::ComponentTrainColourTintingData>()));
    auto data = Tint(3, engine::Color::Red());
    // The tinting component is already on the train at this point, and the new component finds it
    // and hands over its tint while being added.
    auto* onAttach = static_cast<sy::TrainColourTintOnAttach*>(train->AddTrainComponent(data));
    ASSERT_NE(onAttach, nullptr);
    EXPECT_EQ(onAttach->TrainTint(), tinting);
    // Comparing pointers shows that the tint in the list is the shared data object itself, not a
    // copy. Removal by pointer relies on that.
    EXPECT_EQ(tinting->GetHighestPriorityTint(), data.get());
    onAttach->RemoveFromTrain();
    EXPECT_TRUE(tinting->tintDatas.empty());
}

TEST_F(SmallComponentsTest, TintOnAttachOutlivingTheTintingComponentIsSafe) {
    auto* tinting = train->AddTrainComponent(std::make_shared<sy::ComponentTrainColourTintingData>());
    // This component links to the tinting one on being added. Once that is removed, its own
    // clean-up in Die has no list to take the tint from and must still finish, leaving the train's
    // list empty.
    train->AddTrainComponent(Tint(3, engine::Color::Red()));
    tinting->RemoveFromTrain();  // freed here
    train->Die();                // the tint-on-attach cleans up after it
    EXPECT_EQ(train->list.Count(), 0);
}

TEST_F(SmallComponentsTest, WithTintingOffNeitherTintComponentStays) {
    FakeEffects effects(*train);
    // The switch is set before either component is added, and both must have left the list without
    // waiting for an update.
    effects.off[sy::GameEffects::TrainTintingEffects] = true;
    train->AddTrainComponent(std::make_shared<sy::ComponentTrainColourTintingData>());
    train->AddTrainComponent(Tint(3, engine::Color::Red()));
    EXPECT_EQ(train->list.Count(), 0);
    train->onUpdate.Invoke();  // nothing is left hooked to the train
    EXPECT_EQ(train->material->color(), engine::Color::White());
}

TEST_F(SmallComponentsTest, AutoDriverConnectsOnlyWhenNothingIsLaidAndTheTrainIsOffTarget) {
    FakeController controller;
    train->controller_ = &controller;
    auto data = std::make_shared<sy::ComponentAutoDriverData>();
    data->preventPlayerInput = true;
    sy::TrainComponent* driver = train->AddTrainComponent(data);
    EXPECT_EQ(controller.blocked, static_cast<int>(sy::TrainInputBlockReason::AutoDriver));
    train->onUpdate.Invoke();
    EXPECT_EQ(controller.connections, 1);
    // From here one condition at a time forbids a connection: track already laid ahead, on the
    // target track, a connection being made, entry not begun. The first three are put back before
    // the next is tried, so a rise in the count would point at a single condition.
    train->connectionAhead = true;
    train->onUpdate.Invoke();
    train->connectionAhead = false;
    train->onTargetTrack = true;
    train->onUpdate.Invoke();
    train->onTargetTrack = false;
    controller.makingConnection = true;
    train->onUpdate.Invoke();
    controller.makingConnection = false;
    train->begunEntering = false;
    train->onUpdate.Invoke();
    EXPECT_EQ(controller.connections, 1);
    driver->RemoveFromTrain();
    EXPECT_EQ(controller.blocked, 0);
}

TEST_F(SmallComponentsTest, AutoDriverWithoutAControllerWaitsForPostInitialise) {
    auto data = std::make_shared<sy::ComponentAutoDriverData>();
    data->preventPlayerInput = true;
    train->AddTrainComponent(data);
    train->onUpdate.Invoke();  // no controller yet: nothing happens
    FakeController controller;
    train->controller_ = &controller;
    train->onPostInitialise.Invoke();
    EXPECT_EQ(controller.blocked, static_cast<int>(sy::TrainInputBlockReason::AutoDriver));
    train->onUpdate.Invoke();
    EXPECT_EQ(controller.connections, 1);
    // The train dies while the local controller still exists, because clean-up lifts the input
    // block through it.
    train->Die();
    EXPECT_EQ(controller.blocked, 0);
}

TEST_F(SmallComponentsTest, BoostOnConnectionOnlyKeepsItsData) {
    auto data = std::make_shared<sy::ComponentBoostOnConnectionData>();
    auto* c = static_cast<sy::TrainBoostOnConnection*>(train->AddTrainComponent(data));
    // The component holds the very data object it was created from. The next check pins
    // correctOnly as true by default.
    EXPECT_EQ(c->data, data);
    EXPECT_TRUE(data->correctOnly);
}

TEST(TrainComparersTest, MinRanksSmallerHigherMaxRanksLargerHigher) {
    // A positive result means the first argument ranks higher. For Min, 1 against 2 is therefore
    // positive, the reverse of the usual numeric comparison.
    EXPECT_GT(sy::TrainComparerMin{}.Compare(1.0f, 2.0f), 0);
    EXPECT_LT(sy::TrainComparerMin{}.Compare(2.0f, 1.0f), 0);
    EXPECT_EQ(sy::TrainComparerMin{}.Compare(1.0f, 1.0f), 0);
    EXPECT_GT(sy::TrainComparerMax{}.Compare(2.0f, 1.0f), 0);
    EXPECT_LT(sy::TrainComparerMax{}.Compare(1.0f, 2.0f), 0);
}

}  // namespace
