#pragma once
// PlayerDataUpdater: how the back end loads and merges server copies of the save. The null updater
// serves while nobody is logged in; RemotePlayerDataUpdater serves one logged-in player.
#include <cstdint>
#include <functional>
#include <optional>

#include "playerdata/merge/merging.h"
#include "playerdata/save/player_data_store.h"

namespace sy {

class PlayerProgression;
/// The save owner when it exists (never made here).
PlayerProgression* ExistingSaveOwner();

/// (minimum data version, on-loaded (save, data version), on-finished (whether the load succeeded)).
using PlayerDataLoader = std::function<void(std::uint32_t minimumVersion,
                                            std::function<void(PlayerDataStore, std::uint32_t)> onLoaded,
                                            std::function<void(bool succeeded)> onFinished)>;

class PlayerDataUpdater {
  public:
    virtual ~PlayerDataUpdater() = default;
    virtual void BeginLoad(PlayerDataLoader loader) = 0;
    virtual void PerformLoadNow(PlayerDataLoader loader, std::function<void(bool succeeded)> onFinished) = 0;
    virtual bool IsMergePending() const = 0;
    virtual void MergeProfiles(MergeSourceFunction function) = 0;
    virtual bool IsPendingMergeSafe() const = 0;
    virtual std::uint32_t GetRemoteMergeVersion() const = 0;
    virtual std::optional<PlayerDataInfo> GetSaveDataInfo() const = 0;
    virtual const PlayerDataStore* GetPendingPlayerData() const { return nullptr; }
    virtual bool IsLoading() const { return false; }
};

class NullPlayerDataUpdater final : public PlayerDataUpdater {
  public:
    void BeginLoad(PlayerDataLoader) override {}
    void PerformLoadNow(PlayerDataLoader, std::function<void(bool)> onFinished) override {
        if (onFinished) onFinished(false);
    }
    bool IsMergePending() const override { return false; }
    void MergeProfiles(MergeSourceFunction) override {}
    bool IsPendingMergeSafe() const override { return false; }
    std::uint32_t GetRemoteMergeVersion() const override { return 0; }
    std::optional<PlayerDataInfo> GetSaveDataInfo() const override { return std::nullopt; }
};

}  // namespace sy
