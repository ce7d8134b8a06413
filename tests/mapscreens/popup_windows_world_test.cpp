// The map's popups in the shipped World scene, on a fake calendar clock: a player who updated past the
// "what's new" version is thanked once and the next run treats the build as played; the Christmas window
// shows once while the remote configuration runs the event and again the next time it runs; a player
// back after 14 days (not 13.9) with notifications allowed gets the returning gift once, and nothing is
// given or written while a location is focused. The thanks come with a container box standing in the
// window, which the OK button puts in the save's queue and the map's reward window then opens; the thanks
// page through "what's new" pages first, OK turning them. The windows are kept as pictures
// (artefacts/mapscreens/update_thanks_window.png, update_thanks_pages.png, christmas_started_window.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>

#include "core/time/zintu_time.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/object/world.h"
#include "engine/render/assets/image.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "mapscreens/states/map_state_event_controller.h"
#include "mapscreens/states/popups/state_event_started.h"
#include "mapscreens/states/popups/state_update_thanks.h"
#include "playerdata/device/build_versions_data.h"
#include "playerdata/player_progression.h"
#include "presentation/map/upgrade_thank_you_panel.h"
#include "round/cargo/container_cargo_object.h"
#include "services/remoteconfig/recording_remote_config_service.h"
#include "services/remoteconfig/zintu_remote_config.h"
#include "support/offscreen_gl.h"
#include "trains/carriage/carriage.h"
#include "tutorials/data/tutorials_database.h"
#include "ui/tabs/custom_tab_view.h"
#include "ui/tabs/populate_custom_tab_view.h"
#include "world_scene_fixture.h"

namespace mapscreens_test {
namespace {

class FixedPopupClock final : public sy::IUnbiasedClock {
  public:
    sy::DateTime now = sy::DateTime::FromCivil(2026, 12, 24, 18, 0, 0, sy::DateTimeKind::Utc);
    sy::DateTime DeviceUtcNow() const override { return now; }
    double OffsetSeconds() const override { return 0.0; }
};

class PopupWindowsTest : public WorldSceneTest {
  protected:
    void SetUp() override {
        WorldSceneTest::SetUp();
        clock = std::make_shared<FixedPopupClock>();
        sy::ZintuTime::SetClock(clock);
        remote = std::make_shared<sy::RecordingRemoteConfigService>();
        sy::ZintuRemoteConfig::SetService(remote);
        engine::Settings::Main().DeleteKey("HasSeenWindowFor_Christmas");
        engine::Settings::Main().DeleteKey("AndroidHasEnabledNotifications");
    }
    void TearDown() override {
        sy::ZintuRemoteConfig::Reset();
        sy::ZintuTime::SetClock(nullptr);
        engine::Settings::Main().DeleteKey("HasSeenWindowFor_Christmas");
        engine::Settings::Main().DeleteKey("AndroidHasEnabledNotifications");
        WorldSceneTest::TearDown();
    }
    /// The World scene with the map's tutorials played before, so nothing holds the popups back.
    void OpenPlayedWorld() {
        OpenWorld();
        if (const auto tutorials =
                engine::Resources::Load<sy::TutorialsDatabase>(sy::TutorialsDatabase::kResourceName))
            for (const std::shared_ptr<sy::TutorialData>& t : tutorials->tutorialDatas)
                if (t && !t->HasTutorialBeenCompleted()) t->MarkTutorialAsFinished();
        Step(4);
    }
    static sy::PlayerDataStore& Save() { return *sy::PlayerProgression::instance()->activePlayerData(); }
    static std::string Top() { return sy::StateManager::instance()->GetTopState()->name(); }
    /// The map's queue runs again (as when the map regains the focus) and the frames after it.
    void AskQueue() {
        sy::MapStateEventController::instance()->SignalReadiness();
        Step(6);
    }
    /// The window's title band beside its text, on the screen (overlay canvases are laid out in pixels).
    static engine::Color32 BandColour(const engine::Image& out, sy::UpgradeThankYouPanel& window) {
        engine::Transform* band = window.transform().Find("Panel/Band");
        if (!band) return {};
        const auto corners = engine::ui::RectTransform::Of(band->gameObject()).GetWorldCorners();
        return out.GetPixel(static_cast<int>(corners[0].x + 16.0f),
                            static_cast<int>((corners[0].y + corners[2].y) * 0.5f));
    }
    void ClickAt(engine::Vector2 at) {
        engine::Input::QueueMouseMove(at);
        engine::Input::QueueMouseButton(0, true, at);
        Step(1);
        engine::Input::QueueMouseButton(0, false, at);
        Step(1);
    }
    static sy::UpgradeThankYouPanel* Window(const char* state) {
        for (sy::UpgradeThankYouPanel* w : engine::FindObjectsOfType<sy::UpgradeThankYouPanel>(true))
            if (w->activeState.name == state) return w;
        return nullptr;
    }
    void SwitchChristmas(bool on) {
        remote->Complete(sy::ConfigRequestStatus::Success, nlohmann::json{{"Event_Christmas_Active", on}});
        Step(6);
    }

