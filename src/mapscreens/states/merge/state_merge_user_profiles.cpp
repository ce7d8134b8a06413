/*
 * Shows the merge state only for a pending copy that can be merged, the opposite safety test to
 * State_GameRequiresUpdate, so one pending copy does not satisfy both.
 */
#include "mapscreens/states/merge/state_merge_user_profiles.h"

#include "engine/assets/type_registry.h"
#include "mapscreens/states/merge/merge_state_conditions.h"
#include "tiles/map_context.h"

namespace sy {

SY_REGISTER_COMPONENT(State_MergeUserProfiles);

SaveMergeSource& State_MergeUserProfiles::Source() {
    if (!source) source = SaveMergeSource::FromBackEnd();
    return *source;
}

bool State_MergeUserProfiles::ShouldShow() {
    SaveMergeSource& s = Source();
    return s.IsProfileMergePending() && s.IsProfileMergeSafe() &&
           MergeStateConditions::CanShowMergeState(MapContext::Of(*this));
}

// The subscription captures this and lasts until Cleanup clears updated_.
void State_MergeUserProfiles::Init() {
    updated_ = Source().SubscribeUpdatedPlayerData([this] { SignalReadiness(); });
}

}  // namespace sy
