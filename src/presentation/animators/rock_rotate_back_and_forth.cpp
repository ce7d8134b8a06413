/*
 * Runs its own clock from frame times, first through the start delay and then through the rocking.
 * Each Update turns that clock into an angle and fires the sound in the frame that passes its
 * moment.
 */
#include "presentation/animators/rock_rotate_back_and_forth.h"

#include <cmath>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"

namespace sy {

SY_REGISTER_COMPONENT(RockRotateBackAndForth);

void RockRotateBackAndForth::Read(const engine::FieldReader& r) {
    r.Read("fromToRotation", fromToRotation);
    r.Read("rotationAxis", rotationAxis);
    easeType = static_cast<engine::EaseType>(r.Get<int>("easeType", static_cast<int>(easeType)));
    r.Read("period", period);
    r.Read("offset", offset);
    r.Read("startDelay", startDelay);
    r.Read("playSoundAtTime", playSoundAtTime);
    if (r.Has("sfxgroup")) sfxgroup = SFXGroupTrigger::Read(r, "sfxgroup", SFXGroupTrigger::Type::SFX);
}

void RockRotateBackAndForth::Start() {
    if (!tx) tx = &transform();
    if (startDelay > 0.0f) started_ = false;
}

float RockRotateBackAndForth::AngleAt(float time) const {
    // Guards the division below; without a period the object rests at the first angle.
    if (period <= 0.0f) return fromToRotation.x;
    const float cycles = (time + offset) / period;
    const float a = 2.0f * (cycles - std::floor(cycles));
    // Folds the cycle into a rise and a fall. With period 2 and no offset, time 1.5 gives a = 1.5
    // and t = 0.5, halfway back. The floor keeps this right for negative offsets too.
    const float t = a <= 1.0f ? a : 2.0f - a;
    const float e = engine::Ease(easeType, t, 0.0f, 1.0f, 1.0f);
    return fromToRotation.x + (fromToRotation.y - fromToRotation.x) * e;
}

void RockRotateBackAndForth::Update() {
    const float dt = engine::Time::deltaTime();
    time_ += dt;
    bool justStarted = false;
    if (!started_) {
        if (time_ < startDelay) return;
        // The clock restarts so that the rocking begins at its own time zero, not at the delay's
        // length.
        time_ = 0.0f;
        started_ = true;
        justStarted = true;
    }
    const bool hasSound = !sfxgroup.groupname.empty() && sfxgroup.groupname != SFXGroupTrigger::NONE;
    if (!justStarted && hasSound && dt > 0.0f && period > 0.0f) {
        const float r = std::fmod(time_ + offset, period);
        // Fires when the moment lies within the last dt: for a moment of 0.5 and a dt of 0.02, r =
        // 0.51 fires and r = 0.53 does not.
        if (r - dt < playSoundAtTime && playSoundAtTime <= r) {
            ++soundsFired_;
            sfxgroup.Fire();
        }
    }
    if (engine::Transform* t = tx.Get()) t->localRotation = engine::AngleAxis(AngleAt(time_), rotationAxis);
}

}  // namespace sy
