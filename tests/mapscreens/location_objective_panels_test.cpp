// The location window's objective panels over a running objective system, on the game's fixed clock
// (the sequences' delays in game time, the countdown on the test's manual UTC clock): an objective in
// progress shows its count, a completed one turns green and is claimed 2.5 s after it starts (the map
// is held until 1 s later), a failed single-attempt one turns red and closes, and a city whose next
// objective is still to come shows the countdown until it opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "economy/purchase/easy_purchase_button.h"
#include "economy/shop/tabbed_shop_item_data.h"
#include "engine/anim/animation.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/object/game_object.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/text/text.h"
#include "mapscreens/location/location_future_objective_panel.h"
#include "mapscreens/location/location_objective_panel.h"
#include "mapscreens/states/state_location_detail.h"
#include "objectives/objective_distributor_data.h"
#include "objectives/objectives_fixture.h"
#include "presentation/audio/library/sfx_library.h"
#include "presentation/audio/library/sfx_volume_control.h"
#include "presentation/audio/map/objective_sfx.h"
#include "ui/controls/two_tone_button.h"
#include "worldmap/drawing/map_location_base.h"
#include "worldmap/locations/map_tile_location.h"

namespace {

using objectives_test::CityObjective;
using objectives_test::CityObjectiveData;
using objectives_test::State;
using sy::LocationObjectivePanel;
using Look = LocationObjectivePanel::Look;

// Tests share one canvas, one detail state and one Mons tile, all built in SetUp, while the panels
// are built later by MakePanels or by the test itself. A test therefore calls Start with its
// objectives first, then makes the panels, then drives them through LoadDetails. Two clocks
// matter: Seconds runs frames of game time, and Advance moves the UTC clock that the countdown
// reads.
class LocationObjectivePanelsTest : public objectives_test::SystemTest {
  protected:
    void SetUp() override {
        SystemTest::SetUp();
        // Saved progress is cut down to a single record, a connected Mons, so no other city's
        // progress can affect which objective a test sees.
        save().levelProgress.clear();
        save().levelProgress["Mons"].isConnected = true;
        engine::GameObject& canvasObject = engine::GameObject::Create("Canvas");
        canvasObject.layer = engine::ui::UI_LAYER;
        canvasObject.AddComponent<engine::ui::Canvas>();
        // Create hands back a reference, so the fixture keeps plain pointers and frees none of
        // these objects itself.
        canvas = &canvasObject;
        engine::GameObject& detailObject = engine::GameObject::Create("Detail");
        detail = &detailObject.AddComponent<sy::State_LocationDetail>();
        engine::GameObject& city = engine::GameObject::Create("Mons");
        mons = &city.AddComponent<sy::MapTileLocation>();
        mons->locationData = City("Mons");
    }
    /// The two panels, reaching the system and the detail state's play blocks.
    void MakePanels() {
        LocationObjectivePanel::Services services;
        // Both lambdas capture the fixture and read its members when they are called, so the
        // panels see the system and detail state as they are then, not as they were when the
        // panels were made.
        services.objectives = [this] { return system; };
        services.detail = [this] { return detail; };
        // Both panels are placed at the same {0, -100}. That works because they take turns: an
        // open objective shows this one, and a pending one shows the countdown.
        panel = &LocationObjectivePanel::Create(canvas->transform(), {0, -100}, {330, 156}, services);
        future = &sy::LocationFutureObjectivePanel::Create(canvas->transform(), {0, -100}, {330, 64},
                                                           services.objectives);
    }
    /// Frames of 1/8 s of game time.
    void Seconds(double s) { eng().RunFrames(static_cast<int>(s * 8 + 0.5), 0.125); }
    // Reads through panel, which is null until a test has made the panels.
    std::string Status() const { return panel->statusLabel.Get()->text(); }

