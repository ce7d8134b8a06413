// Saved progress: the save keys, the handles over the save's map, compression, and the merges of progress
// maps and of the distributor's record.
#include <gtest/gtest.h>

#include "objectives/objective_progress_record.h"
#include "objectives_fixture.h"
#include "playerdata/merge/save_record_merges.h"

namespace {

using objectives_test::CityObjectiveData;
using objectives_test::State;
using sy::ObjectiveProgress;
using sy::ObjectiveProgressMap;
using sy::objectives::ObjectiveProgressStore;

// A record lives in the map's objectives under its key until it is finalized; compression then
// removes it and leaves just the key in compressedCompletedObjectives, which is enough to count as
// finished. ObjectiveProgressStore hands out handles over such a map, so a change made through a
// handle to a stored record shows in the map. The merge tests join a local and a server side into
// an empty record and check the outcome for both choices of side where it could differ.
TEST(ObjectiveSaveKeyTest, IdsAreUpperCaseHexadecimalWithoutLeadingZeros) {
    // 26 is 1 * 16 + 10, hence "1A". Zero still gives one digit, not an empty key, and -1 is
    // written as its unsigned 32-bit pattern.
    const std::vector<std::pair<int, std::string>> cases{
        {26, "1A"}, {0, "0"}, {255, "FF"}, {4096, "1000"}, {-1, "FFFFFFFF"}};
    for (const auto& [id, key] : cases)
        EXPECT_EQ(CityObjectiveData::IDToKey(id), key) << id;
}

// Fields that are not parameters keep their defaults; the merge test counts on hasBeenAttempted
// being false that way.
ObjectiveProgress Record(State state, int x = 0, bool seen = false, int pushBack = 0) {
    ObjectiveProgress p;
    p.state = state;
    p.varXProgress = x;
    p.hasBeenSeen = seen;
    p.pushBackDueToFailure = pushBack;
    return p;
}

class ProgressStoreTest : public ::testing::Test {
  protected:
    ObjectiveProgressMap map;
    // The store asks for the map through this callback, whose argument can be ignored because the
    // fixture's map is there throughout. The map is declared first, so it is destroyed after the
    // store that points to it.
    ObjectiveProgressStore store{[this](bool) { return &map; }};
};

TEST_F(ProgressStoreTest, CompressedIdsGiveANewMadeUpRecordAtEveryCallThatChangesNothing) {
    map.compressedCompletedObjectives = {"1A"};
    auto first = store.GetOrNull("1A");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->state(), State::FINALIZED);
    first->get().varXProgress = 9;
    // `first` is still held, so its address cannot have been reused, and a different pointer
    // proves a new record.
    EXPECT_NE(store.GetOrNull("1A"), first);
    // Add on a finished id stores nothing and gives 0, not the 9 written above, so a finished
    // objective does not get a second life in the map.
    EXPECT_EQ(store.Add("1A")->get().varXProgress, 0);
    EXPECT_TRUE(map.objectives.empty());
}

TEST_F(ProgressStoreTest, AddStoresAnUnopenedRecordAndHandsOutTheStoredOne) {
    EXPECT_EQ(store.GetOrNull("1B"), nullptr);
    auto record = store.Add("1B");
    ASSERT_TRUE(map.objectives.count("1B") > 0);
    record->OpenObjective();
    EXPECT_EQ(map.objectives.at("1B").state, State::INPROGRESS);
    // The stored record comes back as the very same handle, so whoever looks it up shares its
    // event with the one who added it.
    EXPECT_EQ(store.GetOrNull("1B"), record);
}

TEST_F(ProgressStoreTest, AHandleSurvivesTheMapGrowingAndKeepsItsValuesOnceCompressed) {
    auto record = store.Add("1");
    for (int i = 2; i < 200; ++i)
        store.Add(CityObjectiveData::IDToKey(i));  // the map's storage moves
    // The write goes through a handle made before 198 more records were added. It must find its
    // record by something other than the address it had at the start.
    record->get().varXProgress = 4;
    EXPECT_EQ(map.objectives.at("1").varXProgress, 4);
    // Collecting the reward finalizes the record straight from its unopened state, which is what
    // makes compression take it.
    record->MarkRewardCollected();
    map.CompressCompletedObjectives();
    EXPECT_FALSE(map.objectives.count("1") > 0);
    EXPECT_EQ(record->state(), State::FINALIZED);
    // The handle now answers from values of its own. A fresh lookup of the same id would give a
    // made-up record with 0, as the compressed-id test shows.
    EXPECT_EQ(record->get().varXProgress, 4);
}

TEST_F(ProgressStoreTest, StateChangesRaiseTheRecordsEventOnlyWhenTheyHappen) {
    auto record = store.Add("5");
    std::vector<State> seen;
    auto sub = record->OnStateChanged.Subscribe([&](State s) { seen.push_back(s); });
    record->OpenObjective();
    record->OpenObjective();
    record->MarkObjectiveComplete();
    record->MarkObjectiveComplete();
    record->MarkRewardCollected();
    // Five calls give three events: repeating a state that is already reached stays silent.
    EXPECT_EQ(seen, (std::vector<State>{State::INPROGRESS, State::COMPLETE, State::FINALIZED}));
}