    std::shared_ptr<FixedPopupClock> clock;
    std::shared_ptr<sy::RecordingRemoteConfigService> remote;
};

using PopupWindowsPictureTest =
    testing_support::OffscreenSceneTest<PopupWindowsTest, PopupWindowsTest::WIDTH, PopupWindowsTest::HEIGHT>;

TEST_F(PopupWindowsPictureTest, AnUpdatedPlayerIsThankedOnceAndTheNextRunCountsTheBuildAsPlayed) {
    OpenPlayedWorld();
    EXPECT_EQ(Window("UpdateThanks"), nullptr) << "the window is made only when it is due";
    Save().lastPlayedBuildVersion = "18.4";
    AskQueue();
    ASSERT_EQ(Top(), "UpdateThanks");
    sy::UpgradeThankYouPanel* window = Window("UpdateThanks");
    ASSERT_NE(window, nullptr);
    Step(8);  // faded in
    EXPECT_TRUE(window->IsShowing());
    EXPECT_EQ(Save().lastPlayedBuildVersion, sy::BuildVersionsData::RunningBuildVersion());
    const engine::Image out = DrawScene(testing_support::ArtefactPath("mapscreens", "update_thanks_window"));
    if (out.width > 0) {
        // The accent band of the title, and the map dimmed around the window (rows count from the bottom).
        const engine::Color32 band = BandColour(out, *window);
        EXPECT_GT(band.r, 200) << int(band.r) << "," << int(band.g) << "," << int(band.b);
        const engine::Color32 corner = out.GetPixel(WIDTH - 20, HEIGHT - 20);
        EXPECT_LT(corner.r, 160) << int(corner.r) << "," << int(corner.g) << "," << int(corner.b);
    }
    // The thanks come with a container standing in the window, turning on the plate.
    engine::GameObject* box = window->cargoContainer();
    ASSERT_NE(box, nullptr);
    const auto* container = box->GetComponent<sy::ContainerCargoObject>();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->cargo.name(), "CARGO_CONTAINER");
    EXPECT_EQ(box->transform().parent(), &window->attachPoint.Get()->transform());
    if (out.width > 0) {
        // Around the attach point the plate is hidden by the box in one of the boxes' colours.
        const engine::Vector3 at = window->attachPoint.Get()->transform().position();
        const engine::Color32 plate = out.GetPixel(static_cast<int>(at.x) - 120, static_cast<int>(at.y));
        int covered = 0, warm = 0, all = 0;
        for (int y = static_cast<int>(at.y) - 40; y < static_cast<int>(at.y) + 40; y += 2)
            for (int x = static_cast<int>(at.x) - 50; x < static_cast<int>(at.x) + 50; x += 2) {
                const engine::Color32 c = out.GetPixel(x, y);
                ++all;
                if (std::abs(c.r - plate.r) + std::abs(c.g - plate.g) + std::abs(c.b - plate.b) > 60)
                    ++covered;
                if (c.r > c.b + 30 || (c.r > 150 && c.g > 150)) ++warm;
            }
        EXPECT_GT(covered * 3, all) << "the box stands in the window: " << covered << " of " << all;
        EXPECT_GT(warm * 4, all) << "in a box's colour: " << warm << " of " << all;
    }
    const std::size_t queuedBefore = Save().QueuedRewards().queuedContainerNames.size();
    // The "what's new" pages: one made from each template of the window's filler, in order, and only once.
    sy::CustomTabView* pages = window->customTabView.Get();
    ASSERT_NE(pages, nullptr);
    const auto* filler = window->GetComponent<sy::PopulateCustomTabView>();
    ASSERT_NE(filler, nullptr);
    ASSERT_EQ(filler->items.size(), 3u);
    ASSERT_EQ(pages->screens(), 3);
    ASSERT_EQ(pages->scrollArea()->content->transform().children().size(), 3u) << "made once";
    for (std::size_t i = 0; i < filler->items.size(); ++i) {
        const sy::CustomTabViewItem* page = pages->tabs[i].Get();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->gameObject().name, filler->items[i]->name) << i;
    }
    EXPECT_EQ(pages->activeViewIndex(), 0);
    // OK turns the pages while the box waits; on the last page it takes the box and closes.
    const auto ok = engine::ui::RectTransform::Of(window->btnOK->gameObject()).GetWorldCorners();
    const engine::Vector2 okAt{(ok[0].x + ok[2].x) * 0.5f, (ok[0].y + ok[2].y) * 0.5f};
    for (int page = 1; page < 3; ++page) {
        ClickAt(okAt);
        Step(30);  // the glide to the page
        EXPECT_EQ(pages->activeViewIndex(), page);
        EXPECT_TRUE(window->IsShowing());
        EXPECT_EQ(Save().QueuedRewards().queuedContainerNames.size(), queuedBefore) << "not yet";
    }
    EXPECT_NEAR(pages->normalisedScrollPosition(), 1.0f, 0.01f) << "the last page is in view";
    EXPECT_EQ(pages->scrollArea()->content->transform().children().size(), 3u);
    const engine::Image last = DrawScene(testing_support::ArtefactPath("mapscreens", "update_thanks_pages"));
    if (last.width > 0) {
        // The last page's card fills the strip, its red rule under the heading.
        const auto strip = engine::ui::RectTransform::Of(pages->gameObject()).GetWorldCorners();
        const engine::Color32 card = last.GetPixel(static_cast<int>(strip[0].x + 60.0f),
                                                   static_cast<int>((strip[0].y + strip[2].y) * 0.5f));
        EXPECT_GT(card.r, 200) << int(card.r) << "," << int(card.g) << "," << int(card.b);
        EXPECT_GT(card.b, 180) << "the light card";
    }
    EXPECT_EQ(pages->tabTitle->text(), "3 / 3") << "the page's number beside OK";
    EXPECT_FALSE(window->ProcessCancelButton()) << "the box must be taken before the window goes";
    ClickAt(okAt);
    ASSERT_EQ(Save().QueuedRewards().queuedContainerNames.size(), queuedBefore + 1) << "OK takes the box";
    EXPECT_EQ(Save().QueuedRewards().queuedContainerNames.back().cargoType.name(), "CARGO_CONTAINER");
    // The container joins the queue beside the XP bar, and the map's reward window opens it at once; a
    // tap at a time picks and opens it like a player.
    ASSERT_TRUE(StepUntil([] { return Top() == "SelectRewardBox"; }, 5.0f)) << Top();
    for (int i = 0; i < 12 && Top() == "SelectRewardBox"; ++i) {
        Step(4);
        engine::ui::Canvas::ForceUpdateCanvases();
        ClickAt({WIDTH / 2.0f, HEIGHT / 2.0f});
    }
    ASSERT_TRUE(StepUntil([] { return Top() != "SelectRewardBox"; }, 4.0f));
    EXPECT_EQ(Top(), "Map");
    EXPECT_EQ(Save().QueuedRewards().queuedContainerNames.size(), queuedBefore) << "the box was opened";
    AskQueue();
    EXPECT_EQ(Top(), "Map") << "shown once in this run";
    // A later run of the same build: the save says it was played.
    sy::State_UpdateThanks* runner = engine::FindObjectOfType<sy::State_UpdateThanks>(true);
    ASSERT_NE(runner, nullptr);
    runner->hasShown = false;
    AskQueue();
    EXPECT_EQ(Top(), "Map");
}

