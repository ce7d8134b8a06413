/*
 * Plays the round's start and finish signals by setting triggers on one animator, driven by events
 * from the state manager, the round's timer and its tutorials. Start gets the animator and
 * subscribes; the first trigger then attaches it to this object, placed before the camera a frame
 * after Start. A start that meets a tutorial is left to the tutorial-finished handler, whose
 * routine holds the game pace for a while. The pause flag links the handlers: it freezes what is
 * playing and keeps that routine from going on.
 */
#include "round/states/run_ready_start_go.h"

#include "core/utils/math_utils.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/view/camera.h"
#include "round/assembly/round_context.h"
#include "round/assembly/round_tutorials.h"
#include "round/level/game_timer.h"
#include "round/spawning/game_pace.h"
#include "round/states/game_state_manager.h"
#include "round/states/state_game_tutorial.h"

namespace sy {

SY_REGISTER_COMPONENT(RunReadyStartGo);

using GameState = GameStateManager::GameState;
using EventToSubscribe = GameStateManager::EventToSubscribe;

namespace {

// A trigger may be authored as a name, which is hashed here, or as a number, which is taken as the
// hash itself. A missing key gives the fallback, and Read passes the field's present value for
// that, so the default stays.
int ReadTrigger(const engine::FieldReader& r, std::string_view key, int fallback) {
    if (!r.Has(key)) return fallback;
    const nlohmann::json& v = r.json().at(std::string(key));
    if (v.is_string()) return engine::NameHash(v.get<std::string>());
    return r.Get<int>(key);
}

}  // namespace

// The template path is copied too, so a copy can instantiate its own animator in Start. The round
// is not: SetRound must be called on the copy before it starts.
RunReadyStartGo::RunReadyStartGo(const RunReadyStartGo& other)
    : engine::Behaviour(other),
      animatorPrefab(other.animatorPrefab),
      startTrigger(other.startTrigger),
      startQuickTrigger(other.startQuickTrigger),
      finishTrigger(other.finishTrigger),
      playOnSecondsLeft(other.playOnSecondsLeft),
      backgroundLayer(other.backgroundLayer),
      viewportYPosProjectedInWorld(other.viewportYPosProjectedInWorld),
      scaleMultiplier(other.scaleMultiplier),
      rotationOffset(other.rotationOffset),
      enabledAfterTutorials(other.enabledAfterTutorials),
      animatorTemplate_(other.animatorTemplate_) {}

void RunReadyStartGo::Read(const engine::FieldReader& r) {
    r.Read("animatorPrefab", animatorTemplate_);
    startTrigger = ReadTrigger(r, "startTrigger", startTrigger);
    startQuickTrigger = ReadTrigger(r, "startQuickTrigger", startQuickTrigger);
    finishTrigger = ReadTrigger(r, "finishTrigger", finishTrigger);
    r.Read("playOnSecondsLeft", playOnSecondsLeft);
    r.Read("backgroundLayer", backgroundLayer);
    // The layer becomes the shift in `1 << backgroundLayer` when the ground is raycast, and a
    // shift outside 0 to 31 is undefined for a 32-bit int.
    if (backgroundLayer < 0 || backgroundLayer > 31)
        r.Fail("backgroundLayer", "must be a layer from 0 to 31, got " + std::to_string(backgroundLayer));
    r.Read("viewportYPosProjectedInWorld", viewportYPosProjectedInWorld);
    r.Read("scaleMultiplier", scaleMultiplier);
    r.Read("rotationOffset", rotationOffset);
    r.Read("enabledAfterTutorials", enabledAfterTutorials);
}

void RunReadyStartGo::SetRound(RoundContext& round) {
    round_ = &round;
}

void RunReadyStartGo::Start() {
    // An animator that was set directly wins over the template, which is then not loaded.
    if (!animatorPrefab.IsSet() && !animatorTemplate_.empty()) {
        // A countdown that cannot find its template stays silent rather than failing the round.
        if (auto prefab = engine::Resources::Load<engine::Prefab>(animatorTemplate_)) {
            engine::GameObject& made = engine::Instantiate(*prefab);
            animatorPrefab = made.GetComponentInChildren<engine::Animator>(true);
            if (!animatorPrefab.IsSet())
                engine::Log::Error("RunReadyStartGo: '{0}' has no Animator", animatorTemplate_);
        } else {
            engine::Log::Error("RunReadyStartGo: can not load the countdown '{0}'", animatorTemplate_);
        }
    }
    // Leaving here keeps subscribed_ false, so OnDestroy has nothing to unsubscribe.
    if (!animatorPrefab) return;
    subscribed_ = true;
    engine::StartRoutine(*this, SetPositionNextFrame());
    // The timer and the tutorials are both optional. Without a timer the finish signal is not
    // triggered by the clock; the start still follows the Game state.
    if (GameTimer* timer = round_.Get() ? round_.Get()->timer() : nullptr)
        events_ += timer->OnLastThreeSeconds.Subscribe([this](int s) { HandleLastThreeSeconds(s); });
    if (RoundTutorials* tutorials = RoundContext::TutorialsOf(round_.Get())) {
        events_ +=
            tutorials->OnTutorialFinished.Subscribe([this](const std::string&) { HandleTutorialFinished(); });
    }
    GameStateManager::SubscribeToEvent(GameState::Game, EventToSubscribe::EventEnter, this,
                                       &RunReadyStartGo::OnGameEnter);
    GameStateManager::SubscribeToEvent(GameState::Pause, EventToSubscribe::EventEnter, this,
                                       &RunReadyStartGo::OnPauseEnter);
    GameStateManager::SubscribeToEvent(GameState::Pause, EventToSubscribe::EventExit, this,
                                       &RunReadyStartGo::OnPauseExit);
}

void RunReadyStartGo::OnDestroy() {
    // The pace outlives the round: a countdown that goes while holding it must not leave it stopped.
    ReleasePace();
    if (!subscribed_) return;
    subscribed_ = false;
    events_.Clear();
    GameStateManager::UnsubscribeFromEvent(GameState::Game, EventToSubscribe::EventEnter, this,
                                           &RunReadyStartGo::OnGameEnter);
    GameStateManager::UnsubscribeFromEvent(GameState::Pause, EventToSubscribe::EventEnter, this,
                                           &RunReadyStartGo::OnPauseEnter);
    GameStateManager::UnsubscribeFromEvent(GameState::Pause, EventToSubscribe::EventExit, this,
                                           &RunReadyStartGo::OnPauseExit);
}

engine::Routine RunReadyStartGo::SetPositionNextFrame() {
    co_await engine::NextFrame{};
    SetPosition();
}

void RunReadyStartGo::SetPosition() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;  // nothing to place it in front of
    transform().SetPosition(FindCorrectPositionInWorld());
    transform().SetRotation(camera->transform().rotation());
}

