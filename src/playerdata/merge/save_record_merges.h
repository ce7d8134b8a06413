#pragma once
// How the save's nested records merge when two saves are combined (each into a fresh record of the
// merged save). The tutorial progress merge is a hook: the tutorials subsystem, which owns the meaning
// of the flags, installs its own; until then the flag names of both copies are joined.
#include <functional>

#include "playerdata/merge/merging.h"
#include "playerdata/records/objective_save_records.h"
#include "playerdata/records/other_save_records.h"
#include "playerdata/records/progress_records.h"
#include "playerdata/records/tile_save_records.h"

namespace sy {

/// Per leaderboard name of the server table: both lists joined best first (an equal score once), cut to
/// ten; the upload mark follows the list whose best wins. Names only in the local table stay.
void MergeRecord(HighscoreTable& into, const HighscoreTable& local, const HighscoreTable& server,
                 MergingInfo);
/// Day number and days since install the larger; the later day start (the server's on a tie); then the
/// day check.
void MergeRecord(DailyProgress& into, const DailyProgress& local, const DailyProgress& server, MergingInfo);
/// All five fields from the chosen map.
void MergeRecord(TileTraderSaveData& into, const TileTraderSaveData& local, const TileTraderSaveData& server,
                 MergingInfo info);
/// No shipment in transit survives a merge.
void MergeRecord(ShipmentTrainData& into, const ShipmentTrainData& local, const ShipmentTrainData& server,
                 MergingInfo);
/// The longer queue, the server's on equal length.
void MergeRecord(QueuedContainerRewards& into, const QueuedContainerRewards& local,
                 const QueuedContainerRewards& server, MergingInfo);
/// Open objectives: the local ones, then the server's at coordinates not listed yet (an objective on both
/// sides is attempted when either was); the two times from the chosen map; the rest as in `into`.
void MergeRecord(ObjectiveDistributorSaveData& into, const ObjectiveDistributorSaveData& local,
                 const ObjectiveDistributorSaveData& server, MergingInfo info);
/// The selected skin from the chosen map; the seen-skin marks keep `into`'s values.
void MergeRecord(UnlockedTrainCosmetics& into, const UnlockedTrainCosmetics& local,
                 const UnlockedTrainCosmetics& server, MergingInfo info);
/// The seed dictionary from the chosen map.
void MergeRecord(RandomSeeds& into, const RandomSeeds& local, const RandomSeeds& server, MergingInfo info);
/// Nothing completed on either side is lost: completed ids joined (local first); per objective the
/// further state and the larger counters, seen and attempted when either was.
void MergeRecord(ObjectiveProgressMap& into, const ObjectiveProgressMap& local,
                 const ObjectiveProgressMap& server, MergingInfo);
/// Flags OR'd, completed tutorials of both copies once each, local ones first.
void MergeRecord(TutorialProgressData& into, const TutorialProgressData& local,
                 const TutorialProgressData& server, MergingInfo info);

}  // namespace sy
