/*
 * Runs the device helpers and several small scene components inside a test engine and checks their
 * visible effects. Most tests create game objects, attach a component, set its public fields and
 * then either call it directly or run frames so that it acts by itself. Shortcuts, orientation and
 * haptics are reached through static calls or instances that outlive a single object, so the
 * fixture resets the device state and the stored haptics choice around the tests. The expected
 * results are those of a desktop build without haptics.
 */
#include <gtest/gtest.h>

#include "core/boot/application_shortcut_manager.h"
#include "core/device/device_utils.h"
#include "core/device/edge_swipe_protection.h"
#include "core/device/haptics.h"
#include "core/utils/application_utils.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/object/world.h"
#include "engine/settings/settings.h"
#include "support/engine_fixture.h"

using namespace sy;

namespace {

class DeviceUtilsTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Orientation requests are made through static calls and belong to no object in the scene,
        // so they are reset here to keep one test's landscape request out of the next.
        DeviceUtils::ResetForTest();
        // The haptics choice is kept in the settings under this key. It is deleted before and
        // after each test, so a test starts without a stored choice and leaves none behind.
        engine::Settings::Main().DeleteKey(HapticManager::HAPTICS_DISABLED_TOGGLE_KEY);
    }
    void TearDown() override {
        // The key is removed before the base teardown, while the engine fixture is still in place.
        engine::Settings::Main().DeleteKey(HapticManager::HAPTICS_DISABLED_TOGGLE_KEY);
        EngineTest::TearDown();
    }
};

TEST_F(DeviceUtilsTest, TwoShortcutsBeforeUseLeaveTheSecondPendingAndAreBothAnnounced) {
    ApplicationShortcutManager::Init();
    ApplicationShortcutManager* m = ApplicationShortcutManager::instance();
    int found = 0;
    // Subscribed before the first forced shortcut, because both announcements are counted.
    auto sub = ApplicationShortcutManager::OnApplicationShortcutFound.Subscribe([&] { ++found; });
    EXPECT_FALSE(m->HasShortcut());
    m->ForceShortcut_PlayObjective();
    m->ForceShortcut_ShowFreeTile();
    EXPECT_EQ(found, 2);
    EXPECT_EQ(m->GetShortcut(), ApplicationShortcutType::ShowFreeTile);
    // Only one shortcut can be pending: ShowFreeTile replaced PlayObjective, so a single use leads
    // straight to None and the earlier one does not come back.
    m->UseShortcut();
    EXPECT_EQ(m->GetShortcut(), ApplicationShortcutType::None);
    // Using a shortcut when none is pending is allowed and leaves the state at None.
    m->UseShortcut();
    EXPECT_EQ(m->GetShortcut(), ApplicationShortcutType::None);
}

TEST_F(DeviceUtilsTest, LandscapeRequestsForbidPortraitAndTurnAPortraitScreen) {
    // The screen is higher than it is wide, which makes it portrait, so the landscape request
    // below must also ask for a turn. With 800 by 480 later on, the same request has nothing to
    // turn.
    engine::Screen::SetSize(480, 800);
    DeviceUtils::SetRequiresLandscape(true);
    OrientationRequest r = DeviceUtils::deviceOrientation();
    EXPECT_FALSE(r.portrait);
    EXPECT_FALSE(r.portraitUpsideDown);
    EXPECT_TRUE(r.landscapeLeft && r.landscapeRight && r.autorotate);
    EXPECT_EQ(r.turnedTo, engine::ScreenOrientation::LandscapeLeft);
    // Dropping the requirement allows portrait again but does not ask the screen to turn back, so
    // turnedTo is empty.
    DeviceUtils::SetRequiresLandscape(false);
    r = DeviceUtils::deviceOrientation();
    EXPECT_TRUE(r.portrait);
    EXPECT_FALSE(r.portraitUpsideDown) << "upside-down stays forbidden";
    EXPECT_FALSE(r.turnedTo.has_value());
    engine::Screen::SetSize(800, 480);
    DeviceUtils::SetRequiresLandscape(true);
    EXPECT_FALSE(DeviceUtils::deviceOrientation().turnedTo.has_value()) << "already landscape";
}

