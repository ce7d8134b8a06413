// A custom objective series: its rows wrap past the ones that do not repeat, it holds one entry at a time
// (finishing it makes exactly one new entry), its first objective goes to its default city after a wait
// from the first range, an entry due at a city the player cannot play is replaced, a purchase makes its
// objectives playable now, and a series bound to a special event goes with the event.
#include <gtest/gtest.h>

#include "objectives/custom/custom_objective_distributor.h"
#include "objectives/objective_list_manager.h"
#include "objectives_fixture.h"
#include "round/scoring/special_event_manager.h"

namespace {

using namespace objectives_test;
using sy::objectives::CustomObjectiveDistributor;
using sy::objectives::CustomObjectivesList;

// Answers a single key from a flag that the test flips while the series runs. Other keys have no
// value, so the event's end key reads as not set.
class FakeRemoteConfig : public sy::RoundRemoteConfig {
  public:
    bool HasSynced() const override { return true; }
    std::optional<bool> GetBool(const std::string& key) const override {
        return key == "easter_on" ? std::optional<bool>(active) : std::nullopt;
    }
    std::optional<int> GetInt(const std::string&) const override { return std::nullopt; }
    bool active = true;
};

// The helpers are tied together by the name "series_test": the distributor carries it and Saved()
// looks the record up by it, so the two must change together.
class CustomSeriesTest : public SystemTest {
  protected:
    std::shared_ptr<CustomObjectivesList> Series(int rows) {
        auto list = std::make_shared<CustomObjectivesList>();
        // The ids count up from 0x900 with the row, so an id in a check tells its row: 0x903 is
        // row 3.
        for (int i = 0; i < rows; ++i)
            list->objectiveData.push_back(Row(0x900 + i, ObjectiveType::FINISH_FULL_DAY, 0, "Mons"));
        // The two ranges do not overlap, so the length of a wait shows which of them it was drawn
        // from.
        list->timeBetweenRounds = {{1.0f, 2.0f}, {3.0f, 4.0f}};
        list->defaultLocation = City("Mons");
        list->decorationSet = "Easter";
        return list;
    }
    std::shared_ptr<CustomObjectiveDistributor> Distributor(int rows = 4) {
        auto d = std::make_shared<CustomObjectiveDistributor>();
        d->name = "series_test";
        d->customObjectivesList = Series(rows);
        return d;
    }
    void StartWith(const std::shared_ptr<CustomObjectiveDistributor>& d) {
        // The ordinary list gives the city an objective of its own, with id 1, which the tests can
        // tell from the series' ids.
        Start({List({Row(1, ObjectiveType::SCORE_X_IN_ROUND, 10)})}, true,
              [&](sy::objectives::ObjectiveSystemManager& s) { s.AddCustomDistributor(d); });
    }
    sy::CustomObjectiveDistributorSaveData& Saved() {
        return save().GetCustomObjectivesSaveData("series_test");
    }
};

TEST_F(CustomSeriesTest, RowsWrapPastTheOnesThatDoNotRepeat) {
    auto list = Series(10);
    // Of the ten rows, 0 to 2 are played once and the seven from 3 to 9 repeat. Index 17 is 7 past
    // index 10, a full turn, so both land on row 3.
    list->dontRepeatFirstXObjectives = 3;
    for (const auto& [index, row] :
         std::vector<std::pair<int, int>>{{1, 1}, {9, 9}, {10, 3}, {16, 9}, {17, 3}})
        EXPECT_EQ(list->GetRepeatingIndex(index), row) << index;
    EXPECT_EQ(list->GetRawObjectiveNumber(10).uniqueId, 0x903);
}

TEST_F(CustomSeriesTest, ASeriesHoldsOneEntryAndFinishingItMakesExactlyOneMore) {
    auto series = Distributor();
    StartWith(series);
    ASSERT_TRUE(Saved().generationEnabled);
    ASSERT_EQ(Saved().objectives.size(), 1u);
    EXPECT_EQ(Saved().objectives[0].coord, City("Mons")->coordinate);  // the default city
    // The count starts from zero with the first entry, and finishing that entry brings it to 1. A
    // series that has been switched off holds -1.
    EXPECT_EQ(Saved().numberOfObjectivesGenerated, 0);
    const sy::TimeSpan wait = Saved().objectives[0].objectiveBecomesAvailableUTC - Now();
    EXPECT_GE(wait, std::chrono::hours(1));  // drawn from the first range, in hours
    EXPECT_LE(wait, std::chrono::hours(2));
    // An entry that is still waiting does not count as the city's custom objective, so the city's
    // own one stays active.
    EXPECT_FALSE(system->HasCustomObjectiveAtLocation(*City("Mons")));
    ASSERT_NE(Active("Mons"), nullptr);
    EXPECT_EQ(Active("Mons")->data().uniqueId, 1);  // the city's own objective meanwhile

    // One minute past the longest wait of the first range, two hours, so the entry is due whatever
    // was drawn.
    Advance(121);
    ASSERT_TRUE(system->HasCustomObjectiveAtLocation(*City("Mons")));
    const auto custom = system->GetActiveCustomObjective(*City("Mons"));
    ASSERT_NE(custom, nullptr);
    EXPECT_TRUE(custom->IsCustomObjective());
    EXPECT_EQ(custom->data().uniqueId, 0x901);  // the series begins with row 1
    // This series names no special event, so its objective reports none.
    EXPECT_EQ(custom->CustomEvent(), sy::SpecialEvent::Type::None);
    EXPECT_EQ(system->GetDecorationForObjective(custom.get()), "Easter");
    // This compares pointers: asking again must return the same object, or callers would hold
    // separate copies of one objective.
    EXPECT_EQ(system->GetActiveCustomObjective(*City("Mons")), custom);  // built once

    // Finishing goes through the system manager, yet the series' record changes within the same
    // call: the old entry leaves, its city is noted and the next entry is made.
    system->ClearObjectiveFromList(*custom);
    ASSERT_EQ(Saved().objectives.size(), 1u);  // one removed, one made
    EXPECT_EQ(Saved().numberOfObjectivesGenerated, 1);
    EXPECT_EQ(Saved().lastCompletedLocation, City("Mons")->coordinate);
    const sy::TimeSpan next = Saved().objectives[0].objectiveBecomesAvailableUTC - Now();
    EXPECT_GE(next, std::chrono::hours(3));  // the second range
    EXPECT_LE(next, std::chrono::hours(4));
}

TEST_F(CustomSeriesTest, AnEntryDueAtACityThePlayerCannotPlayIsReplaced) {
    auto series = Distributor();
    // The city must change before StartWith, because the first entry is generated there.
    series->customObjectivesList->defaultLocation = City("Bruges");  // discovered, not connected
    City("Bruges")->SetHasBeenDiscovered(true);
    StartWith(series);
    ASSERT_EQ(Saved().objectives.size(), 1u);
    EXPECT_EQ(Saved().objectives[0].coord, City("Bruges")->coordinate);
    // The count goes up when an entry lands in a city the player cannot play, and is back at 0
    // once the replacement is in a playable one.
    EXPECT_EQ(Saved().unplayableObjectiveCount, 1);
    Advance(121);
    // The wait is over by now, but a passed due time is not enough to make an objective ready at
    // an unplayable city.
    EXPECT_FALSE(series->IsObjectiveReady(*City("Bruges")));
    ASSERT_EQ(Saved().objectives.size(), 1u);
    // The first objectives are kept to cities the player can play: Mons.
    EXPECT_EQ(Saved().objectives[0].coord, City("Mons")->coordinate);
    EXPECT_EQ(Saved().unplayableObjectiveCount, 0);
}

TEST_F(CustomSeriesTest, BoughtObjectivesArePlayableNowAndTheNextOnesFollowAtOnce) {
    auto series = Distributor();
    series->canPurchaseRounds = true;
    StartWith(series);
    EXPECT_FALSE(system->HasCustomObjectiveAtLocation(*City("Mons")));
    // No time passes between the two location checks, so the purchase alone makes the waiting
    // entry due. Each bought objective that is finished then uses up one of the purchases: 2
    // becomes 1.
    system->UnlockNextNCustomObjectives(2);
    EXPECT_EQ(Saved().purchasedTimeCount, 2);
    ASSERT_TRUE(system->HasCustomObjectiveAtLocation(*City("Mons")));
    system->ClearObjectiveFromList(*system->GetActiveCustomObjective(*City("Mons")));
    EXPECT_EQ(Saved().purchasedTimeCount, 1);
    EXPECT_EQ(Saved().numberOfObjectivesGenerated, 0);  // a bought one is not counted
    EXPECT_LE(Saved().objectives[0].objectiveBecomesAvailableUTC - Now(), std::chrono::milliseconds(1));
    // The new entry may be due up to a millisecond from now, so the clock is moved just past that.
    Advance(0.001);
    const auto next = system->GetActiveCustomObjective(*City("Mons"));
    ASSERT_NE(next, nullptr);
    // The row moves on from 0x901 to 0x902 although the generated count stayed at 0: the place in
    // the rows and that count are kept apart.
    EXPECT_EQ(next->data().uniqueId, 0x902);
    EXPECT_TRUE(series->CheckToOpenObjective(*next));
}

TEST_F(CustomSeriesTest, ASeriesOfAnEventGoesWithTheEventAndStartsAgainWithIt) {
    FakeRemoteConfig remote;
    engine::GameObject& go = engine::GameObject::Create("SpecialEventManager");
    auto& events = go.AddComponent<sy::SpecialEventManager>();
    // Nothing in an entry names its event, so the place in the list matters: the Easter keys go
    // third, after two blank entries.
    events.serverConfig = {{}, {}, {"easter_on", "easter_end"}};
    events.SetRemoteConfig(&remote);
    auto series = Distributor();
    // This flag is what binds the series to the event; specialEvent only says which event it is.
    series->enableOnSpecialEvent = true;
    series->specialEvent = sy::SpecialEvent::Type::Easter;
    StartWith(series);
    ASSERT_EQ(Saved().objectives.size(), 1u);
    remote.active = false;
    // The call does more than answer: it applies the new state to the save, so switching off also
    // drops the waiting entry and resets the count.
    EXPECT_FALSE(series->CheckEnableGeneration(save().GetTutorialProgress()));
    EXPECT_FALSE(Saved().generationEnabled);
    EXPECT_TRUE(Saved().objectives.empty());
    // From -1 the next first entry brings the count to 0, as in a new series.
    EXPECT_EQ(Saved().numberOfObjectivesGenerated, -1);
    remote.active = true;
    EXPECT_TRUE(series->CheckEnableGeneration(save().GetTutorialProgress()));
    ASSERT_EQ(Saved().objectives.size(), 1u);
    EXPECT_EQ(Saved().objectives[0].coord, City("Mons")->coordinate);
    // The manager was given a pointer to the local remote config, so it is destroyed before that
    // object goes out of scope.
    engine::DestroyImmediate(&go);
}

}  // namespace

