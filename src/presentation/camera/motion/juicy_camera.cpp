/*
 * Keeps a slow hover, a device tilt and a lean toward train drags going on the round camera
 * without writing to the camera's own transform every frame. Initialise records the fitted pose
 * and lens and nests the camera under two helper objects; it runs on enable if a camera is known
 * and again after every refit. Update then moves the outer object and aims the inner one.
 * LateUpdate shifts the look-at point that the next Update aims at, using the drag offsets the
 * train touch events added during the frame. Everything rests on the pose taken by Initialise, so
 * Update does nothing until the helper objects exist.
 */
#include "presentation/camera/motion/juicy_camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/json.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/render/view/camera.h"
#include "engine/time/time.h"
#include "presentation/camera_fit_view_to_bounds.h"
#include "round/input/input_manager.h"
#include "trains/control/train_controller.h"
#include "trains/environment/game_effects.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_COMPONENT(JuicyCamera);

namespace juicy_camera_detail {

/// Normalised interpolation along the shorter way.
engine::Quaternion Nlerp(const engine::Quaternion& a, engine::Quaternion b, float t) {
    // A quaternion and its negative are the same rotation, but mixing across a negative dot
    // product would turn the long way round, so one side is negated first.
    if (glm::dot(a, b) < 0.0f) b = -b;
    return glm::normalize(a * (1.0f - t) + b * t);
}

/// The rotation that turns `from` into `to` (identity when either is zero).
engine::Quaternion FromTo(const engine::Vector3& from, const engine::Vector3& to) {
    // The angle comes from both sine and cosine through atan2, which stays accurate for the small
    // tilts used here and needs no clamping against rounding. For example, from (0,-1,0) to
    // (1,-1,0) gives sine and cosine of about 0.707, hence 45 degrees about +z.
    const float a = glm::length(from);
    const float b = glm::length(to);
    if (a < 1e-6f || b < 1e-6f) return engine::IdentityQuaternion();
    const engine::Vector3 u = from / a;
    const engine::Vector3 v = to / b;
    const engine::Vector3 axis = glm::cross(u, v);
    const float sine = glm::length(axis);
    if (sine < 1e-6f) return engine::IdentityQuaternion();  // parallel (or opposite: no tilt that large)
    const float degrees = glm::degrees(std::atan2(sine, glm::dot(u, v)));
    return engine::AngleAxis(degrees, axis / sine);
}

/// `q` turned back to at most `maxDegrees` from no rotation.
engine::Quaternion LimitAngle(const engine::Quaternion& q, float maxDegrees) {
    // Slerp from no rotation by maxDegrees / angle keeps the axis and cuts only the amount: 25
    // degrees with a limit of 10 uses the fraction 0.4. The tiny-angle test keeps the division
    // away from zero.
    const float angle = glm::degrees(glm::angle(q));
    if (angle <= maxDegrees || angle < 1e-4f) return q;
    return glm::slerp(engine::IdentityQuaternion(), q, maxDegrees / angle);
}

}  // namespace juicy_camera_detail

JuicyCamera::JuicyCamera() = default;
JuicyCamera::~JuicyCamera() = default;

void JuicyCamera::Read(const engine::FieldReader& r) {
    r.Read("fovScale", fovScale);
    r.Read("maxDistance", maxDistance);
    r.Read("maxMoveOffset", maxMoveOffset);
    r.Read("lerpStrength", lerpStrength);
    r.Read("helicopterX", helicopterX);
    r.Read("helicopterY", helicopterY);
    r.Read("helicopterDuration", helicopterDuration);
    r.Read("helicopterMagnitude", helicopterMagnitude);
    r.Read("gyroResync", gyroResync);
    r.Read("gyroLerpStrength", gyroLerpStrength);
    r.Read("maxAngleChange", maxAngleChange);
    r.Read("gyroEffect", gyroEffect);
    r.Read("gravityFlipAxes", gravityFlipAxes);
    // Update divides by this period and subtracts it to wrap the time. Zero would give the curves
    // a fraction that is not finite, and a negative value would make the wrap add time instead of
    // removing it.
    if (helicopterDuration <= 0.0f) {
        engine::Log::Error(
            "{0}: field 'helicopterDuration' is {1}; the drift needs a period above 0, 10 is used",
            r.FieldPath("helicopterDuration"), helicopterDuration);
        helicopterDuration = 10.0f;
    }
}