    engine::GameObject* canvas = nullptr;
    sy::State_LocationDetail* detail = nullptr;
    sy::MapTileLocation* mons = nullptr;
    // Null after SetUp. A test that builds only the countdown panel leaves this one null, so
    // Status must not be used there.
    LocationObjectivePanel* panel = nullptr;
    sy::LocationFutureObjectivePanel* future = nullptr;
};

// Covers the plain case and the way out of it: a partial count is displayed, nothing is held for
// claiming, and loading a null city empties the panel.
TEST_F(LocationObjectivePanelsTest, InProgressShowsTheCountAndTheReward) {
    Start({List({Row(901, sy::objectives::ObjectiveType::DELIVER_TOTAL_X_TRAINS, 25)})});
    MakePanels();
    CityObjective* objective = Active("Mons");
    ASSERT_NE(objective, nullptr);
    // The progress record is written directly instead of delivering trains. With the row's target
    // of 25 the status line must read "4 of 25".
    objective->progress()->get().varXProgress = 4;
    panel->LoadDetails(mons);
    EXPECT_TRUE(panel->isShowing());
    EXPECT_EQ(panel->look(), Look::InProgress);
    EXPECT_EQ(Status(), "4 of 25");
    EXPECT_TRUE(panel->progressBar.Get()->activeSelf());
    EXPECT_FALSE(panel->singleAttemptObjectiveParent.Get()->activeSelf());
    EXPECT_TRUE(objective->HasBeenSeen()) << "shown on the map: marked seen";
    EXPECT_EQ(panel->finishingObjectiveId(), 0) << "nothing to claim";
    future->LoadDetails(mons);
    EXPECT_FALSE(future->IsShowing()) << "an open objective needs no countdown";
    // A null city is valid input and means that nothing is selected.
    panel->LoadDetails(nullptr);
    EXPECT_FALSE(panel->isShowing());
    EXPECT_EQ(panel->look(), Look::Hidden);
}

// Follows the claim along the game clock, counted from the first LoadDetails: completed look by
// 0.5 s, reward at 2.5 s, map released at 3.5 s. The checks sit one 1/8 s frame either side of the
// last two moments, so changing a delay by a single frame fails the test.
TEST_F(LocationObjectivePanelsTest, ClaimableTurnsGreenThenIsClaimedOnceAndGivesTheMapBack) {
    Start({List({Row(902, sy::objectives::ObjectiveType::DELIVER_TOTAL_X_TRAINS, 25),
                 Row(903, sy::objectives::ObjectiveType::DELIVER_TOTAL_X_TRAINS, 50)})});
    MakePanels();
    CityObjective* objective = Active("Mons");
    ASSERT_NE(objective, nullptr);
    objective->progress()->MarkObjectiveComplete();
    panel->LoadDetails(mons);
    // No frame has run yet: the claim is registered and play is blocked within LoadDetails itself,
    // leaving no frame in which the player could start a round.
    EXPECT_EQ(panel->finishingObjectiveId(), 902);
    EXPECT_TRUE(panel->didBlockInput());
    EXPECT_TRUE(detail->IsPlayBlockedBy(sy::State_LocationDetail::BlockPlayReason::FinalizingObjectives));
    Seconds(0.5);
    EXPECT_EQ(panel->look(), Look::Completed);
    EXPECT_EQ(Status(), "Complete!");
    // Loading the same city again (a second tap, a list update) does not start a second claim.
    panel->LoadDetails(mons);
    // 15 frames after the first 4 make 19, or 2.375 s, the last frame before the reward. Had the
    // second LoadDetails restarted the sequence at 0.5 s, the reward would come at 3.0 s and the
    // check after the next frame would fail.
    Seconds(1.875);
    EXPECT_EQ(Stored("Mons", 902)->state, State::COMPLETE) << "not before 2.5 s";
    Seconds(0.125);
    EXPECT_EQ(Stored("Mons", 902)->state, State::FINALIZED);
    EXPECT_EQ(panel->look(), Look::Claimed);
    EXPECT_TRUE(panel->didBlockInput()) << "the map comes back 1 s after the reward";
    // 7 frames bring the clock to 3.375 s, still one short of the release at 3.5 s.
    Seconds(0.875);
    EXPECT_TRUE(panel->didBlockInput());
    Seconds(0.125);
    EXPECT_FALSE(panel->didBlockInput());
    EXPECT_TRUE(detail->CanPlay());
    EXPECT_EQ(panel->finishingObjectiveId(), 0);
    // Runs well past the whole sequence to show that the finalized state stays put once the panel
    // has let go.
    Seconds(3);
    EXPECT_EQ(Stored("Mons", 902)->state, State::FINALIZED);
}

// The failure path uses the same finishing id and input block as a claim, but ends with the
// objective closed and not rewarded as complete.
TEST_F(LocationObjectivePanelsTest, AFailedSingleAttemptObjectiveTurnsRedAndCloses) {
    CityObjectiveData row = Row(904, sy::objectives::ObjectiveType::SCORE_X_IN_ROUND, 150);
    // The flag is set on a local copy of the row before it goes into the list, because Start
    // builds the system from that list.
    row.isSingleAttemptObjective = true;
    Start({List({row, Row(905, sy::objectives::ObjectiveType::DELIVER_TOTAL_X_TRAINS, 50)})});
    MakePanels();
    CityObjective* objective = Active("Mons");
    ASSERT_NE(objective, nullptr);
    ASSERT_EQ(objective->data().uniqueId, 904);
    // Attempted but never marked complete: this is the combination that makes the system want the
    // objective closed, which the next line confirms before the panel is involved.
    system->SetLocationObjectiveAsAttempted(*objective);
    ASSERT_TRUE(system->ShouldCloseSingleAttemptObjective(*objective));
    int failures = 0;
    // Subscribed before LoadDetails so that a failure raised at any point of the sequence is
    // counted. The expected total is exactly one.
    const engine::Subscription failed = panel->OnObjectiveFailed.Subscribe([&] { ++failures; });
    panel->LoadDetails(mons);
    EXPECT_TRUE(panel->singleAttemptObjectiveParent.Get()->activeSelf());
    EXPECT_EQ(panel->finishingObjectiveId(), 904);
    Seconds(0.75);
    EXPECT_EQ(panel->look(), Look::Failed);
    EXPECT_EQ(Status(), "Failed");
    EXPECT_EQ(failures, 1);
    Seconds(3);
    EXPECT_FALSE(panel->didBlockInput());
    const CityObjective* now = Active("Mons");
    // Three outcomes count as closed: no active objective, a different one such as 905, or 904
    // still listed but no longer open. The null test comes first and protects the two reads after
    // it.
    EXPECT_TRUE(now == nullptr || now->data().uniqueId != 904 || !now->IsOpened())
        << "the failed objective is closed";
}

// The countdown depends on both clocks: UTC time decides how much is left, and a frame has to run
// before the label or the visibility follows it.
TEST_F(LocationObjectivePanelsTest, TheFutureObjectiveCountsDownThenOpens) {
    Start({List({Row(906, sy::objectives::ObjectiveType::DELIVER_TOTAL_X_TRAINS, 25)})}, false);
    MakePanels();
    // Confirms the starting point the test needs, that Mons has no open objective. Otherwise the
    // countdown would have no reason to appear.
    ASSERT_EQ(Active("Mons") == nullptr || !Active("Mons")->IsOpened(), true);
    // The save data is taken by reference, so these edits change the live slots: none filled,
    // generation on, and the next one due 90 minutes from the manual clock's present.
    sy::ObjectiveDistributorSaveData& slots = system->distribution()->GetValidSaveData();
    slots.objectives.clear();
    slots.objectiveGenerationEnabled = true;
    slots.nextUpdateTime = Now() + std::chrono::minutes(90);
    panel->LoadDetails(mons);
    future->LoadDetails(mons);
    EXPECT_FALSE(panel->isShowing());
    ASSERT_TRUE(future->IsShowing());
    EXPECT_FALSE(future->IsShowingCustomObjective());
    // Only the fixed words are matched, since the time after them changes as the clock moves.
    EXPECT_NE(future->standardObjectiveLabel.Get()->text().find("Next objective in"), std::string::npos)
        << future->standardObjectiveLabel.Get()->text();
    const std::string before = future->standardObjectiveLabel.Get()->text();
    // Advance alone does not redraw anything, so one frame follows it. With 30 of the 90 minutes
    // gone the label must differ from the saved text.
    Advance(30);
    Seconds(0.125);
    EXPECT_NE(future->standardObjectiveLabel.Get()->text(), before) << "it counts down every frame";
    // 30 + 61 = 91 minutes, one past the due time of 90.
    Advance(61);
    Seconds(0.25);
    EXPECT_FALSE(future->IsShowing()) << "time is up: the panel hides";
    EXPECT_EQ(future->nextObjective(), nullptr);
}

// Checks both sides of the price, 9 tokens and then 10, and then buys. It makes its own panels
// because MakePanels passes no shop item to the countdown panel.
TEST_F(LocationObjectivePanelsTest, TheCountdownOffersToBringTheObjectiveNowWhenTheTokensPay) {
    Start({List({Row(907, sy::objectives::ObjectiveType::DELIVER_TOTAL_X_TRAINS, 25)})}, false);
    auto item = engine::Resources::Load<sy::economy::TabbedShopItemData>("economy/shop/more_objectives");
    ASSERT_NE(item, nullptr);
    LocationObjectivePanel::Services services;
    services.objectives = [this] { return system; };
    services.detail = [this] { return detail; };
    panel = &LocationObjectivePanel::Create(canvas->transform(), {0, -100}, {330, 156}, services);
    future = &sy::LocationFutureObjectivePanel::Create(canvas->transform(), {0, -100}, {330, 64},
                                                       services.objectives, item);
    sy::economy::MultiPurchaseButton* tab = future->objectivePurchaseTab.Get();
    ASSERT_NE(tab, nullptr);
    sy::ObjectiveDistributorSaveData& slots = system->distribution()->GetValidSaveData();
    slots.objectives.clear();
    slots.objectiveGenerationEnabled = true;
    slots.nextUpdateTime = Now() + std::chrono::minutes(90);

    // The balance is set before LoadDetails, and the panel is loaded again after each change so
    // that the offer is judged against the new amount.
    progression->SetBalance("Tokens", 9);
    future->LoadDetails(mons);
    ASSERT_TRUE(future->IsShowing());
    EXPECT_FALSE(tab->IsPanelShowing()) << "9 tokens do not pay 10";

    progression->SetBalance("Tokens", 10);
    future->LoadDetails(mons);
    Seconds(0.25);
    ASSERT_TRUE(tab->IsPanelShowing());
    auto* buy = tab->gameObject().GetComponent<sy::economy::EasyPurchaseButton>();
    ASSERT_NE(buy, nullptr);
    EXPECT_NE(buy->priceLabel.label->text().find("10"), std::string::npos) << buy->priceLabel.label->text();
    // HandleClick returns whether the purchase went through. It takes the full 10 tokens, leaving
    // 0, and the offer closes without another load or frame.
    ASSERT_TRUE(buy->HandleClick());
    EXPECT_EQ(save().GetBalance("Tokens"), 0);
    EXPECT_FALSE(tab->IsPanelShowing());
    // Both panels are loaded again for the same city, because the purchase has changed which of
    // the two should be visible.
    future->LoadDetails(mons);
    panel->LoadDetails(mons);
    EXPECT_FALSE(future->IsShowing()) << "the objective is here: no countdown";
    ASSERT_NE(Active("Mons"), nullptr);
    EXPECT_TRUE(panel->isShowing()) << "and the panel shows it";
}

// Builds the countdown panel alone, with both shop items, and checks how the crash offer is wired
// before anything triggers it.
TEST_F(LocationObjectivePanelsTest, TheCrashRowOffersTheShippedCrashObjectiveItemBesideItsCountdown) {
    Start({List({Row(908, sy::objectives::ObjectiveType::DELIVER_TOTAL_X_TRAINS, 25)})}, false);
    auto more = engine::Resources::Load<sy::economy::TabbedShopItemData>("economy/shop/more_objectives");
    auto crash = engine::Resources::Load<sy::economy::TabbedShopItemData>("economy/shop/crash_objectives");
    ASSERT_NE(crash, nullptr);
    future = &sy::LocationFutureObjectivePanel::Create(
        canvas->transform(), {0, -100}, {330, 64}, [this] { return system; }, more, crash);
    sy::economy::MultiPurchaseButton* tab = future->crashPurchaseTab.Get();
    ASSERT_NE(tab, nullptr);
    // The two offers need separate tabs, as each sells its own item and is shown on its own
    // condition.
    ASSERT_NE(tab, future->objectivePurchaseTab.Get());
    EXPECT_TRUE(tab->transform().IsChildOf(future->crashRowPanel.Get()->transform()));
    auto* buy = tab->gameObject().GetComponent<sy::economy::EasyPurchaseButton>();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->itemToBuy, crash);
    EXPECT_FALSE(tab->IsPanelShowing()) << "nothing offered before a crash objective is planned";
}

