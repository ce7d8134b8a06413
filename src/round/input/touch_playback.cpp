/*
 * Feeds recorded touches back into the engine's input by walking a cursor through the sequence.
 * Enabling resets the clocks and the cursor, builds a disabled camera from the recorded pose and
 * registers as the input manager's touch override; disabling undoes the last two. Each update
 * advances the clocks first, then pulls the due touches and queues them as fingers. The sequence
 * has to be set before enabling, since without one neither camera nor override is set up.
 */
#include "round/input/touch_playback.h"

#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/view/camera.h"
#include "engine/time/time.h"
#include "round/input/input_manager.h"

namespace sy {
namespace {

InputManager* FindInputManager(const engine::Behaviour& self) {
    if (InputManager* m = InputManager::instance()) return m;
    return self.GetComponent<InputManager>();
}

}  // namespace

void TouchPlayback::OnEnable() {
    finished = false;
    time = 0.0f;
    frame = 0;
    currIndex = 0;
    if (!touchSequence) return;
    engine::GameObject& go = engine::GameObject::Create(CAMERA_OBJECT_NAME);
    go.transform().SetPosition(touchSequence->cameraPosition);
    go.transform().SetRotation(touchSequence->cameraRotation);
    engine::Camera& camera = go.AddComponent<engine::Camera>();
    camera.fieldOfView = touchSequence->cameraFOV;
    camera.nearClipPlane = touchSequence->cameraNearClip;
    camera.farClipPlane = touchSequence->cameraFarClip;
    // It only converts positions; it must not draw over the round.
    camera.SetEnabled(false);
    playbackCamera_ = &camera;
    if (InputManager* manager = FindInputManager(*this)) manager->overrideTouchInput = this;
}

void TouchPlayback::Start() {
    if (!clearUIOnStart) return;
    if (engine::World* world = engine::World::Current()) {
        if (engine::GameObject* ui = world->Find(UI_OBJECT_NAME)) ui->SetActive(false);
    }
}

void TouchPlayback::Update() {
    time += engine::Time::deltaTime();
    ++frame;
    if (!injectTouches) return;
    for (const TouchData& t : touches()) {
        engine::Input::QueueFinger(t.fingerId, t.phase, engine::Vector2(t.position.x, t.position.y));
    }
}

void TouchPlayback::OnDisable() {
    // Another source may have registered since, so the override is cleared only while it still
    // points here.
    if (InputManager* manager = FindInputManager(*this); manager && manager->overrideTouchInput == this) {
        manager->overrideTouchInput = nullptr;
    }
    if (engine::Camera* camera = playbackCamera_.Get()) engine::Destroy(&camera->gameObject());
    playbackCamera_.Reset();
}

engine::Camera* TouchPlayback::overrideCamera() const {
    if (engine::Camera* c = playbackCamera_.Get()) return c;
    return GetComponent<engine::Camera>();
}

std::vector<TouchData> TouchPlayback::touches() {
    std::vector<TouchData> due;
    if (paused || !touchSequence) return due;
    const engine::Camera* camera = overrideCamera();
    const int length = touchSequence->Length();
    // A record with frame 12 is due once the counter reaches 12; one with frame 0 and time 0.5
    // waits until the clock is past 0.5.
    const auto isDue = [this](const TouchData& r) { return r.frame > 0 ? r.frame <= frame : r.time < time; };
    // Records leave in stored order, so one that is not yet due holds back those behind it. After
    // a pause the overdue ones come out together.
    while (currIndex < length && isDue((*touchSequence)[currIndex])) {
        const TouchData& r = (*touchSequence)[currIndex];
        const engine::Vector3 screen = camera ? camera->ViewportToScreenPoint(r.position) : r.position;
        due.emplace_back(r.phase, r.time, screen, r.fingerId, r.frame);
        ++currIndex;
    }
    // Raised once per enable, before the last batch is returned; an empty sequence finishes on its
    // first unpaused call.
    if (currIndex >= length && !finished) {
        finished = true;
        OnPlaybackFinished.Invoke(*this);
    }
    return due;
}

}  // namespace sy