// Casts a ray through the middle of the screen at the authored height to find the ground, then
// slides along the camera's forward ray to the point nearest the vertical above that hit. With the
// eye at (0, 10, 0) looking along (0, 0, 1) and a hit at (0, 0, 40), the result is (0, 10, 40):
// centred in view, at the ground point's depth.
engine::Vector3 RunReadyStartGo::FindCorrectPositionInWorld() const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return transform().position();
    const engine::Ray ray = camera->ViewportPointToRay({0.5f, viewportYPosProjectedInWorld, 0.0f});
    engine::RaycastHit hit;
    engine::Vector3 ground{0.0f};
    if (engine::Physics::Raycast(ray, hit, camera->farClipPlane, 1 << backgroundLayer)) ground = hit.point;
    const engine::Transform& eye = camera->transform();
    engine::Vector3 result{0.0f};
    // A camera looking straight down is parallel to the vertical: its ray's nearest point is its origin.
    if (!MathUtils::ClosestPointOnRayAToRayB(result, eye.position(), eye.forward(), ground, engine::vec3::up))
        result = eye.position();
    return result;
}

float RunReadyStartGo::GetDesiredScale() const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return scaleMultiplier;
    // The distance is measured from this object, so SetPosition has to run first for the scale to
    // fit. With a multiplier of 1, a distance of 250 and a field of view of 60 give 0.5 * 2 = 1,
    // the same as the standard 500 and 30.
    const float distance = glm::distance(transform().position(), camera->transform().position());
    return scaleMultiplier * (distance / STANDARD_DISTANCE_FROM_CAMERA) *
           (camera->fieldOfView / STANDARD_CAMERA_FOV);
}

