#pragma once
// GameEventHook: what every event hook keeps while it listens — its subscriptions to source events and the
// undo steps of sources that are not engine events — so that stopping removes exactly what starting added.
#include <functional>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "presentation/events/game_event_binding.h"
#include "round/assembly/round_context.h"

namespace sy {

class GameEventHook {
  public:
    GameEventHook() = default;
    GameEventHook(const GameEventHook&) = delete;
    GameEventHook& operator=(const GameEventHook&) = delete;
    virtual ~GameEventHook() { EndSubscriptions(); }

    /// The component the hook listens for: the round's names hear the round of its scene. Set before
    /// listening; without one they hear the round of the scene being played when listening starts.
    void SetHost(engine::Component& host) { host_ = &host; }

    /// Source subscriptions held (two for a name heard from two sources, none when idle).
    int SubscriptionCount() const { return static_cast<int>(subscriptions_.size() + undo_.size()); }

    /// The round whose events the hook hears when it next starts listening (null, the default: none of a
    /// round's events). Its owner passes the round it sits in (RoundContext::Of).
    void ListenInRound(RoundContext* round) { round_ = round; }

  protected:
    GameEventBinding Binding() {
        return GameEventBinding{subscriptions_, undo_, this, host_.Get(), round_.Get()};
    }
    void EndSubscriptions() {
        subscriptions_.clear();
        auto undo = std::move(undo_);
        undo_.clear();
        for (auto& u : undo)
            u();
    }

  private:
    std::vector<engine::Subscription> subscriptions_;
    std::vector<std::function<void()>> undo_;
    engine::Ref<engine::Component> host_;
    engine::Ref<RoundContext> round_;
};

}  // namespace sy
