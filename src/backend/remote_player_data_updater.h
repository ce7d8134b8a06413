#pragma once
// RemotePlayerDataUpdater: loads the server copy of one logged-in player's save, decides whether it is
// this device's own last upload (ignored) or a copy to offer as a merge, and applies the player's choice.
// Every merge works on copies: a merge that fails leaves the active save as it was.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/player_data_updater.h"
#include "backend/remote_action_scheduler.h"
#include "backend/remote_save_version.h"
#include "engine/event/event.h"
#include "playerdata/merge/save_merge_rules.h"

namespace sy {

class RemotePlayerDataUpdater final : public PlayerDataUpdater {
  public:
    static inline bool ENABLED = true;
    /// Raised with the save about to become active after the player's choice.
    static inline engine::Event<PlayerDataStore&> OnPlayerDataMerged;

    struct PendingPlayerData {
        PlayerDataStore data;
        RemoteSaveVersion version;
    };

    /// `loadScheduler` spaces the loads; `linkOtherAccounts` runs after an applied choice.
    RemotePlayerDataUpdater(std::string playFabId, RemoteActionScheduler& loadScheduler,
                            std::function<void()> linkOtherAccounts = {});

    /// The objective system's open city objectives, for the repair after a merge; unset, none.
    std::function<std::vector<ActiveCityObjective>()> activeCityObjectives;

    void BeginLoad(PlayerDataLoader loader) override;
    void PerformLoadNow(PlayerDataLoader loader, std::function<void(bool)> onFinished) override;
    bool IsLoading() const override { return loadScheduler_.IsScheduled(); }
    bool IsMergePending() const override { return pendingPlayerData.has_value(); }
    const PlayerDataStore* GetPendingPlayerData() const override {
        return pendingPlayerData ? &pendingPlayerData->data : nullptr;
    }
    bool IsPendingMergeSafe() const override;
    std::uint32_t GetRemoteMergeVersion() const override {
        return pendingPlayerData ? pendingPlayerData->version.dataVersion : 0;
    }
    std::int64_t LoadedVersion() const {
        return pendingPlayerData ? static_cast<std::int64_t>(pendingPlayerData->version.dataVersion) : -1;
    }
    std::optional<PlayerDataInfo> GetSaveDataInfo() const override;
    void MergeProfiles(MergeSourceFunction function) override;

    /// Whether a loaded copy must be offered as a merge.
    bool ShouldMergePlayerData(PendingPlayerData& candidate) const;
    /// The on-loaded step of a load.
    void HandleLoaded(PlayerDataStore save, std::uint32_t dataVersion);

    std::optional<PendingPlayerData> pendingPlayerData;

  private:
    void ApplyPlayerDataUpdate(MergeSourceFunction function);

    std::string playFabId_;
    RemoteActionScheduler& loadScheduler_;
    std::function<void()> linkOtherAccounts_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  public:
    ~RemotePlayerDataUpdater() override { *alive_ = false; }
};

}  // namespace sy
