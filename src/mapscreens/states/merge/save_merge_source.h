#pragma once
// SaveMergeSource: what the merge runners and windows ask of the back end about a server copy of the save
// that waits for a merge decision, and how they hand the player's choice back. BackEndMergeSource answers
// from the game's back end (nothing pending while there is none); tests give their own.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/event/event.h"
#include "playerdata/merge/merging.h"
#include "playerdata/save/player_data_store.h"

namespace sy {

class SaveMergeSource {
  public:
    virtual ~SaveMergeSource() = default;
    /// The build saves to the cloud and a server copy awaits a merge decision.
    virtual bool IsProfileMergePending() const = 0;
    /// That copy's saved version is supported.
    virtual bool IsProfileMergeSafe() const = 0;
    virtual std::uint32_t GetRemoteMergeVersion() const = 0;
    /// The pending copy, none when nothing is pending.
    virtual const PlayerDataStore* GetRemotePlayerData() const = 0;
    virtual std::optional<PlayerDataInfo> GetPendingSaveDataInfo() const = 0;
    /// The save in use on this device, none before the save owner exists.
    virtual const PlayerDataStore* GetLocalPlayerData() const = 0;
    virtual void MergeProfiles(MergeSourceFunction function) = 0;
    /// Raised after each load of the server copy.
    [[nodiscard]] virtual engine::Subscription SubscribeUpdatedPlayerData(std::function<void()> handler) = 0;

    /// The back end's answers.
    static std::shared_ptr<SaveMergeSource> FromBackEnd();
};

}  // namespace sy