// Null until the rig has a camera, so callers must check the result.
engine::Transform* JuicyCamera::shakeAttachment() const {
    engine::Camera* cam = camera.Get();
    return cam ? &cam->transform() : nullptr;
}

float JuicyCamera::restFieldOfView() const {
    // An initialFOV above zero is the sign that Initialise has run. With a fitted 60 degrees and
    // fovScale 0.95 the rest value is 57, whatever a tween has put on the camera at that moment.
    if (initialFOV > 0.0f) return initialFOV * fovScale;
    const engine::Camera* cam = camera.Get();
    return cam ? cam->fieldOfView : 0.0f;
}

void JuicyCamera::MoveLookAtTarget(const engine::Vector3& world) {
    if (engine::Transform* look = lookAtPosition.Get()) look->SetPosition(world);
}

void JuicyCamera::OnEnable() {
    tweenHelper = std::make_unique<CameraTweenHelper>();
    // The rig takes the camera the level was fitted for: until the first fit there is none to take.
    if (!camera && engine::FindObjectOfType<CameraFitViewToBounds>()) camera = engine::Camera::main();
    if (camera) Initialise();
    // An unset std::function throws when called, so it is tested before each use. A reading at
    // this point counts as "the device has a sensor" until the effect setting is applied further
    // down.
    const std::optional<engine::Vector3> g = gravitySensor ? gravitySensor() : std::nullopt;
    SetSensor(g.has_value());
    if (g) baseGravity = *g;
    // A refit (new resolution, resumed application) moves the camera: the rig rests there anew. The round
    // camera may come after this rig, with the level's first fit.
    subscriptions_ += CameraFitViewToBounds::CameraUpdatedForResolution.Subscribe([this] {
        if (!camera) camera = engine::Camera::main();
        if (camera) Initialise();
    });
    subscriptions_ += TrainsRound::Of(*this).trains.OnTouchBeganOnTrain.Subscribe(
        [this](Train&, int finger, const engine::Vector3& at) { dragStarts_[finger] = at; });
    subscriptions_ += TrainsRound::Of(*this).trains.OnTouchOnTrainMoved.Subscribe(
        [this](Train&, int finger, const engine::Vector3& at) {
            // The offset is the whole way from where this finger first touched the train, not the
            // step since the last event. A finger whose start was not recorded, such as one
            // already down when the rig was enabled, adds nothing.
            const auto start = dragStarts_.find(finger);
            if (start != dragStarts_.end()) AddDragOffset(at - start->second);
        });
    subscriptions_ += TrainsRound::Of(*this).trains.OnTouchOnTrainEnded.Subscribe(
        [this](Train&, int finger, const engine::Vector3&) { dragStarts_.erase(finger); });
    // The device's effect choices decide whether the sensor tilts the view (the player's reduced motion).
    TrainsRound& round = TrainsRound::Of(*this);
    subscriptions_ += round.SubscribeEffectsQualityKnown([this] { ApplyGyroscopeSetting(); });
    // The choice may already be known when the rig is enabled, so it is applied at once as well as
    // on the event.
    if (round.effectsQualitySource()) ApplyGyroscopeSetting();
}

