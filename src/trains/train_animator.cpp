/*
 * Picks one visual state for a train and shows it through smoke particles and animator flags, with
 * brake sparks handled separately. Reading the assets fills in templates and attach paths, waking
 * turns them into stopped particle instances, and activation finds the parent train and subscribes
 * to its events. Most of those events lead to a fresh look at the train, its engine and its
 * anticipation, which yields a state that is then applied from a clean slate. Subscriptions need
 * the train's engine, so hooking waits for the train's post-initialise event when there is none
 * yet. Despawning drops the subscriptions and restores normal speed.
 */
#include "trains/train_animator.h"

#include "engine/anim/animator.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_extension.h"
#include "engine/routine/routine.h"
#include "trains/carriage/carriage.h"
#include "trains/components/driving/train_anticipation.h"
#include "trains/components/driving/train_engine.h"
#include "trains/environment/game_effects.h"
#include "trains/train.h"
#include "trains/trains_moving_events.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TrainAnimatorData);
SY_REGISTER_COMPONENT(TrainAnimator);

namespace {

// An empty path leaves `out` as it was and is not an error. A path that fails to load is logged
// and leaves `out` null, which MakeInstance later turns into a null instance that Play and Stop
// skip.
void ReadPrefab(const engine::FieldReader& r, const char* key, std::shared_ptr<engine::Prefab>& out) {
    std::string path;
    r.Read(key, path);
    if (path.empty()) return;
    out = engine::Resources::Load<engine::Prefab>(path);
    if (!out)
        engine::Log::Error("{0}: field '{1}': no particle template '{2}'; it shows nothing", r.file(), key,
                           path);
}

// Returns null without a template or attach point. The new instance is stopped at once, so nothing
// shows until a state or the brake sparks play it.
engine::ParticleSystem* MakeInstance(const std::shared_ptr<engine::Prefab>& prefab,
                                     engine::Transform* attach) {
    if (!prefab || !attach) return nullptr;
    engine::GameObject& go = engine::Instantiate(*prefab, attach);
    engine::ParticleSystem* ps = go.GetComponent<engine::ParticleSystem>();
    if (ps) ps->Stop(true);
    return ps;
}

void Play(const engine::Ref<engine::ParticleSystem>& ps) {
    if (engine::ParticleSystem* p = ps.Get()) p->Play(true);
}

void Stop(const engine::Ref<engine::ParticleSystem>& ps) {
    if (engine::ParticleSystem* p = ps.Get()) p->Stop(true);
}

// A system and every system below it.
template <typename F>
void ForEachSystem(const engine::Ref<engine::ParticleSystem>& ps, F f) {
    // The search starts at the system's own object, and its `true` argument asks for inactive
    // children too. A reference that is unset or whose system has gone does nothing.
    engine::ParticleSystem* p = ps.Get();
    if (!p) return;
    for (engine::ParticleSystem* s : p->gameObject().GetComponentsInChildren<engine::ParticleSystem>(true))
        f(*s);
}

}  // namespace

void TrainAnimatorData::Read(const engine::FieldReader& r) {
    ReadPrefab(r, "engineOnParticles", engineOnParticles);
    ReadPrefab(r, "engineOnHappyParticles", engineOnHappyParticles);
    ReadPrefab(r, "engineOnAngryParticles", engineOnAngryParticles);
    ReadPrefab(r, "engineImpatientParticles", engineImpatientParticles);
    ReadPrefab(r, "engineOffParticles", engineOffParticles);
    ReadPrefab(r, "brakeSparks", brakeSparks);
}

// Copies only the configuration. Particle instances, attach points, the train and the
// subscriptions belong to one object, so a copy starts without them and gets its own in Awake and
// Activate.
TrainAnimator::TrainAnimator(const TrainAnimator& other)
    : Behaviour(other),
      IPoolable(other),
      animatorSettings(other.animatorSettings),
      smokeParticleAttachPath(other.smokeParticleAttachPath),
      brakeSparkParticleAttachPath(other.brakeSparkParticleAttachPath) {}

void TrainAnimator::Read(const engine::FieldReader& r) {
    std::string settings;
    r.Read("animatorSettings", settings);
    if (!settings.empty()) {
        animatorSettings = engine::Resources::Load<TrainAnimatorData>(settings);
        if (!animatorSettings)
            engine::Log::Error("{0}: field 'animatorSettings': no animator settings '{1}'", r.file(),
                               settings);
    }
    r.Read("smokeParticleAttachPath", smokeParticleAttachPath);
    r.Read("brakeSparkParticleAttachPath", brakeSparkParticleAttachPath);
}

