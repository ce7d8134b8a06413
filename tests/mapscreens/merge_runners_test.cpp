// The merge runners in the map's event queue on a fake frame clock, and the merge window that follows the
// merge state: a pending copy that can be merged shows the window (never the update notice), one that
// cannot shows the notice once per data version; the window's choices reach the merge, the ones that drop
// a save only after the player confirms; a merge that rebuilds the map empties the tutorial queue first.
#include <gtest/gtest.h>

#include <filesystem>

#include <memory>
#include <string>

#include "engine/app/screen.h"
#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "engine/settings/settings.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_group.h"
#include "mapscreens/states/map_state_event_controller.h"
#include "mapscreens/states/map_state_events.h"
#include "mapscreens/states/map_tutorial_queue.h"
#include "mapscreens/states/merge/merge_user_profiles_panel.h"
#include "mapscreens/states/merge/show_user_save_data_panel.h"
#include "mapscreens/states/merge/state_game_requires_update.h"
#include "mapscreens/states/merge/state_merge_user_profiles.h"
#include "mapscreens/states/state_map_tutorial.h"
#include "merge_test_support.h"
#include "support/engine_fixture.h"
#include "support/offscreen_gl.h"
#include "support/text_fit.h"
#include "tiles/map_context.h"
#include "ui/localisation/language/localisation.h"
#include "ui/windows/state_manager.h"

namespace {

using mapscreens_test::FakeMergeSource;
using sy::MergeSourceFunction;
using sy::MergeUserProfilesPanel;
using sy::SimpleState;
using sy::StateManager;

/// A save with `wood` wood tiles in one entry.
sy::PlayerDataStore SaveWithWood(int wood) {
    // The amount of wood is what makes one save better than another in these tests: 3 against 9 is
    // a worse device save, 20 against 9 a better one.
    sy::PlayerDataStore save;
    sy::TileDefinition tile;
    tile.tileValue = sy::TileValue::Wood;
    tile.count = wood;
    save.tiles.push_back(tile);
    return save;
}

/// A tutorial queue that holds one tutorial and counts how often it is emptied.
class CountingTutorialQueue final : public sy::MapTutorialQueue {
  public:
    bool HasTutorialQueued() const override { return !queued.empty(); }
    // Keeps the tutorial state from being shown, so that the top state depends on the merge and
    // update runners alone.
    bool CanShowQueuedTutorial() const override { return false; }
    // Replaces whatever was held. An empty name would count as an empty slot, so tests queue a
    // real one.
    void QueueTutorial(const std::string& tutorial) override { queued = tutorial; }
    // Counts each call, even when nothing is held, so a test can tell a queue that was emptied
    // from one that was left alone.
    void ResetQueue() override {
        queued.clear();
        ++resets;
    }
    bool IsCompleted(const std::string&) const override { return false; }
    void MarkFinished(const std::string&) override {}
    bool FlagsHold(const nlohmann::json&) const override { return true; }
    int CountConnectedFactories() const override { return 0; }
    void BlockCamera(int) override {}
    void UnblockCamera(int) override {}
    bool IsCameraBlocked(int) const override { return false; }
    engine::Subscription SubscribeTutorialAdded(std::function<void()>) override { return {}; }

    std::string queued;
    int resets = 0;
};

class MergeRunnersTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The stored version and ignore count live in the settings and the session flag is static,
        // so values from an earlier test could keep the notice or the merge window away.
        engine::Settings::Main().DeleteKey(
            sy::State_GameRequiresUpdate::GameUpdateRequired_LastRemoteVersion);
        engine::Settings::Main().DeleteKey(MergeUserProfilesPanel::IGNORE_COUNT);
        sy::State_GameRequiresUpdate::hasShownThisSession = false;
        // One source is shared by both runners and the window. A test changes it once and all
        // three work from the same pending copy, and the window's answers are recorded there.
        source = std::make_shared<FakeMergeSource>();
        // The default is a device save worse than the server's. The test of a better device save
        // replaces the local one before the copy is loaded.
        source->local = SaveWithWood(3);
        source->remote = SaveWithWood(9);

