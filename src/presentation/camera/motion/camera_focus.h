#pragma once
// The camera focus reactions of a round. CameraFocus is the shared routine: the round camera's look-at
// point swings toward a target and its field of view changes, both along curves over a short time measured
// in the chosen time, after an optional delay, and both come back at the end. CameraFocusOnTrain runs it
// toward a train when its named train event fires; CameraFocusOnTrainCrash toward the point of a crash,
// with a second response for special crashes while crash scoring is on. An event during a running focus
// is ignored.
//
// Authored fields: CameraFocusOnTrain: "notifyOnEvent" and an effect's fields; CameraFocusOnTrainCrash:
// "defaultResponse" and "specialCrashEventResponse", each an effect. An effect: "fovMultiply" and
// "lookAtTargetStrength" (curves over 0..1), "timeToShake" (seconds), "scaleType" (0 game pace, 1 scaled,
// 2 real time), "delay" (seconds).
#include "engine/event/event.h"
#include "engine/math/animation_curve.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "presentation/reactors/do_action_on_train_event.h"
#include "round/spawning/game_pace.h"
#include "trains/components/crash/crash_counting.h"

namespace engine {
class FieldReader;
}

namespace sy {

class JuicyCamera;
struct TrainCollisionData;

/// One focus response.
struct CameraFocusEffect {
    engine::AnimationCurve fovMultiply = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    engine::AnimationCurve lookAtTargetStrength = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
    float timeToShake = 0.5f;
    GamePace::TimeScaleType scaleType = GamePace::TimeScaleType::RealTime;
    float delay = 0.0f;

    void Read(const engine::FieldReader& r);
};

/// The focus routine and what it must put back.
class CameraFocus {
  public:
    bool isRunning() const { return running_; }
    /// Starts the focus on `owner` toward `target`; false (nothing done) while one runs.
    bool Start(engine::Behaviour& owner, JuicyCamera& camera, const engine::Vector3& target,
               const CameraFocusEffect& effect);
    /// Ends a running focus now, with the camera put back (its owner is going away).
    void Stop();

  private:
    engine::Routine Run(engine::Vector3 target, CameraFocusEffect effect);
    void Finish();

    engine::Ref<JuicyCamera> camera_;
    engine::RoutineHandle routine_;
    float fieldOfView_ = 0.0f;
    engine::Vector3 rest_{0.0f};
    bool running_ = false;
};

class CameraFocusOnTrain : public DoActionOnTrainEvent {
  public:
    void Read(const engine::FieldReader& r);

    CameraFocusEffect effect;
    bool isRunning() const { return focus_.isRunning(); }

  protected:
    void OnEvent(Train* train) override;
    void OnDeinitialize() override { focus_.Stop(); }

  private:
    CameraFocus focus_;
};

class CameraFocusOnTrainCrash : public engine::Behaviour {
  public:
    void Read(const engine::FieldReader& r);

    CameraFocusEffect defaultResponse;
    CameraFocusEffect specialCrashEventResponse;
    bool isRunning() const { return focus_.isRunning(); }

    /// A crash without crash scoring.
    void OnCollision(const TrainCollisionData& crash);
    /// A crash counted by crash scoring.
    void OnCrashEvent(const TrainCollisionData& crash, CrashCounting::CrashEventType type);

  protected:
    void Start() override;
    void OnDisable() override { focus_.Stop(); }
    void OnDestroy() override;

  private:
    void Focus(const engine::Vector3& at, const CameraFocusEffect& effect);

    CameraFocus focus_;
    engine::Subscription initialised_;
    engine::Subscription crashes_;
    engine::Ref<CrashCounting> counting_;
};

}  // namespace sy
