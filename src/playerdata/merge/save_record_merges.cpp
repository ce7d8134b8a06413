/*
 * Merges the nested records of a save, one overload per record type, each writing into a target
 * that is usually fresh. MergeValueInto picks these overloads for types that have no fitting Merge
 * member of their own. Some records join both sides, some take one side whole, and some follow the
 * side that gives the map. The two copies are only read, so the results are built in the target or
 * in locals.
 */
#include "playerdata/merge/save_record_merges.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "core/containers/list_utils.h"
#include "playerdata/merge/find_near.h"

namespace sy {

namespace {

// Appends the strings of the second list that the first lacks, in their order and once each: [a,
// b, c] with [a, b, d, d] shares the first two, then gains one d and becomes [a, b, c, d].
void AddMissing(std::vector<std::string>& into, const std::vector<std::string>& from) {
    // Both lists usually begin alike: the shared beginning needs no look-up. The rest goes through a set
    // of what is listed, so long lists (a city's completed objectives) join in linear time.
    std::size_t same = 0;
    while (same < into.size() && same < from.size() && into[same] == from[same])
        ++same;
    // The second list is wholly contained in the beginning of the first, so there is nothing to
    // add and no set to build.
    if (same == from.size()) return;
    // The set holds views of the strings in both lists, not copies. Growing the first list during
    // the loop could move its strings and leave views dangling, which is why new ones wait in a
    // separate list.
    std::unordered_set<std::string_view> listed(into.begin(), into.end());
    std::vector<std::string> added;
    for (std::size_t i = same; i < from.size(); ++i) {
        if (listed.insert(from[i]).second) added.push_back(from[i]);
    }
    into.insert(into.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
}

}  // namespace

void MergeRecord(HighscoreTable& into, const HighscoreTable& local, const HighscoreTable& server,
                 MergingInfo) {
    // Starting from the local tables keeps those the server does not have; the loop then replaces
    // each one the server does have.
    into.scoresDictionary = SaveDict<HighscoreTable::HighscoreList>(local.scoresDictionary);
    for (const auto& [name, serverList] : server.scoresDictionary) {
        const auto it = local.scoresDictionary.find(name);
        const HighscoreTable::HighscoreList localList =
            it == local.scoresDictionary.end() ? HighscoreTable::HighscoreList{} : it->second;
        HighscoreTable::HighscoreList merged;
        merged.scores = ListUtils::UnionSortedLists(localList.scores, serverList.scores, true);
        if (merged.scores.size() > static_cast<std::size_t>(HighscoreTable::MAX))
            merged.scores.resize(HighscoreTable::MAX);
        // The flag goes with the side whose top score is higher, since it speaks of that score; on
        // a tie the local flag stays.
        merged.hasTopScoreBeenUploaded = serverList.highscore() > localList.highscore()
                                             ? serverList.hasTopScoreBeenUploaded
                                             : localList.hasTopScoreBeenUploaded;
        into.scoresDictionary[name] = std::move(merged);
    }
}

void MergeRecord(DailyProgress& into, const DailyProgress& local, const DailyProgress& server, MergingInfo) {
    into.dayNumber = std::max(local.dayNumber, server.dayNumber);
    into.daysSinceInstall = std::max(local.daysSinceInstall, server.daysSinceInstall);
    into.dayStartTimeUTC =
        local.dayStartTimeUTC > server.dayStartTimeUTC ? local.dayStartTimeUTC : server.dayStartTimeUTC;
    // Has to come last, as it works on the merged day values set above.
    into.CheckForNewDay();
}

void MergeRecord(TileTraderSaveData& into, const TileTraderSaveData& local, const TileTraderSaveData& server,
                 MergingInfo info) {
    into = info.MapIsFromServer() ? server : local;
}

// Neither side's trains are carried over: the merged save starts with an empty list.
void MergeRecord(ShipmentTrainData& into, const ShipmentTrainData&, const ShipmentTrainData&, MergingInfo) {
    into.trains.clear();
}

// The longer queue is taken whole, the server's when both are equally long. Appending one to the
// other would queue a container twice when both copies hold it.
void MergeRecord(QueuedContainerRewards& into, const QueuedContainerRewards& local,
                 const QueuedContainerRewards& server, MergingInfo) {
    into.queuedContainerNames = local.queuedContainerNames.size() > server.queuedContainerNames.size()
                                    ? local.queuedContainerNames
                                    : server.queuedContainerNames;
}

void MergeRecord(ObjectiveDistributorSaveData& into, const ObjectiveDistributorSaveData& local,
                 const ObjectiveDistributorSaveData& server, MergingInfo info) {
    into.objectives.insert(into.objectives.end(), local.objectives.begin(), local.objectives.end());
    for (const LocationObjective& objective : server.objectives) {
        // Objectives are the same when their coordinates match. The local entry then stays, and
        // the server's adds only its attempted mark, so a place is not listed twice for being open
        // on both sides.
        const auto listed =
            std::find_if(into.objectives.begin(), into.objectives.end(),
                         [&](const LocationObjective& o) { return o.coord == objective.coord; });
        if (listed == into.objectives.end()) {
            into.objectives.push_back(objective);
        } else if (objective.hasBeenAttempted) {
            listed->hasBeenAttempted = true;
        }
    }
    const ObjectiveDistributorSaveData& map = info.MapIsFromServer() ? server : local;
    into.nextUpdateTime = map.nextUpdateTime;
    into.utcTimeObjectivesWillBeFull = map.utcTimeObjectivesWillBeFull;
    // Generation that ran on either side keeps running with the chosen side's times: a merged record
    // with generation off would be switched on again and both times pushed out by the start delay.
    into.objectiveGenerationEnabled = local.objectiveGenerationEnabled || server.objectiveGenerationEnabled;
    into.numberOfObjectivesGeneratedToday = map.numberOfObjectivesGeneratedToday;
    into.lastDayObjectivesOpenedUTC = map.lastDayObjectivesOpenedUTC;
    // A skip bought but not yet delivered must still find its objective after the merge.
    into.lastSkipPurchaseId = map.lastSkipPurchaseId != -1
                                  ? map.lastSkipPurchaseId
                                  : (&map == &local ? server : local).lastSkipPurchaseId;
}

void MergeRecord(UnlockedTrainCosmetics& into, const UnlockedTrainCosmetics& local,
                 const UnlockedTrainCosmetics& server, MergingInfo info) {
    into.currentSelectedSkin = (info.MapIsFromServer() ? server : local).currentSelectedSkin;
}

// Seeds come whole from the side that gives the map, never mixed key by key.
void MergeRecord(RandomSeeds& into, const RandomSeeds& local, const RandomSeeds& server, MergingInfo info) {
    into.dataStore = SaveDict<std::int32_t>((info.MapIsFromServer() ? server : local).dataStore);
}

void MergeRecord(ObjectiveProgressMap& into, const ObjectiveProgressMap& local,
                 const ObjectiveProgressMap& server, MergingInfo) {
    into.compressedCompletedObjectives = local.compressedCompletedObjectives;
    AddMissing(into.compressedCompletedObjectives, server.compressedCompletedObjectives);
    into.objectives = SaveDict<ObjectiveProgress>(local.objectives);
    std::size_t place = 0;
    for (const auto& [key, theirs] : server.objectives) {
        // The target starts as a copy of the local entries and grows only at its end, so the
        // server's position stays a good hint while both sides list the same keys.
        const auto it = FindNear(into.objectives, place++, key);
        if (it == into.objectives.end()) {
            into.objectives.emplace_back(key, theirs);
            continue;
        }
        ObjectiveProgress& ours = it->second;
        // Progress only moves forward: the state with the higher number wins, and each counter
        // keeps its larger value on its own, so the result may mix both sides.
        ours.state = std::max(ours.state, theirs.state);
        ours.varXProgress = std::max(ours.varXProgress, theirs.varXProgress);
        ours.varYProgress = std::max(ours.varYProgress, theirs.varYProgress);
        ours.pushBackDueToFailure = std::max(ours.pushBackDueToFailure, theirs.pushBackDueToFailure);
        ours.hasBeenSeen = ours.hasBeenSeen || theirs.hasBeenSeen;
        ours.hasBeenAttempted = false;  // only made-up records of compressed ids carry it
    }
    // An id finalized on either side ends in the list, and no listed id keeps a record.
    into.CompressCompletedObjectives();
}

// The record's own Merge does the work; which side gives the map plays no part.
void MergeRecord(TutorialProgressData& into, const TutorialProgressData& local,
                 const TutorialProgressData& server, MergingInfo) {
    into.Merge(local, server);
}

}  // namespace sy
