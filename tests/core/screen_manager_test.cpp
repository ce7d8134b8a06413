/*
 * Screen size changes are fed to a ScreenManager, and the events it raises and the values it
 * answers with are checked. A manager reads the screen when created and then once a frame, raising
 * the event only if something differs; its static getters give those last read values. With no
 * manager the getters read the screen directly.
 */
#include "core/device/screen_manager.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "engine/app/screen.h"
#include "engine/object/world.h"
#include "support/engine_fixture.h"

using engine::Screen;
using sy::ScreenManager;
using testing_support::EngineTest;

namespace {

class ScreenManagerTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        savedW = Screen::width();
        savedH = Screen::height();
        // Set before the subscription and before a test makes its manager, so the expected numbers
        // don't depend on the size left by the machine or an earlier test.
        Screen::SetSize(1280, 720);
        sub = ScreenManager::OnScreenSizeChanged().Subscribe(
            [this](int w, int h, float a) { events.emplace_back(w, h, a); });
    }
    void TearDown() override {
        // Unsubscribed before the engine is torn down, so nothing raised on the way reaches this
        // fixture. The screen size outlives the engine and is put back last.
        sub.Reset();
        EngineTest::TearDown();
        Screen::SetSize(savedW, savedH);
    }
    void Frame() { eng().Frame(1.0 / 60); }
    int savedW = 0;
    int savedH = 0;
    engine::Subscription sub;
    std::vector<std::tuple<int, int, float>> events;
};

TEST_F(ScreenManagerTest, RaisesOnCreationAndThenOnlyWhenSomethingChanged) {
    ScreenManager& m = engine::GameObject::Create("screen").AddComponent<ScreenManager>();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], std::make_tuple(1280, 720, 1280.0f / 720.0f));
    Frame();
    Frame();
    // Two frames at an unchanged size add nothing to the event from creation.
    EXPECT_EQ(events.size(), 1u);

    Screen::SetSize(1600, 900);
    Frame();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(std::get<0>(events[1]), 1600);
    Frame();
    EXPECT_EQ(events.size(), 2u);

    // Turned to portrait.
    Screen::SetSize(900, 1600);
    // Width and height swap in one step, yet a single event covers the change of size and of
    // orientation.
    Frame();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(m.orientation(), engine::ScreenOrientation::Portrait);
    EXPECT_EQ(ScreenManager::Width(), 900);
    EXPECT_EQ(ScreenManager::Height(), 1600);
    EXPECT_FLOAT_EQ(ScreenManager::AspectRatio(), 900.0f / 1600.0f);
}

TEST_F(ScreenManagerTest, TheRegisteredManagerAnswersWithItsLastReadValues) {
    engine::GameObject::Create("screen").AddComponent<ScreenManager>();
    Screen::SetSize(1000, 500);
    EXPECT_EQ(ScreenManager::Width(), 1280) << "not read until its next frame";
    Frame();
    EXPECT_EQ(ScreenManager::Width(), 1000);
    EXPECT_FLOAT_EQ(ScreenManager::AspectRatio(), 2.0f);
}

TEST_F(ScreenManagerTest, WithoutAManagerTheScreenIsReadOnEveryCall) {
    EXPECT_FLOAT_EQ(ScreenManager::AspectRatio(), 1280.0f / 720.0f);
    Screen::SetSize(2000, 1000);
    EXPECT_FLOAT_EQ(ScreenManager::AspectRatio(), 2.0f);
    EXPECT_EQ(ScreenManager::Width(), 2000);
    EXPECT_EQ(ScreenManager::Height(), 1000);
    // Nobody raises the event without a manager, even though the size did change.
    EXPECT_TRUE(events.empty());
}

}  // namespace