namespace {

TEST_F(CustomSeriesTest, AWaitingObjectiveIsPreviewedMovedAndFoundForItsEvent) {
    auto series = Distributor();
    series->ShowFutureObjectives = true;
    series->specialEvent = sy::SpecialEvent::Type::Easter;  // not bound to it: it runs regardless
    StartWith(series);
    ASSERT_TRUE(system->HasFutureCustomObjective(*City("Mons")));
    const auto preview = system->GetFutureCustomObjective(*City("Mons"));
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->data().uniqueId, 0x901);
    // A preview has no progress, so code that handles previews must expect null here.
    EXPECT_EQ(preview->progress(), nullptr);
    // The preview already shows row 1, but the saved row number stays at 0, so looking at it does
    // not skip a row.
    EXPECT_EQ(Saved().lastObjective, 0);  // a preview takes no row
    const auto shown = system->GetFutureCustomObjectivesToBeShown(*City("Mons"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].second, Saved().objectives[0].objectiveBecomesAvailableUTC);
    EXPECT_EQ(system->GetActiveOrNextFutureCustomObjectiveLocations(*series), City("Mons"));
    EXPECT_EQ(system->FindLocationForActiveEvent(), City("Mons")->coordinate);
    EXPECT_EQ(system->FindActiveOrFutureLocationForActiveEvent(), City("Mons"));