TEST_F(DeviceUtilsTest, EdgeProtectionFollowsItsComponentsEnabledState) {
    engine::GameObject& go = engine::GameObject::Create("Edges");
    auto& c = go.AddComponent<EdgeSwipeProtectionComponent>();
    c.protectedScreenEdgesWhenEnabled = UISwipeEdge::Top | UISwipeEdge::Bottom;
    c.protectedScreenEdgesWhenDisabled = UISwipeEdge::Left;
    // Deactivating the object disables its component, which switches protection to the mask for
    // the disabled state; reactivating it brings back the combined Top and Bottom mask.
    go.SetActive(false);
    EXPECT_EQ(EdgeSwipeProtection::instance()->ActiveEdgeProtection(), UISwipeEdge::Left);
    go.SetActive(true);
    EXPECT_EQ(EdgeSwipeProtection::instance()->ActiveEdgeProtection(),
              UISwipeEdge::Top | UISwipeEdge::Bottom);
}

TEST_F(DeviceUtilsTest, HapticsAreAbsentButThePlayersChoiceIsStoredPerTheToggle) {
    EXPECT_FALSE(HapticManager::SupportsHaptics());
    HapticManager::FireHapticFeedback(HapticControl::FeedbackType::Impact_Heavy);  // nothing happens
    // The instance is read in the loop below, so the manager is initialised first.
    HapticManager::Init();
    struct Case {
        bool inverted;
        bool isOn;
        bool storedDisabled;
    };
    // The stored value is true exactly when inverted and isOn differ. For example, a plain button
    // switched on stores disabled, while an inverted button switched on stores enabled.
    for (const Case& c : {Case{false, true, true}, Case{false, false, false}, Case{true, true, false},
                          Case{true, false, true}}) {
        engine::GameObject& go = engine::GameObject::Create("Toggle");
        auto& toggle = go.AddComponent<HapticsToggle>();
        toggle.invertedButton = c.inverted;
        toggle.OnToggleValueChanged(c.isOn);
        EXPECT_EQ(HapticManager::instance()->HapticsDisabledToggle(), c.storedDisabled);
        // The key is spelled out so that renaming the constant's value, which would orphan
        // players' saved choices, fails here. The default of -1 tells a missing entry from a
        // stored 0.
        EXPECT_EQ(engine::Settings::Main().GetInt("hapticsDisabledToggle", -1), c.storedDisabled ? 1 : 0);
    }
}

TEST_F(DeviceUtilsTest, TheHapticsToggleHidesItselfOrItsParentWithoutHaptics) {
    engine::GameObject& panel = engine::GameObject::Create("HapticsPanel");
    engine::GameObject& row = engine::GameObject::Create("Row", &panel.transform());
    // The object to hide is given by name. The toggle on Row therefore switches off HapticsPanel
    // and leaves its own object's flag alone, whereas the lone toggle, with no name set, switches
    // off itself.
    row.AddComponent<HapticsToggle>().parentToDisable = "HapticsPanel";
    engine::GameObject& lone = engine::GameObject::Create("LoneToggle");
    lone.AddComponent<HapticsToggle>();
    // The components do their hiding when the engine runs, so one frame must pass before the flags
    // are read.
    eng().Frame(1.0 / 60);
    EXPECT_FALSE(panel.activeSelf());
    // activeSelf is the object's own flag, so it stays true although the inactive panel above it
    // hides the row too.
    EXPECT_TRUE(row.activeSelf());
    EXPECT_FALSE(lone.activeSelf());
}

TEST_F(DeviceUtilsTest, HapticAnimationEventsAreRaised) {
    engine::GameObject& go = engine::GameObject::Create("Anim");
    auto& e = go.AddComponent<HapticAnimationEvent>();
    std::vector<HapticControl::FeedbackType> got;
    auto sub = HapticAnimationEvent::OnAnimationEvent.Subscribe(
        [&](HapticControl::FeedbackType t) { got.push_back(t); });
    e.SendHapticEvent(HapticControl::FeedbackType::Selection_Changed);
    EXPECT_EQ(got, std::vector<HapticControl::FeedbackType>{HapticControl::FeedbackType::Selection_Changed});
}

