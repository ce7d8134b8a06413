/*
 * Implements the merge source by forwarding to the back end singleton, looked up anew on each call
 * that needs it, so no pointer is kept between calls and a missing back end gives false, zero or
 * nothing.
 */
#include "mapscreens/states/merge/save_merge_source.h"

#include "backend/back_end.h"
#include "playerdata/device/build_versions_data.h"
#include "playerdata/player_progression.h"

namespace sy {
namespace {

class BackEndMergeSource final : public SaveMergeSource {
  public:
    bool IsProfileMergePending() const override {
        const sy::BackEnd* b = sy::BackEnd::instance();
        // Cloud saving is tested only here; GetRemotePlayerData, GetPendingSaveDataInfo and
        // MergeProfiles go by the back end's own pending flag.
        return BuildVersionsData::ENABLE_CLOUD_SAVING() && b && b->IsProfileMergePending();
    }
    bool IsProfileMergeSafe() const override {
        const sy::BackEnd* b = sy::BackEnd::instance();
        return b && b->IsProfileMergeSafe();
    }
    std::uint32_t GetRemoteMergeVersion() const override {
        const sy::BackEnd* b = sy::BackEnd::instance();
        // Without a back end the version is 0, which State_GameRequiresUpdate never finds newer
        // than its stored default of 0.
        return b ? b->GetRemoteMergeVersion() : 0;
    }
    const PlayerDataStore* GetRemotePlayerData() const override {
        const sy::BackEnd* b = sy::BackEnd::instance();
        return b && b->IsProfileMergePending() ? b->GetRemotePlayerData() : nullptr;
    }
    std::optional<PlayerDataInfo> GetPendingSaveDataInfo() const override {
        const sy::BackEnd* b = sy::BackEnd::instance();
        return b && b->IsProfileMergePending() ? b->GetPendingSaveDataInfo() : std::nullopt;
    }
    const PlayerDataStore* GetLocalPlayerData() const override {
        PlayerProgression* owner = ExistingSaveOwner();
        return owner ? owner->activePlayerData() : nullptr;
    }
    void MergeProfiles(MergeSourceFunction function) override {
        // A choice made when nothing is pending any more is dropped silently.
        if (sy::BackEnd* b = sy::BackEnd::instance(); b && b->IsProfileMergePending())
            b->MergeProfiles(function);
    }
    engine::Subscription SubscribeUpdatedPlayerData(std::function<void()> handler) override {
        // The event is static, so subscribing needs no back end instance.
        return sy::BackEnd::OnUpdatedPlayerData.Subscribe(std::move(handler));
    }
};

}  // namespace

std::shared_ptr<SaveMergeSource> SaveMergeSource::FromBackEnd() {
    return std::make_shared<BackEndMergeSource>();
}

}  // namespace sy
