#pragma once
// ParticleSystem: CPU particles simulated in Update (scaled frame time, or unscaled when set) and drawn
// by the renderer as billboards (CollectBillboards). Child systems are the ParticleSystems on child
// objects; Play, Stop and Clear reach them too unless told otherwise.
//
// A system plays from Play (or when enabled with playOnAwake) and emits over time and in bursts while its
// emission is on, for `duration` seconds or in loops. Stop ends the emission and lets the live particles
// play out; the system is stopped once the last one has died. Random values come from the system's own
// generator, seeded with `randomSeed` when play starts, so a seed always gives the same particles.
#include <vector>

#include "engine/math/random.h"
#include "engine/object/component.h"
#include "engine/particles/particle.h"
#include "engine/particles/particle_settings.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

class ParticleSystem : public Behaviour {
  public:
    ParticleSystem() = default;
    /// A copy takes the authored settings only: it starts stopped with no particles.
    ParticleSystem(const ParticleSystem& other);
    ~ParticleSystem() override;

    ParticleSystemSettings settings;

    void Read(const FieldReader& r) { settings.Read(r); }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    /// Removes every live particle at once; the system keeps playing if it was.
    void Clear(bool withChildren = true);
    /// Emits `count` particles now (up to maxParticles), whether or not the system plays.
    void Emit(int count);

    /// Between Play and Stop (or the end of a non-looping run's last particle).
    bool isPlaying() const { return state_ == PlayState::Playing; }
    /// Playing, within its duration and with emission on.
    bool isEmitting() const;
    /// Not playing and no particle left.
    bool isStopped() const { return state_ == PlayState::Stopped; }
    /// Playing or with live particles, here or (withChildren) in a child system.
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// Seconds into the current loop.
    float time() const { return time_; }

    bool emissionEnabled() const { return settings.emissionEnabled; }
    void SetEmissionEnabled(bool on) { settings.emissionEnabled = on; }
    Color startColor() const { return settings.startColor; }
    void SetStartColor(const Color& c) { settings.startColor = c; }
    float startLifetimeMultiplier() const { return settings.startLifetime.multiplier(); }
    void SetStartLifetimeMultiplier(float m) { settings.startLifetime.SetMultiplier(m); }
    float startSizeMultiplier() const { return settings.startSize.multiplier(); }
    void SetStartSizeMultiplier(float m) { settings.startSize.SetMultiplier(m); }
    float startSpeedMultiplier() const { return settings.startSpeed.multiplier(); }
    void SetStartSpeedMultiplier(float m) { settings.startSpeed.SetMultiplier(m); }
    float simulationSpeed() const { return settings.simulationSpeed; }
    void SetSimulationSpeed(float s) { settings.simulationSpeed = s; }

    /// Gives every live particle `c` as its start colour (the colour over lifetime still applies).
    void SetLiveParticlesStartColor(const Color& c);
    const std::vector<Particle>& particles() const { return particles_; }
    /// Appends one billboard per live particle: world position, size and current colour.
    void CollectBillboards(std::vector<ParticleBillboard>& out) const;
    /// The current colour of a live particle.
    Color ColorOf(const Particle& p) const;
    /// True while any system anywhere holds a live particle: a drawer of particles with nothing shown can
    /// skip its systems while this is false (most frames of a round).
    static bool AnyHasParticles();
    /// The ids of the systems that hold a live particle, in no order: a few at a time, so that a drawer
    /// can tell whether any of its systems has something to show without looking at each.
    static const std::vector<ObjectId>& SystemsWithParticles();

    /// Advances the simulation by `dt` seconds before the simulation speed (Update does this).
    void Step(float dt);

    void OnEnable() override;
    void Update() override;

  private:
    enum class PlayState { Stopped, Playing, Stopping };

    /// Calls `fn` on this system, then (withChildren) on those on its descendants, inactive ones included.
    /// No list is made: `fn` must leave the hierarchy as it is.
    template <typename Fn>
    void ForEachSystem(bool withChildren, Fn&& fn);
    void Restart();
    void EmitBursts(float to, bool emit);
    /// Keeps the count of systems holding particles after particles_ changed from `hadParticles`.
    void Recount(bool hadParticles);

    std::vector<Particle> particles_;
    Xorshift128 rng_;
    PlayState state_ = PlayState::Stopped;
    bool needsSeed_ = true;  // seeded at the first emission after play starts
    bool withinDuration_ = false;
    float time_ = 0.0f;
    float emitAccumulator_ = 0.0f;
    std::vector<int> burstCyclesDone_;  // per burst, in the current loop
};

}  // namespace engine
