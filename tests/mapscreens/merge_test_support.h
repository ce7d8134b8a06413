/*
 * Stands in for the merge source with public fields that a test fills in and reads back. The
 * getters answer from them on each call, but handlers hear of a change only when the test raises
 * `updated`. A merge request is recorded, not carried out: it ends the pending state and leaves
 * both stores and the version as they were.
 */
#pragma once
// A server copy of the save as the merge runners and windows see it, set by the test.
#include <functional>
#include <optional>
#include <vector>

#include "engine/event/event.h"
#include "mapscreens/states/merge/save_merge_source.h"

namespace mapscreens_test {

struct FakeMergeSource : sy::SaveMergeSource {
    bool pending = false;
    bool safe = true;
    std::uint32_t version = 1;
    std::optional<sy::PlayerDataStore> remote;
    std::optional<sy::PlayerDataStore> local;
    std::optional<sy::PlayerDataInfo> info;
    std::vector<sy::MergeSourceFunction> merges;
    engine::Event<> updated;

    bool IsProfileMergePending() const override { return pending; }
    bool IsProfileMergeSafe() const override { return pending && safe; }
    std::uint32_t GetRemoteMergeVersion() const override { return version; }
    // Null while the optional is empty; otherwise it points into the fake itself, so resetting
    // `remote` ends its use.
    const sy::PlayerDataStore* GetRemotePlayerData() const override { return remote ? &*remote : nullptr; }
    std::optional<sy::PlayerDataInfo> GetPendingSaveDataInfo() const override { return info; }
    const sy::PlayerDataStore* GetLocalPlayerData() const override { return local ? &*local : nullptr; }
    void MergeProfiles(sy::MergeSourceFunction function) override {
        merges.push_back(function);
        pending = false;
    }
    engine::Subscription SubscribeUpdatedPlayerData(std::function<void()> handler) override {
        return updated.Subscribe(std::move(handler));
    }
};

}  // namespace mapscreens_test