TEST_F(PopupWindowsTest, AMissingPageTemplateIsLoggedWithItsFileAndFieldAndTheOtherPagesAreMade) {
    const auto shipped = engine::Resources::Load<engine::Prefab>("mapscreens/popups/UpdateThanksWindow");
    ASSERT_NE(shipped, nullptr);
    nlohmann::json object = shipped->object;
    for (nlohmann::json& c : object["components"])
        if (c.value("type", std::string()) == "PopulateCustomTabView")
            c["items"][1] = "mapscreens/popups/update_pages/NoSuchPage";
    engine::LogCapture log;
    engine::Prefab broken;
    broken.Read(
        engine::FieldReader(nlohmann::json{{"type", "Prefab"}, {"object", object}}, "BrokenThanks.json"));
    engine::GameObject& go = engine::Instantiate(broken);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "BrokenThanks.json"), 1);
    EXPECT_TRUE(log.Contains("items")) << "names the field";
    EXPECT_TRUE(log.Contains("NoSuchPage"));
    go.SetActive(true);
    Step(2);
    sy::UpgradeThankYouPanel* window = go.GetComponent<sy::UpgradeThankYouPanel>();
    ASSERT_NE(window, nullptr);
    sy::CustomTabView* pages = window->customTabView.Get();
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->screens(), 2);
    EXPECT_EQ(pages->tabs[0]->gameObject().name, "CitiesPage");
    EXPECT_EQ(pages->tabs[1]->gameObject().name, "EventsPage");
}