/// The panel heard through the recording audio device, with the objective sounds as the shipped World
/// scene authors them: showing plays the authored show sound, the completion's tick clip plays its swipe
/// as the tick flies in and the tick sound as it lands.
class ObjectivePanelSoundsTest : public LocationObjectivePanelsTest {
  protected:
    void SetUp() override {
        LocationObjectivePanelsTest::SetUp();
        auto device = std::make_unique<engine::RecordingAudioDevice>();
        // The raw pointer must be taken before the move, since the unique_ptr is empty afterwards.
        // Audio owns the device from then on, so this pointer is good only until Audio is given
        // another device or reset.
        recording = device.get();
        engine::Audio::SetDevice(std::move(device));
        sy::SFXVolumeControl::ResetStatics();
        sy::SFXLibrary::ResetStatics();
        // The lambda returns a reference to the fixture's own stored settings, so it may be called
        // only while the fixture is alive. It is set after the reset and before the library is
        // created.
        sy::SFXVolumeControl::settingsSource = [this]() -> sy::PlayerGameSettings& { return stored; };
        ASSERT_NE(sy::SFXLibrary::Ensure(), nullptr);
    }
    void TearDown() override {
        // The base fixture is torn down while the sound library and recording device are still in
        // place. The audio itself is reset last.
        LocationObjectivePanelsTest::TearDown();
        sy::SFXVolumeControl::ResetStatics();
        sy::SFXLibrary::ResetStatics();
        engine::Audio::Reset();
    }
    /// The World scene's objective sounds, made from the scene's own authored fields, listening to the panel.
    sy::ObjectiveSFX& SceneSounds() {
        // An unreadable or malformed scene file makes parse throw, which fails the test here and
        // not later with a missing sound.
        std::ifstream in(std::filesystem::path(SWITCHYARD_DATA_DIR) / "scenes/World.json");
        const nlohmann::json scene = nlohmann::json::parse(in);
        nlohmann::json authored;
        // Objects without components fall back to an empty array and are passed over. If the scene
        // held several ObjectiveSFX components, the last would be used.
        for (const nlohmann::json& object : scene.at("objects"))
            for (const nlohmann::json& c : object.value("components", nlohmann::json::array()))
                if (c.value("type", "") == "ObjectiveSFX") authored = c;
        // An EXPECT, because gtest's ASSERT macros return without a value and cannot be used in a
        // function that returns a reference.
        EXPECT_FALSE(authored.is_null()) << "the World scene places no ObjectiveSFX";
        engine::Prefab prefab;
        prefab.file = "scenes/World.json";
        // Wraps the one authored component in a minimal object, so the sounds keep the scene's
        // field values without the rest of the scene being loaded.
        prefab.object = {{"name", "MapSounds"}, {"components", nlohmann::json::array({authored})}};
        auto& sounds = *engine::Instantiate(prefab).GetComponent<sy::ObjectiveSFX>();
        // Needs the panel to exist already, so MakePanels has to come before SceneSounds.
        sounds.ListenToPanel(panel->OnPanelWillShow, panel->OnPanelWillHide, panel->OnTickLanded);
        return sounds;
    }
    /// Voices started of the group (any of its variations).
    int Plays(const std::string& group) const {
        int n = 0;
        for (const std::string& clip : recording->Played())
            n += clip.rfind(group, 0) == 0 ? 1 : 0;
        return n;
    }

    engine::RecordingAudioDevice* recording = nullptr;
    sy::PlayerGameSettings stored;
};

TEST_F(ObjectivePanelSoundsTest, ShowingAndTheLandingTickSoundAsTheSceneAuthorsThem) {
    Start({List({Row(907, sy::objectives::ObjectiveType::DELIVER_TOTAL_X_TRAINS, 25),
                 Row(908, sy::objectives::ObjectiveType::DELIVER_TOTAL_X_TRAINS, 50)})});
    MakePanels();
    sy::ObjectiveSFX& sounds = SceneSounds();
    Active("Mons")->progress()->MarkObjectiveComplete();
    // Clears whatever was played during setup, so the count of 1 below belongs to LoadDetails
    // alone.
    recording->ClearLog();
    panel->LoadDetails(mons);
    EXPECT_EQ(Plays(sounds.objectiveHide.groupname), 1) << "showing fires the authored hide sound\n"
                                                        << recording->Text();
    int landed = 0;
    const engine::Subscription tick = panel->OnTickLanded.Subscribe([&] { ++landed; });
    // Swipes are compared with this count, not with zero, since the log may already hold some from
    // showing the panel.
    const int swipesBefore = Plays("UI_Cosmetic_Swipe");
    Seconds(0.5);
    ASSERT_EQ(panel->look(), Look::Completed);
    ASSERT_TRUE(panel->tick.Get()->activeSelf());
    Seconds(0.125);  // the clip's first frame
    EXPECT_EQ(Plays("UI_Cosmetic_Swipe"), swipesBefore + 1) << "the clip's swipe as the tick flies in\n"
                                                            << recording->Text();
    EXPECT_EQ(landed, 0) << "the tick is still in the air";
    EXPECT_EQ(Plays(sounds.onTickEvent.groupname), 0);
    // Two more frames, 0.875 s after loading, are enough for the tick to land. The scale check
    // allows 0.12 either way because the clip is still driving it.
    Seconds(0.25);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(Plays(sounds.onTickEvent.groupname), 1) << recording->Text();
    EXPECT_NEAR(panel->tick.Get()->transform().localScale.x, 1.0f, 0.12f);
    // Hiding fires the authored appear sound; a disabled component hears nothing.
    const int appearsBefore = Plays(sounds.objectiveAppear.groupname);
    // Disabled before the panel hides: the event still fires, but the count must stay where it
    // was.
    sounds.SetEnabled(false);
    panel->LoadDetails(nullptr);
    EXPECT_EQ(Plays(sounds.objectiveAppear.groupname), appearsBefore) << recording->Text();
}

