#pragma once
// TweenManager: every tween and chain of one engine, advanced once a frame.
//
// The running engine's manager is made on first use and lives on a hidden object ("TweenManager", kept
// across scene loads) whose behaviour ticks it in LateUpdate, after Update and the routines. It goes with
// the engine's world. Entries that end are swept after each tick, so callbacks may start, destroy or kill
// tweens (their own included) at any time.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/object/object.h"
#include "engine/tween/tween_chain.h"
#include "engine/tween/tween_config.h"
#include "engine/tween/tween_handle.h"

namespace engine {

class TweenManager {
  public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// The running engine's manager, or nullptr when it has made no tween yet (or no engine runs).
    static TweenManager* Current();
    /// The running engine's manager, made on first use; nullptr (logged) when no engine runs.
    static TweenManager* Require();

    TweenHandle Add(const Object* target, float duration, TweenConfig config, bool play);
    TweenHandle AddChain(const TweenChain& chain);
    void Play(TweenHandle h);
    void Destroy(TweenHandle h);
    bool IsAlive(TweenHandle h) const;
    void Pause(TweenHandle h);
    bool IsPaused(TweenHandle h) const;
    /// Advances a paused tween by `seconds`; true when it has finished or is gone.
    bool Advance(TweenHandle h, double seconds);
    void KillAll(const Object& target);
    void StopAll();
    int Count() const;

    /// Advances every running tween and chain by the frame's scaled or unscaled seconds.
    void Tick(double scaledDelta, double unscaledDelta);

  private:
    struct Entry;
    Entry* Find(std::uint64_t id) const;
    bool AdvanceTween(Entry& e, double dt);
    bool AdvanceChain(Entry& c, double dt);
    void TickProperties(Entry& e, float elapsed);
    void Sweep();

    std::vector<std::unique_ptr<Entry>> entries_;  // in the order they were added: the tick order
    std::unordered_map<std::uint64_t, Entry*> byId_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