void TrainAnimator::Awake() {
    // An empty path means this object's own transform.
    auto find = [this](const std::string& path) {
        return path.empty() ? &transform() : transform().Find(path);
    };
    // An attach point that is already set wins over its path.
    if (!smokeParticleAttachPoint) smokeParticleAttachPoint = find(smokeParticleAttachPath);
    if (!brakeSparkParticleAttachPoint) brakeSparkParticleAttachPoint = find(brakeSparkParticleAttachPath);
    // Without settings no particle instances are made; the animator flags still work, since the
    // particle helpers ignore null references.
    if (!animatorSettings) return;
    engine::Transform* smoke = smokeParticleAttachPoint.Get();
    engineOnParticles = MakeInstance(animatorSettings->engineOnParticles, smoke);
    engineOnHappyParticles = MakeInstance(animatorSettings->engineOnHappyParticles, smoke);
    engineOnAngryParticles = MakeInstance(animatorSettings->engineOnAngryParticles, smoke);
    engineImpatientParticles = MakeInstance(animatorSettings->engineImpatientParticles, smoke);
    engineOffParticles = MakeInstance(animatorSettings->engineOffParticles, smoke);
    brakeSparks = MakeInstance(animatorSettings->brakeSparks, brakeSparkParticleAttachPoint.Get());
}

void TrainAnimator::OnSpawned(engine::Pool&) {
    Activate();
}

// SetAnimationSpeed undoes the NOT_MOVING_SPEED that leaving the moving state may have left on the
// particles and animator, so the next use from the pool does not start with it.
void TrainAnimator::OnDespawned(engine::Pool&) {
    UnhookAllEvents();
    SetAnimationSpeed(1.0f);
}

void TrainAnimator::OnDestroy() {
    if (AreEventsRegistered) UnhookAllEvents();
}

// Binds to the train above this object in the hierarchy, so it must already be parented to one.
// With no train it logs an error, hooks nothing and only resets the sparks and the crash flag.
void TrainAnimator::Activate() {
    train = gameObject().GetComponentInParent<Train>();
    if (!train) engine::Log::Error("Train component is null, can not animate train!");
    if (!animator) animator = GetComponent<engine::Animator>();
    const TrainsRound* round = TrainsRound::FindOf(*this);
    if (const IEffectsQuality* quality = round ? round->effectsQualitySource() : nullptr) {
        enableAnticipationParticles = quality->IsEnabled(GameEffects::AnticipationSmokeEffects);
        enabledAnticipationAnimations = quality->IsEnabled(GameEffects::AnticipationAnimations);
    }
    // ShowBrakeSparks returns early when the value is unchanged; claiming the sparks are on first
    // forces the call below to really stop them.
    brakeSparksAreOn = true;
    ShowBrakeSparks(false);
    if (Train* tr = train.Get()) {
        if (tr->engine()) {
            HookEvents(*tr);
            DetermineAnimatorState();
        } else {
            // Runs once: the handler drops its own subscription, then does the same hooking and
            // first state choice as the branch above.
            postInitialise_ = tr->OnPostInitialise().Subscribe([this] {
                postInitialise_.Reset();
                Train* tr = train.Get();
                if (!tr) return;
                HookEvents(*tr);
                DetermineAnimatorState();
            });
        }
    }
    // Has to come after DetermineAnimatorState, which picks Crashed for a train that is not alive;
    // clearing the flag here keeps a newly activated train out of the crash animation.
    SetBool(ANIM_CRASH, false);
}

