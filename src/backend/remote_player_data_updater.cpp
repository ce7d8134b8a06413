/*
 * Decides what happens to the server's copy of the save. A load waits in the scheduler, asks for
 * data newer than the last known version and ends in HandleLoaded, which either keeps the copy in
 * pendingPlayerData or discards it. A kept copy waits there until MergeProfiles applies the
 * player's choice and makes the result active. The last known version, read afresh at each step,
 * links these stages: it limits what is loaded and what is offered.
 */
#include "backend/remote_player_data_updater.h"

#include "backend/back_end_log.h"
#include "playerdata/merge/ab_group_merger.h"
#include "playerdata/merge/map_value_evaluator.h"
#include "playerdata/player_progression.h"

namespace sy {

PlayerProgression* ExistingSaveOwner() {
    return PlayerProgression::IsInitialised() ? PlayerProgression::instance() : nullptr;
}

RemotePlayerDataUpdater::RemotePlayerDataUpdater(std::string playFabId, RemoteActionScheduler& loadScheduler,
                                                 std::function<void()> linkOtherAccounts)
    : playFabId_(std::move(playFabId)),
      loadScheduler_(loadScheduler),
      linkOtherAccounts_(std::move(linkOtherAccounts)) {}

void RemotePlayerDataUpdater::BeginLoad(PlayerDataLoader loader) {
    if (!ENABLED) {
        engine::Log::Warning("Loading player profile is disabled");
        return;
    }
    // Schedule drops this load when another already waits. The scheduler is not owned here and may
    // run the action after this object is gone, hence the check of alive.
    loadScheduler_.Schedule([this, alive = alive_, loader] {
        if (*alive) PerformLoadNow(loader, nullptr);
    });
}

void RemotePlayerDataUpdater::PerformLoadNow(PlayerDataLoader loader, std::function<void(bool)> onFinished) {
    const RemoteSaveVersion known = RemoteSaveVersion::LoadLastKnown();
    const bool accountChanged = playFabId_ != known.playFabID;
    BackEndLog::Info(
        "RemotePlayerUpdater.BeginLoad: PlayFabAccountChanged: {0}, LocalSave: {1}, Authenticated PlayFabID: "
        "{2}",
        accountChanged, known.ToString(), playFabId_);
    // A stored version counts only for its own account. If 12 were known from another account and
    // this one stood at 3, asking with 12 would bring no data; 0 brings the copy.
    loader(
        accountChanged ? 0 : known.dataVersion,
        [this, alive = alive_](PlayerDataStore save, std::uint32_t version) {
            if (*alive) HandleLoaded(std::move(save), version);
        },
        std::move(onFinished));
}

bool RemotePlayerDataUpdater::ShouldMergePlayerData(PendingPlayerData& candidate) const {
    const RemoteSaveVersion known = RemoteSaveVersion::LoadLastKnown();
    PlayerProgression* owner = ExistingSaveOwner();
    const std::string unverified = owner ? owner->GetUnverifiedRemoteHash() : std::string();
    // This device's own upload whose answer never arrived is recognised by its hash, also when the
    // account's first version is not known yet.
    const bool ownUpload = !unverified.empty() && unverified == candidate.data.ComputeHash();
    // Versions of two accounts cannot be compared, so here the hash alone decides.
    if (playFabId_ != known.playFabID) return !ownUpload;
    // With version 7 known, a copy at 7 is not offered, and one at 8 is offered unless its hash is
    // that of this device's upload.
    return candidate.version.dataVersion > known.dataVersion && !ownUpload;
}

void RemotePlayerDataUpdater::HandleLoaded(PlayerDataStore save, std::uint32_t dataVersion) {
    PendingPlayerData candidate{std::move(save), RemoteSaveVersion{playFabId_, dataVersion}};
    if (ShouldMergePlayerData(candidate)) {
        pendingPlayerData = std::move(candidate);
        return;
    }
    RemoteSaveVersion known = RemoteSaveVersion::LoadLastKnown();
    // A copy that gets here although newer or from another account can only have been turned down
    // for its hash.
    if (candidate.version.dataVersion > known.dataVersion || candidate.version.playFabID != known.playFabID) {
        // This device's own upload whose answer never arrived. The version is stored before the hash
        // goes, so a kill between the two writes still leaves the upload recognisable.
        RemoteSaveVersion::StoreLastKnown(candidate.version);
        known = candidate.version;
        if (PlayerProgression* owner = ExistingSaveOwner()) owner->RemoveUnverifiedRemoteHash();
    }
    BackEndLog::Info("Discarding player data with version ({0}) localVersion:[{1}]",
                     candidate.version.ToString(), known.ToString());
}

bool RemotePlayerDataUpdater::IsPendingMergeSafe() const {
    if (!pendingPlayerData) return false;
    return PlayerDataStore::IsCloudVersionSupported(pendingPlayerData->data.savedCloudVersion);
}

std::optional<PlayerDataInfo> RemotePlayerDataUpdater::GetSaveDataInfo() const {
    if (!pendingPlayerData) return std::nullopt;
    return pendingPlayerData->data.saveInfoData;
}

void RemotePlayerDataUpdater::MergeProfiles(MergeSourceFunction function) {
    if (pendingPlayerData) {
        ApplyPlayerDataUpdate(function);
        if (linkOtherAccounts_) linkOtherAccounts_();
    }
    // The copy is dropped even when applying it failed. If the failure came before the version was
    // stored, a later load can fetch and offer it again.
    pendingPlayerData.reset();
}

void RemotePlayerDataUpdater::ApplyPlayerDataUpdate(MergeSourceFunction function) {
    BackEndLog::Info("ApplyPlayerDataUpdate");
    PlayerProgression* owner = ExistingSaveOwner();
    PlayerDataStore* active = owner ? owner->activePlayerData() : nullptr;
    if (!owner || !active) return;
    // This version is stored for KEEPONLY_LOCAL too. After the player declines version 9, a load
    // that finds 9 is no longer newer than the known one, so the same copy is not offered twice.
    const RemoteSaveVersion version = pendingPlayerData->version;
    try {
        PlayerDataStore next = [&] {
            if (function == MergeSourceFunction::KEEPONLY_SERVER ||
                function == MergeSourceFunction::KEEPONLY_LOCAL) {
                const bool server = function == MergeSourceFunction::KEEPONLY_SERVER;
                PlayerDataStore kept(server ? pendingPlayerData->data : *active);
                // The A/B group is the player's for life: the copy kept whole still carries the group the
                // player first drew, whichever copy holds it.
                MergingInfo groupInfo;
                groupInfo.takingMapFrom = server ? MergingSource::SERVER : MergingSource::LOCAL;
                ABGroupMerger(kept).Merge(*active, pendingPlayerData->data, groupInfo);
                return kept;
            }
            MergingInfo info;
            if (function == MergeSourceFunction::MERGE_SERVERMAP) {
                info.takingMapFrom = MergingSource::SERVER;
            } else if (function == MergeSourceFunction::MERGE_PREFERRED) {
                // The server's map is taken unless the evaluator calls the local one better.
                info.takingMapFrom = MapValueEvaluator::IsMapABetter(*active, pendingPlayerData->data)
                                         ? MergingSource::LOCAL
                                         : MergingSource::SERVER;
            }
            PlayerDataStore merged = PlayerDataStore::FromMerging(*active, pendingPlayerData->data, info);
            RepairOpenObjectivesAfterMerge(
                merged, activeCityObjectives ? activeCityObjectives() : std::vector<ActiveCityObjective>{});
            return merged;
        }();
        // Listeners get the save by reference and can still change it before it becomes active.
        // KEEPONLY_LOCAL raises no event.
        if (function != MergeSourceFunction::KEEPONLY_LOCAL) OnPlayerDataMerged.Invoke(next);
        // The version is known before the save becomes active: making it active uploads it.
        RemoteSaveVersion::StoreLastKnown(version);
        owner->SetActivePlayerData(std::move(next));
    } catch (const std::exception& e) {
        engine::Log::Warning("Error merging profiles: {0}", e.what());
    }
}

}  // namespace sy
