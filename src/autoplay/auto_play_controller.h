#pragma once
// AutoPlayController: the automated player. While it runs it asks the decision maker of the active scene
// for an action every fraction of a second, and plays the gestures those actions queue (click,
// click-and-drag, pinch) as synthetic touches through the scene's overridable touch input module, the
// path real touches take, with a hand drawn at each synthetic finger. A real touch or mouse press stops
// it at once.
//
// Gestures are routines the controller steps itself, one step per frame: the first entry of the queue
// always advances, later entries only when appended with `queued` false (side by side). No decision is
// taken while any gesture is still in the queue or while a decision maker has paused the controller for a
// long routine of its own.
//
// Each gesture holds finger ids for as long as it runs (a pinch two): the id is the queue's length when
// it is appended, or, when that id is held or not below MAX_FINGERS, the lowest free one, which the
// gesture waits for before it starts. So no gesture ever writes past the 10 hand slots.
//
// The hands sit on the controller's own screen-space canvas, drawn over every other; gesture positions
// are positions on that canvas, which are screen pixels.
//
// Fields (Preloader scene): "enableAutoPlayer", "enableLogging", "handUpSprite", "handDownSprite" (PNG
// paths under the data folder), "decisionMakers": [{"scene": "World", "decisionMaker": child object
// name}].
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/gesture_routine.h"
#include "core/boot/scenes.h"
#include "engine/event/event.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class FieldReader;
class GameObject;
struct Sprite;
namespace ui {
class Canvas;
class Image;
}  // namespace ui
}  // namespace engine

namespace sy {

class AutoPlayerDecisionMaker;
class OverridableTouchInputModule;

class AutoPlayController : public engine::Behaviour {
  public:
    static constexpr int MAX_FINGERS = 10;
    static constexpr float CLICK_SPEED = 0.5f;
    static constexpr float DRAG_SPEED = 0.5f;
    static constexpr float CLICK_AFTER_MOVE_DELAY = 0.1f;
    static constexpr int HAND_CANVAS_SORTING_ORDER = 32000;

    struct SceneDecisionMaker {
        Scenes scene = Scenes::World;
        /// The child object (of the controller's) that holds the decision maker.
        std::string decisionMakerObject;
        engine::Ref<AutoPlayerDecisionMaker> decisionMaker;
    };

    static inline bool IsRunning = false;
    static inline bool IsLoggingEnabled = false;
    /// Raised when the controller stops; the argument tells whether a real touch stopped it.
    static inline engine::Event<bool> OnStopped;

    AutoPlayController() = default;
    AutoPlayController(const AutoPlayController& other);
    AutoPlayController& operator=(const AutoPlayController&) = delete;

    void Read(const engine::FieldReader& r);

    bool enableAutoPlayer = false;
    bool enableLogging = false;
    std::string handUpSprite;
    std::string handDownSprite;
    std::vector<SceneDecisionMaker> decisionMakers;
    float timeUntilNextDecision = 1.0f;
    /// When set, the player draws its choices from this stream of its own rather than the game's: a
    /// recording of its round then replays to the same round (the game's draws are the replay's).
    std::optional<engine::RandomState> ownRandom;

    void StartAutoplayer() { SetAutoplayerEnabledState(true); }
    void StopAutoplayer(bool byRealTouch = false);
    void Pause() { isPaused_ = true; }
    void Resume() { isPaused_ = false; }
    bool isPaused() const { return isPaused_; }

    /// Gestures; positions are on the main canvas. Each returns the first finger id it was given (it
    /// may wait for a free one, see above).
    int Click(engine::Vector2 position, float clickSpeed = CLICK_SPEED,
              float clickAfterDelay = CLICK_AFTER_MOVE_DELAY, bool queued = true);
    int ClickDrag(bool queued, engine::Vector2 downPos, engine::Vector2 upPos, float clickSpeed = CLICK_SPEED,
                  float dragSpeed = DRAG_SPEED, float clickAfterDelay = CLICK_AFTER_MOVE_DELAY);
    int Pinch(engine::Vector2 centrePos, float pinchDefault, float pinchAmount, float pinchSpeed,
              float pinchMoveSpeed = 0.0f, float pinchAfterDelay = 0.0f, bool queued = true);

