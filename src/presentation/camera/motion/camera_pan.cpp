/*
 * Turns a single pointer into smoothed camera movement over a ground collider. Update picks the
 * pointer and hands it to Step, which works in a fixed order: a drag sets targetPosition, the
 * limits clamp it, and only then does the transform glide toward it and the field of view ease.
 * Zooming and enabling just write the shared targets and flags, and the next Step acts on them.
 */
#include "presentation/camera/motion/camera_pan.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/physics/physics.h"
#include "engine/render/view/camera.h"
#include "engine/time/time.h"

namespace sy {

SY_REGISTER_COMPONENT(CameraPan);

void CameraPan::Read(const engine::FieldReader& r) {
    // Only the paths are stored here; Start turns them into colliders.
    r.Read("worldCollider", worldColliderPath_);
    r.Read("extents", extentsPath_);
    r.Read("smoothStrength", smoothStrength);
    r.Read("zoomedPerspective", zoomedPerspective);
}

void CameraPan::Awake() {
    camera = GetComponent<engine::Camera>();
    cameraYHeight = transform().position().y;
    targetPosition = transform().position();
    // The camera's own field of view becomes the value that a zoom returns to; without a camera
    // the defaults stay.
    if (const engine::Camera* cam = camera.Get()) normalPerspective = targetPerspective = cam->fieldOfView;
}

void CameraPan::Start() {
    ResolveReferences();
}

void CameraPan::OnEnable() {
    // Switched on over a camera that another controller has been moving: it starts where that one left it.
    cameraYHeight = transform().position().y;
    // Without a fresh target and a zero velocity, the first Step would glide back toward the place
    // held before the switch.
    targetPosition = transform().position();
    panVelocity = engine::Vector3(0.0f);
    wasMouseDown = false;
}

// Fills in only the references that are still unset, so a collider assigned beforehand wins over
// its path. An empty path quietly gives null, while a path that leads to no box collider is
// logged.
void CameraPan::ResolveReferences() {
    engine::World* world = engine::World::Current();
    const auto box = [world](const std::string& path, const char* field) -> engine::BoxCollider* {
        if (path.empty() || !world) return nullptr;
        engine::GameObject* go = world->Find(path);
        engine::BoxCollider* found = go ? go->GetComponent<engine::BoxCollider>() : nullptr;
        if (!found)
            engine::Log::Error("CameraPan: field '{0}' names '{1}', which has no box collider", field, path);
        return found;
    };
    if (!worldCollider) worldCollider = box(worldColliderPath_, "worldCollider");
    if (!extents) extents = box(extentsPath_, "extents");
}

void CameraPan::SetBlockedInput(bool blocked) {
    inputBlocked_ = blocked;
    // The next ground hit after unblocking then counts as a new grab, instead of pulling the
    // camera by the distance to the old grab point.
    if (blocked) wasMouseDown = false;
}

void CameraPan::ZoomCameraToLocation(const engine::Transform& location) {
    targetPosition = location.position();
    wasMouseDown = false;
    // Besides choosing the field of view, this flag suspends the clamping in Step, so a location
    // outside the limits can still be reached.
    zoomed = true;
    targetPerspective = zoomedPerspective;
    OnCameraZoomedIn.Invoke(*this);
}

engine::Bounds CameraPan::CameraLimits() const {
    const engine::BoxCollider* box = extents.Get();
    if (!box) return {};
    engine::Bounds b = box->bounds();
    // The camera looks down at an angle: the box is moved back along its view, so that the camera
    // positions it allows have the ground point in view inside the extents.
    const engine::Vector3 forward = transform().forward();
    // The view ray from height h meets the ground after h / cosDown. Looking down at 45 degrees
    // from height 10, that is about 14.14, which moves the box 10 up and 10 back. The floor of
    // 0.05 keeps a nearly level view from sending the box further than 20 times the height.
    const float cosDown = std::clamp(glm::dot(forward, engine::Vector3(0.0f, -1.0f, 0.0f)), 0.05f, 1.0f);
    b.center -= forward * (cameraYHeight / cosDown);
    return b;
}

void CameraPan::Step(const engine::Vector2* screen, float dt) {
    engine::Camera* cam = camera.Get();
    // 1. The pointer drags the ground point it grabbed.
    if (!inputBlocked_ && screen && cam) {
        const engine::Ray ray = cam->ScreenPointToRay(engine::Vector3(*screen, 0.0f));
        engine::RaycastHit hit;
        const engine::BoxCollider* ground = worldCollider.Get();
        // The mask limits the ray to the ground's layer, but another collider on that layer may be
        // hit first, hence the comparison with the ground itself.
        const bool onGround =
            ground && engine::Physics::Raycast(ray, hit, RAY_LENGTH, 1 << ground->gameObject().layer) &&
            hit.collider.Get() == ground;
        if (!onGround) {
            // Leaving the ground ends the grab, so coming back grabs a new point.
            wasMouseDown = false;
        } else {
            mouseWorldPos = hit.point;
            if (!wasMouseDown) {
                wasMouseDown = true;
                grabPositionInWorld = hit.point;
            }
            // The hit point moves along with the camera, so the difference shrinks to zero as the
            // grabbed point comes back under the pointer. With the grab at x 5, the hit at x 3 and
            // the camera at x 10, the target is x 12. On the first frame of a grab the difference
            // is zero.
            targetPosition = transform().position() + (grabPositionInWorld - hit.point);
            // The zoom may have taken the camera to another height; a drag returns it to its own.
            targetPosition.y = cameraYHeight;
            if (zoomed) {
                zoomed = false;
                targetPerspective = normalPerspective;
                OnCameraZoomedOut.Invoke(*this);
            }
        }
    } else if (!screen) {
        wasMouseDown = false;
    }
    // 2. Kept within the limits (not while zoomed onto a location); the height stays.
    if (extents && !zoomed) {
        // Computed anew on each step, because the limits depend on the camera's current forward
        // direction.
        const engine::Bounds limits = CameraLimits();
        const engine::Vector3 lo = limits.min(), hi = limits.max();
        targetPosition.x = std::clamp(targetPosition.x, lo.x, hi.x);
        targetPosition.z = std::clamp(targetPosition.z, lo.z, hi.z);
    }
    // 3. and 4. Glide there, and ease the field of view toward its target.
    const engine::Vector3 at = transform().position();
    // Each axis keeps its own speed in panVelocity between frames, which SmoothDamp both reads and
    // updates.
    transform().SetPosition(
        {engine::Mathf::SmoothDamp(at.x, targetPosition.x, panVelocity.x, smoothStrength, dt),
         engine::Mathf::SmoothDamp(at.y, targetPosition.y, panVelocity.y, smoothStrength, dt),
         engine::Mathf::SmoothDamp(at.z, targetPosition.z, panVelocity.z, smoothStrength, dt)});
    // At dt 0.02 this closes a tenth of the gap. The cap at 1 makes a frame of 0.2 seconds or
    // longer land on the target instead of overshooting it.
    if (cam) cam->fieldOfView += (targetPerspective - cam->fieldOfView) * std::min(1.0f, 5.0f * dt);
}

void CameraPan::Update() {
    engine::Vector2 point{0.0f};
    bool pointing = false;
    // A touch takes precedence over the mouse button, so only one of them drives a step.
    if (engine::Input::touchCount() > 0) {
        point = engine::Input::GetTouch(0).position;
        pointing = true;
    } else if (engine::Input::GetMouseButton(0)) {
        point = engine::Input::mousePosition();
        pointing = true;
    }
    Step(pointing ? &point : nullptr, engine::Time::deltaTime());
}

}  // namespace sy
