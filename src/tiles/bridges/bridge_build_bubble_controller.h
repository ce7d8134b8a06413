#pragma once
// BridgeBuildBubbleController: the bubbles over bridges: one to build each ghost bridge and one to destroy
// a built bridge the player tapped. Bubbles take presses only while no press is being answered and the map
// is in a state that allows them (`isInputStateFocused`; the edit mode without the map screens' states).
// While a bridge's commit window is open no bubble answers; when the map's state changes again, destroy
// bubbles that may no longer be pressed go, build bubbles stay but wait.
#include <functional>
#include <vector>

#include "core/singletons/singleton_behaviour.h"
#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/ref.h"

namespace sy {

class TileBridge;
class TileBridgeHoverButton;

class BridgeBuildBubbleController : public SingletonBehaviour<BridgeBuildBubbleController> {
  public:
    using TileBridgeDelegate = std::function<void(TileBridge&)>;
    /// Two off-screen bubbles closer in direction than this (the cosine) are one cluster.
    static constexpr float SAME_DIRECTION = 0.85f;

    BridgeBuildBubbleController() = default;
    BridgeBuildBubbleController(const BridgeBuildBubbleController& other) : SingletonBehaviour(other) {}
    BridgeBuildBubbleController& operator=(const BridgeBuildBubbleController&) = delete;

    /// Whether the map is in a state that lets bubbles be pressed; null: while the edit mode is open.
    std::function<bool()> isInputStateFocused;
    /// Seconds a destroy bubble stays; -1: until it is used or the edit mode closes.
    float destroyBubbleTime = 6.0f;

    bool IsInputEnabled() const;
    TileBridgeHoverButton* CreateBubbleToBuildBridge(TileBridge& bridge, TileBridgeDelegate handler);
    /// An existing bubble for the bridge has its timer reset and is returned.
    TileBridgeHoverButton* CreateBubbleToDestroyBridge(TileBridge& bridge, TileBridgeDelegate handler);
    TileBridgeHoverButton* GetButtonForBridge(const TileBridge& bridge) const;
    bool HasBubbleForBridge(const TileBridge& bridge) const { return GetButtonForBridge(bridge) != nullptr; }
    void RemoveButtonForBridge(const TileBridge& bridge);
    void KillBubble(TileBridgeHoverButton& bubble);
    void ClearAllBubbles();
    /// A bubble whose bridge is on screen shows; an off-screen one shows unless another off-screen bubble of
    /// its kind lies in nearly the same direction from the camera's look-at point and nearer.
    bool IsBubbleBetterThanTheRest(const TileBridgeHoverButton& bubble) const;
    /// The map's state changed: presses are answered again; bubbles that may not be pressed now wait
    /// (build) or go (destroy).
    void HandleStateChanged();
    /// Drops a bubble that destroyed itself.
    void Forget(const TileBridgeHoverButton& bubble);

    std::vector<TileBridgeHoverButton*> activeHoverButtons() const;
    bool isRespondingToButtonPress() const { return responding_; }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    TileBridgeHoverButton& MakeBubble(TileBridge& bridge, TileBridgeDelegate handler, int type);
    static bool OnScreen(const engine::Vector3& world);
    static engine::Vector3 LookAtPoint();

    std::vector<engine::Ref<TileBridgeHoverButton>> bubbles_;
    bool responding_ = false;
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy
