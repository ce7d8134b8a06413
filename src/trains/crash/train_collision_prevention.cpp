/*
 * Reads and writes one saved counter, but only while player data is active; otherwise reads give 0
 * and writes are dropped.
 */
#include "trains/crash/train_collision_prevention.h"

#include "engine/log/log.h"
#include "playerdata/player_progression.h"

namespace sy {

namespace {

PlayerProgression* SaveOwner() {
    if (!PlayerProgression::IsInitialised()) return nullptr;
    PlayerProgression* p = PlayerProgression::instance();
    return p && p->activePlayerData() ? p : nullptr;
}

}  // namespace

std::int32_t CrashPreventionAllowance::Read() {
    PlayerProgression* owner = SaveOwner();
    if (!owner) return 0;
    const std::int32_t stored = owner->GetInt(KEY, 0);
    std::int32_t mended = stored;
    if (stored > 0) mended = 0;
    // A stored 5 becomes 0, -1200 becomes -1000 and -3 stays. Only a changed value is written
    // back, so an ordinary read leaves the save alone.
    if (stored < -MAX_ROUNDS) mended = -MAX_ROUNDS;
    if (mended != stored) {
        engine::Log::Warning("Stored {0} was {1}; using {2}", KEY, stored, mended);
        owner->SetInt(KEY, mended);
    }
    return mended;
}

void CrashPreventionAllowance::Write(std::int32_t value) {
    if (PlayerProgression* owner = SaveOwner()) owner->SetInt(KEY, value);
}

}  // namespace sy