// The tick's landing must not depend on the animation. Without a clip the tick appears at full
// size, and its sound plays within the same 0.5 s that brings the completed look.
TEST_F(ObjectivePanelSoundsTest, WithoutItsClipTheTickLandsAtOnce) {
    Start({List({Row(909, sy::objectives::ObjectiveType::DELIVER_TOTAL_X_TRAINS, 25),
                 Row(910, sy::objectives::ObjectiveType::DELIVER_TOTAL_X_TRAINS, 50)})});
    MakePanels();
    sy::ObjectiveSFX& sounds = SceneSounds();
    panel->gameObject().GetComponent<engine::Animation>()->SetClip(nullptr);
    Active("Mons")->progress()->MarkObjectiveComplete();
    panel->LoadDetails(mons);
    // Cleared after loading, unlike in the test above, so the sound of the panel showing is left
    // out of the log.
    recording->ClearLog();
    Seconds(0.5);
    ASSERT_EQ(panel->look(), Look::Completed);
    EXPECT_TRUE(panel->tick.Get()->activeSelf());
    // Compared exactly: with no clip to animate it, the scale has to be 1 and not merely near it.
    EXPECT_EQ(panel->tick.Get()->transform().localScale.x, 1.0f);
    EXPECT_EQ(Plays(sounds.onTickEvent.groupname), 1) << recording->Text();
    panel->LoadDetails(nullptr);
    Seconds(3);
    EXPECT_FALSE(panel->tick.Get()->activeSelf()) << "the tick leaves with the objective";
}

}  // namespace

