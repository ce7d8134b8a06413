#pragma once
// LevelGameInput: the default receiver of the train input layer. A touch that begins near a train is
// handed to that train's touch controller, which then owns the finger; any other beginning touch raises
// OnUnhandledTouchBegin. While the game plays the system's edge swipes are deferred on the protected edges.
#include "core/device/edge_swipe_protection.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "round/input/input_handler.h"

namespace sy {

class LookupLevel;

/// Where LevelGameInput finds the round's trains and tracks: the round's input part sets it on the round's
/// context.
class RoundLookupLevel {
  public:
    virtual ~RoundLookupLevel() = default;
    virtual const LookupLevel& lookupLevel() const = 0;
};

class LevelGameInput : public engine::Behaviour, public InputHandler {
  public:
    /// A touch began on nothing a player can grab (tutorial steps and hints listen).
    engine::Event<> OnUnhandledTouchBegin;

    UISwipeEdge protectedScreenEdgesWhileInGame =
        UISwipeEdge::Top | UISwipeEdge::Left | UISwipeEdge::Bottom | UISwipeEdge::Right;
    /// The level read by the lookups; when unset, the one on the round's context.
    const LookupLevel* level = nullptr;

    void Start() override;
    void OnDestroy() override;

    void TouchMoved(const GameTouch&) override {}
    void TouchBegan(const GameTouch& touch) override;
    void TouchEnded(const GameTouch&) override {}
    void TouchCancelled() override {}

  private:
    const LookupLevel* Level() const;
    static void SetProtection(UISwipeEdge edges);

    engine::Subscription paused_;
    engine::Subscription resumed_;
};

}  // namespace sy
