#pragma once
// TileBridgeHoverButton: one bubble floating over a bridge: a build bubble over a ghost bridge, a destroy
// bubble over a built one the player tapped. It follows its bridge on screen (shown or hidden as its
// controller decides, so of several off-screen bridges in one direction only the nearest points at them),
// times out after `maxTimeToShow` seconds when that is positive, and vanishes as soon as the map is
// dragged. Pressing it runs its handler with the bridge.
#include <functional>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace sy {

class BridgeBuildBubbleController;
class TileBridge;

class TileBridgeHoverButton : public engine::Behaviour {
  public:
    enum class BubbleType { CONSTRUCT = 0, DESTROY = 1 };

    engine::Ref<TileBridge> followingBridge;
    engine::Ref<BridgeBuildBubbleController> controller;
    float timeAlive = 0.0f;
    /// Seconds before the bubble goes by itself; -1: it stays.
    float maxTimeToShow = -1.0f;
    BubbleType bubbleType = BubbleType::CONSTRUCT;
    std::function<void(TileBridge&)> onPressed;
    /// How long the bubble takes to shrink away.
    static constexpr float HIDE_TIME = 0.3f;

    /// The player pressed the bubble: its handler runs when the controller takes input now.
    void Press();
    /// Stops taking presses, forgets the bridge, shrinks away and is destroyed.
    void HideAndDestroy();
    void BeHidden() { pressable_ = false; }
    void BeNotHidden() { pressable_ = true; }
    void RefreshTimer() { timeAlive = 0.0f; }
    void SetShowingMultiple(bool) {}

    bool isHiding() const { return isHiding_; }
    bool pressable() const { return pressable_; }
    /// Whether the bubble shows now (its follower's state).
    bool shown() const { return shown_; }

    /// The map began to be dragged: the bubble has had its time.
    static inline engine::Event<> OnStartedDraggingMap;

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    bool isHiding_ = false;
    bool pressable_ = true;
    bool shown_ = true;
    float hideTime_ = 0.0f;
    engine::Subscription dragging_;
};

}  // namespace sy