TEST_F(PopupWindowsPictureTest, TheChristmasWindowShowsOnceWhileTheEventRunsAndAgainWhenItReturns) {
    OpenPlayedWorld();
    AskQueue();
    EXPECT_EQ(Top(), "Map") << "nothing before the remote configuration has synced";
    SwitchChristmas(true);
    ASSERT_EQ(Top(), "EventStarted") << "the configuration's update asks the queue";
    sy::UpgradeThankYouPanel* window = Window("EventStarted");
    ASSERT_NE(window, nullptr);
    Step(8);
    EXPECT_TRUE(window->IsShowing());
    EXPECT_EQ(engine::Settings::Main().GetInt("HasSeenWindowFor_Christmas"), 1);
    const engine::Image out =
        DrawScene(testing_support::ArtefactPath("mapscreens", "christmas_started_window"));
    if (out.width > 0) {
        const engine::Color32 band = BandColour(out, *window);
        EXPECT_GT(band.r, 180) << int(band.r) << "," << int(band.g) << "," << int(band.b);
        EXPECT_LT(band.g, 120) << "the Christmas red";
    }
    window->btnOK->onClick.Invoke();
    Step(6);
    ASSERT_EQ(Top(), "Map");
    AskQueue();
    EXPECT_EQ(Top(), "Map") << "seen while the event runs";
    SwitchChristmas(false);
    EXPECT_EQ(engine::Settings::Main().GetInt("HasSeenWindowFor_Christmas", -1), 0) << "reset while off";
    SwitchChristmas(true);
    EXPECT_EQ(Top(), "EventStarted") << "the next run of the event shows it again";
    EXPECT_EQ(Window("EventStarted"), window) << "the window is made once and reused";
}

TEST_F(PopupWindowsTest, APlayerBackAfterFourteenDaysGetsTheGiftOnceAndNothingWhileALocationIsFocused) {
    OpenPlayedWorld();
    engine::Settings::Main().SetInt("AndroidHasEnabledNotifications", 1);
    const auto coins = [] { return Save().GetBalance("Coins"); };
    const auto awayFor = [&](double days) {
        Save().SetTimeStamp(sy::State_UpdateThanks::LastPlayedKEY,
                            clock->now - std::chrono::duration_cast<sy::TimeSpan>(
                                             std::chrono::duration<double, std::ratio<86400>>(days)));
    };
    const std::int64_t before = coins();
    awayFor(13.9);
    AskQueue();
    EXPECT_EQ(coins(), before) << "13.9 days is not enough";
    EXPECT_EQ(Save().GetTimeStamp(sy::State_UpdateThanks::LastPlayedKEY), clock->now)
        << "the play is recorded";

    // A focused location holds every popup back: no gift, no stamp.
    awayFor(14.0);
    const sy::DateTime stamp = Save().GetTimeStamp(sy::State_UpdateThanks::LastPlayedKEY);
    Tap(OnScreen(*City("Mons")));
    ASSERT_TRUE(DetailFocused());
    AskQueue();
    EXPECT_EQ(coins(), before);
    EXPECT_EQ(Save().GetTimeStamp(sy::State_UpdateThanks::LastPlayedKEY), stamp);
    // Back on the map, the queue asks again: 14 days away and notifications allowed.
    sy::StateManager::instance()->PopState();
    Step(6);
    ASSERT_FALSE(DetailFocused());
    EXPECT_EQ(coins(), before + 300) << "the returning gift";
    AskQueue();
    EXPECT_EQ(coins(), before + 300) << "once: the stamp is now";
    EXPECT_EQ(Top(), "Map") << "the gift comes without a window";
}

}  // namespace
}  // namespace mapscreens_test
