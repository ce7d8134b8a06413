/*
 * Sends an achievement's unlocks and progress to ZintuSocial and changes the confirmed state only
 * in the answer. tentativeProgress holds a reported value until the answer comes, when progress
 * takes it over on success and it goes back to -1. LoadFromSocialAchievement instead sets the
 * state directly from what the service holds.
 */
#include "services/social/zintu_achievement.h"

#include <algorithm>

#include "engine/log/log.h"
#include "services/social/zintu_social.h"

namespace sy {

bool ZintuAchievement::IsReady() {
    return ZintuSocial::instance() != nullptr;
}

std::string ZintuAchievement::ToString() const {
    return fmt::format("[ZintuAchievement {0}: progress: {1}]", achievementId.id(), progress);
}

// True means the condition was met and Unlock was called, not that the service confirmed it;
// isUnlocked stays false until then, so a later attempt can ask again.
bool ZintuAchievement::AttemptUnlock() {
    if (isUnlocked || !CanUnlock()) return false;
    Unlock();
    return true;
}

void ZintuAchievement::Unlock() {
    ZintuSocial* social = ZintuSocial::instance();
    if (!social) {
        engine::Log::Warning("ZintuSocial is not ready! Can not unlock achievement at this time!");
        return;
    }
    social->UnlockAchievement(achievementId.gamecenter_ID(), achievementId.id(),
                              [this, alive = alive_](bool ok) {
                                  // The flag is tested first, as this may point to a destroyed
                                  // object; a refused unlock leaves the achievement listening.
                                  if (!*alive || !ok) return;
                                  isUnlocked = true;
                                  progress = std::max(progress, 100.0f);
                                  UnlistenToEvents();
                              });
}

// A hidden achievement at -1 is reported as 0, and a confirmed 0 makes IsRevealed true. One
// already at 30 reports 30 and stays there.
void ZintuAchievement::Reveal() {
    if (!IsReady()) {
        engine::Log::Warning("ZintuSocial is not ready! Can not reveal achievement at this time!");
        return;
    }
    tentativeProgress = 0.0f;
    Report(std::max(0.0f, progress));
}

void ZintuAchievement::ReportProgress(float percent) {
    if (!IsReady()) {
        engine::Log::Warning("ZintuSocial is not ready! Can not report achievement progress at this time!");
        return;
    }
    tentativeProgress = percent;
    Report(percent);
}

// Callers must check IsReady first, because the instance is used here without a test.
void ZintuAchievement::Report(float percent) {
    ZintuSocial::instance()->ReportAchievementProgress(
        achievementId.gamecenter_ID(), achievementId.id(), percent, [this, alive = alive_](bool ok) {
            if (!*alive) return;
            // Confirmed progress never falls here: at 40, a confirmed report of 25 leaves 40.
            if (ok) progress = std::max(progress, tentativeProgress);
            tentativeProgress = -1.0f;
        });
}

void ZintuAchievement::LoadFromSocialAchievement(const SocialAchievementState& state) {
    if (state.completed) {
        isUnlocked = true;
        progress = 100.0f;
        UnlistenToEvents();
        return;
    }
    // Unlike a confirmed report, a loaded state may also lower progress or undo an unlock.
    isUnlocked = false;
    progress = state.hidden ? -1.0f : static_cast<float>(state.percentCompleted);
}

}  // namespace sy