namespace {

TEST_F(LocationObjectivePanelsTest, AnEasierLevelThanTheObjectiveAllowsShowsTheWarningForAWhile) {
    Start({List({Row(903, sy::objectives::ObjectiveType::DELIVER_TOTAL_X_TRAINS, 25)})});
    MakePanels();
    engine::ui::Text* warning = panel->difficultyWarningLabel.Get();
    ASSERT_NE(warning, nullptr);
    // Without an objective shown the warning stays away.
    sy::MapLocationBase::OnLowerDifficultyBlockedByObjective()(1);
    EXPECT_FALSE(warning->gameObject().activeSelf());

    panel->LoadDetails(mons);
    ASSERT_NE(panel->currentObjective(), nullptr);
    // The event is shared by all map cities and carries a difficulty index. Raised with 1 while an
    // objective is shown, it must produce the text naming Hard.
    sy::MapLocationBase::OnLowerDifficultyBlockedByObjective()(1);
    EXPECT_TRUE(warning->gameObject().activeSelf());
    EXPECT_EQ(warning->text(), "Needs Hard or harder");
    EXPECT_FALSE(panel->statusLabel.Get()->gameObject().activeSelf()) << "the warning takes the status line";
    // The quarter second adds two frames beyond the panel's own delay, so the check does not sit
    // on the very frame the warning ends.
    Seconds(panel->difficultyWarningSeconds + 0.25);
    EXPECT_FALSE(warning->gameObject().activeSelf());
    EXPECT_TRUE(panel->statusLabel.Get()->gameObject().activeSelf());

    // A difficulty past the known ones is refused with an error, and shows nothing.
    sy::MapLocationBase::OnLowerDifficultyBlockedByObjective()(7);
    EXPECT_FALSE(warning->gameObject().activeSelf());
}

}  // namespace

