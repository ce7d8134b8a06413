// The list manager: which objective comes next (push-backs and their countdown, finished and hidden
// objectives), opening and closing, lookups that must not change the save, and the repeat of a finished
// city list.
#include <gtest/gtest.h>

#include "objectives/objective_list_manager.h"
#include "objectives_fixture.h"

namespace {

using namespace objectives_test;
using sy::objectives::ObjectiveListManager;

// These tests build an ObjectiveListManager directly over a list and a city, with no objective
// system around it. The save's progress for that city is the state they share with the manager: a
// test writes the records it needs, builds the manager, asks for or opens the next objective, then
// reads the save back. That order matters, because a manager goes on with the finished ids it
// found when it was built, as the repeat test shows.
class ListManagerTest : public ObjectivesTest {
  protected:
    /// Rows 1… of type DELIVER_X_TRAINS_IN_ROUND with the given push-backs (-1: finalized).
    std::unique_ptr<ObjectiveListManager> Manager(const std::vector<int>& pushBacks) {
        std::vector<CityObjectiveData> rows;
        for (std::size_t i = 0; i < pushBacks.size(); ++i) {
            const int id = static_cast<int>(i) + 1;
            rows.push_back(Row(id, ObjectiveType::DELIVER_X_TRAINS_IN_ROUND, 5));
            // A 0 writes no record, so such a row stands for an objective the save knows nothing
            // about.
            if (pushBacks[i] == 0) continue;
            sy::ObjectiveProgress p;
            if (pushBacks[i] < 0)
                p.state = State::FINALIZED;
            else
                p.pushBackDueToFailure = pushBacks[i];
            // emplace keeps a record that is already there, so leftovers under the same keys would
            // win over the given push-backs. Clear the city's progress before a second call in one
            // test.
            save().GetObjectiveProgress("Mons").objectives.emplace(CityObjectiveData::IDToKey(id),
                                                                   std::move(p));
        }
        return std::make_unique<ObjectiveListManager>(List(std::move(rows)), City("Mons"));
    }
};

TEST_F(ListManagerTest, NextObjectiveFollowsListOrderAndPushBackCountdown) {
    struct Case {
        std::vector<int> pushBacks;
        int expected;  // row id; 0 for none
    };
    // The results fit a walk in which an unfinished row takes one off its own count and off those
    // held before it, and the first to reach 0 is next. In {2, 2, 0} row 1 drops to 1, then row 2
    // drops to 1 and brings row 1 to 0, so row 1 wins before row 3 is reached. In {-1, 2, -1, 0}
    // finalized rows take nothing off, so row 2 still holds 1 when row 4 comes. A lone {2} is
    // given all the same, as nothing else is left.
    const std::vector<Case> cases{
        {{0, 0}, 1}, {{2, 0}, 2},  {{1, 0}, 1},   {{2, 2, 0}, 1},      {{4, 2, 0}, 3},    {{3, 1, 0}, 2},
        {{2}, 1},    {{-1, 0}, 2}, {{-1, -1}, 0}, {{-1, 2, -1, 0}, 4}, {{5, 4, 3, 0}, 4},
    };
    for (const Case& c : cases) {
        // Without this reset the records of the previous case would survive the emplace in
        // Manager.
        save().GetObjectiveProgress("Mons") = {};
        const auto manager = Manager(c.pushBacks);
        const auto next = manager->GetNextObjective();
        std::string label;
        for (int p : c.pushBacks)
            label += std::to_string(p) + " ";
        if (c.expected == 0) {
            EXPECT_EQ(next, nullptr) << label;
        } else {
            ASSERT_NE(next, nullptr) << label;
            EXPECT_EQ(next->data().uniqueId, c.expected) << label;
        }
    }
}

TEST_F(ListManagerTest, HiddenObjectivesNeitherCountDownNorComeNext) {
    auto rows = std::vector<CityObjectiveData>{Row(1, ObjectiveType::DELIVER_X_TRAINS_IN_ROUND, 5),
                                               Row(2, ObjectiveType::DELIVER_X_TRAINS_IN_ROUND, 5)};
    // Row 1 has no push-back and would come first by list order, so the flag alone accounts for
    // row 2 being next.
    rows[0].hideUntilFlagSet = sy::TutorialCompleteFlags::ObjectiveGenerationEnabled;
    ObjectiveListManager manager(List(rows), City("Mons"));
    EXPECT_EQ(manager.GetNextObjective()->data().uniqueId, 2);
    ASSERT_TRUE(manager.OpenNewObjectives());
    save().GetTutorialProgress().tutorialFlags = sy::TutorialCompleteFlags::ObjectiveGenerationEnabled;
    // Visible now and earlier in the list: it replaces the active one at the next opening.
    ASSERT_TRUE(manager.OpenNewObjectives());
    EXPECT_EQ(manager.activeObjective()->data().uniqueId, 1);
}

TEST_F(ListManagerTest, OpeningGivesARecordInProgressAndAClaimClosesIt) {
    ObjectiveListManager manager(
        List({Row(1, ObjectiveType::FINISH_FULL_DAY, 0), Row(2, ObjectiveType::FINISH_FULL_DAY, 0)}),
        City("Mons"));
    int changes = 0;
    // The handle is kept in a variable because the subscription ends with it. The count covers an
    // opening, a refused opening, a claim and a refused claim, which together raise the event
    // once.
    auto sub = manager.OnObjectiveListDidChange.Subscribe([&](ObjectiveListManager&) { ++changes; });
    ASSERT_TRUE(manager.OpenNewObjectives());
    EXPECT_FALSE(manager.OpenNewObjectives());  // already the active one
    CityObjective* active = manager.activeObjective();
    ASSERT_NE(Stored("Mons", 1), nullptr);
    EXPECT_EQ(Stored("Mons", 1)->state, State::INPROGRESS);
    EXPECT_TRUE(active->IsOpened());
    active->progress()->MarkObjectiveComplete();
    EXPECT_FALSE(active->HasRewardWaiting());  // no reward on the row
    EXPECT_TRUE(active->ClaimRewards(nullptr, nullptr));
    // The second claim goes through the same pointer, so the objective has to outlive the claim
    // that closed it.
    EXPECT_FALSE(active->ClaimRewards(nullptr, nullptr));
    EXPECT_EQ(manager.activeObjective(), nullptr);
    EXPECT_EQ(changes, 1);
    // Row 2 is named as next but not opened: the claim leaves the manager without an active
    // objective until the next opening.
    EXPECT_EQ(manager.GetNextObjective()->data().uniqueId, 2);
}

TEST_F(ListManagerTest, ReadingAListWithoutProgressAddsNoRecordToTheSave) {
    // The map is asked through count, which inserts nothing; a lookup that creates the entry would
    // spoil what is checked here.
    ASSERT_EQ(save().levelProgress.count("Paris"), 0u);
    ObjectiveListManager manager(List({Row(1, ObjectiveType::FINISH_FULL_DAY, 0, "Paris")}, "Paris"),
                                 City("Paris"));
    EXPECT_NE(manager.GetNextObjective(), nullptr);
    EXPECT_TRUE(manager.HasFutureObjectives());
    EXPECT_EQ(save().levelProgress.count("Paris"), 0u);
    ASSERT_TRUE(manager.OpenNewObjectives());  // opening writes its record
    EXPECT_EQ(save().GetObjectiveProgress("Paris").objectives.count("1"), 1u);
}

TEST_F(ListManagerTest, LookingAnObjectiveUpLeavesTheSaveAsItWas) {
    ObjectiveListManager manager(List({Row(1, ObjectiveType::FINISH_FULL_DAY, 0)}), City("Mons"));
    // This has to be a copy. A reference would be compared with itself below and hide a change.
    const sy::ObjectiveProgressMap before = save().GetObjectiveProgress("Mons");
    // Two lookups differ only in the case of their last letter: this one leaves the save alone,
    // while GetObjectiveByID further down stores a record.
    EXPECT_NE(manager.GetObjectiveById(1), nullptr);
    EXPECT_TRUE(manager.HasObjectiveID(1));
    EXPECT_TRUE(manager.HasFutureObjectives());
    EXPECT_NE(manager.GetNextObjective(), nullptr);
    EXPECT_EQ(save().GetObjectiveProgress("Mons"), before);
    // The lookup that is documented to give a record does.
    manager.GetObjectiveByID(1);
    EXPECT_NE(Stored("Mons", 1), nullptr);
}

TEST_F(ListManagerTest, AFinishedCityListComesAgainAfterItsLastThreeStarObjective) {
    auto& map = save().GetObjectiveProgress("Mons");
    map.compressedCompletedObjectives = {"1", "2", "3", "4"};
    ObjectiveListManager manager(
        List({Row(1, ObjectiveType::FINISH_FULL_DAY, 0),
              Row(2, ObjectiveType::ACHIEVE_100_PERCENT_STAR_LEVEL_X_, 3),
              Row(3, ObjectiveType::FINISH_FULL_DAY, 0), Row(4, ObjectiveType::FINISH_FULL_DAY, 0)}),
        City("Mons"));
    // Building the manager has already cut the list. Row 2 is the three-star objective, so the ids
    // after it, 3 and 4, are taken out to be played again, while 1 and 2 stay finished.
    EXPECT_EQ(map.compressedCompletedObjectives, (std::vector<std::string>{"1", "2"}));
    // Built before the repeat: they count as finished until the list is built again.
    EXPECT_EQ(manager.GetNextObjective(), nullptr);
    ObjectiveListManager rebuilt(manager.list(), City("Mons"));
    EXPECT_EQ(rebuilt.GetNextObjective()->data().uniqueId, 3);
}

TEST_F(ListManagerTest, AFinishedListWithoutAThreeStarObjectiveSaysSoAndClearsNothing) {
    save().GetObjectiveProgress("Mons").compressedCompletedObjectives = {"1"};
    // The capture starts before the manager is built, since the error is logged during
    // construction.
    engine::LogCapture log;
    ObjectiveListManager manager(List({Row(1, ObjectiveType::FINISH_FULL_DAY, 0)}), City("Mons"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error,
                        "Can't find 'ACHIEVE_100_PERCENT_STAR_LEVEL_X_' in Mons Objectives"),
              1);
    // Id 1 stays finished: with no three-star row there is no place to repeat from.
    EXPECT_EQ(save().GetObjectiveProgress("Mons").compressedCompletedObjectives,
              std::vector<std::string>{"1"});
}

TEST_F(ListManagerTest, ARowForAnotherCityIsReportedAndMovedToTheListsCity) {
    engine::LogCapture log;
    ObjectiveListManager manager(List({Row(1, ObjectiveType::FINISH_FULL_DAY, 0, "Bruges")}), City("Mons"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "incorrect host city"), 1);
    // The row is kept in the list under the manager's city, not dropped.
    EXPECT_EQ(manager.objectives()[0]->data().fromLocation, City("Mons"));
}

}  // namespace