        engine::GameObject& rootObject = engine::GameObject::Create("Root");
        rootObject.AddComponent<SimpleState>();
        // The map's context, which the map's tutorial runner and the merge window share as on the World
        // scene's map.
        sy::MapContext::On(rootObject);
        engine::GameObject& mapObject = engine::GameObject::Create("Map", &rootObject.transform());
        map = &mapObject.AddComponent<SimpleState>();
        engine::GameObject& mergeObject =
            engine::GameObject::Create("MergeUserProfiles", &mapObject.transform());
        mergeObject.AddComponent<SimpleState>();
        merge = &mergeObject.AddComponent<sy::State_MergeUserProfiles>();
        merge->source = source;
        engine::GameObject& updateObject =
            engine::GameObject::Create("GameRequiresUpdate", &mapObject.transform());
        updateObject.AddComponent<SimpleState>();
        update = &updateObject.AddComponent<sy::State_GameRequiresUpdate>();
        update->source = source;
        mapObject.AddComponent<sy::MapStateEvents>();
        controller = &mapObject.AddComponent<sy::MapStateEventController>();
        // The map's tutorial runner, on the queue a new save empties.
        engine::GameObject& tutorialObject =
            engine::GameObject::Create("MapTutorial", &mapObject.transform());
        tutorialObject.AddComponent<SimpleState>();
        auto& tutorialRunner = tutorialObject.AddComponent<sy::State_MapTutorial>();
        tutorialRunner.SetTutorialQueue(&tutorials);
        // The merge comes before the update notice, and the tutorial last.
        controller->stateOrdering = {merge, update, &tutorialRunner};
        manager = &rootObject.AddComponent<StateManager>();

        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        // The window is on a canvas of its own, outside the state tree. It is not a child of the
        // merge state but shows in answer to it.
        window = &MergeUserProfilesPanel::Create(canvas.transform(), "MergeUserProfiles");
        window->source = source;
        // Counts the requests to rebuild the map instead of loading a scene, so a test can tell
        // which choices ask for a rebuild.
        window->reloadWorld = [this] { ++reloads; };
        // No default state is set on this manager, so the map is shown by hand.
        manager->ShowState(*map);
        Frame();
    }
    void TearDown() override {
        // SetUp does not reset this static flag. Left set by the ignore test, it would keep the
        // merge away in the tests after it.
        MergeUserProfilesPanel::hasIgnoredThisLoad = false;
        sy::State_GameRequiresUpdate::hasShownThisSession = false;
        EngineTest::TearDown();
    }
    void Frame(int n = 1) { eng().RunFrames(n, 1.0 / 60.0); }
    std::string Top() const { return manager->GetTopState()->name(); }
    /// The server copy is loaded (the back end's event) and the map's queue is asked again (as when the
    /// map comes back on top).
    void Loaded() {
        source->updated.Invoke();
        Frame(2);
        controller->ProcessQueue();
        Frame(2);
    }
    // A missing group counts as not shown, and so does one at half opacity or below. Tests
    // therefore run 40 frames, about two thirds of a second, before they ask.
    static bool Shown(const engine::ui::CanvasGroup* group) { return group && group->alpha > 0.5f; }

    std::shared_ptr<FakeMergeSource> source;
    SimpleState* map = nullptr;
    sy::State_MergeUserProfiles* merge = nullptr;
    sy::State_GameRequiresUpdate* update = nullptr;
    sy::MapStateEventController* controller = nullptr;
    StateManager* manager = nullptr;
    MergeUserProfilesPanel* window = nullptr;
    int reloads = 0;
    CountingTutorialQueue tutorials;
};