// Starts by unhooking, so calling it again replaces the subscriptions instead of doubling them.
// That also clears trainAnticipation, which is why it is looked up again further down.
void TrainAnimator::HookEvents(Train& t) {
    UnhookAllEvents();
    train = &t;
    TrainsRound& round = TrainsRound::Of(*this);
    // This event covers the whole round, so a crash of any train stops the sparks here; the next
    // train update turns them back on if this train is still braking. Only the train's own crash
    // goes on to change the state.
    hooks_ += round.trains.OnTrainCrashed.Subscribe([this](Train& crashed, const TrainCollisionData&) {
        ShowBrakeSparks(false);
        if (&crashed != train.Get()) return;
        // The train is gone only once the crash is over: look again next frame.
        engine::StartRoutine(*this, [](TrainAnimator& self) -> engine::Routine {
            // The animator is passed as a parameter because a coroutine keeps its parameters in
            // its frame, whereas captures would live in the temporary lambda, which is gone by the
            // time the routine resumes.
            co_await engine::NextFrame{};
            // With no train, DetermineAnimatorState settles on Crashed.
            self.train = nullptr;
            self.DetermineAnimatorState();
        }(*this));
    });
    hooks_ += t.OnTrainTrackChanged.Subscribe([this](Train&, Track*, Heading) { DetermineAnimatorState(); });
    hooks_ += t.OnTrainUpdate().Subscribe([this] { HandleTrainUpdate(); });
    hooks_ += round.moving.OnEnteredTrainsMovingState.Subscribe([this] {
        bIsInTrainMovingState = true;
        SetAnimationSpeed(1.0f);
    });
    // The flag stops LateUpdate from writing the animator speed, so the NOT_MOVING_SPEED set here
    // lasts until the moving state is entered again.
    hooks_ += round.moving.OnExitedTrainsMovingState.Subscribe([this] {
        bIsInTrainMovingState = false;
        SetAnimationSpeed(NOT_MOVING_SPEED);
    });
    if (TrainEngine* e = t.engine()) {
        hooks_ += e->OnTrainStopped.Subscribe([this] { DetermineAnimatorState(); });
        hooks_ += e->OnTrainRestarted.Subscribe([this] { DetermineAnimatorState(); });
    }
    // Binds to the carriage that is the locomotive at this moment; a later change of locomotive
    // needs another HookEvents call.
    if (Carriage* loco = t.Locomotive())
        hooks_ += loco->OnCarriageBeginEntry.Subscribe([this](Carriage&) { DetermineAnimatorState(); });
    trainAnticipation = t.GetTrainComponent<TrainAnticipation>();
    if (trainAnticipation)
        hooks_ += trainAnticipation->OnAnticipationChanged.Subscribe(
            [this](TrainAnticipation&) { DetermineAnimatorState(); });
    AreEventsRegistered = true;
}

void TrainAnimator::UnhookAllEvents() {
    hooks_.Clear();
    postInitialise_.Reset();
    trainAnticipation = nullptr;
    AreEventsRegistered = false;
}

// Crashed is the starting value and stays when the train is gone or not alive. A moving state
// needs both a running engine and an anticipation component: with the engine on and Happy
// anticipation the result is MovingHappy, with the engine off it is Stopped.
void TrainAnimator::DetermineAnimatorState() {
    AnimatorState s = AnimatorState::Crashed;
    if (const Train* tr = train.Get(); tr && tr->alive) {
        // The touch controller does not report an impatience warning to its train yet.
        const bool w = false;
        const TrainEngine* e = tr->engine();
        if (e && e->engineOn && trainAnticipation) {
            switch (trainAnticipation->Anticipation()) {
                case TrainAnticipation::AnticipationType::Angry:
                    s = w ? AnimatorState::ImpatientMovingAngry : AnimatorState::MovingAngry;
                    break;
                case TrainAnticipation::AnticipationType::Happy:
                    s = w ? AnimatorState::ImpatientMovingHappy : AnimatorState::MovingHappy;
                    break;
                case TrainAnticipation::AnticipationType::Neutral:
                    s = w ? AnimatorState::ImpatientMoving : AnimatorState::Moving;
                    break;
            }
        } else {
            s = w ? AnimatorState::ImpatientStopped : AnimatorState::Stopped;
        }
    }
    currentState_ = s;
    UpdateAnimationsForState(s);
}

