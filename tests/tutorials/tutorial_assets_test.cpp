// Tutorial assets read from their authored JSON; malformed ones name the file and the field. The round's
// completion actions act on the real round and save.
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "round/assembly/round_context.h"
#include "round/cargo/cargo.h"
#include "round/scoring/level_stats.h"
#include "round/states/run_ready_start_go.h"
#include "trains/trains_round.h"
#include "tutorial_test_support.h"
#include "tutorials/completion/tutorial_completion_criteria_deliver_x_trains.h"
#include "tutorials/completion/tutorial_round_actions.h"
#include "tutorials/hints/tutorial_step_component_handy_hint_place_tile.h"
#include "tutorials/hints/tutorial_step_component_handy_hint_trade_tile.h"

namespace {

using namespace sy;
using F = TutorialCompleteFlags;

// ParseAsset picks the class from the JSON's "type" and hands back a base pointer, so the cast
// gives null when the text describes some other asset. The path is only a label for JSON held in
// memory, and it is the file name a parse error carries.
std::shared_ptr<TutorialData> Parse(const std::string& json) {
    return std::dynamic_pointer_cast<TutorialData>(
        engine::Resources::ParseAsset(json, "tutorials/Tute_Test.json"));
}

// One asset holds a value for nearly every kind of field, each different from what an empty asset
// would give, so a field the reader skips shows up as a failed expectation.
TEST(TutorialAssets, ATutorialReadsItsStepsCriteriaAndActions) {
    const std::shared_ptr<TutorialData> tutorial = Parse(R"({"type": "TutorialData",
        "overrideName": "Tute_Renamed", "runOnlyOnPlatforms": ["IOS"],
        "sequences": [{"character": "Conductor", "flagData": {"flagsToSet": 1, "flagSetOrder": "PRE"},
            "steps": [{"tutorialText": "KEY", "emotiveState": "Serious", "typewriter": "RUSHED",
                       "exitEventData": {"exitCondition": "TIME_UP", "duration": {"from": 1, "to": 4}},
                       "otherExitConditions": [{"exitCondition": "PERFORM_ACTION", "actionTrigger": 12,
                                                "stepDelta": 2}],
                       "flagData": {"flagsToSet": "PlacedTiles, ShowTileShop", "flagSetOrder": "POST"}}]}],
        "completionCriteria": [{"type": "TutorialCompletionCriteriaDeliverXTrains", "trainsToDeliver": 4}],
        "successActions": [{"type": "TutorialCompletionActionPreventCrashes"}],
        "setFlagsOnComplete": "HasBuiltWaterBridge"})");
    ASSERT_NE(tutorial, nullptr);
    // The override wins over the file name handed to Parse, which was Tute_Test.
    EXPECT_EQ(tutorial->name(), "Tute_Renamed");
    EXPECT_EQ(tutorial->runOnlyOnPlatforms,
              std::vector<TutorialData::Platforms>{TutorialData::Platforms::IOS});
    // GetStep takes the sequence index first and the step index second, and returns a copy.
    const TutorialDataStep step = tutorial->GetStep(0, 0);
    EXPECT_EQ(step.emotiveState, CharacterEmotions::Serious);
    EXPECT_EQ(step.typewriter, TypeWriterSpeed::RUSHED);
    EXPECT_EQ(step.exitCondition(), TutorialExitCondition::TIME_UP);
    EXPECT_EQ(step.duration().Max(), 4.0f);
    // The step's main exit event is not counted here. TIME_UP stays in exitEventData and only the
    // PERFORM_ACTION entry is an additional one.
    ASSERT_EQ(step.GetAdditionalExitEvents().size(), 1u);
    EXPECT_EQ(step.GetAdditionalExitEvents()[0].actionTrigger, 12);
    EXPECT_EQ(step.flagData->flagSetOrder, TutorialFlagData::Order::POST);
    ASSERT_EQ(tutorial->completionCriteria.size(), 1u);
    // The criteria are held by their base class, so the cast also proves that the "type" text
    // chose the concrete class.
    auto* deliver =
        dynamic_cast<TutorialCompletionCriteriaDeliverXTrains*>(tutorial->completionCriteria[0].get());
    ASSERT_NE(deliver, nullptr);
    EXPECT_EQ(deliver->trainsToDeliver, 4);
    ASSERT_EQ(tutorial->successActions.size(), 1u);
    // Reading the asset already gathers the flags, with no call to ValidateFlags here. The
    // sequence gives the number 1, which supplies GoToEditTiles, the step gives two names parted
    // by a comma, and setFlagsOnComplete gives the last one. PRE and POST are gathered alike.
    EXPECT_EQ(tutorial->flagsToBeSetOnCompletion,
              F::GoToEditTiles | F::PlacedTiles | F::ShowTileShop | F::HasBuiltWaterBridge);
}