void JuicyCamera::ApplyGyroscopeSetting() {
    const TrainsRound* round = TrainsRound::FindOf(*this);
    const IEffectsQuality* quality = round ? round->effectsQualitySource() : nullptr;
    // Without a quality source the effect counts as allowed, so only a known refusal or a missing
    // sensor reading switches the tilt off.
    const bool allowed = !quality || quality->IsEnabled(GameEffects::GyroscopeCamera);
    SetSensor(allowed && gravitySensor && gravitySensor().has_value());
}

void JuicyCamera::SetSensor(bool on) {
    gravitySensorOn_ = on;
    // Dropping the smoothed tilt makes a later switch-on ease in from no rotation rather than
    // resume an old one.
    if (!on) gyroShiftAmount = engine::IdentityQuaternion();
}

void JuicyCamera::OnDisable() {
    subscriptions_.Clear();
    dragStarts_.clear();
    // Puts the unscaled lens back, because the next OnEnable reads it again in Initialise. Left at
    // 57, a 60 degree lens would be scaled a second time to 54.15.
    if (engine::Camera* cam = camera.Get(); cam && initialFOV > 0.0f) cam->fieldOfView = initialFOV;
}

// Takes the rest pose in a fixed order: the camera's world position, up vector and rotation are
// read first, because the steps below move its parents and zero its local pose. Running it again
// reuses the helper objects and only rests them at the camera's new pose.
void JuicyCamera::Initialise() {
    engine::Camera* cam = camera.Get();
    if (!cam) return;
    engine::Transform& camT = cam->transform();
    initialFOV = cam->fieldOfView;
    cam->fieldOfView = initialFOV * fovScale;
    defaultPosition = camT.position();
    cameraBaseUpVector = camT.up();
    const engine::Quaternion camRotation = camT.rotation();

    if (!lookAtPosition) {
        engine::GameObject& look = engine::GameObject::Create("CameraLookAt");
        lookAtPosition = look.transform();
    }
    // The rest aim comes from the level fit if there is one, otherwise from the world point under
    // the middle of the viewport, otherwise from a point 100 units ahead of the camera.
    if (const CameraFitViewToBounds* fit = engine::FindObjectOfType<CameraFitViewToBounds>())
        lookAtCenter = fit->GetLookAtPosition();
    else if (const InputManager* input = InputManager::instance())
        lookAtCenter = input->ViewportPositionToWorldPosition(engine::Vector2(0.5f, 0.5f));
    else
        lookAtCenter = camT.position() + camT.forward() * 100.0f;
    lookAtPosition->SetPosition(lookAtCenter);

    // Created once, while the camera still has its original parent. On a refit the camera already
    // sits under the holder, so creating the pair again would nest a second rig inside the first.
    if (!helicopter) {
        engine::GameObject& heli = engine::GameObject::Create("Helicopter", camT.parent());
        helicopter = heli.transform();
        engine::GameObject& holder = engine::GameObject::Create("CamHolder", &heli.transform());
        cameraHolder = holder.transform();
    }
    engine::Transform* heli = helicopter.Get();
    engine::Transform* holder = cameraHolder.Get();
    if (!heli || !holder) return;
    heli->localRotation = engine::IdentityQuaternion();
    heli->localScale = engine::Vector3(1.0f);
    heli->SetPosition(defaultPosition);
    defaultPosition = heli->localPosition;  // the drift works in the helicopter's parent's space
    holder->localPosition = engine::Vector3(0.0f);
    holder->localScale = engine::Vector3(1.0f);
    holder->SetRotation(camRotation);
    if (camT.parent() != holder) camT.SetParent(holder, false);
    // The holder now carries the recorded position and rotation, so a zero local pose leaves the
    // camera where it was fitted.
    camT.localPosition = engine::Vector3(0.0f);
    camT.localRotation = engine::IdentityQuaternion();
    camT.localScale = engine::Vector3(1.0f);
}

