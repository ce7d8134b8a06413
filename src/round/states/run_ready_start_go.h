#pragma once
// RunReadyStartGo: the round's countdown. A ready-set-go plays when Game is entered (a quick one for a
// second round in the same scene, or after a pre-round tutorial, when that is enabled) and the finish
// signal plays as the day runs into its last second, each with its whistle. It freezes with the pause.
//
// It only shows and sounds: the round's time is untouched, except after a pre-round tutorial, where the
// game pace is held for the tutorials' chosen delay before the quick start plays. Without an animator it
// does nothing at all (a round without a screen).
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/name_hash.h"
#include "engine/assets/field_reader.h"
#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/particles/particle_system.h"
#include "engine/routine/routine.h"

namespace sy {

/// The sound effects the countdown plays, set on the round's context. Without it the countdown is silent.
class CountdownSounds {
  public:
    virtual ~CountdownSounds() = default;
    /// Sound effects are switched on.
    virtual bool SFXActive() const = 0;
    virtual void PlaySound(const std::string& sound) = 0;
};

class RoundContext;

class RunReadyStartGo : public engine::Behaviour {
  public:
    /// The round whose tutorials hold the countdown back; the round's assembly hands it over before the
    /// countdown starts. Without one no tutorial is waited for.
    void SetRound(RoundContext& round);

    static constexpr float STANDARD_DISTANCE_FROM_CAMERA = 500.0f;
    static constexpr float STANDARD_CAMERA_FOV = 30.0f;
    static constexpr const char* START_SOUND = "UI_Whistle_Start";
    static constexpr const char* STOP_SOUND = "UI_Whistle_Stop";

    RunReadyStartGo() = default;
    // A copy (a scene template instantiated) has the settings but none of the original's state.
    RunReadyStartGo(const RunReadyStartGo& other);

    /// The countdown's animated object; without it the countdown neither plays nor subscribes.
    engine::Ref<engine::Animator> animatorPrefab;
    int startTrigger = engine::NameHash("Start");
    int startQuickTrigger = engine::NameHash("StartQuick");
    int finishTrigger = engine::NameHash("Finish");
    /// The seconds left at which the finish plays (the timer announces 3, 2 and 1; 0 never plays).
    int playOnSecondsLeft = 1;
    /// The physics layer of the ground the countdown is placed over.
    int backgroundLayer = 0;
    /// Height on the screen (0 bottom, 1 top) where the countdown is placed.
    float viewportYPosProjectedInWorld = 0.2f;
    float scaleMultiplier = 1.0f;
    engine::Vector3 rotationOffset{0.0f};
    /// The start also plays, quick, after the first tutorial of the round finishes.
    bool enabledAfterTutorials = false;

    /// Authored: {"animatorPrefab": "prefabs/ready_set_go", "playOnSecondsLeft": 1, "backgroundLayer": 14,
    /// "viewportYPosProjectedInWorld": 0.2, "scaleMultiplier": 1, "rotationOffset": {"x": 0, "y": 0, "z": 0},
    /// "enabledAfterTutorials": true, "startTrigger": "Start", "startQuickTrigger": "StartQuick",
    /// "finishTrigger": "Finish"}. The template is instantiated when the countdown starts.
    void Read(const engine::FieldReader& r);

    void Start() override;
    void OnDestroy() override;

    /// The animator in use; none until the first trigger.
    engine::Animator* animator() const { return animator_.Get(); }
    bool isPaused() const { return isPaused_; }
    bool hasPlayedBeforeInSession() const { return hasPlayedBeforeInSession_; }
    float delayDuration() const { return delayDuration_; }
    const std::vector<engine::Ref<engine::ParticleSystem>>& readyStartGoParticles() const {
        return readyStartGoParticles_;
    }

    /// Moves to the point in front of the camera above the ground and turns as the camera does.
    void SetPosition();
    /// The point on the camera's forward ray nearest the vertical through the ground point under the
    /// viewport's placement height (the origin when no ground is hit).
    engine::Vector3 FindCorrectPositionInWorld() const;
    /// Keeps the countdown the same size on screen whatever the camera's distance and field of view.
    float GetDesiredScale() const;
    /// Takes the animator under this object the first time, then sets the trigger.
    void SetTrigger(int trigger);
    void ShowStartAnimation(bool forceQuick);

    // Handlers.
    void OnGameEnter();
    void OnPauseEnter();
    void OnPauseExit();
    void HandleLastThreeSeconds(int secondsLeft);
    void HandleTutorialFinished();
    /// Seconds the countdown waits after a tutorial (a tutorial's completion action sets them).
    void HandleDelayReadySetGo(float seconds) { delayDuration_ = seconds; }

  private:
    engine::Ref<RoundContext> round_;
    engine::Routine SetPositionNextFrame();
    engine::Routine PlayAfterTutorialDelayed(float delay);
    void PlaySound(const char* sound) const;
    void ReleasePace();

    std::string animatorTemplate_;
    engine::Ref<engine::Animator> animator_;
    std::vector<engine::Ref<engine::ParticleSystem>> readyStartGoParticles_;
    bool isPaused_ = false;
    bool hasPlayedBeforeInSession_ = false;
    float delayDuration_ = 0.0f;
    bool subscribed_ = false;
    /// This countdown holds one of the game pace's time stoppers.
    bool holdsPace_ = false;
    engine::SubscriptionSet events_;
};

}  // namespace sy