// A piece of JSON with one mistake in it, and the full path from the asset's root, array indices
// included, that the error must report.
struct Malformed {
    const char* json;
    const char* field;
};

// Checks the exact path, because that is what leads an author to the mistake in a nested asset.
TEST(TutorialAssets, AMalformedTutorialIsRefusedNamingTheField) {
    // The depth of the path depends on the mistake. An unknown type name is reported at the
    // element's ".type", but a known type of the wrong kind, an action among the criteria, at the
    // element itself. A bad entry in connections is reported at the list, with no index for "NX".
    // The number 1073741824 is 2 to the power 30, a bit that is refused just as an unknown flag
    // name is.
    const Malformed cases[] = {
        {R"({"type": "TutorialData", "setFlagsOnComplete": "NotAFlag"})", "setFlagsOnComplete"},
        {R"({"type": "TutorialData", "setFlagsOnComplete": 1073741824})", "setFlagsOnComplete"},
        {R"({"type": "TutorialData", "successActions": [{"type": "NoSuchAction"}]})",
         "successActions[0].type"},
        {R"({"type": "TutorialData", "completionCriteria": [{"type": "TutorialCompletionActionClearCargo"}]})",
         "completionCriteria[0]"},
        {R"({"type": "TutorialData", "runOnlyOnPlatforms": ["WINDOWS"]})", "runOnlyOnPlatforms[0]"},
        {R"({"type": "TutorialData", "sequences": [{"steps": [{"flagData": {"flagSetOrder": "LATER"}}]}]})",
         "sequences[0].steps[0].flagData.flagSetOrder"},
        {R"({"type": "TutorialData", "sequences": [{"steps": [{"stepComponents": [
            {"type": "TutorialStepComponentHandyHintTradeTile", "connections": ["NS", "NX"]}]}]}]})",
         "sequences[0].steps[0].stepComponents[0].connections"},
        {R"({"type": "TutorialData", "sequences": [{"steps": [{"stepComponents": [
            {"type": "TutorialStepComponentHandyHintPlaceTile", "tileToPlace": "no_such_shape"}]}]}]})",
         "sequences[0].steps[0].stepComponents[0].tileToPlace"},
    };
    // The expectations inside do not end the loop, so one run reports every case that goes wrong.
    for (const Malformed& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            Parse(c.json);
            // Reached only when Parse did not throw. Without it, JSON that is wrongly accepted
            // would pass unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const engine::AssetError& e) {
            EXPECT_EQ(e.file(), "tutorials/Tute_Test.json");
            EXPECT_EQ(e.field(), c.field) << e.what();
        }
    }
}

// The first component spells out its fields, while the second leaves some out to show the
// defaults.
TEST(TutorialAssets, TheTileDragHintsReadTheirAuthoredFields) {
    const std::shared_ptr<TutorialData> tutorial = Parse(R"({"type": "TutorialData", "sequences": [{"steps": [
        {"stepComponents": [
            {"type": "TutorialStepComponentHandyHintPlaceTile", "tileToPlace": "curve_ne", "tileValue": "Iron",
             "coordToPlaceTile": {"c": 28, "r": 31}, "firstDelay": 1.5, "handOffset": [4, -2, 0]},
            {"type": "TutorialStepComponentHandyHintTradeTile", "connections": ["NS", "EW"], "repeatDelay": 4}]}]}]})");
    ASSERT_NE(tutorial, nullptr);
    // Both components sit in one step and must keep their authored order, since they are told
    // apart by index below.
    const auto& components = tutorial->sequences.at(0).steps.at(0).stepComponents;
    ASSERT_EQ(components.size(), 2u);
    const auto place = std::dynamic_pointer_cast<sy::TutorialStepComponentHandyHintPlaceTile>(components[0]);
    ASSERT_NE(place, nullptr);
    ASSERT_NE(place->tileToPlace, nullptr);
    // The shape was authored by name and is resolved to an object, so it is identified by its
    // connections: curve_ne joins N and E.
    EXPECT_EQ(sy::SquareGridConnection::GetCompressedStringFromList(place->tileToPlace->GetConnections()),
              "NE");
    EXPECT_EQ(place->tileValue, sy::TileValue::Iron);
    EXPECT_EQ(place->coordToPlaceTile, (sy::MapCoord{28, 31}));
    EXPECT_FLOAT_EQ(place->firstDelay, 1.5f);
    EXPECT_EQ(place->handOffset, engine::Vector3(4.0f, -2.0f, 0.0f));
    const auto trade = std::dynamic_pointer_cast<sy::TutorialStepComponentHandyHintTradeTile>(components[1]);
    ASSERT_NE(trade, nullptr);
    // No tileValue was authored for this component, so Wood is the default.
    EXPECT_EQ(trade->tileValue, sy::TileValue::Wood);
    ASSERT_EQ(trade->connections.size(), 2u);
    // The two authored pairs, NS and EW, stay separate entries in the list and are only joined in
    // the compressed text.
    EXPECT_EQ(sy::SquareGridConnection::GetCompressedStringFromList(trade->connections), "NSEW");
    EXPECT_FLOAT_EQ(trade->repeatDelay, 4.0f);
    // This one is a default too. Only repeatDelay was authored, and setting it leaves firstDelay
    // at 3.
    EXPECT_FLOAT_EQ(trade->firstDelay, 3.0f);
}