    // Moved: Mons, the city it leaves, is held back to the last place; the only other candidate is Bruges,
    // discovered but not connected (playable cities would have come first).
    City("Bruges")->SetHasBeenDiscovered(true);
    // The move keeps the single entry and changes its city. Nothing was completed, yet the city
    // left behind is recorded as the last completed location.
    system->MoveFutureCustomObjectiveToAnotherLocation(*City("Mons"));
    ASSERT_EQ(Saved().objectives.size(), 1u);
    EXPECT_EQ(Saved().lastCompletedLocation, City("Mons")->coordinate);
    EXPECT_EQ(Saved().objectives[0].coord, City("Bruges")->coordinate);
    EXPECT_TRUE(system->HasFutureCustomObjective(*City("Bruges")));
    EXPECT_FALSE(system->HasFutureCustomObjective(*City("Mons")));
}

TEST_F(CustomSeriesTest, MergedRecordsKeepBothSavesEntriesAtConnectedCities) {
    using Entry = sy::CustomLocationObjective;
    // Only the city and the attempt flag are set; the other fields keep their defaults.
    const auto entry = [&](const std::string& city, bool attempted) {
        Entry e;
        e.coord = City(city)->coordinate;
        e.hasBeenAttempted = attempted;
        return e;
    };
    sy::CustomObjectiveDistributorSaveData local, server;
    local.objectives = {entry("Mons", false), entry("Paris", false)};
    // A value other than zero, so that the reset in the merged record can be seen.
    local.lastObjective = 7;
    server.objectives = {entry("Mons", true), entry("Bruges", false), entry("Lyon", true)};
    // Connection is decided by this function alone: Paris is the one city refused, and Bruges
    // passes here whatever its state on the map.
    const auto connected = [&](sy::MapCoord c) { return c != City("Paris")->coordinate; };
    const auto merged = CustomObjectiveDistributor::Merge(local, server, connected);
    // Five entries go in and three come out: the two for Mons become one and Paris is dropped. The
    // local save's entries come first, then those found only on the server.
    ASSERT_EQ(merged.objectives.size(), 3u);
    EXPECT_EQ(merged.objectives[0].coord, City("Mons")->coordinate);
    EXPECT_TRUE(merged.objectives[0].hasBeenAttempted);  // either save's attempt counts
    EXPECT_EQ(merged.objectives[1].coord, City("Bruges")->coordinate);
    EXPECT_EQ(merged.objectives[2].coord, City("Lyon")->coordinate);
    EXPECT_EQ(merged.lastObjective, 0);  // the counters start over
}

}  // namespace

