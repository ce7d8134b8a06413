#pragma once
// State_GameRequiresUpdate: the queued map event that tells the player the game must be updated, when the
// server copy of the save that waits for a merge was written by a newer version and cannot be merged. It
// shows once a run (by default) and, across runs, once per data version of that copy (stored setting
// "GameUpdateRequired_LastRemoteVersion").
#include <memory>

#include "engine/assets/field_reader.h"
#include "mapscreens/states/i_state_runner.h"
#include "mapscreens/states/merge/save_merge_source.h"

namespace sy {

class State_GameRequiresUpdate : public IStateRunner {
  public:
    static constexpr const char* GameUpdateRequired_LastRemoteVersion =
        "GameUpdateRequired_LastRemoteVersion";

    bool OnlyShowOncePerSession = true;
    static inline bool hasShownThisSession = false;
    std::shared_ptr<SaveMergeSource> source;

    /// Authored: "OnlyShowOncePerSession".
    void Read(const engine::FieldReader& r) { r.Read("OnlyShowOncePerSession", OnlyShowOncePerSession); }

    static int LastSeenRemoteVersion();
    static void SetLastSeenRemoteVersion(int version);
    bool CanShowThisSession();

    bool ShouldShow() override;
    void Init() override {}
    void Show() override;
    void Cleanup() override {}

    SaveMergeSource& Source();
};

}  // namespace sy