// Adds nothing to the base fixture but a suite name. The actions write to the progression and
// tutorial progress that it provides.
class RoundActionsTest : public tutorial_test::TutorialTest {};

TEST_F(RoundActionsTest, CrashPreventionAndTheCountdownDelay) {
    TutorialCompletionActionPreventCrashes prevent;
    prevent.OnCompletionAction();
    // The count is stored as a negative number. The fallback of 0 differs from -3, so a value that
    // was never written fails here.
    EXPECT_EQ(progression->GetInt(PlayerDataStore::IntKeys::NEGATIVE_PREVENT_CRASHES_REMAINING, 0), -3);

    // The action is given no reference to the countdown and has to find it by itself, so the
    // countdown must exist before OnCompletionAction runs.
    RunReadyStartGo& countdown = engine::GameObject::Create("Countdown").AddComponent<RunReadyStartGo>();
    TutorialCompletionActionDelayReadySetGo wait;
    wait.delayDuration = 1.5f;
    wait.OnCompletionAction();
    EXPECT_EQ(countdown.delayDuration(), 1.5f);

    TutorialCompletionActionClearCargo clear;
    clear.OnCompletionAction();  // outside a round: nothing to clear, nothing breaks
}

// The action is run twice on the same count, first without a round and then with one, so only
// SetRound can explain the different result.
TEST_F(RoundActionsTest, ClearingCargoResetsTheCountOfTheRoundItIsHanded) {
    engine::GameObject& root = engine::GameObject::Create("Round");
    RoundContext& context = RoundContext::On(root);
    LevelStats& stats = engine::GameObject::Create("LevelStats").AddComponent<LevelStats>();
    // Joins the stats to the context. The action is later given only the context's trains, and
    // must reach this count from there.
    context.SetLevelStats(stats);
    stats.cargoStats.CollectedCargo(cargo::Make("B"), Destination("3"));
    // The count has to be 1 before the action runs, otherwise the zero at the end would prove
    // nothing.
    ASSERT_EQ(stats.cargoDeliveredThisRound(), 1);
    TutorialCompletionActionClearCargo clear;
    clear.OnCompletionAction();  // handed no round: another round's count stays
    EXPECT_EQ(stats.cargoDeliveredThisRound(), 1);
    clear.SetRound(&context.trains());
    clear.OnCompletionAction();
    EXPECT_EQ(stats.cargoDeliveredThisRound(), 0);
}

// The argument of SetFlags chooses the direction: true sets the data's flags and false clears
// them.
TEST_F(RoundActionsTest, FlagDataSetsAndClearsAndAsksForASave) {
    TutorialFlagData data{F::GoFlashTrackNumbers | F::PlacedTiles, TutorialFlagData::Order::PRE};
    data.SetFlags(true);
    EXPECT_TRUE(Progress().IsSet(F::GoFlashTrackNumbers | F::PlacedTiles));
    // SetFlags does not have to write the save at once. It leaves a request on the delayed save.
    EXPECT_TRUE(progression->delayedSave.isRequested);
    TutorialFlagData{F::PlacedTiles, TutorialFlagData::Order::POST}.SetFlags(false);
    // Compares the whole mask, not just one bit, to show that clearing PlacedTiles leaves the
    // other flag standing.
    EXPECT_EQ(Progress().tutorialFlags, F::GoFlashTrackNumbers);
    TutorialFlagData{}.SetFlags(false);  // no flags: nothing
    EXPECT_EQ(Progress().tutorialFlags, F::GoFlashTrackNumbers);
}

}  // namespace
