// Flagged buttons over a real save's tutorial flags: they show, hide, highlight and draw on the top layer as
// the flags and the runners' events say, and the scene list of flagged buttons finds its buttons by name;
// the map editor's way in is also lit while the lucky pull has predetermined first pulls left.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/shop/reward_item_gacha_basic.h"
#include "economy/shop/tabbed_shop_item_data.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas_group.h"
#include "nlohmann/json.hpp"
#include "tutorial_test_support.h"
#include "tutorials/flagged/enter_layout_mode_button.h"
#include "tutorials/flagged/tutorial_flagged_button.h"
#include "tutorials/flagged/tutorial_flagged_buttons.h"
#include "tutorials/runner/tutorial_runner_context.h"
#include "ui/controls/two_tone_button.h"

namespace {

using sy::TutorialCompleteFlags;

// Runs flagged buttons in the test engine without a tutorial runner. The tests raise the runner's
// events by hand through the shared events member and change flags through Progress(), then look
// at the button's state.
class TutorialFlaggedButtonTest : public tutorial_test::TutorialTest {
  protected:
    // Builds an object with a two-tone button and a flagged button that reads its conditions from
    // the JSON. Fields, events and the button to flash are all in place before the one frame runs,
    // so whatever the component does in that frame already sees them. The engine object owns the
    // returned component, and the button member points at the latest one made.
    sy::TutorialFlaggedButton& Make(const char* json, const char* name = "Flagged") {
        engine::GameObject& go = engine::GameObject::Create(name);
        button = &go.AddComponent<sy::TwoToneButton>();
        auto& flagged = go.AddComponent<sy::TutorialFlaggedButton>();
        const nlohmann::json fields = nlohmann::json::parse(json);
        flagged.Read(engine::FieldReader(fields, "test.json"));
        flagged.runnerEvents = &events;
        flagged.buttonToFlashDuringHighlight = button;
        eng().RunFrames(1);
        return flagged;
    }
    // An object without a canvas group counts as fully visible, so an expected 0 also proves that
    // a group is there and has been faded out.
    float Alpha(const sy::TutorialFlaggedButton& f) const {
        const auto* group = f.gameObject().GetComponent<engine::ui::CanvasGroup>();
        return group ? group->alpha : 1.0f;
    }

    sy::TutorialRunnerEvents events;
    sy::TwoToneButton* button = nullptr;
};

TEST_F(TutorialFlaggedButtonTest, AHiddenButtonShowsInTheFrameItsFlagsAreSet) {
    auto& flagged =
        Make(R"({"showingFlags": {"flagOperatorPairs": [{"operation": "And", "flags": "ShowTileTrader"}]}})");
    // No flag has been set yet, so the single And pair is false and the button starts out hidden.
    EXPECT_EQ(Alpha(flagged), 0.0f);
    EXPECT_FALSE(button->interactable());
    EXPECT_TRUE(flagged.gameObject().activeSelf()) << "an interface element fades, it stays active";
    // No frame is run between this call and the checks, so the button has to react inside AddFlag
    // itself and not at the next update.
    Progress().AddFlag(TutorialCompleteFlags::ShowTileTrader);
    EXPECT_EQ(Alpha(flagged), 1.0f);
    EXPECT_TRUE(button->interactable());
}

TEST_F(TutorialFlaggedButtonTest, OnlyDisablingKeepsTheButtonInSight) {
    auto& flagged =
        Make(R"({"showingFlags": {"flagOperatorPairs": [{"operation": "And", "flags": "ShowTileShop"}]},
                             "onlyDisableButtonInsteadOfHide": true})");
    // The condition is as false here as in the hiding case. The switch changes just how that
    // shows: the alpha stays at 1 while the button still refuses clicks.
    EXPECT_EQ(Alpha(flagged), 1.0f);
    EXPECT_FALSE(button->interactable());
}

TEST_F(TutorialFlaggedButtonTest, AHighlightDrawsOnTopOnlyWhileATutorialRunsAndFlashes) {
    auto& flagged =
        Make(R"({"highlightFlags": {"flagOperatorPairs": [{"operation": "And", "flags": "GoToEditTiles"}]},
                             "setFlagsOnClick": true, "clickFlags": "PressedEditModeButton"})");
    // Highlighting and flashing need just the flags. The top layer also needs a running tutorial,
    // which is why the same state gives true for two checks and false for the third.
    Progress().AddFlag(TutorialCompleteFlags::GoToEditTiles);
    EXPECT_TRUE(flagged.isHighlighted);
    EXPECT_TRUE(button->isFlashing);
    EXPECT_FALSE(flagged.IsOnTopLayer()) << "outside a tutorial the element keeps its sorting";

    auto tutorial = tutorial_test::MakeTutorial("Tute_Flagged");
    // Stands in for a runner that starts sequence 0, step 0. The button notes that a tutorial runs
    // but does not yet apply it to its layer.
    events.OnTutorialStepStarted.Invoke(*tutorial, 0, 0);
    EXPECT_FALSE(flagged.IsOnTopLayer()) << "a step's start alone does not re-evaluate";
    // This flag is no part of the highlight condition. Adding it makes the button evaluate its
    // state again, and now it finds both the highlight and a running tutorial.
    Progress().AddFlag(TutorialCompleteFlags::GoPlaceATile);
    EXPECT_TRUE(flagged.IsOnTopLayer());
    // The finish takes effect at once, without another flag change, so the button does not stay
    // above the interface after the tutorial has gone.
    events.OnTutorialFinished.Invoke(*tutorial);
    EXPECT_FALSE(flagged.IsOnTopLayer());

    // With setFlagsOnClick on, the click stores clickFlags in the player's progress. The flag is
    // not set anywhere else in this test.
    button->onClick.Invoke();
    EXPECT_TRUE(Progress().IsSet(TutorialCompleteFlags::PressedEditModeButton));
}