    int GetCoroutineQueueSize() const { return static_cast<int>(coroutineQueue_.size()); }
    /// The canvas hands and gestures use (made when first asked for).
    engine::ui::Canvas* GetCanvas();
    /// The canvas's world corners: bottom left, top left, top right, bottom right.
    std::array<engine::Vector3, 4> CanvasCorners();

    void ShowHelperHand(int fingerId);
    void HideHelperHand(int fingerId);
    bool HasHand(int fingerId) const;
    /// The hand's place on the canvas (where its finger touches).
    engine::Vector2 HandPosition(int fingerId) const;
    /// Whether the hand shows its touching image.
    bool HandIsDown(int fingerId) const;
    /// Sends one synthetic touch of that finger at its hand.
    void VirtualTouch(int touchId, engine::TouchPhase phase);

    /// The decision maker for the active scene, or null.
    AutoPlayerDecisionMaker* GetDecisionMaker() const;
    /// The decision maker of a scene, or null.
    AutoPlayerDecisionMaker* DecisionMakerFor(Scenes scene) const;
    /// The input module synthetic touches go to (cached after the first search).
    OverridableTouchInputModule* touchInputModule();
    /// The frame time gestures and decisions count with: unscaled, so a paused round does not freeze
    /// the player that has to press its buttons.
    static float FrameTime();

    // Steps of the frame update, public for tests that drive them on a fake clock.
    void DecisionStep(float dt);
    void QueueStep();

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    struct Hand {
        engine::Ref<engine::GameObject> object;
        engine::Ref<engine::ui::Image> image;
        engine::Vector2 position{0.0f};
        engine::Vector2 from{0.0f};
        engine::Vector2 to{0.0f};
        float duration = 0.0f;
        float elapsed = 0.0f;
        bool down = false;
    };

    void SetAutoplayerEnabledState(bool playing);
    void Append(GestureRoutine routine, bool queued);
    /// The finger id a gesture appended now gets, and whether it is free to use at once.
    int NextFingerId(int count) const;
    bool FingersFree(int first, int count) const;
    /// Waits (one step at a time) until `count` fingers from `finger` are free, choosing others when
    /// those are held; writes the ids it holds into `finger`.
    GestureRoutine::NextStep WaitStep() const { return {}; }
    bool TryHoldFingers(int& finger, int count);
    void ReleaseFingers(int finger, int count);
    void MoveHand(int fingerId, engine::Vector2 to, float seconds);
    void StepHands(float dt);
    void HandlePreLoadScene(Scenes scene);
    std::shared_ptr<engine::Sprite> LoadSprite(const std::string& path) const;

    GestureRoutine ClickRoutine(int finger, engine::Vector2 target, float clickSpeed, float clickAfterDelay);
    GestureRoutine ClickDragRoutine(int finger, engine::Vector2 downPos, engine::Vector2 upPos,
                                    float clickSpeed, float dragSpeed, float clickAfterDelay);
    GestureRoutine PinchRoutine(int finger, engine::Vector2 centrePos, float pinchDefault, float pinchAmount,
                                float pinchSpeed);

    bool isPaused_ = false;
    std::array<Hand, MAX_FINGERS> hands_{};
    std::array<bool, MAX_FINGERS> heldFingers_{};
    std::vector<IEnumeratorEvent> coroutineQueue_;
    engine::Ref<engine::ui::Canvas> mainCanvas_;
    engine::Ref<OverridableTouchInputModule> touchInputModule_;
    std::shared_ptr<engine::Sprite> upSprite_;
    std::shared_ptr<engine::Sprite> downSprite_;
    engine::Subscription preLoadScene_;
    float frameDt_ = 0.0f;
};

}  // namespace sy
