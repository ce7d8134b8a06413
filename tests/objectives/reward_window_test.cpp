// The reward window: waiting containers line up and open one after another with the box's timeline,
// taps skip the waits and clear rewards, saving is refused while the window shows and allowed again on
// every way out. Pictures of the opening are drawn by the real GL device offscreen and kept under
// artefacts/objectives/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "economy/currency/currency_manager.h"
#include "economy/shop/reward_item.h"
#include "engine/app/screen.h"
#include "engine/render/assets/texture.h"
#include "engine/render/gl/gl_render_device.h"
#include "engine/time/time.h"
#include "engine/ui/core/canvas.h"
#include "objectives/rewards/container_queue_slot.h"
#include "objectives/rewards/objective_reward_selector.h"
#include "objectives/rewards/reward_box.h"
#include "objectives/rewards/reward_box_opener.h"
#include "objectives_fixture.h"
#include "round/cargo/container_cargo_object.h"
#include "support/offscreen_gl.h"
#include "tiles/player_tile_bank.h"
#include "tiles/track_tile_bank.h"
#include "trains/carriage/carriage.h"

namespace {

using namespace objectives_test;
using sy::objectives::ObjectiveRewardSelector;
using sy::objectives::RewardBoxOpener;

// These tests put containers in the save's reward queue, show the window and step the engine by
// hand while each container glides to the centre, becomes a box and reveals its reward. A tap is a
// call to HandleOnClick, and two event subscriptions count the boxes popped and completed. The
// saved queue, the block on saving and the global time scale are watched along the way, since the
// window changes all three. The last test opens boxes directly, without a window.
constexpr int W = 960, H = 540;

// The base wraps ObjectivesTest, so the loaded save is at hand beside the render device. Where
// there is no device, only the pictures are left out and the checks still run.
class RewardWindowTest
    : public testing_support::OffscreenGlTest<ObjectivesTest, 64, 64, testing_support::WithoutGl::Run> {
  protected:
    // The canvas has to exist before MakeWindow, which hangs the window under it. The window is
    // still inactive when the queue is filled, so a test may change the queue before showing it.
    void SetUp() override {
        OffscreenGlTest::SetUp();
        sy::economy::CurrencyManager::ResetInstance();
        engine::Screen::SetSize(W, H);
        engine::GameObject& canvasObject = engine::GameObject::Create("Canvas");
        canvasObject.layer = engine::ui::UI_LAYER;
        canvasObject.AddComponent<engine::ui::Canvas>();
        canvas = &canvasObject;
        MakeWindow();
        // The order matters: containers are opened from the front, so Bronze comes first and Gold
        // last.
        auto& queue = save().QueuedRewards().queuedContainerNames;
        for (const char* box : {"ContainerBronze", "ContainerSilver", "ContainerGold"})
            queue.push_back({box, sy::Cargo{{"Cargo_Container"}}});
        // Both callbacks capture the fixture, so TearDown drops the subscriptions before anything
        // else is taken apart.
        completed =
            RewardBoxOpener::OnRewardBoxCompleted.Subscribe([this](RewardBoxOpener&) { ++boxesCompleted; });
        opened = sy::objectives::RewardBox::OnRewardBoxOpened.Subscribe([this] { ++boxesPopped; });
    }
    void TearDown() override {
        completed.Reset();
        opened.Reset();
        // A test may end in the middle of the slow motion; the scale is global and would slow
        // whatever runs next.
        engine::Time::SetTimeScale(1.0f);
        sy::economy::CurrencyManager::ResetInstance();
        OffscreenGlTest::TearDown();
    }
    void MakeWindow() {
        engine::GameObject& root = engine::GameObject::Create("RewardWindow", &canvas->transform());
        root.layer = engine::ui::UI_LAYER;
        // The root stays inactive while Build adds its parts, so nothing starts until a test turns
        // it on. A second call makes a new window and points window and opener at it, leaving the
        // former one in the scene.
        root.SetActive(false);
        window = &ObjectiveRewardSelector::Build(root);
        opener = root.GetComponent<RewardBoxOpener>();
    }
    void Frames(int n) { eng().RunFrames(n); }
    /// Frames until the condition holds (at most `limit`); the number run.
    int Until(const std::function<bool()>& condition, int limit = 600) {
        // The condition is tested before the first frame, so one that already holds runs none. The
        // default limit is 600 frames of 1/60 s, ten seconds. Reaching the limit is not a failure
        // in itself, so callers check the condition again afterwards.
        int n = 0;
        while (!condition() && n < limit) {
            eng().Frame(1.0 / 60);
            ++n;
        }
        return n;
    }
    bool Blocked() { return progression->IsSavingBlocked(); }
    std::size_t Queued() { return save().QueuedRewards().queuedContainerNames.size(); }

    // The picture is for looking at; nothing compares it with a stored one.
    void Draw(const std::string& name) {
        if (!device_) return;
        testing_support::DrawOverlays(
            *device_, W, H, engine::Color(0.36f, 0.55f, 0.42f),
            (std::filesystem::path(SWITCHYARD_BINARY_DIR) / "artefacts" / "objectives" / (name + ".png"))
                .string());
    }

    engine::GameObject* canvas = nullptr;
    ObjectiveRewardSelector* window = nullptr;
    RewardBoxOpener* opener = nullptr;
    engine::Subscription completed, opened;
    int boxesCompleted = 0, boxesPopped = 0;
};

TEST_F(RewardWindowTest, ThreeContainersOpenInOrderAndTheWindowClosesAfterTheLastReward) {
    window->gameObject().SetActive(true);
    Frames(1);
    window->OpenWindow();
    Frames(1);
    // Opening the window takes nothing off the queue; a container leaves it on reaching the
    // centre.
    EXPECT_EQ(Queued(), 3u);
    Frames(12);  // the containers fly into their row, the first is on its way to the centre
    Draw("reward_window_queue");
    Until([&] { return Blocked(); }, 60);
    EXPECT_TRUE(Blocked());
    for (int box = 0; box < 3; ++box) {
        // Shown, and the box is done with (a tap while the box still opens only hurries it).
        Until([&] { return opener->IsShowingReward() && !opener->HasBoxToOpen(); });
        ASSERT_TRUE(opener->IsShowingReward()) << box;
        // On the first pass two containers remain queued and one box has popped; on the last pass
        // none remain and three have popped.
        EXPECT_EQ(Queued(), static_cast<std::size_t>(2 - box));
        EXPECT_EQ(boxesPopped, box + 1);
        EXPECT_TRUE(Blocked());
        if (box == 0) Draw("reward_window_reward_shown");
        window->HandleOnClick();  // clears the reward
        Until([&] { return boxesCompleted == box + 1; }, 60);
        EXPECT_EQ(boxesCompleted, box + 1);
        // Between boxes the window stays open; after the third it has to close, which is checked
        // below the loop.
        if (box < 2) {
            EXPECT_TRUE(window->IsShowing());
        }
    }
    // No frame runs between the third completion and these checks, so closing and allowing saves
    // again must be done by the frame that reports the last box.
    EXPECT_FALSE(window->IsShowing());
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(Queued(), 0u);
    EXPECT_GT(save().GetBalance("Coins"), 0);
}

TEST_F(RewardWindowTest, TheBoxTimelineRunsWithTheSlowMotionAndATapSkipsTheWaits) {
    window->gameObject().SetActive(true);
    Frames(1);
    window->OpenWindow();
    // The first container reaches the centre and turns into its box.
    Until([&] { return opener->HasBoxToOpen(); });
    ASSERT_TRUE(opener->HasBoxToOpen());
    // After three frames the slow motion has begun, but the waits before the box pops have not run
    // out, so the count is still 0.
    Frames(3);
    EXPECT_LT(engine::Time::timeScale(), 1.0f);  // the slow motion
    EXPECT_EQ(boxesPopped, 0);
    window->HandleOnClick();  // hurry: both waits are skipped
    Frames(3);
    EXPECT_EQ(boxesPopped, 1);
    EXPECT_TRUE(opener->IsShowingReward());
    // The scale has to return to exactly 1 without further taps, or game time would stay slow
    // after the window.
    Until([&] { return engine::Time::timeScale() == 1.0f; }, 200);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(RewardWindowTest, OpeningAContainerTakesItOffTheSavedQueueOnceAndOpensItsBox) {
    // Two containers of one kind: opening the first leaves the second in the saved queue.
    save().QueuedRewards().queuedContainerNames.push_back(
        {"ContainerBronze", sy::Cargo{{"Cargo_Container"}}});
    window->gameObject().SetActive(true);
    Frames(1);
    window->OpenWindow();
    Frames(2);
    const auto containers = engine::FindObjectsOfType<sy::ContainerCargoObject>();
    ASSERT_FALSE(containers.empty()) << "the flying container is a reward container";
    EXPECT_EQ(Queued(), 4u) << "nothing leaves the queue before the container has arrived";
    Until([&] { return opener->HasBoxToOpen(); }, 120);
    ASSERT_TRUE(opener->HasBoxToOpen());
    std::vector<std::string> names;
    for (const auto& id : save().QueuedRewards().queuedContainerNames)
        names.push_back(id.rewardName);
    // The queue was Bronze, Silver, Gold, Bronze. Only the front entry goes, so removing by name
    // must stop at the first match or the second Bronze would be lost.
    EXPECT_EQ(names, (std::vector<std::string>{"ContainerSilver", "ContainerGold", "ContainerBronze"}));
    sy::objectives::RewardBox* box = window->selectedRewardBox();
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->rewardInBox, nullptr) << "the box holds its template's reward";
    // The box takes its place at the focus point, where the container's glide ended.
    EXPECT_EQ(box->transform().parent(), opener->containerFocusAttachPoint.Get());
}

// A container leaves the saved queue when its glide ends, its reward only later: saving is held from the
// moment the window starts showing, so no save in between writes the queue without the container and
// without its reward (the glide may end before the window's fade-in does).
TEST_F(RewardWindowTest, NoFrameLetsASaveSeeAContainerGoneWithoutItsReward) {
    window->gameObject().SetActive(true);
    Frames(1);
    window->OpenWindow();
    EXPECT_TRUE(Blocked()) << "held as the window starts to show";
    int framesWithoutTheFirst = 0;
    // The loop covers the gap between the container leaving the queue and its reward showing, with
    // at most 120 frames.
    for (int frame = 0; frame < 120 && !opener->IsShowingReward(); ++frame) {
        eng().Frame(1.0 / 60);
        if (Queued() < 3u) {
            ++framesWithoutTheFirst;
            EXPECT_TRUE(Blocked()) << "frame " << frame;
        }
    }
    // Without this the test could pass with nothing checked: if no container ever left the queue,
    // the check inside the loop would never run.
    EXPECT_GT(framesWithoutTheFirst, 0) << "the first container arrived and left the queue";
}

// The curve is sampled without any window: down to half speed by about 0.1, held there past 1.0,
// and back to full speed by about 1.6. The points just before the end of a ramp get a tolerance,
// as they have not quite reached its end value.
TEST_F(RewardWindowTest, SlowMotionRampsDownHoldsAndReturns) {
    const RewardBoxOpener::SlomoSettings s;
    EXPECT_FLOAT_EQ(s.TimeScaleAt(0.0f), 1.0f);
    EXPECT_NEAR(s.TimeScaleAt(0.0999f), 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(s.TimeScaleAt(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(s.TimeScaleAt(1.09f), 0.5f);
    EXPECT_NEAR(s.TimeScaleAt(1.599f), 1.0f, 0.01f);
    EXPECT_FLOAT_EQ(s.TimeScaleAt(2.0f), 1.0f);
}

TEST_F(RewardWindowTest, SavingIsAllowedAgainWhenTheWindowGoesAwayMidOpening) {
    // The first pass hides the window, the second destroys it. Each needs a window of its own,
    // because the one before is switched off or gone.
    for (const bool destroy : {false, true}) {
        MakeWindow();
        window->gameObject().SetActive(true);
        Frames(1);
        window->OpenWindow();
        Until([&] { return Blocked(); }, 60);
        ASSERT_TRUE(Blocked()) << destroy;
        if (destroy) {
            engine::DestroyImmediate(&window->gameObject());
        } else {
            window->gameObject().SetActive(false);
        }
        // No frame runs after the window goes, so hiding or destroying it has to lift the block at
        // once and not in a later update.
        EXPECT_FALSE(Blocked()) << destroy;
    }
}

TEST_F(RewardWindowTest, ShowingWithNothingToOpenSaysSoAndOpensNothing) {
    save().QueuedRewards().queuedContainerNames.clear();
    engine::LogCapture log;
    window->gameObject().SetActive(true);
    Frames(1);
    window->OpenWindow();
    Frames(40);
    // Forty frames pass but the message is counted once: it belongs to entering the state, not to
    // each frame spent there.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Entered open box state - but we have no box to open!"), 1);
    EXPECT_FALSE(opener->HasBoxToOpen());
    // A tap with no box and no reward must simply do nothing, so no check follows it.
    window->HandleOnClick();
}

}  // namespace

namespace {

/// A reward that gives one Iron tile, as a tile bag's pull does.
class IronTileReward : public sy::economy::RewardItem {
  public:
    // The tile goes straight to the player's bank and nothing is returned, so the box has to learn
    // the revealed value from the giving itself.
    void GiveItemToPlayer(engine::Transform*, sy::RewardContainerRow*) override {
        auto bank = engine::Resources::Load<sy::TrackTileBank>(sy::TrackTileBank::RESOURCE);
        sy::PlayerTileBank::GiveNewTilesToPlayer({{bank->FindByName("curve_ne"), sy::TileValue::Iron}});
    }
    std::string GetRewardDescription() const override { return "Iron"; }
};

// This uses the plain objectives fixture, as a box can be opened at a given transform without
// window, queue or opener.
TEST_F(ObjectivesTest, AnOpenedBoxKnowsTheTileItRevealed) {
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    canvas.layer = engine::ui::UI_LAYER;
    canvas.AddComponent<engine::ui::Canvas>();
    engine::GameObject& at = engine::GameObject::Create("At", &canvas.transform());
    engine::GameObject& boxObject = engine::GameObject::Create("Box", &canvas.transform());
    auto& box = boxObject.AddComponent<sy::objectives::RewardBox>();
    box.rewardInBox = std::make_shared<IronTileReward>();
    sy::objectives::RewardResultModel* result = box.OpenBoxAndCreateRewardAtPosition(at.transform());
    ASSERT_NE(result, nullptr);
    // The value is asserted to be present before the next line reads it, since reading an empty
    // optional is undefined.
    ASSERT_TRUE(result->tileValue.has_value());
    EXPECT_EQ(*result->tileValue, sy::TileValue::Iron);

    engine::GameObject& coinsObject = engine::GameObject::Create("Coins", &canvas.transform());
    auto& coins = coinsObject.AddComponent<sy::objectives::RewardBox>();
    coins.rewardInBox = engine::Resources::Load<sy::economy::RewardItem>("economy/rewards/coin_gift");
    ASSERT_NE(coins.rewardInBox, nullptr);
    sy::objectives::RewardResultModel* coinResult = coins.OpenBoxAndCreateRewardAtPosition(at.transform());
    ASSERT_NE(coinResult, nullptr);
    // Coins reveal no tile, so the value stays empty. The Iron box was opened just before, so a
    // tile carried over from it would show up here.
    EXPECT_FALSE(coinResult->tileValue.has_value());
}

}  // namespace