TEST(ProgressMapTest, CompressionListsEachIdOnceAndDropsListedRecords) {
    ObjectiveProgressMap map;
    map.compressedCompletedObjectives = {"A", "B", "A"};
    map.objectives.emplace("C", Record(State::FINALIZED));
    map.objectives.emplace("D", Record(State::COMPLETE));
    map.objectives.emplace("B", Record(State::INPROGRESS));
    map.CompressCompletedObjectives();
    // The second "A" goes, finalized C is appended, and B's record in progress is dropped because
    // its id was already listed. That leaves D as the one stored record.
    EXPECT_EQ(map.compressedCompletedObjectives, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(map.objectives.size(), 1u);
    EXPECT_TRUE(map.objectives.count("D") > 0);  // a waiting reward keeps its record
    EXPECT_FALSE(map.IsObjectiveFullyComplete("D"));
    EXPECT_TRUE(map.IsObjectiveFullyComplete("A"));
    // The count is 4, the three listed ids plus D: a complete objective counts here even though
    // its unclaimed reward keeps it from being fully complete.
    EXPECT_EQ(map.CountCompletedObjectives(), 4);
}

TEST(ProgressMapMergeTest, RecordsTakeTheLargerSideAndFinalizedIdsEndCompressed) {
    // The state, x and seen values are compared only when `listed` is false, since a listed id has
    // no record left to read them from.
    struct Case {
        const char* name;
        ObjectiveProgressMap local, server;
        State state;
        int x;
        bool seen;
        bool listed;
    };
    ObjectiveProgressMap inProgress, complete, listed;
    inProgress.objectives.emplace("1A", Record(State::INPROGRESS, 3, false, 2));
    complete.objectives.emplace("1A", Record(State::COMPLETE, 5, true));
    listed.compressedCompletedObjectives = {"1A"};
    ObjectiveProgressMap finalized;
    finalized.objectives.emplace("1A", Record(State::FINALIZED, 1));
    // The first two cases swap the sides, so the result may not depend on which one is local.
    // Progress 3 and 5 gives 5, push-backs 2 and 0 give 2, and seen on one side is enough.
    const std::vector<Case> cases{
        {"in progress with complete", inProgress, complete, State::COMPLETE, 5, true, false},
        {"complete with in progress", complete, inProgress, State::COMPLETE, 5, true, false},
        {"listed with in progress", listed, inProgress, State::FINALIZED, 0, false, true},
        {"in progress with finalized", inProgress, finalized, State::FINALIZED, 0, false, true},
    };
    for (const Case& c : cases) {
        ObjectiveProgressMap merged;
        sy::MergeRecord(merged, c.local, c.server, sy::MergingInfo{});
        EXPECT_EQ(merged.IsObjectiveFullyComplete("1A"), c.listed) << c.name;
        // Finished on either side wins over progress on the other. The finalized record's x of 1
        // is lost, as just the id is kept.
        if (c.listed) {
            EXPECT_FALSE(merged.objectives.count("1A") > 0) << c.name;
            EXPECT_EQ(merged.compressedCompletedObjectives, std::vector<std::string>{"1A"}) << c.name;
            continue;
        }
        ASSERT_TRUE(merged.objectives.count("1A") > 0) << c.name;
        const ObjectiveProgress& r = merged.objectives.at("1A");
        EXPECT_EQ(r.state, c.state) << c.name;
        EXPECT_EQ(r.varXProgress, c.x) << c.name;
        EXPECT_EQ(r.hasBeenSeen, c.seen) << c.name;
        EXPECT_EQ(r.pushBackDueToFailure, 2) << c.name;
        EXPECT_FALSE(r.hasBeenAttempted) << c.name;
    }
}

TEST(DistributorMergeTest, KeepsThePendingSkipTheGenerationAndItsTimes) {
    const sy::DateTime t1 = sy::DateTime::FromCivil(2024, 5, 1, 10, 0, 0, sy::DateTimeKind::Utc);
    const sy::DateTime t2 = sy::DateTime::FromCivil(2024, 5, 1, 12, 0, 0, sy::DateTimeKind::Utc);
    sy::ObjectiveDistributorSaveData local, server;
    local.objectiveGenerationEnabled = true;
    local.nextUpdateTime = t1;
    local.utcTimeObjectivesWillBeFull = t2;
    local.lastSkipPurchaseId = 0x105;
    local.numberOfObjectivesGeneratedToday = 2;
    // The first entry is on both sides, attempted on the server alone; the second is on the server
    // alone. Merged, they make two entries, the shared one attempted, whichever side the map comes
    // from.
    local.objectives = {{{1, 1}, false}};
    server.objectives = {{{1, 1}, true}, {{2, 2}, false}};
    for (const bool mapFromServer : {false, true}) {
        sy::ObjectiveDistributorSaveData merged;
        sy::MergingInfo info;
        info.takingMapFrom = mapFromServer ? sy::MergingSource::SERVER : sy::MergingSource::LOCAL;
        sy::MergeRecord(merged, local, server, info);
        EXPECT_TRUE(merged.objectiveGenerationEnabled) << mapFromServer;
        EXPECT_EQ(merged.lastSkipPurchaseId, 0x105) << mapFromServer;
        ASSERT_EQ(merged.objectives.size(), 2u);
        EXPECT_TRUE(merged.objectives[0].hasBeenAttempted);
        // The two times and the day's count follow the side the map is taken from, while the
        // enabled flag and the pending skip survive from the local side in both passes.
        if (!mapFromServer) {
            EXPECT_EQ(merged.nextUpdateTime, t1);
            EXPECT_EQ(merged.utcTimeObjectivesWillBeFull, t2);
            EXPECT_EQ(merged.numberOfObjectivesGeneratedToday, 2);
        } else {
            // The server's time was left at its default, so this shows that the local t1 does not
            // leak into a merge that takes the server's map.
            EXPECT_EQ(merged.nextUpdateTime, server.nextUpdateTime);
        }
    }
}

}  // namespace