namespace {

TEST_F(CustomSeriesTest, ALiveObjectivesProgressIsSavedAndResumedAfterARestart) {
    auto series = Distributor();
    StartWith(series);
    Advance(121);
    const auto custom = system->GetActiveCustomObjective(*City("Mons"));
    ASSERT_NE(custom, nullptr);
    const int id = custom->data().uniqueId;
    custom->progress()->OpenObjective();
    // The value is written through the reference that get() returns, and the save shows it with no
    // separate store step. The live progress must therefore work on the saved entry itself.
    custom->progress()->get().varXProgress = 7;
    ASSERT_EQ(Saved().objectives.size(), 1u);
    EXPECT_EQ(Saved().objectives[0].objectiveProgress.state, State::INPROGRESS) << "in the save, not aside";
    EXPECT_EQ(Saved().objectives[0].objectiveProgress.varXProgress, 7);
    custom->progress()->MarkObjectiveComplete();
    EXPECT_EQ(Saved().objectives[0].objectiveProgress.state, State::COMPLETE);

    // The game closes and opens again: a new series object over the same save.
    const int lastObjective = Saved().lastObjective;
    // The new distributor has the same name, so it finds the same record. It is never handed to
    // the system, so what it returns has to come from its own list and the save.
    auto again = Distributor();
    const auto resumed = again->GetCityObjective(*City("Mons"));
    ASSERT_NE(resumed, nullptr);
    EXPECT_EQ(resumed->data().uniqueId, id) << "the same objective, not the series' next";
    // Resuming must not take a new row, or each restart would move the series forward.
    EXPECT_EQ(Saved().lastObjective, lastObjective);
    EXPECT_EQ(resumed->progress()->state(), State::COMPLETE);
    EXPECT_EQ(resumed->progress()->get().varXProgress, 7);
}

}  // namespace

namespace {

TEST_F(CustomSeriesTest, AComingObjectiveWearsTheSeriesLooks) {
    auto series = Distributor();
    series->ShowFutureObjectives = true;
    // The looks are set on the list before the start, and the checks below expect the same values
    // on the preview, so a waiting objective is dressed before it becomes playable.
    series->customObjectivesList->bubbleColor = engine::Color(0.8f, 0.1f, 0.1f, 1.0f);
    series->customObjectivesList->textColor = engine::Color(1.0f, 0.9f, 0.8f, 1.0f);
    series->customObjectivesList->headSprite = "knob";
    StartWith(series);
    const auto preview = system->GetFutureCustomObjective(*City("Mons"));
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->HasCustomAesthetics());
    EXPECT_EQ(preview->customBubbleColor, engine::Color(0.8f, 0.1f, 0.1f, 1.0f));
    EXPECT_EQ(preview->customTextColor, engine::Color(1.0f, 0.9f, 0.8f, 1.0f));
    EXPECT_EQ(preview->customHeadSprite, "knob");
}

}  // namespace
