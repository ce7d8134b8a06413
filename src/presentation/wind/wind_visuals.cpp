/*
 * Makes scenery follow the current wind: drifting particles, clouds, a wind sock and windmills.
 * Each component asks IWindSource::Current() every frame and leaves its object alone while there
 * is none. Particles, clouds and sock use the strength after the WindSettings curve, while the
 * windmill uses the raw strength. Values that the wind modifies are recorded at start-up, so that
 * each frame starts from the authored state and changes do not pile up.
 */
#include "presentation/wind/wind_visuals.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/particles/particle_system.h"
#include "presentation/animators/rotates.h"
#include "presentation/wind/wind_settings.h"
#include "trains/environment/wind_source.h"

namespace sy {

SY_REGISTER_COMPONENT(WindEffectedParticles);
SY_REGISTER_COMPONENT(WindCloudParticles);
SY_REGISTER_COMPONENT(WindSock);
SY_REGISTER_COMPONENT(RotateWindmillByWindSpeed);

// Reverses the (cos a, 0, sin a) form of a wind direction. atan2 answers within -180 to 180, so
// negative results are moved up a full turn: (0, 0, -1) gives -90 and then 270. The length of the
// direction does not matter.
float WindAngleOf(const engine::Vector3& direction) {
    const float a = glm::degrees(std::atan2(direction.z, direction.x));
    return a < 0.0f ? a + 360.0f : a;
}

namespace {
// Not clamped; a caller that needs 0 to 1 has to limit it, as the clouds do.
float WindEffect(const WindSettings& settings, const IWindSource& wind) {
    return settings.WindStrengthToEffectStrength(wind.strength());
}
}  // namespace

void WindEffectedParticles::Awake() {
    windParticleSystem = GetComponent<engine::ParticleSystem>();
    settings_ = WindSettings::Load();
    engine::ParticleSystem* ps = windParticleSystem.Get();
    if (!ps) return;
    const engine::ParticleSystemSettings& s = ps->settings;
    twoConstants_ = s.velocityMode == engine::ParticleCurveMode::TwoConstants;
    // Only these modes describe the velocity by plain vectors to which the wind can be added.
    supported_ = s.velocityMode == engine::ParticleCurveMode::Constant || twoConstants_;
    // In constant mode the single velocity lives in velocityMax, which is why this equals the
    // two-constant maximum below.
    originalVelocityOverLifetime = s.velocityMax;
    originalVelocityOverLifetimeMin = s.velocityMin;
    originalVelocityOverLifetimeMax = s.velocityMax;
}

void WindEffectedParticles::Update() {
    engine::ParticleSystem* ps = windParticleSystem.Get();
    const IWindSource* wind = IWindSource::Current();
    if (!ps || !wind) return;
    // Comes after the wind check, so an unsupported system is reported only while a wind exists.
    if (!supported_) {
        engine::Log::Error(
            this, "WindEffectedParticles unable to process particle system with velocity mode of {0}",
            static_cast<int>(ps->settings.velocityMode));
        return;
    }
    // The lifetime velocity is in the system's simulation space: turned into the object's own frame only
    // for a system that simulates there.
    const bool local = ps->settings.simulationSpace == engine::ParticleSimulationSpace::Local;
    const engine::Vector3 along =
        local ? glm::inverse(transform().rotation()) * wind->direction() : wind->direction();
    // An effect of 0.5 with windParticlesSpeed 4 adds 2 along the wind.
    const engine::Vector3 v = along * (WindEffect(*settings_, *wind) * settings_->windParticlesSpeed);
    engine::ParticleSystemSettings& s = ps->settings;
    s.velocityOverLifetimeEnabled = true;
    // Both ends move by the same amount, so the authored spread survives: 1 to 3 with 2 added
    // becomes 3 to 5. Adding to the recorded values, not the current ones, keeps the drift from
    // growing each frame.
    if (twoConstants_) {
        s.velocityMin = originalVelocityOverLifetimeMin + v;
        s.velocityMax = originalVelocityOverLifetimeMax + v;
    } else {
        s.velocityMax = originalVelocityOverLifetime + v;
    }
}

void WindCloudParticles::Read(const engine::FieldReader& r) {
    r.Read("cloudSpeed", cloudSpeed);
}

void WindCloudParticles::Awake() {
    system = GetComponent<engine::ParticleSystem>();
    settings_ = WindSettings::Load();
    // Recorded before Update first moves the object. Only the distance from the world origin and
    // the height are kept; the side on which the clouds stand follows the wind.
    const engine::Vector3 p = transform().position();
    initialDistanceFromCentre = std::sqrt(p.x * p.x + p.z * p.z);
    initialHeight = p.y;
}

void WindCloudParticles::Update() {
    engine::ParticleSystem* ps = system.Get();
    const IWindSource* wind = IWindSource::Current();
    if (!ps || !wind) return;
    const engine::Vector3 d = wind->direction();
    const float e = std::clamp(WindEffect(*settings_, *wind), 0.0f, 1.0f);
    transform().SetPosition(-d * initialDistanceFromCentre + engine::Vector3(0.0f, initialHeight, 0.0f));
    transform().SetRotation(engine::LookRotation(d, engine::vec3::up));
    // The clouds move in world space along the wind, each at its own speed within the range.
    engine::ParticleSystemSettings& s = ps->settings;
    s.velocityOverLifetimeEnabled = true;
    s.velocityMode = engine::ParticleCurveMode::TwoConstants;
    // Uses the rotation set just above, so the order matters: with the previous frame's rotation
    // the drift would be off by the wind's latest turn.
    const engine::Vector3 local = glm::inverse(transform().rotation()) * d * e;
    // At effect 0.5 a cloudSpeed of 2 to 4 becomes 1 to 2, and at effect 0 the clouds stand still.
    s.velocityMin = local * cloudSpeed.from;
    s.velocityMax = local * cloudSpeed.to;
}

void WindSock::Awake() {
    windSockAnimator = gameObject().GetComponentInChildren<engine::Animator>();
    settings_ = WindSettings::Load();
}

void WindSock::Update() {
    const IWindSource* wind = IWindSource::Current();
    if (!wind) return;
    // The wind angle runs from +x towards +z, opposite to a positive turn about up, hence the
    // minus. The half turn then points the object's x axis upwind.
    transform().SetRotation(engine::AngleAxis(-180.0f - WindAngleOf(wind->direction()), engine::vec3::up));
    // The animator is optional; without one the sock still turns.
    if (engine::Animator* a = windSockAnimator.Get())
        a->SetFloat(MECHANIM_WINDSTRENGTH_PARAM, WindEffect(*settings_, *wind));
}

void RotateWindmillByWindSpeed::Read(const engine::FieldReader& r) {
    r.Read("windySpeedMult", windySpeedMult);
}

void RotateWindmillByWindSpeed::Start() {
    // Decided once: without a wind at this point the component switches itself off and the
    // windmill keeps its authored speed. Nothing here switches it on again. The wind manager
    // registers in its Awake, so this check sits in Start.
    if (!IWindSource::Current()) {
        SetEnabled(false);
        return;
    }
    rotator = GetComponent<Rotates>();
    // The authored speed is the base for each later frame; scaling the live value instead would
    // compound.
    if (Rotates* r = rotator.Get()) originalWindSpeed = r->rotationAmount;
}

void RotateWindmillByWindSpeed::Update() {
    const IWindSource* wind = IWindSource::Current();
    Rotates* r = rotator.Get();
    if (!wind || !r) return;
    // An authored 10 with windySpeedMult 2 and strength 0.5 gives 10; strength 0 stops the
    // windmill.
    r->rotationAmount = originalWindSpeed * windySpeedMult * wind->strength();
}

}  // namespace sy