TEST_F(DeviceUtilsTest, EnableObjectAfterDelayWaitsItsGameTimeAndNothingIfDestroyedFirst) {
    engine::GameObject& hidden = engine::GameObject::Create("Hidden");
    hidden.SetActive(false);
    engine::GameObject& other = engine::GameObject::Create("Other");
    other.SetActive(false);
    engine::GameObject& a = engine::GameObject::Create("A");
    auto& enabler = a.AddComponent<EnableObjectAfterDelay>();
    enabler.gameObjectsToEnable = {"Hidden"};
    enabler.delay = 0.5f;
    engine::GameObject& b = engine::GameObject::Create("B");
    auto& doomed = b.AddComponent<EnableObjectAfterDelay>();
    doomed.gameObjectsToEnable = {"Other"};
    doomed.delay = 0.5f;
    // Two steps of 0.125 s bring the game to 0.25 s, half of the 0.5 s delay, so nothing may be
    // enabled yet.
    eng().RunSeconds(0.25, 0.125);
    EXPECT_FALSE(hidden.activeSelf());
    // Destroying the object that holds the component cancels its wait. The further 0.5 s takes the
    // time to 0.75 s, well past both delays, yet only Hidden is enabled.
    engine::Destroy(&b);
    eng().RunSeconds(0.5, 0.125);
    EXPECT_TRUE(hidden.activeSelf());
    EXPECT_FALSE(other.activeSelf());
}

TEST_F(DeviceUtilsTest, DisableOnPlatformKeepsAnAndroidOnlyObjectOnTheDesktopAsInTheEditor) {
    engine::GameObject& android = engine::GameObject::Create("AndroidOnly");
    // An Android-only object stays active on the desktop, but an iOS-only one is switched off, so
    // the desktop is not simply treated as a platform missing from both lists.
    android.AddComponent<DisableOnPlatform>().enabledOnPlatforms = {DeviceUtils::Platforms::Android};
    engine::GameObject& ios = engine::GameObject::Create("IOSOnly");
    ios.AddComponent<DisableOnPlatform>().enabledOnPlatforms = {DeviceUtils::Platforms::IOS};
    eng().Frame(1.0 / 60);
    EXPECT_TRUE(android.activeSelf());
    EXPECT_FALSE(ios.activeSelf());
}

TEST_F(DeviceUtilsTest, CreateGameObjectOnTransformMakesChildrenWithTheirLocalPoseAndRemovesItself) {
    // The function builds each instance and gives it a pose that differs from the defaults, so a
    // pose lost on the way would show.
    auto prefab = std::make_shared<engine::Prefab>("Lamp", [](engine::GameObject& go) {
        go.transform().localPosition = {1, 2, 3};
        go.transform().localScale = {2, 2, 2};
    });
    engine::Resources::Add("device_utils_test/lamp", prefab);
    engine::GameObject& parent = engine::GameObject::Create("Post");
    parent.transform().localPosition = {10, 0, 0};
    engine::GameObject& maker = engine::GameObject::Create("Maker");
    auto& creator = maker.AddComponent<CreateGameObjectOnTransform>();
    // The pair names the prefab by its resource path and the parent by its object name, which must
    // match the registrations above.
    creator.createPrefabs.push_back({GameObjectResourceReference("device_utils_test/lamp"), "Post"});
    eng().Frame(1.0 / 60);
    engine::Transform* lamp = parent.transform().Find("Lamp");
    ASSERT_NE(lamp, nullptr);
    // The prefab's pose is kept relative to Post. Keeping the world position instead would give a
    // local x of 1 - 10 = -9.
    EXPECT_EQ(lamp->localPosition, engine::Vector3(1, 2, 3));
    EXPECT_EQ(lamp->localScale, engine::Vector3(2, 2, 2));
    // Only the component goes once its work is done; the object that carried it lives on.
    EXPECT_EQ(maker.GetComponent<CreateGameObjectOnTransform>(), nullptr);
    EXPECT_TRUE(engine::IsAlive(maker.id()));
}

}  // namespace
