/*
 * Runs the life of each particle system: Update calls Step, which ages and moves the live
 * particles and then emits new ones from the rate and the bursts. A system is Stopped, Playing, or
 * Stopping while its last particles live out, and Step does nothing once it is Stopped. All
 * systems share one list of the ids that hold particles. Code that may fill or empty a particle
 * list must note whether it was empty beforehand and call Recount afterwards, or that shared list
 * goes wrong.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"

namespace engine {

SY_REGISTER_COMPONENT(ParticleSystem);

namespace {

constexpr float GRAVITY = 9.81f;

// The systems that hold at least one particle, kept by Recount and the destructor; a few at a time.
std::vector<ObjectId>& Holding() {
    static std::vector<ObjectId> holding;
    return holding;
}

// Fills the gap with the last id, so removal shifts nothing but the order of the list is not kept.
// An unknown id is ignored.
void Forget(ObjectId id) {
    std::vector<ObjectId>& holding = Holding();
    auto it = std::find(holding.begin(), holding.end(), id);
    if (it == holding.end()) return;
    *it = holding.back();
    holding.pop_back();
}

Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

// Copies the settings but not the particles, clock or play state. A copy that arrived with
// particles would be absent from the shared list, as only Recount adds ids.
ParticleSystem::ParticleSystem(const ParticleSystem& other) : Behaviour(other), settings(other.settings) {}

ParticleSystem::~ParticleSystem() {
    if (!particles_.empty()) Forget(id());
}

bool ParticleSystem::AnyHasParticles() {
    return !Holding().empty();
}

// This is the live list, not a copy: emitting, stepping or clearing a system while iterating over
// it can add, remove or reorder entries.
const std::vector<ObjectId>& ParticleSystem::SystemsWithParticles() {
    return Holding();
}

// Acts only when the list turns from empty to filled or back, which keeps each id in the shared
// list at most once. Going from 5 particles to 8 does nothing; going from 3 to 0 removes the id.
void ParticleSystem::Recount(bool hadParticles) {
    const bool has = !particles_.empty();
    if (has == hadParticles) return;
    if (has) {
        Holding().push_back(id());
    } else {
        Forget(id());
    }
}

namespace {
// The systems on `go` and its descendants but `skip`, depth first, each object's own in component order.
template <typename Fn>
void VisitSystems(const GameObject& go, const ParticleSystem* skip, Fn& fn) {
    // Inactive objects are visited too. `fn` runs in the middle of the walk, so it must not add or
    // remove components or children.
    for (const auto& c : go.components()) {
        auto* ps = detail::CastComponent<ParticleSystem>(c.get());
        if (ps && ps != skip && !c->IsMarkedForDestroy()) fn(*ps);
    }
    for (const Transform* child : go.transform().children())
        VisitSystems(child->gameObject(), skip, fn);
}
}  // namespace

template <typename Fn>
void ParticleSystem::ForEachSystem(bool withChildren, Fn&& fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    // With the children, systems on their way out are left alone, this one too.
    if (!IsMarkedForDestroy()) fn(*this);
    // The walk starts at this same object to reach other systems on it, so `this` is passed as the
    // one to skip and is not called twice.
    VisitSystems(gameObject(), this, fn);
}

// Rewinds the clock and burst counters but leaves live particles and the random generator alone.
void ParticleSystem::Restart() {
    time_ = 0.0f;
    emitAccumulator_ = 0.0f;
    burstCyclesDone_.assign(settings.bursts.size(), 0);
    withinDuration_ = true;
    state_ = PlayState::Playing;
}

// A system already Playing is not rewound. Starting from Stopped asks for a reseed, so a run
// repeats for the same seed, while resuming from Stopping carries on the current random sequence
// and keeps the live particles.
void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& ps) {
        if (ps.state_ == PlayState::Playing) return;
        if (ps.state_ == PlayState::Stopped) ps.needsSeed_ = true;
        ps.Restart();
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEachSystem(withChildren, [behavior](ParticleSystem& ps) {
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
            const bool had = !ps.particles_.empty();
            ps.particles_.clear();
            ps.Recount(had);
        }
        ps.withinDuration_ = false;
        // With particles left the system goes on stepping as Stopping, and Step makes it Stopped
        // when the last one dies.
        ps.state_ = ps.particles_.empty() ? PlayState::Stopped : PlayState::Stopping;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& ps) {
        const bool had = !ps.particles_.empty();
        ps.particles_.clear();
        ps.Recount(had);
        // A Stopping system was only waiting for its particles, so it ends here; a Playing one
        // carries on emitting.
        if (ps.state_ == PlayState::Stopping) ps.state_ = PlayState::Stopped;
    });
}

// False once a non-looping system has passed its duration, even though the state stays Playing
// until its last particle dies.
bool ParticleSystem::isEmitting() const {
    return state_ == PlayState::Playing && withinDuration_ && settings.emissionEnabled;
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (state_ != PlayState::Stopped || !particles_.empty()) return true;
    if (!withChildren) return false;
    bool alive = false;
    auto check = [&alive](const ParticleSystem& ps) { alive = alive || ps.IsAlive(false); };
    VisitSystems(gameObject(), this, check);
    return alive;
}

void ParticleSystem::Emit(int count) {
    // Seeding waits until the first emission, so a seed changed after Play still counts.
    if (needsSeed_) {
        rng_ = Xorshift128(settings.randomSeed);
        needsSeed_ = false;
    }
    const bool world = settings.simulationSpace == ParticleSimulationSpace::World;
    const Transform& t = transform();
    const bool had = !particles_.empty();
    // A burst's room at once, not by doubling particle by particle; the list keeps it when they die.
    const auto room = static_cast<std::size_t>(std::clamp<long long>(
        static_cast<long long>(particleCount()) + count, 0, std::max(settings.maxParticles, 0)));
    // Growing to at least double keeps a run of small emissions from reallocating each time. With
    // 10 live, capacity 16 and a burst of 30, the room needed is 40 and 40 is reserved, being more
    // than twice 16.
    if (room > particles_.capacity()) particles_.reserve(std::max(room, particles_.capacity() * 2));
    for (int i = 0; i < count && particleCount() < settings.maxParticles; ++i) {
        Particle p;
        Vector3 position, direction;
        // The order of the draws is part of what a seed means: moving one changes every particle
        // that follows.
        settings.shape.Sample(rng_, position, direction);
        const float speed = settings.startSpeed.Sample(rng_);
        p.startLifetime = p.remainingLifetime = settings.startLifetime.Sample(rng_);
        p.startSize = settings.startSize.Sample(rng_);
        p.startColor = settings.startColor;
        // In world space the transform is applied once, at birth, so moving the object later
        // leaves the particle behind. Local particles are converted when billboards are collected
        // and follow the object.
        p.position = world ? t.TransformPoint(position) : position;
        p.velocity = (world ? t.TransformDirection(direction) : direction) * speed;
        // Drawn only if the feature is on at birth. A particle born earlier keeps a pick of 0 and
        // moves at `velocityMin` in TwoConstants mode.
        if (settings.velocityOverLifetimeEnabled) p.velocityPick = {rng_.Value(), rng_.Value(), rng_.Value()};
        if (p.startLifetime > 0.0f) particles_.push_back(p);
    }
    Recount(had);
    // Step skips Stopped systems, so without this change particles emitted by hand would never age
    // or move.
    if (state_ == PlayState::Stopped && !particles_.empty()) state_ = PlayState::Stopping;
}

void ParticleSystem::EmitBursts(float to, bool emit) {
    // Every cycle due before `to` in the current loop; with emission off they pass without particles.
    burstCyclesDone_.resize(settings.bursts.size(), 0);  // bursts may be edited while playing
    for (std::size_t i = 0; i < settings.bursts.size(); ++i) {
        const ParticleBurst& b = settings.bursts[i];
        int& done = burstCyclesDone_[i];
        while (b.cycles == 0 || done < b.cycles) {
            const float at = b.time + static_cast<float>(done) * b.interval;
            // With time 0, interval 0.5 and 3 cycles, a step to 0.6 fires the cycles at 0 and 0.5,
            // and the one at 1.0 waits. A cycle due exactly at `to` falls to the next step, and
            // one due at or after the duration does not fire, which also bounds endless cycles.
            if (at >= to || at >= settings.duration) break;
            if (emit) Emit(b.count);
            ++done;
            // Without a positive interval `at` would not advance, and endless cycles would never
            // leave this loop.
            if (b.interval <= 0.0f) break;
        }
    }
}

void ParticleSystem::Step(float dt) {
    if (state_ == PlayState::Stopped) return;
    dt *= settings.simulationSpeed;
    if (dt <= 0.0f) return;  // a paused simulation (speed 0) freezes

    // Age, then move what lives on.
    const bool had = !particles_.empty();
    // Ageing and moving come before emission, so new particles stay at their start position with
    // full lifetime until the next step.
    for (Particle& p : particles_)
        p.remainingLifetime -= dt;
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.remainingLifetime <= 0.0f; }),
                     particles_.end());
    Recount(had);
    Vector3 gravity(0.0f);
    if (settings.gravityModifier != 0.0f) {
        gravity = Vector3(0.0f, -GRAVITY * settings.gravityModifier, 0.0f);
        if (settings.simulationSpace == ParticleSimulationSpace::Local) {
            // Local particles need gravity in local axes, or a tilted system would have them fall
            // sideways.
            gravity = transform().InverseTransformDirection(gravity);
        }
    }
    const bool lifetimeVelocity = settings.velocityOverLifetimeEnabled;
    const bool twoConstants = settings.velocityMode == ParticleCurveMode::TwoConstants;
    const bool limited = settings.limitVelocityEnabled;
    const float limit = std::max(settings.limitVelocity, 0.0f);
    for (Particle& p : particles_) {
        p.velocity += gravity * dt;
        // Gravity builds up in the particle's own velocity, while the lifetime velocity is added
        // to this copy only, so it does not accumulate from step to step.
        Vector3 v = p.velocity;
        if (lifetimeVelocity) {
            v += twoConstants ? glm::mix(settings.velocityMin, settings.velocityMax, p.velocityPick)
                              : settings.velocityMax;
        }
        // The speed limit holds the particle's whole speed, its own and the lifetime velocity together.
        if (limited) {
            const float speed = glm::length(v);
            if (speed > limit && speed > 0.0f) {
                // At speed 10 with limit 4, k is 0.4. The particle's own velocity shrinks too, so
                // gravity does not pile up hidden behind the limit.
                const float k = limit / speed;
                v *= k;
                p.velocity *= k;
            }
        }
        p.position += v * dt;
    }

    if (state_ == PlayState::Playing && withinDuration_) {
        float remaining = dt;
        // A long step may cross the end of several loops; each loop's bursts fire once. What is left of
        // the step is counted from the loop's end, not by subtracting the span covered: that difference
        // rounds, and a residue too small to move the clock kept the loop spinning to its guard.
        for (int guard = 0; remaining > 0.0f && withinDuration_ && guard < 1000; ++guard) {
            const float from = time_;
            // With duration 5, clock 4.9 and 0.3 left, this round covers 0.1 up to the end and the
            // next one covers 0.2 from the start of the new loop.
            const bool reachesEnd = time_ + remaining >= settings.duration;
            const float to = reachesEnd ? settings.duration : time_ + remaining;
            remaining = reachesEnd ? remaining - (settings.duration - from) : 0.0f;
            if (settings.emissionEnabled) {
                // Fractions carry over between steps: rate 10 with steps of 0.016 adds 0.16 each,
                // so the seventh step reaches 1.12, emits one particle and keeps 0.12.
                emitAccumulator_ += settings.rateOverTime * (to - from);
                const float whole = std::floor(emitAccumulator_);
                emitAccumulator_ -= whole;
                Emit(static_cast<int>(whole));
            }
            // Must run before the clock and counters are reset below, since it compares this
            // loop's counters with `to`. Rate particles come first and so take room under
            // maxParticles before bursts do.
            EmitBursts(to, settings.emissionEnabled);
            time_ = to;
            if (time_ >= settings.duration) {
                if (settings.looping) {
                    time_ = 0.0f;
                    burstCyclesDone_.assign(settings.bursts.size(), 0);
                } else {
                    withinDuration_ = false;
                }
            }
        }
    }
    // Ends both a finished one-shot and a system told to stop, but only after the last particle is
    // gone.
    if (!withinDuration_ && particles_.empty()) state_ = PlayState::Stopped;
}

// Changes living particles only; new ones still take the colour from the settings.
void ParticleSystem::SetLiveParticlesStartColor(const Color& c) {
    for (Particle& p : particles_)
        p.startColor = c;
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    if (!settings.colorOverLifetimeEnabled) return p.startColor;
    // The gradient tints the start colour by multiplying: alpha 0.5 under a gradient alpha of 0.5
    // draws at 0.25.
    return Multiply(p.startColor, settings.colorOverLifetime.Evaluate(p.NormalizedAge()));
}

// Appends without clearing, so one list can gather several systems. The transform affects position
// only, not size.
void ParticleSystem::CollectBillboards(std::vector<ParticleBillboard>& out) const {
    const bool local = settings.simulationSpace == ParticleSimulationSpace::Local;
    const Transform& t = transform();
    for (const Particle& p : particles_) {
        out.push_back(
            ParticleBillboard{local ? t.TransformPoint(p.position) : p.position, p.startSize, ColorOf(p)});
    }
}

void ParticleSystem::OnEnable() {
    if (!settings.playOnAwake) return;
    // Shown again (a pooled effect, say): start afresh.
    const bool had = !particles_.empty();
    particles_.clear();
    Recount(had);
    // Play ignores a system that is still Playing and reseeds only from Stopped, so the state is
    // reset first.
    state_ = PlayState::Stopped;
    Play(false);
}

void ParticleSystem::Update() {
    Step(settings.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

}  // namespace engine
