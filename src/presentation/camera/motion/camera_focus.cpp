/*
 * Pulls the camera rig's look-at target towards a point and multiplies its field of view by a
 * curve for a set time, then puts both back. A train event or a crash supplies the point and the
 * effect, and CameraFocus::Start runs them as a routine on the scene's JuicyCamera. One
 * CameraFocus runs one effect at a time; a request made meanwhile is dropped, not queued. Finish
 * does the putting back, whether the routine ends by itself or Stop cuts it short.
 */
#include "presentation/camera/motion/camera_focus.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/json.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/render/view/camera.h"
#include "presentation/camera/motion/juicy_camera.h"
#include "trains/crash/train_collision.h"
#include "trains/crash/train_collision_data.h"
#include "trains/crash/train_crash_manager.h"
#include "trains/train.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_COMPONENT(CameraFocusOnTrain);
SY_REGISTER_COMPONENT(CameraFocusOnTrainCrash);

void CameraFocusEffect::Read(const engine::FieldReader& r) {
    r.Read("fovMultiply", fovMultiply);
    r.Read("lookAtTargetStrength", lookAtTargetStrength);
    r.Read("timeToShake", timeToShake);
    r.Read("delay", delay);
    if (r.Has("scaleType")) {
        const int type = r.Get<int>("scaleType");
        // Checked before the cast, which would accept any int.
        if (type < 0 || type > 2) {
            engine::Log::Error("{0}: field 'scaleType' is {1}, not 0, 1 or 2; real time is used",
                               r.FieldPath("scaleType"), type);
            scaleType = GamePace::TimeScaleType::RealTime;
        } else {
            scaleType = static_cast<GamePace::TimeScaleType>(type);
        }
    }
}

bool CameraFocus::Start(engine::Behaviour& owner, JuicyCamera& camera, const engine::Vector3& target,
                        const CameraFocusEffect& effect) {
    if (running_) return false;
    engine::Camera* cam = camera.camera.Get();
    if (!cam) return false;
    running_ = true;
    camera_ = camera;
    // The rig's rest, not the lens now: another focus may be under way and would otherwise leave its
    // narrowed lens behind for good.
    fieldOfView_ = camera.restFieldOfView();
    rest_ = camera.lookAtTargetPosition();
    routine_ = engine::StartRoutine(owner, Run(target, effect));
    return true;
}

// Both parameters are taken by value: the coroutine outlives the call to Start, whose references
// may be gone by the next frame.
engine::Routine CameraFocus::Run(engine::Vector3 target, CameraFocusEffect effect) {
    const float length = effect.timeToShake;
    if (length > 0.0f) {
        // Time starts below zero to count off the delay. With a delay of 0.5 and steps of 0.2 it
        // goes -0.5, -0.3, -0.1, 0.1, and the excess 0.1 carries into the effect.
        float t = effect.delay > 0.0f ? -effect.delay : 0.0f;
        while (t < 0.0f) {
            co_await engine::NextFrame{};
            t += GamePace::GetDeltaTime(effect.scaleType);
        }
        while (t < length) {
            // Looked up anew each frame, as the rig or its camera may be gone after a wait.
            JuicyCamera* rig = camera_.Get();
            engine::Camera* cam = rig ? rig->camera.Get() : nullptr;
            if (!cam) break;
            const float p = t / length;
            // A strength of 0.3 puts the look-at point 30% of the way from rest to `target`, and a
            // multiplier of 0.8 turns a field of view of 60 into 48.
            rig->MoveLookAtTarget(rest_ + (target - rest_) * effect.lookAtTargetStrength.Evaluate(p));
            cam->fieldOfView = fieldOfView_ * effect.fovMultiply.Evaluate(p);
            co_await engine::NextFrame{};
            t += GamePace::GetDeltaTime(effect.scaleType);
        }
    }
    Finish();
}

void CameraFocus::Finish() {
    if (!running_) return;
    if (JuicyCamera* rig = camera_.Get()) {
        rig->MoveLookAtTarget(rest_);
        if (engine::Camera* cam = rig->camera.Get()) cam->fieldOfView = fieldOfView_;
    }
    running_ = false;
}

void CameraFocus::Stop() {
    if (!running_) return;
    // Stopped before Finish, or the routine could move the camera again after the rest values are
    // back.
    engine::StopRoutine(routine_);
    routine_ = {};
    Finish();
}

void CameraFocusOnTrain::Read(const engine::FieldReader& r) {
    if (r.Has("notifyOnEvent")) notifyOnEvent = static_cast<EventName>(r.Get<int>("notifyOnEvent"));
    effect.Read(r);
}

void CameraFocusOnTrain::OnEvent(Train* train) {
    if (!train) return;
    JuicyCamera* rig = engine::FindObjectOfType<JuicyCamera>();
    if (!rig) return;
    // The train's position is taken once, so the focus does not follow a train that moves on.
    focus_.Start(*this, *rig, train->transform().position(), effect);
}

void CameraFocusOnTrainCrash::Read(const engine::FieldReader& r) {
    if (r.Has("defaultResponse")) defaultResponse.Read(r.Child("defaultResponse"));
    if (r.Has("specialCrashEventResponse"))
        specialCrashEventResponse.Read(r.Child("specialCrashEventResponse"));
}

void CameraFocusOnTrainCrash::Start() {
    // Which crashes count is known once the round's crash manager is set up (the first entry into play).
    initialised_ = TrainsRound::Of(*this).crashes.OnCrashManagerInitialised.Subscribe(
        [this](TrainCrashManager& manager) {
            // Dropping the subscription makes this handler serve one initialisation only.
            initialised_ = {};
            if (manager.IsCrashScoringSystemActive()) {
                if (CrashCounting* counting = engine::FindObjectOfType<CrashCounting>()) {
                    counting_ = counting;
                    crashes_ = counting->OnTrainCrashEvent.Subscribe(
                        [this](TrainCollisionData crash, CrashCounting::CrashEventType type) {
                            OnCrashEvent(crash, type);
                        });
                    // Returning here leaves a single source of crashes: CrashCounting's typed
                    // events when scoring is active and one is found, otherwise the plain
                    // collisions below.
                    return;
                }
            }
            crashes_ = TrainsRound::Of(*this).crashes.OnTrainCollision.Subscribe(
                [this](const TrainCollisionData& crash) { OnCollision(crash); });
        });
}

void CameraFocusOnTrainCrash::OnDestroy() {
    initialised_ = {};
    crashes_ = {};
    focus_.Stop();
}

void CameraFocusOnTrainCrash::OnCollision(const TrainCollisionData& crash) {
    Focus(crash.collisionPoint, defaultResponse);
}

void CameraFocusOnTrainCrash::OnCrashEvent(const TrainCollisionData& crash,
                                           CrashCounting::CrashEventType type) {
    Focus(crash.collisionPoint,
          type == CrashCounting::CrashEventType::SPECIAL ? specialCrashEventResponse : defaultResponse);
}

void CameraFocusOnTrainCrash::Focus(const engine::Vector3& at, const CameraFocusEffect& effect) {
    // The crash subscription lasts until OnDestroy, so a disabled component can still be called
    // and turns the crash away here.
    if (!isActiveAndEnabled()) return;
    JuicyCamera* rig = engine::FindObjectOfType<JuicyCamera>();
    if (!rig) return;
    focus_.Start(*this, *rig, at, effect);
}

}  // namespace sy