void RunReadyStartGo::SetTrigger(int trigger) {
    // Runs once, at the first trigger. The scale is fixed here from the camera as it stands then;
    // a later change of distance or field of view does not resize the countdown.
    if (!animator_ && animatorPrefab) {
        animator_ = animatorPrefab;
        engine::Transform& t = animator_->transform();
        t.SetParent(&transform(), false);
        const float scale = GetDesiredScale();
        t.localScale = engine::Vector3(scale);
        t.Rotate(rotationOffset);
    }
    if (animator_) animator_->SetTrigger(trigger);
}

void RunReadyStartGo::ShowStartAnimation(bool forceQuick) {
    // The flag is read before it is set, so the first start plays in full unless forced quick, and
    // later ones are quick.
    SetTrigger(hasPlayedBeforeInSession_ || forceQuick ? startQuickTrigger : startTrigger);
    hasPlayedBeforeInSession_ = true;
    PlaySound(START_SOUND);
}

void RunReadyStartGo::OnGameEnter() {
    const RoundTutorials* tutorials = RoundContext::TutorialsOf(round_.Get());
    // A running or queued tutorial takes over the start: HandleTutorialFinished plays it
    // afterwards, provided enabledAfterTutorials is set.
    if (StateGameTutorial::IsTutorialRunning() || (tutorials && tutorials->IsTutorialQueued())) return;
    ShowStartAnimation(false);
}

void RunReadyStartGo::HandleTutorialFinished() {
    // Once a start has played, a tutorial that finishes later in the round does not stop the pace
    // or play another.
    if (!enabledAfterTutorials || hasPlayedBeforeInSession_) return;
    engine::StartRoutine(*this, PlayAfterTutorialDelayed(delayDuration_));
}

engine::Routine RunReadyStartGo::PlayAfterTutorialDelayed(float delay) {
    GamePace::instance().StopTime();
    // Set along with the stop, so that OnDestroy can give the pace back if the countdown goes
    // before this routine ends.
    holdsPace_ = true;
    co_await engine::WaitSeconds{delay};
    // The delay may run out during a pause. Waiting here keeps the pace held and the start from
    // playing until the round resumes.
    co_await engine::WaitUntil{[this] { return !isPaused_; }};
    ReleasePace();
    ShowStartAnimation(true);
}

void RunReadyStartGo::HandleLastThreeSeconds(int secondsLeft) {
    if (secondsLeft != playOnSecondsLeft) return;
    SetTrigger(finishTrigger);
    PlaySound(STOP_SOUND);
}

void RunReadyStartGo::OnPauseEnter() {
    // Set before the animator check, because the delayed start reads the flag even when no trigger
    // has yet brought an animator into use.
    isPaused_ = true;
    if (!animator_) return;
    animator_->speed = 0.0f;
    // The particle systems are gathered at the first pause that finds an animator and kept for
    // later ones. They are held as references, so any destroyed since are skipped below.
    if (readyStartGoParticles_.empty()) {
        for (engine::ParticleSystem* p :
             animator_->gameObject().GetComponentsInChildren<engine::ParticleSystem>(true))
            readyStartGoParticles_.emplace_back(p);
    }
    for (const auto& p : readyStartGoParticles_)
        if (p) p->SetSimulationSpeed(0.0f);
}

void RunReadyStartGo::OnPauseExit() {
    if (animator_) {
        // Speeds go back to 1, not to a value remembered from before the pause.
        animator_->speed = 1.0f;
        for (const auto& p : readyStartGoParticles_)
            if (p) p->SetSimulationSpeed(1.0f);
    }
    isPaused_ = false;
}

void RunReadyStartGo::ReleasePace() {
    // Both the delayed start and OnDestroy call this. The flag lets each stop be undone once, so a
    // second call cannot release a stopper held by someone else.
    if (!holdsPace_) return;
    holdsPace_ = false;
    GamePace::instance().UnstopTime();
}

void RunReadyStartGo::PlaySound(const char* sound) const {
    const RoundContext* round = round_.Get();
    CountdownSounds* sounds = round ? round->countdownSounds() : nullptr;
    if (sounds && sounds->SFXActive()) sounds->PlaySound(sound);
}

}  // namespace sy
