/*
 * Plays the game through faked touches. While no gesture is pending, Update lets the active
 * scene's decision maker decide; gestures asked for are appended as coroutines and advanced one
 * step per frame. A gesture first holds finger numbers, then moves a drawn hand to its target and
 * sends touches from that hand's position, so a finger without a hand sends none. A real touch
 * stops the player, and both stopping and a scene change drop the gestures together with their
 * finger holds.
 */
#include "autoplay/auto_play_controller.h"

#include <algorithm>
#include <cmath>

#include "autoplay/auto_player_decision_maker.h"
#include "autoplay/debug_button_start_auto_player.h"
#include "autoplay/utils.h"
#include "core/boot/loading_bar_display.h"
#include "engine/app/screen.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/assets/image.h"
#include "engine/render/assets/sprite.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/image.h"
#include "ui/input/overridable_touch_input_module.h"

namespace sy {

SY_REGISTER_COMPONENT(AutoPlayController);

namespace {

using engine::Vector2;
using engine::Vector3;
namespace ui = engine::ui;

/// The hand image's size on screen and where its fingertip sits in it.
const Vector2 HAND_SIZE{64.0f, 64.0f};
// Used as the hand's pivot, so the fingertip and not the image's middle lies on the touched point:
// in a 64 by 64 image it sits at 20.48 along the width and 61.44 along the height.
const Vector2 HAND_TIP{0.32f, 0.96f};

}  // namespace

// Copies the settings and the decision timer only. The gesture queue, held fingers, hands and
// scene subscription start fresh, and the copy's own Awake subscribes and loads its sprites.
AutoPlayController::AutoPlayController(const AutoPlayController& other)
    : Behaviour(other),
      enableAutoPlayer(other.enableAutoPlayer),
      enableLogging(other.enableLogging),
      handUpSprite(other.handUpSprite),
      handDownSprite(other.handDownSprite),
      decisionMakers(other.decisionMakers),
      timeUntilNextDecision(other.timeUntilNextDecision) {}

void AutoPlayController::Read(const engine::FieldReader& r) {
    r.Read("enableAutoPlayer", enableAutoPlayer);
    r.Read("enableLogging", enableLogging);
    r.Read("handUpSprite", handUpSprite);
    r.Read("handDownSprite", handDownSprite);
    // Cleared first so that reading a second time replaces the entries instead of doubling them.
    decisionMakers.clear();
    for (const engine::FieldReader& e : r.Array("decisionMakers")) {
        SceneDecisionMaker entry;
        entry.scene = ReadScene(e, "scene", Scenes::World);
        entry.decisionMakerObject = e.Get<std::string>("decisionMaker");
        decisionMakers.push_back(std::move(entry));
    }
}

void AutoPlayController::Awake() {
    // A child of a persistent object persists with it.
    if (!transform().parent())
        if (engine::SceneManager* scenes = engine::SceneManager::Current())
            scenes->DontDestroyOnLoad(gameObject());
    preLoadScene_ = LoadingBarDisplay::OnPreLoadScene.Subscribe([this](Scenes s) { HandlePreLoadScene(s); });
    coroutineQueue_.clear();
    // Looks among the direct children for one with the entry's name that carries a decision maker,
    // then falls back to a maker on this object itself. An entry with neither is logged and
    // skipped. Entries that resolve to the same maker call its Init once each.
    for (SceneDecisionMaker& entry : decisionMakers) {
        AutoPlayerDecisionMaker* maker = nullptr;
        for (engine::Transform* child : transform().children()) {
            if (child->gameObject().name != entry.decisionMakerObject) continue;
            maker = child->gameObject().GetComponent<AutoPlayerDecisionMaker>();
            if (maker) break;
        }
        if (!maker) maker = gameObject().GetComponent<AutoPlayerDecisionMaker>();
        if (!maker) {
            engine::Log::Error("AutoPlayController: no decision maker on '{0}' for the {1} scene",
                               entry.decisionMakerObject, SceneName(entry.scene));
            continue;
        }
        entry.decisionMaker = maker;
        maker->Init(*this);
    }
    upSprite_ = LoadSprite(handUpSprite);
    downSprite_ = LoadSprite(handDownSprite);
}

void AutoPlayController::OnDestroy() {
    // The handler captures `this`, so the subscription must not outlive the object.
    preLoadScene_.Reset();
    coroutineQueue_.clear();
    if (IsRunning) IsRunning = false;
}

// An empty path gives null silently, an unreadable file gives null with an error. Gestures work
// either way, because a null sprite is simply never set on the hand.
std::shared_ptr<engine::Sprite> AutoPlayController::LoadSprite(const std::string& path) const {
    if (path.empty()) return nullptr;
    engine::Image image;
    std::string error;
    const std::filesystem::path file = engine::Resources::Root() / path;
    if (!engine::ReadImageFile(file.string(), image, &error)) {
        engine::Log::Error("AutoPlayController: hand image '{0}' could not be read: {1}", path, error);
        return nullptr;
    }
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = path;
    auto texture = std::make_shared<engine::Texture2D>(std::move(image));
    texture->wrapMode = engine::TextureWrapMode::Clamp;
    sprite->texture = texture;
    return sprite;
}

float AutoPlayController::FrameTime() {
    // Unscaled time keeps gestures and decision delays running at normal speed when the game's
    // time is slowed or halted.
    return engine::Time::unscaledDeltaTime();
}

void AutoPlayController::Update() {
    // Synthetic touches never reach the device's input, so anything there is a person.
    if (IsRunning && (engine::Input::touchCount() > 0 || engine::Input::GetMouseButton(0))) {
        StopAutoplayer(true);
        return;
    }
    // `enableAutoPlayer` is the wish and `IsRunning` the state; a difference between them is what
    // starts or stops the player here.
    if (enableAutoPlayer != IsRunning) SetAutoplayerEnabledState(enableAutoPlayer);
    if (enableAutoPlayer) {
        const float dt = FrameTime();
        // Deciding before stepping the queue lets a gesture take its first step in the frame it
        // was decided in.
        DecisionStep(dt);
        // Gesture coroutines read the frame's time from this field each time they resume, so it
        // must be set before the queue steps.
        frameDt_ = dt;
        QueueStep();
    }
    IsLoggingEnabled = enableLogging;
}

// Sets the wish and the state together, so the next Update sees no difference to act on. Switching
// off also deactivates the whole object, stops its routines and ends the touch override.
void AutoPlayController::SetAutoplayerEnabledState(bool playing) {
    if (DebugButtonStartAutoPlayer* trigger = DebugButtonStartAutoPlayer::instance())
        trigger->SetShown(!playing);
    enableAutoPlayer = playing;
    IsRunning = playing;
    if (gameObject().activeSelf() != playing) gameObject().SetActive(playing);
    if (!playing) {
        if (auto* scheduler = engine::RoutineScheduler::Current()) scheduler->StopAll(*this);
    }
    if (OverridableTouchInputModule* module = touchInputModule()) module->setUsingOverriddenTouches(playing);
}

void AutoPlayController::StopAutoplayer(bool byRealTouch) {
    // Remembered now because SetAutoplayerEnabledState clears the flag; it keeps a stop while
    // already stopped from being logged and announced to listeners.
    const bool wasRunning = IsRunning;
    for (int i = 0; i < MAX_FINGERS; ++i)
        HideHelperHand(i);
    coroutineQueue_.clear();
    // Gestures dropped midway never reach their own ReleaseFingers, so their fingers have to be
    // freed here.
    heldFingers_.fill(false);
    if (AutoPlayerDecisionMaker* maker = GetDecisionMaker()) maker->OnControllerStopped();
    SetAutoplayerEnabledState(false);
    isPaused_ = false;
    if (wasRunning) {
        Utils::Log("Automated player stopped{0}", byRealTouch ? " by a real touch" : "");
        OnStopped.Invoke(byRealTouch);
    }
}

void AutoPlayController::HandlePreLoadScene(Scenes) {
    coroutineQueue_.clear();
    // As in StopAutoplayer, the dropped gestures cannot free their fingers; left held, those would
    // be unavailable to later gestures.
    heldFingers_.fill(false);
    if (AutoPlayerDecisionMaker* maker = GetDecisionMaker()) maker->OnChangeScene();
}

// The first entry for the scene wins; null when there is none.
AutoPlayerDecisionMaker* AutoPlayController::DecisionMakerFor(Scenes scene) const {
    for (const SceneDecisionMaker& entry : decisionMakers)
        if (entry.scene == scene) return entry.decisionMaker.Get();
    return nullptr;
}

// Null without a scene manager, without a loaded scene, or when the active scene's build index
// matches no known scene. Callers take null to mean that there is nothing to ask.
AutoPlayerDecisionMaker* AutoPlayController::GetDecisionMaker() const {
    const engine::SceneManager* scenes = engine::SceneManager::Current();
    if (!scenes || scenes->sceneCount() == 0) return nullptr;
    const std::optional<Scenes> scene = SceneFromBuildIndex(scenes->GetActiveScene().buildIndex());
    return scene ? DecisionMakerFor(*scene) : nullptr;
}

// The delay counts down only while no gesture is pending, so it is a pause after the last gesture
// and not between starts. It must fall below zero: with a delay of 0.5 and frames of 0.25 it goes
// 0.25, 0, -0.25 and the third frame decides.
void AutoPlayController::DecisionStep(float dt) {
    AutoPlayerDecisionMaker* maker = GetDecisionMaker();
    if (!maker || !coroutineQueue_.empty() || isPaused_) return;
    timeUntilNextDecision -= dt;
    if (timeUntilNextDecision < 0.0f) {
        // When the player has its own random state, the decision draws from that and the game's
        // state is put back afterwards, so decisions do not shift the game's own random sequence.
        const engine::RandomState game = engine::Random::GetState();
        if (ownRandom) engine::Random::SetState(*ownRandom);
        maker->PerformDecision();
        timeUntilNextDecision = maker->GetDelayTilNextDecision();
        if (ownRandom) {
            // Saving the advanced state makes the next decision continue the sequence instead of
            // repeating it.
            ownRandom = engine::Random::GetState();
            engine::Random::SetState(game);
        }
    }
}

void AutoPlayController::QueueStep() {
    // Hands move first so that touches sent in this step carry this frame's position.
    StepHands(frameDt_);
    for (std::size_t i = 0; i < coroutineQueue_.size(); ++i) {
        // A queued gesture waits until it heads the list, while others run beside whatever is
        // there. With A and B queued and C not, A and C advance now; B starts in the frame after A
        // has finished.
        if (i > 0 && coroutineQueue_[i].queued) continue;
        if (coroutineQueue_[i].action.Advance()) coroutineQueue_[i].SetCompleted();
    }
    // Finished entries are removed only after the loop, so the indices and the notion of the head
    // stay fixed during a step.
    std::erase_if(coroutineQueue_, [](const IEnumeratorEvent& e) { return e.IsComplete(); });
}

void AutoPlayController::Append(GestureRoutine routine, bool queued) {
    IEnumeratorEvent e;
    e.action = std::move(routine);
    e.queued = queued;
    coroutineQueue_.push_back(std::move(e));
}

int AutoPlayController::NextFingerId(int) const {
    // Only a first wish: an empty queue gives 0, one pending gesture gives 1. The routine may
    // settle on another finger when it starts, and the number already returned to the caller does
    // not follow. For example, a click added beside a running pinch on 0 and 1 wishes for 1, which
    // is held.
    return static_cast<int>(coroutineQueue_.size());
}

bool AutoPlayController::FingersFree(int first, int count) const {
    // A range past the last finger counts as not free, so a wish taken from a long queue leads to
    // a search in TryHoldFingers instead of an index out of bounds.
    if (first < 0 || first + count > MAX_FINGERS) return false;
    for (int i = first; i < first + count; ++i)
        if (heldFingers_[static_cast<std::size_t>(i)]) return false;
    return true;
}

// Holds `count` neighbouring fingers, the wished ones if free and otherwise the lowest free run,
// and writes the first back to `finger`. On false nothing is held, and the routines try again on
// the next step.
bool AutoPlayController::TryHoldFingers(int& finger, int count) {
    if (!FingersFree(finger, count)) {
        int found = -1;
        for (int i = 0; i + count <= MAX_FINGERS && found < 0; ++i)
            if (FingersFree(i, count)) found = i;
        if (found < 0) return false;
        finger = found;
    }
    for (int i = finger; i < finger + count; ++i)
        heldFingers_[static_cast<std::size_t>(i)] = true;
    return true;
}

void AutoPlayController::ReleaseFingers(int finger, int count) {
    for (int i = finger; i < finger + count; ++i)
        if (i >= 0 && i < MAX_FINGERS) heldFingers_[static_cast<std::size_t>(i)] = false;
}

int AutoPlayController::Click(Vector2 position, float clickSpeed, float clickAfterDelay, bool queued) {
    const int finger = NextFingerId(1);
    Append(ClickRoutine(finger, position, clickSpeed, clickAfterDelay), queued);
    return finger;
}

int AutoPlayController::ClickDrag(bool queued, Vector2 downPos, Vector2 upPos, float clickSpeed,
                                  float dragSpeed, float clickAfterDelay) {
    const int finger = NextFingerId(1);
    Append(ClickDragRoutine(finger, downPos, upPos, clickSpeed, dragSpeed, clickAfterDelay), queued);
    return finger;
}

// Takes two neighbouring fingers, the returned one and the next. The two unnamed values have no
// effect.
int AutoPlayController::Pinch(Vector2 centrePos, float pinchDefault, float pinchAmount, float pinchSpeed,
                              float, float, bool queued) {
    const int finger = NextFingerId(2);
    Append(PinchRoutine(finger, centrePos, pinchDefault, pinchAmount, pinchSpeed), queued);
    return finger;
}

// The coroutine runs on after Click has returned, so its parameters are taken by value; references
// could be left dangling.
GestureRoutine AutoPlayController::ClickRoutine(int finger, Vector2 target, float clickSpeed,
                                                float clickAfterDelay) {
    while (!TryHoldFingers(finger, 1))
        co_await GestureRoutine::NextStep{};
    ShowHelperHand(finger);
    float t = 0.0f;
    MoveHand(finger, target, clickSpeed);
    // Covers the hand's travel and then a rest on the target before the press: 0.3 of travel with
    // a delay of 0.2 presses after about 0.5 seconds.
    while (t < clickSpeed + clickAfterDelay) {
        t += frameDt_;
        co_await GestureRoutine::NextStep{};
    }
    VirtualTouch(finger, engine::TouchPhase::Began);
    // Puts the press and the release in different frames.
    co_await GestureRoutine::NextStep{};
    VirtualTouch(finger, engine::TouchPhase::Ended);
    // Finger 0's hand stays on screen between gestures; the hands of other fingers go.
    if (finger != 0) HideHelperHand(finger);
    ReleaseFingers(finger, 1);
}

GestureRoutine AutoPlayController::ClickDragRoutine(int finger, Vector2 downPos, Vector2 upPos,
                                                    float clickSpeed, float dragSpeed,
                                                    float clickAfterDelay) {
    while (!TryHoldFingers(finger, 1))
        co_await GestureRoutine::NextStep{};
    ShowHelperHand(finger);
    float t = 0.0f;
    MoveHand(finger, downPos, clickSpeed);
    while (t < clickSpeed) {
        t += frameDt_;
        co_await GestureRoutine::NextStep{};
    }
    VirtualTouch(finger, engine::TouchPhase::Began);
    co_await GestureRoutine::NextStep{};
    MoveHand(finger, upPos, dragSpeed);
    t = 0.0f;
    // The touch keeps reporting for the delay after the hand has arrived, so the finger rests on
    // the end point before release. A drag of 0.5 with a delay of 0.2 sends moves for about 0.7
    // seconds, the last 0.2 at `upPos`.
    while (t < dragSpeed + clickAfterDelay) {
        VirtualTouch(finger, engine::TouchPhase::Moved);
        t += frameDt_;
        co_await GestureRoutine::NextStep{};
    }
    VirtualTouch(finger, engine::TouchPhase::Ended);
    t = 0.0f;
    // The same delay runs once more after the release, holding the finger and, for a queued
    // gesture, whatever waits behind it.
    while (t < clickAfterDelay) {
        t += frameDt_;
        co_await GestureRoutine::NextStep{};
    }
    if (finger != 0) HideHelperHand(finger);
    ReleaseFingers(finger, 1);
}

GestureRoutine AutoPlayController::PinchRoutine(int finger, Vector2 centrePos, float pinchDefault,
                                                float pinchAmount, float pinchSpeed) {
    while (!TryHoldFingers(finger, 2))
        co_await GestureRoutine::NextStep{};
    const int other = finger + 1;
    ShowHelperHand(finger);
    ShowHelperHand(other);
    float t = 0.0f;
    const ui::Canvas* canvas = GetCanvas();
    // The distances are given in canvas units and touches are in screen pixels. With scale 2, a
    // default of 100 and an amount of 50 start the fingers 200 either side of the centre and end
    // them at 300; a negative amount brings them together.
    const float scale = canvas ? canvas->transform().lossyScale().x : 1.0f;
    pinchDefault *= scale;
    pinchAmount *= scale;
    const Vector2 right{1.0f, 0.0f};
    MoveHand(finger, centrePos + right * pinchDefault, pinchSpeed);
    MoveHand(other, centrePos - right * pinchDefault, pinchSpeed);
    const Vector2 endA = centrePos + right * (pinchDefault + pinchAmount);
    const Vector2 endB = centrePos - right * (pinchDefault + pinchAmount);
    while (t < pinchSpeed) {
        t += frameDt_;
        co_await GestureRoutine::NextStep{};
    }
    // Both fingers go down in the same frame, after both hands have travelled to their starting
    // points.
    VirtualTouch(finger, engine::TouchPhase::Began);
    VirtualTouch(other, engine::TouchPhase::Began);
    co_await GestureRoutine::NextStep{};
    t = 0.0f;
    MoveHand(finger, endA, pinchSpeed);
    MoveHand(other, endB, pinchSpeed);
    while (t < pinchSpeed) {
        VirtualTouch(finger, engine::TouchPhase::Moved);
        VirtualTouch(other, engine::TouchPhase::Moved);
        t += frameDt_;
        co_await GestureRoutine::NextStep{};
    }
    VirtualTouch(finger, engine::TouchPhase::Ended);
    VirtualTouch(other, engine::TouchPhase::Ended);
    co_await GestureRoutine::NextStep{};
    HideHelperHand(other);
    ReleaseFingers(finger, 2);
}

// Made on first use and then reused. As a child of this object it persists, and is deactivated,
// together with the controller.
ui::Canvas* AutoPlayController::GetCanvas() {
    if (ui::Canvas* canvas = mainCanvas_.Get()) return canvas;
    engine::GameObject& go = engine::GameObject::Create("AutoPlayHands", &transform());
    go.layer = ui::UI_LAYER;
    auto& canvas = go.AddComponent<ui::Canvas>();
    canvas.renderMode = ui::RenderMode::ScreenSpaceOverlay;
    canvas.sortingOrder = HAND_CANVAS_SORTING_ORDER;
    mainCanvas_ = &canvas;
    return &canvas;
}

std::array<Vector3, 4> AutoPlayController::CanvasCorners() {
    // The hand canvas is an overlay over the whole screen: its world units are screen pixels.
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    return {Vector3(0.0f, 0.0f, 0.0f), Vector3(0.0f, h, 0.0f), Vector3(w, h, 0.0f), Vector3(w, 0.0f, 0.0f)};
}

bool AutoPlayController::HasHand(int fingerId) const {
    return fingerId >= 0 && fingerId < MAX_FINGERS &&
           hands_[static_cast<std::size_t>(fingerId)].object.IsAlive();
}

// Still answers the last position of a hidden hand; only a number out of range gives zero.
Vector2 AutoPlayController::HandPosition(int fingerId) const {
    if (fingerId < 0 || fingerId >= MAX_FINGERS) return Vector2(0.0f);
    return hands_[static_cast<std::size_t>(fingerId)].position;
}

bool AutoPlayController::HandIsDown(int fingerId) const {
    return HasHand(fingerId) && hands_[static_cast<std::size_t>(fingerId)].down;
}

void AutoPlayController::ShowHelperHand(int fingerId) {
    if (fingerId < 0 || fingerId >= MAX_FINGERS || HasHand(fingerId)) return;
    ui::Canvas* canvas = GetCanvas();
    if (!canvas) return;
    Hand& hand = hands_[static_cast<std::size_t>(fingerId)];
    engine::GameObject& go =
        engine::GameObject::Create("AutoPlayHand" + std::to_string(fingerId), &canvas->transform());
    go.layer = ui::UI_LAYER;
    auto& rect = ui::RectTransform::Of(go);
    rect.SetAnchors(Vector2(0.0f), Vector2(0.0f));
    rect.SetPivot(HAND_TIP);
    rect.SetSizeDelta(HAND_SIZE);
    // The position survives hiding, so a hand reappears where it was last and its next move starts
    // there.
    rect.SetAnchoredPosition(hand.position);
    auto& image = go.AddComponent<ui::Image>();
    // The hand lies over the very point it touches; as a raycast target it could catch the touch
    // meant for the control below.
    image.raycastTarget = false;
    if (upSprite_) image.SetSprite(upSprite_);
    hand.object = &go;
    hand.image = &image;
    hand.down = false;
    // With duration and elapsed both zero, StepHands leaves the hand in place until MoveHand is
    // called.
    hand.duration = 0.0f;
    hand.elapsed = 0.0f;
}

void AutoPlayController::HideHelperHand(int fingerId) {
    if (fingerId < 0 || fingerId >= MAX_FINGERS) return;
    Hand& hand = hands_[static_cast<std::size_t>(fingerId)];
    if (engine::GameObject* go = hand.object.Get()) engine::Destroy(go);
    hand.object = nullptr;
    hand.image = nullptr;
    hand.down = false;
}

void AutoPlayController::MoveHand(int fingerId, Vector2 to, float seconds) {
    if (!HasHand(fingerId)) return;
    Hand& hand = hands_[static_cast<std::size_t>(fingerId)];
    // Starting from the current position lets a new move replace an unfinished one without a jump.
    hand.from = hand.position;
    hand.to = to;
    hand.duration = seconds;
    hand.elapsed = 0.0f;
    // StepHands interpolates only while elapsed is below duration, so a move without duration has
    // to be placed here.
    if (seconds <= 0.0f) hand.position = to;
}

void AutoPlayController::StepHands(float dt) {
    for (Hand& hand : hands_) {
        if (!hand.object.IsAlive()) continue;
        if (hand.elapsed < hand.duration) {
            // Capped at the duration so that the hand ends exactly on its target. From x 100 to
            // 300 in 0.5 seconds, 0.25 elapsed gives k = 0.5 and x = 200.
            hand.elapsed = std::min(hand.duration, hand.elapsed + dt);
            const float k = hand.duration > 0.0f ? hand.elapsed / hand.duration : 1.0f;
            hand.position = hand.from + (hand.to - hand.from) * k;
        }
        if (auto* rect = ui::RectTransform::Find(*hand.object.Get()))
            rect->SetAnchoredPosition(hand.position);
    }
}

// Prefers the module on the current event system, then any in the world. A failed search stores
// null, so the next call searches again.
OverridableTouchInputModule* AutoPlayController::touchInputModule() {
    if (OverridableTouchInputModule* module = touchInputModule_.Get()) return module;
    OverridableTouchInputModule* found = nullptr;
    if (ui::EventSystem* system = ui::EventSystem::current())
        found = system->GetComponent<OverridableTouchInputModule>();
    if (!found) found = engine::FindObjectOfType<OverridableTouchInputModule>();
    touchInputModule_ = found;
    return found;
}

void AutoPlayController::VirtualTouch(int touchId, engine::TouchPhase phase) {
    OverridableTouchInputModule* module = touchInputModule();
    if (!module) return;
    // Repeated with each touch, because the module may be a different one from the one switched
    // over when the player started.
    module->setUsingOverriddenTouches(true);
    if (!HasHand(touchId)) return;
    Hand& hand = hands_[static_cast<std::size_t>(touchId)];
    FakedTouch touch;
    touch.fingerId = touchId;
    touch.position = hand.position;
    touch.rawPosition = Vector2(0.0f);
    touch.deltaPosition = Vector2(0.0f);
    touch.deltaTime = 0.0f;
    touch.tapCount = 0;
    touch.phase = phase;
    module->AddTouch(touch);
    // Began, Moved and Stationary count as pressed; any other phase lifts the hand and brings back
    // the raised sprite.
    hand.down = phase == engine::TouchPhase::Began || phase == engine::TouchPhase::Moved ||
                phase == engine::TouchPhase::Stationary;
    if (ui::Image* image = hand.image.Get()) {
        const auto& sprite = hand.down ? downSprite_ : upSprite_;
        if (sprite) image->SetSprite(sprite);
    }
}

}  // namespace sy