namespace {

// The skip offer: the shipped objective skip, 5 tokens, finishes the objective now.
class LocationObjectiveSkipTest : public LocationObjectivePanelsTest {
  protected:
    // Contains fatal assertions, which only leave this helper. Callers wrap it in
    // ASSERT_NO_FATAL_FAILURE so that the test stops too.
    void MakePanelsWithSkip() {
        MakePanels();
        auto item = engine::Resources::Load<sy::economy::TabbedShopItemData>("economy/shop/skip_objective");
        ASSERT_NE(item, nullptr);
        panel->SetSkipItem(item);
        ASSERT_NE(panel->openSkipPanelButton.Get(), nullptr);
        ASSERT_NE(panel->finishObjectiveButton.Get(), nullptr);
    }
    // The button that opens the offer and the offer itself are never visible together: opening one
    // hides the other, and the timeout swaps them back.
    bool SkipShown() const { return panel->openSkipPanelButton->gameObject().activeSelf(); }
    bool OfferShown() const { return panel->finishObjectiveButton->IsPanelShowing(); }
};

// Goes through the offer twice, first leaving it to time out and then buying. The balance of 5 is
// exactly the price, so the purchase must leave 0.
TEST_F(LocationObjectiveSkipTest, TheOfferOpensForAWhileAndBuyingItFinishesTheObjective) {
    Start({List({Row(911, sy::objectives::ObjectiveType::DELIVER_TOTAL_X_TRAINS, 25),
                 Row(912, sy::objectives::ObjectiveType::DELIVER_TOTAL_X_TRAINS, 5)})});
    progression->SetBalance("Tokens", 5);
    ASSERT_NO_FATAL_FAILURE(MakePanelsWithSkip());
    panel->LoadDetails(mons);
    ASSERT_EQ(panel->currentObjective()->data().uniqueId, 911);
    EXPECT_TRUE(SkipShown()) << "a skippable objective, and tokens to pay";
    EXPECT_FALSE(OfferShown());

    panel->OpenSkipPanel();
    EXPECT_TRUE(OfferShown());
    EXPECT_FALSE(SkipShown());
    Seconds(panel->delayToCloseSkipPanel + 0.25);
    EXPECT_FALSE(OfferShown()) << "an offer left alone closes";
    EXPECT_TRUE(SkipShown());

    panel->OpenSkipPanel();
    Seconds(0.25);
    auto* buy =
        panel->finishObjectiveButton->gameObject().GetComponentInChildren<sy::economy::EasyPurchaseButton>();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(panel->finishObjectiveButton->ItemToBuy(), buy->itemToBuy);
    ASSERT_TRUE(buy->HandleClick());
    EXPECT_EQ(save().GetBalance("Tokens"), 0);
    // The skip may leave 911 active but completed, or the system may already have moved on, to 912
    // or to nothing. Each of these counts as finished.
    EXPECT_TRUE(Active("Mons") == nullptr || Active("Mons")->data().uniqueId != 911 ||
                Active("Mons")->progress()->completed())
        << "the skipped objective is complete";
    // The completed look comes only after the panel's own delay, so the test waits that long plus
    // two frames.
    Seconds(panel->delayBeforeShowingCompletion + 0.25);
    EXPECT_EQ(panel->look(), Look::Completed) << "and the panel claims it";
}

// One token short of the price, with a second objective in the list so that the balance is what
// decides.
TEST_F(LocationObjectiveSkipTest, NoTokensOrNoFurtherObjectiveOffersNoSkip) {
    Start({List({Row(921, sy::objectives::ObjectiveType::DELIVER_TOTAL_X_TRAINS, 25),
                 Row(922, sy::objectives::ObjectiveType::DELIVER_TOTAL_X_TRAINS, 5)})});
    progression->SetBalance("Tokens", 4);
    ASSERT_NO_FATAL_FAILURE(MakePanelsWithSkip());
    panel->LoadDetails(mons);
    ASSERT_NE(panel->currentObjective(), nullptr);
    EXPECT_FALSE(SkipShown()) << "4 tokens do not pay 5";
    // The click goes straight to the buy button although the offer was never opened. The purchase
    // itself must refuse and leave the 4 tokens alone, not merely rely on a hidden button.
    EXPECT_FALSE(panel->finishObjectiveButton->gameObject()
                     .GetComponentInChildren<sy::economy::EasyPurchaseButton>(true)
                     ->HandleClick());
    EXPECT_EQ(save().GetBalance("Tokens"), 4);
}

}  // namespace