void JuicyCamera::Update() {
    engine::Transform* heli = helicopter.Get();
    engine::Transform* holder = cameraHolder.Get();
    if (!heli || !holder) return;
    const float dt = engine::Time::deltaTime();
    namespace d = juicy_camera_detail;

    // Drift: a slow hover round the rest position; the second curve drives both height and depth.
    helicopterTime += dt;
    // Subtracting the period instead of resetting to zero keeps the remainder, so the hover has no
    // hitch: with a period of 10, a time of 10.02 goes on at 0.02.
    if (helicopterTime > helicopterDuration) helicopterTime -= helicopterDuration;
    const float p = helicopterTime / helicopterDuration;
    const float x = helicopterX.Evaluate(p);
    const float y = helicopterY.Evaluate(p);
    heli->localPosition = defaultPosition + engine::Vector3(x, y, y) * helicopterMagnitude;

    // Tilt with the device, round a reference that slowly follows the sensor.
    if (gravitySensorOn_ && gravitySensor) {
        if (const std::optional<engine::Vector3> sensor = gravitySensor()) {
            const engine::Vector3 g = engine::Vector3(sensor->x, sensor->z, sensor->y) * gravityFlipAxes;
            engine::Quaternion goal = d::FromTo(baseGravity, g);
            goal = d::Nlerp(engine::IdentityQuaternion(), goal, gyroEffect);
            // The limit comes after gyroEffect has scaled the tilt, so maxAngleChange bounds the
            // final goal whatever strength is authored.
            goal = d::LimitAngle(goal, maxAngleChange);
            // The clamp stops a long frame from overshooting: at strength 1 a frame of 1.5 s lands
            // on the goal.
            gyroShiftAmount = d::Nlerp(gyroShiftAmount, goal, std::clamp(gyroLerpStrength * dt, 0.0f, 1.0f));
            // Turns the hover position about the parent's origin. The drift step above writes that
            // position afresh each frame, so the rotation never accumulates.
            heli->localPosition = gyroShiftAmount * heli->localPosition;
            // Moves the reference a small share toward the present reading, so a tilt that is held
            // fades out. At gyroResync 0.02 the gap shrinks to about a third in 50 seconds.
            baseGravity = baseGravity * (1.0f - dt * gyroResync) + g * dt * gyroResync;
        }
    }

    // Aim at the look-at point.
    if (const engine::Transform* look = lookAtPosition.Get()) {
        const engine::Vector3 toward = look->position() - holder->position();
        // With the holder practically on the look-at point there is no direction to face, so the
        // last rotation stays.
        if (glm::length(toward) > 1e-4f)
            holder->SetRotation(engine::LookRotation(toward, cameraBaseUpVector));
    }
}

void JuicyCamera::LateUpdate() {
    // Lean toward the drag: full at `maxDistance` of drag per axis, quadratic below it.
    engine::Transform* look = lookAtPosition.Get();
    if (look) {
        engine::Vector3 goal = lookAtCenter;
        for (int axis = 0; axis < 3; ++axis) {
            const float offset = lookAtActiveOffset[axis];
            const float reach = maxDistance[axis];
            float r = 0.0f;
            // Squaring makes small drags count little: 150 of a reach of 300 gives 0.25, which
            // moves the aim 5 units when maxMoveOffset is 20. An axis with zero reach does not
            // lean and is not divided by.
            if (reach != 0.0f) r = std::clamp((offset / reach) * (offset / reach), 0.0f, 1.0f);
            // The square loses the direction, so the sign is put back here.
            const float sign = offset < 0.0f ? -1.0f : 1.0f;
            goal[axis] += r * sign * maxMoveOffset[axis];
        }
        const engine::Vector3 at = look->localPosition;
        // Covers a fixed share of the remaining way each frame. The goal is a world position
        // written to a local one, which holds only while the look-at object has no parent.
        look->localPosition = at + (goal - at) * lerpStrength;
    }
    // Drags are gathered anew each frame. Once no touch adds to the offset, the goal is the rest
    // point again and the aim glides back.
    lookAtActiveOffset = engine::Vector3(0.0f);
}

}  // namespace sy