TEST_F(MergeRunnersTest, WhichCopyShowsTheMergeAndWhichTheNotice) {
    struct Case {
        const char* what;
        bool pending, safe;
        const char* top;
    } cases[] = {
        {"nothing pending", false, true, "Map"},
        {"a copy that can be merged", true, true, "MergeUserProfiles"},
        {"a copy of a newer version", true, false, "GameRequiresUpdate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both memories of the notice, the session flag and the stored version, are cleared for
        // each case, so the result does not depend on the order of the table.
        sy::State_GameRequiresUpdate::hasShownThisSession = false;
        engine::Settings::Main().DeleteKey(
            sy::State_GameRequiresUpdate::GameUpdateRequired_LastRemoteVersion);
        source->pending = c.pending;
        source->safe = c.safe;
        Loaded();
        EXPECT_EQ(Top(), c.top);
        source->pending = false;  // answered: the map comes back on top and nothing else shows
        // In the first case the map is already on top, and popping then would take away the map
        // itself.
        if (Top() != "Map") manager->PopState();
        Frame(3);
        EXPECT_EQ(Top(), "Map");
    }
}

TEST_F(MergeRunnersTest, TheNoticeShowsOncePerDataVersionAndOncePerRun) {
    source->pending = true;
    source->safe = false;
    source->version = 7;
    Loaded();
    ASSERT_EQ(Top(), "GameRequiresUpdate");
    // Showing the notice is enough to store the version; the player need not answer first.
    EXPECT_EQ(sy::State_GameRequiresUpdate::LastSeenRemoteVersion(), 7);
    manager->PopState();
    Frame(3);
    EXPECT_EQ(Top(), "Map") << "shown in this run already";
    // A later run: the same version stays away, a newer one shows again.
    sy::State_GameRequiresUpdate::hasShownThisSession = false;
    // With the session flag cleared, the stored version 7 is what keeps the notice away.
    Loaded();
    EXPECT_EQ(Top(), "Map");
    // The notice did not show for version 7, so the session flag is still clear and the version
    // alone decides: 8 is newer than the stored 7.
    source->version = 8;
    Loaded();
    EXPECT_EQ(Top(), "GameRequiresUpdate");
}

TEST_F(MergeRunnersTest, WhileTheMapPushesAChainOfStatesNeitherRunnerShows) {
    source->pending = true;
    // This flag is static and is put back by hand below. The check in between is an EXPECT, so a
    // failure there still reaches the line that puts it back.
    StateManager::IsPushingHierarchy = true;
    Loaded();
    EXPECT_EQ(Top(), "Map");
    StateManager::IsPushingHierarchy = false;
    // The same copy is still pending: being refused during the push must not have used it up.
    Loaded();
    EXPECT_EQ(Top(), "MergeUserProfiles");
}

TEST_F(MergeRunnersTest, AStoredIgnoreCountKeepsTheMergeAwayUntilItIsUsedUp) {
    // Traced from 2: the first load ignores and leaves 1, the second ignores and deletes the key
    // instead of storing 0, the third no longer ignores.
    engine::Settings::Main().SetInt(MergeUserProfilesPanel::IGNORE_COUNT, 2);
    EXPECT_TRUE(MergeUserProfilesPanel::Ignoring());
    EXPECT_EQ(engine::Settings::Main().GetInt(MergeUserProfilesPanel::IGNORE_COUNT), 1);
    // The flag marks that this load has already ignored the merge. Clearing it plays the start of
    // another load, which takes the next one off the count.
    MergeUserProfilesPanel::hasIgnoredThisLoad = false;
    EXPECT_TRUE(MergeUserProfilesPanel::Ignoring());
    EXPECT_FALSE(engine::Settings::Main().HasKey(MergeUserProfilesPanel::IGNORE_COUNT));
    MergeUserProfilesPanel::hasIgnoredThisLoad = false;
    EXPECT_FALSE(MergeUserProfilesPanel::Ignoring());
    // Ignoring in the window keeps it away for the rest of this World scene.
    source->pending = true;
    Loaded();
    ASSERT_EQ(Top(), "MergeUserProfiles");
    // The copy stays pending after this, so when Loaded runs again it is the ignoring, and not a
    // missing copy, that leaves the map on top.
    window->ProcessIgnore();
    Frame(2);
    Loaded();
    EXPECT_EQ(Top(), "Map");
}

TEST_F(MergeRunnersTest, AWorseDeviceSaveIsShownBesideTheServersAndMergesTowardsItsMap) {
    source->pending = true;
    Loaded();
    ASSERT_EQ(Top(), "MergeUserProfiles");
    Frame(40);  // the window has faded in
    ASSERT_TRUE(window->IsShowing());
    EXPECT_FALSE(Shown(window->simpleChoicePanel.Get()));
    EXPECT_TRUE(Shown(window->mergeChoicePanel.Get()));
    EXPECT_TRUE(window->serverPanel->selected());
    EXPECT_FALSE(window->localPanel->selected());
    // Each side shows its difference from the other: the server has 9 - 3 = 6 more wood, the
    // device 3 - 9 = -6.
    EXPECT_EQ(window->serverPanel->wood->intDelta, 6);
    EXPECT_EQ(window->localPanel->wood->intDelta, -6);
    EXPECT_FALSE(window->localPanel->deadBridges->gameObject().activeSelf()) << "equal counts hide the row";
    // Selecting one side deselects the other.
    window->localPanel->button->onClick.Invoke();
    EXPECT_TRUE(window->localPanel->selected());
    EXPECT_FALSE(window->serverPanel->selected());

    // Something has to be queued first, or the check that the slot is empty afterwards would prove
    // nothing.
    tutorials.QueueTutorial("tutorials/Tute_MapIntro_FirstTrade");
    // This choice keeps what both saves hold, so it merges on the first click without asking for
    // confirmation.
    window->mergeRemoteButton->onClick.Invoke();
    // Comparing the whole list also proves that the merge ran exactly once.
    EXPECT_EQ(source->merges, std::vector<MergeSourceFunction>{MergeSourceFunction::MERGE_SERVERMAP});
    EXPECT_EQ(reloads, 1) << "the map is rebuilt from the merged save";
    EXPECT_EQ(tutorials.resets, 1);
    EXPECT_FALSE(tutorials.HasTutorialQueued()) << "the old save's tutorial does not show on the new map";
}

TEST_F(MergeRunnersTest, KeepingOnlyTheLocalSaveAsksFirstAndThenOnlyClosesTheWindow) {
    source->pending = true;
    Loaded();
    Frame(40);
    // This choice drops the server's save, so the click may only open the question; the source
    // must not be called yet.
    window->discardRemoteButton->onClick.Invoke();
    ASSERT_TRUE(window->IsAskingToConfirm());
    EXPECT_TRUE(source->merges.empty());
    window->cancelConfirmButton->onClick.Invoke();
    EXPECT_TRUE(source->merges.empty()) << "cancelling changes nothing";
    EXPECT_EQ(Top(), "MergeUserProfiles");
    // Asked again after cancelling, to show that the question can be reopened. The single entry
    // checked below proves that the cancelled round left nothing behind.
    window->discardRemoteButton->onClick.Invoke();
    window->confirmButton->onClick.Invoke();
    EXPECT_EQ(source->merges, std::vector<MergeSourceFunction>{MergeSourceFunction::KEEPONLY_LOCAL});
    // The device's map is the one being kept, so there is nothing to rebuild and the queued
    // tutorials still belong to it.
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(tutorials.resets, 0) << "the map stays as it is";
    Frame(2);
    EXPECT_EQ(Top(), "Map");
}

TEST_F(MergeRunnersTest, ABetterDeviceSaveOffersOnlyTheMergeKeepingItsMap) {
    // Now 20 wood against the server's 9. It is set before Loaded, so the window opens on this
    // comparison and offers the simple panel.
    source->local = SaveWithWood(20);
    source->pending = true;
    Loaded();
    Frame(40);
    EXPECT_TRUE(Shown(window->simpleChoicePanel.Get()));
    EXPECT_FALSE(Shown(window->mergeChoicePanel.Get()));
    window->simpleMergeLocalButton->onClick.Invoke();
    EXPECT_EQ(source->merges, std::vector<MergeSourceFunction>{MergeSourceFunction::MERGE_LOCALMAP});
    EXPECT_EQ(reloads, 1);
}

// Runs on the same state tree, fake source and window as the tests above, with offscreen drawing
// added so that the window can be rendered to an image.
class MergeWindowPictureTest : public testing_support::OffscreenGlTest<MergeRunnersTest> {};

TEST_F(MergeWindowPictureTest, TheSideBySideChoiceInEnglishAndFrenchWithEveryTextInItsBox) {
    engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
    std::shared_ptr<sy::Localisation> asset =
        engine::Resources::Load<sy::Localisation>(sy::Localisation::kResourceName);
    ASSERT_TRUE(asset);
    sy::Localisation::SetCurrentForTest(asset);
    // The same size is passed to DrawOverlays below; the two must agree for the picture to match
    // the layout.
    engine::Screen::SetSize(960, 540);
    source->remote->saveInfoData.SetDeviceName("Kitchen Tablet");
    source->remote->builtTileBridges.bridges().emplace_back();
    for (const auto& [language, name] : {std::pair{sy::LanguageId::English, "merge_window_en"},
                                         std::pair{sy::LanguageId::French, "merge_window_fr"}}) {
        SCOPED_TRACE(name);
        // The language changes while the window is closed, and each round opens it anew, so its
        // texts are filled in the language under test.
        ASSERT_TRUE(asset->SetLang(language));
        source->pending = true;
        Loaded();
        // The window must have finished fading in, or the picture would show it half transparent.
        Frame(40);
        ASSERT_EQ(Top(), "MergeUserProfiles");
        const engine::Image picture =
            testing_support::DrawOverlays(*device_, 960, 540, engine::Color(0.45f, 0.62f, 0.40f),
                                          (std::filesystem::path(SWITCHYARD_BINARY_DIR) / "artefacts" /
                                           "mapscreens" / (std::string(name) + ".png"))
                                              .string());
        ASSERT_GT(picture.width, 0);
        // The texts are measured on the window's own objects, not in the image, which is only
        // checked for having been drawn. The failure message lists the texts that do not fit.
        const std::vector<std::string> overflowing = testing_support::OverflowingTexts(window->gameObject());
        EXPECT_TRUE(overflowing.empty()) << testing_support::JoinLines(overflowing);
        // Cleared before the pop, or the map coming back on top could show the merge again for the
        // same copy. The frames after it let the window fade out before the next language.
        source->pending = false;
        manager->PopState();
        Frame(30);
    }
    // The current localisation is global, so it is taken away again for the tests that follow.
    sy::Localisation::SetCurrentForTest(nullptr);
}

TEST(ShowUserSaveDataPanelTest, MissingDeviceNamesAndDatesShowTheirBackupTexts) {
    // This value stands for a save without a date and gives an empty text, which leaves room for
    // the backup text.
    EXPECT_EQ(sy::ShowUserSaveDataPanel::SaveDateText(
                  sy::DateTime::FromCivil(2000, 1, 1, 0, 0, 0, sy::DateTimeKind::Utc)),
              "");
    // Only the presence of a text is checked, so the test does not depend on how a date is
    // written.
    EXPECT_FALSE(sy::ShowUserSaveDataPanel::SaveDateText(
                     sy::DateTime::FromCivil(2026, 5, 4, 10, 0, 0, sy::DateTimeKind::Utc))
                     .empty());
}

}  // namespace