// Stops all smoke and clears all five flags first, so each case names only what it turns on and
// nothing lingers from the previous state. Applying the same state twice therefore restarts its
// smoke.
void TrainAnimator::UpdateAnimationsForState(AnimatorState state) {
    for (const auto& ps : Smoke())
        Stop(ps);
    for (const char* b : {ANIM_STOP, ANIM_CRASH, ANIM_ANGRY, ANIM_HAPPY, ANIM_IMPATIENT})
        SetBool(b, false);
    switch (state) {
        case AnimatorState::Moving:
            Play(engineOnParticles);
            break;
        case AnimatorState::MovingHappy:
            // With anticipation particles disabled by the effects quality, the plain engine smoke
            // plays instead, so the train still smokes. The animation flag has a separate switch.
            Play(enableAnticipationParticles ? engineOnHappyParticles : engineOnParticles);
            if (enabledAnticipationAnimations) SetBool(ANIM_HAPPY, true);
            break;
        case AnimatorState::MovingAngry:
            Play(enableAnticipationParticles ? engineOnAngryParticles : engineOnParticles);
            if (enabledAnticipationAnimations) SetBool(ANIM_ANGRY, true);
            break;
        case AnimatorState::Stopped:
            Play(engineOffParticles);
            SetBool(ANIM_STOP, true);
            break;
        case AnimatorState::ImpatientMoving:
            Play(engineImpatientParticles);
            SetBool(ANIM_IMPATIENT, true);
            break;
        case AnimatorState::ImpatientStopped:
            Play(engineImpatientParticles);
            SetBool(ANIM_STOP, true);
            SetBool(ANIM_IMPATIENT, true);
            break;
        case AnimatorState::ImpatientMovingHappy:
            Play(engineImpatientParticles);
            if (enabledAnticipationAnimations) SetBool(ANIM_HAPPY, true);
            break;
        case AnimatorState::ImpatientMovingAngry:
            Play(engineImpatientParticles);
            if (enabledAnticipationAnimations) SetBool(ANIM_ANGRY, true);
            break;
        // Plays no smoke; the stop loop above has already silenced it.
        case AnimatorState::Crashed:
            SetBool(ANIM_CRASH, true);
            break;
    }
}

void TrainAnimator::HandleTrainUpdate() {
    const Train* tr = train.Get();
    const TrainEngine* e = tr ? tr->engine() : nullptr;
    if (!e) return;
    // Sparks show only while the engine is off and the train is still rolling. This runs on each
    // train update, and ShowBrakeSparks acts only when the answer changes.
    ShowBrakeSparks(!e->engineOn && !e->IsStationary());
}

void TrainAnimator::ShowBrakeSparks(bool on) {
    if (on == brakeSparksAreOn) return;
    brakeSparksAreOn = on;
    if (on) {
        Play(brakeSparks);
    } else {
        Stop(brakeSparks);
    }
}

void TrainAnimator::LateUpdate() {
    engine::Animator* a = animator.Get();
    if (!bIsInTrainMovingState || !a) return;
    const Train* tr = train.Get();
    const TrainEngine* e = tr ? tr->engine() : nullptr;
    // The animation follows the engine's speed multiplier while the engine is on and falls back to
    // normal speed otherwise. Particle speed is left alone.
    a->speed = e && e->engineOn ? e->GetSpeedMultiplier() : 1.0f;
}

// Reaches the smoke systems with their children and the animator, but not the brake sparks, which
// Smoke() leaves out.
void TrainAnimator::SetAnimationSpeed(float speed) {
    for (const auto& ps : Smoke())
        ForEachSystem(ps, [speed](engine::ParticleSystem& s) { s.SetSimulationSpeed(speed); });
    if (engine::Animator* a = animator.Get()) a->speed = speed;
}

// Switches emission on the smoke systems and their children without touching the chosen state or
// its flags; ContinueParticleEmission is the counterpart.
void TrainAnimator::StopParticleEmission() {
    for (const auto& ps : Smoke())
        ForEachSystem(
            ps, [](engine::ParticleSystem& s) { engine::ParticleSystemExtension::SetEmission(s, false); });
}

void TrainAnimator::ContinueParticleEmission() {
    for (const auto& ps : Smoke())
        ForEachSystem(
            ps, [](engine::ParticleSystem& s) { engine::ParticleSystemExtension::SetEmission(s, true); });
}

// Clears only the animator flag; currentState_ and the particles stay as they are until the state
// is next determined.
void TrainAnimator::ResetCrash() {
    SetBool(ANIM_CRASH, false);
}

void TrainAnimator::SetBool(const char* name, bool value) {
    if (engine::Animator* a = animator.Get()) a->SetBool(name, value);
}

// Builds a new list of references on each call; entries may be null, so callers go through the
// helpers that check. Brake sparks are absent because ShowBrakeSparks alone drives them.
std::vector<engine::Ref<engine::ParticleSystem>> TrainAnimator::Smoke() const {
    return {engineOnParticles, engineOnHappyParticles, engineOnAngryParticles, engineImpatientParticles,
            engineOffParticles};
}

}  // namespace sy