TEST_F(TutorialFlaggedButtonTest, TheSceneListFlagsItsButtonsByNameAndNamesAMissingOne) {
    engine::GameObject& target = engine::GameObject::Create("OpenTileTradeButton");
    target.AddComponent<sy::TwoToneButton>();
    // Switched off before the list looks for it, so a search that covers just active objects would
    // miss it and Attach would return 0.
    target.SetActive(false);
    auto& list =
        engine::GameObject::Create("TutorialFlaggedButtons").AddComponent<sy::TutorialFlaggedButtons>();
    const nlohmann::json fields = nlohmann::json::parse(R"({"buttons": [
        {"object": "OpenTileTradeButton", "showingFlags": {"flagOperatorPairs": [{"operation": "And", "flags": "ShowTileTrader"}]}},
        {"object": "NoSuchButton"}]})");
    // Reading just stores the entries; Attach then looks up the objects and returns how many
    // flagged buttons it added. Of the two entries here one exists, which gives 1.
    list.Read(engine::FieldReader(fields, "scenes/World.json"));
    EXPECT_EQ(list.Attach(), 1) << "an inactive button is found too; a missing one is left out";
    auto* flagged = target.GetComponent<sy::TutorialFlaggedButton>();
    ASSERT_NE(flagged, nullptr);
    // The JSON names no button to flash, so Attach has to fill it in from the same object.
    EXPECT_EQ(flagged->buttonToFlashDuringHighlight.Get(), target.GetComponent<sy::TwoToneButton>());
    // The object already carries its flagged button, so running Attach again must not stack a
    // second one on it.
    EXPECT_EQ(list.Attach(), 0) << "a second pass adds nothing";
}

TEST_F(TutorialFlaggedButtonTest, TheEditorsWayInIsLitWhileTheLuckyPullStillHasRiggedPulls) {
    // The resource root is static and shared with other tests. It points at the shipped data here
    // because the gacha and the shop item are loaded from there, and the last line of the test
    // puts the old root back.
    const auto savedRoot = engine::Resources::Root();
    engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
    engine::GameObject& target = engine::GameObject::Create("EditTracks");
    target.AddComponent<sy::TwoToneButton>();
    auto& list =
        engine::GameObject::Create("TutorialFlaggedButtons").AddComponent<sy::TutorialFlaggedButtons>();
    // The type entry makes Attach add an EnterLayoutModeButton instead of the plain flagged
    // button. It carries two highlight conditions: the rigged one needs GoToEditTiles without
    // PlacedTiles and also depends on the purchase count, while the ordinary one needs
    // HasBegunSecondShift.
    const nlohmann::json fields = nlohmann::json::parse(R"({"buttons": [
        {"object": "EditTracks", "type": "EnterLayoutModeButton",
         "highlightIfStillHasRiggedTiles": "economy/rewards/lucky_gacha", "gachaShopItem": "economy/shop/lucky_pull",
         "riggedHighlightFlags": {"flagOperatorPairs": [{"operation": "And", "flags": "GoToEditTiles"},
                                                        {"operation": "AndNot", "flags": "PlacedTiles"}]},
         "highlightFlags": {"flagOperatorPairs": [{"operation": "And", "flags": "HasBegunSecondShift"}]}}]})");
    list.Read(engine::FieldReader(fields, "scenes/World.json"));
    ASSERT_EQ(list.Attach(), 1);
    auto* button = target.GetComponent<sy::EnterLayoutModeButton>();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->gachaShopItem, nullptr);
    eng().RunFrames(1);
    EXPECT_FALSE(button->isHighlighted) << "the rigged flags do not hold yet";
    Progress().AddFlag(TutorialCompleteFlags::GoToEditTiles);
    EXPECT_TRUE(button->isHighlighted) << "one first pull and no purchase yet";
    // As many purchases as first pulls still count; one more and the ordinary highlight test decides.
    const int firstPulls = static_cast<int>(button->highlightIfStillHasRiggedTiles->firstXPulls.size());
    // Loading the same path gives the very object the button holds. The check below matters
    // because otherwise the forced purchase count would change a copy the button never reads.
    const auto shopItem = engine::Resources::Load<sy::economy::TabbedShopItemData>("economy/shop/lucky_pull");
    ASSERT_EQ(shopItem, button->gachaShopItem);
    shopItem->ForceNumPurchased(firstPulls);
    // Forcing the count sets no flag, so the test asks for the new evaluation itself. The limit is
    // inclusive: with N first pulls, N purchases still light the button and N + 1 do not.
    button->CheckAllFlagConditions();
    EXPECT_TRUE(button->isHighlighted);
    shopItem->ForceNumPurchased(firstPulls + 1);
    button->CheckAllFlagConditions();
    EXPECT_FALSE(button->isHighlighted);
    // The rigged highlight stays off because the count is still one too high, so the light can
    // come just from the ordinary condition.
    Progress().AddFlag(TutorialCompleteFlags::HasBegunSecondShift);
    EXPECT_TRUE(button->isHighlighted) << "the inherited highlight still applies";
    engine::Resources::SetRoot(savedRoot);
}

}  // namespace
