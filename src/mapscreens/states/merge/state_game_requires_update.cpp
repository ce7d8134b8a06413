/*
 * Decides whether to tell the player to update, and remembers that it did in two places: a static
 * flag for this run and a stored version for later runs. ShouldShow reads both through
 * CanShowThisSession, and Show writes both.
 */
#include "mapscreens/states/merge/state_game_requires_update.h"

#include "engine/assets/type_registry.h"
#include "engine/settings/settings.h"
#include "mapscreens/states/merge/merge_state_conditions.h"
#include "tiles/map_context.h"

namespace sy {

SY_REGISTER_COMPONENT(State_GameRequiresUpdate);

SaveMergeSource& State_GameRequiresUpdate::Source() {
    // A source set before the first call is kept; otherwise the back end's is created once and
    // reused.
    if (!source) source = SaveMergeSource::FromBackEnd();
    return *source;
}

int State_GameRequiresUpdate::LastSeenRemoteVersion() {
    return engine::Settings::Main().GetInt(GameUpdateRequired_LastRemoteVersion, 0);
}

void State_GameRequiresUpdate::SetLastSeenRemoteVersion(int version) {
    engine::Settings::Main().SetInt(GameUpdateRequired_LastRemoteVersion, version);
}

bool State_GameRequiresUpdate::CanShowThisSession() {
    if (OnlyShowOncePerSession && hasShownThisSession) return false;
    // With 5 stored, a copy of version 6 shows; Show then stores 6, and 6 < 6 stays quiet until a
    // higher version arrives.
    return LastSeenRemoteVersion() < static_cast<std::int32_t>(Source().GetRemoteMergeVersion());
}

bool State_GameRequiresUpdate::ShouldShow() {
    SaveMergeSource& s = Source();
    return s.IsProfileMergePending() && !s.IsProfileMergeSafe() &&
           MergeStateConditions::CanShowMergeState(MapContext::Of(*this)) && CanShowThisSession();
}

void State_GameRequiresUpdate::Show() {
    SetLastSeenRemoteVersion(static_cast<std::int32_t>(Source().GetRemoteMergeVersion()));
    hasShownThisSession = true;
}

}  // namespace sy
