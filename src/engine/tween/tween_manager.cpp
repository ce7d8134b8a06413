/*
 * Runs the tweens and chains of the current world. A hidden behaviour owns the manager and ticks
 * it once a frame; handles carry only an id, which is looked up on each call. Entries go from Idle
 * to Running to Done, and ending one merely marks it Done, since callbacks may end or add tweens
 * while the tick is walking the list. The sweep after the walk is what removes them. Chains are
 * entries too, and they drive their member tweens themselves.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/log/log.h"
#include "engine/object/world.h"
#include "engine/tween/tween.h"

namespace engine {
namespace {

// Frame times are sums of floats: a step that lands within this of its end counts as having reached it.
constexpr double TIME_EPSILON = 1e-6;

class TweenRunner;
TweenRunner* g_runner = nullptr;  // the running engine's; made by TweenManager::Require

// The hidden behaviour that owns the running engine's manager and ticks it after Update.
class TweenRunner final : public Behaviour {
  public:
    // The initialiser list reads the old g_runner before the body replaces it.
    TweenRunner() : world(World::Current()), previous_(g_runner) { g_runner = this; }
    ~TweenRunner() override {
        // A runner that is no longer the current one leaves the pointer alone.
        if (g_runner == this) g_runner = previous_;
    }
    void LateUpdate() override { manager.Tick(Time::deltaTime(), Time::unscaledDeltaTime()); }

    TweenManager manager;
    World* const world;  // the world it serves

  private:
    TweenRunner* const previous_;
};

// A game object is stored as its transform, so a tween started on either is found by KillAll on
// either. Other components keep their own id. No target gives an unset id, which turns the
// lifetime checks off.
ObjectId TargetId(const Object* target) {
    if (auto* go = dynamic_cast<const GameObject*>(target)) return go->transform().id();
    return target ? target->id() : ObjectId{};
}

std::string TargetName(const Object* target) {
    if (!target) return "no target";
    if (auto* c = dynamic_cast<const Component*>(target)) return c->gameObject().name;
    return target->name;
}

}  // namespace

struct TweenManager::Entry {
    // Idle is made but not started. Done is final: Find treats the entry as gone although it stays
    // in the list until Sweep.
    enum class State { Idle, Running, Done };

    std::uint64_t id = 0;
    State state = State::Idle;
    bool isChain = false;
    // A tween.
    ObjectId target;
    float duration = 0.0f;
    TweenConfig config;
    std::uint64_t chain = 0;  // the chain that drives it, 0 when it runs on its own
    double elapsed = 0.0;     // seconds since it started, delay included
    bool prepared = false;
    // Set only when the last iteration was reached, not when the tween was destroyed or lost its
    // target; AdvanceChain needs the difference.
    bool completed = false;
    bool paused = false;  // advanced by its owner (Advance), not by the tick
    int iterationsDone = 0;
    // A chain.
    std::vector<TweenChain::Item> items;
    // Index of the chain's running item; itemElapsed below is the time already spent in it when it
    // is a pause.
    std::size_t current = 0;
    double itemElapsed = 0.0;
    bool unscaled = false;
    std::function<void()> onChainComplete;
};

// Defaulted here, where Entry is complete, because destroying the entries needs the full type.
TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

TweenManager* TweenManager::Current() {
    World* w = World::Current();
    // A runner left from another world doesn't count, so handles then act as if there were no
    // tweens.
    return g_runner && w && g_runner->world == w ? &g_runner->manager : nullptr;
}

TweenManager* TweenManager::Require() {
    if (TweenManager* m = Current()) return m;
    Engine* eng = Engine::Current();
    if (!eng) {
        Log::Error("Tweens need a running engine");
        return nullptr;
    }
    GameObject& go = GameObject::Create("TweenManager");
    // Constructing the runner sets g_runner, so the next call finds it through Current.
    auto& runner = go.AddComponent<TweenRunner>();
    // Keeps the manager, and with it the running tweens, across scene loads.
    eng->scenes().DontDestroyOnLoad(go);
    return &runner.manager;
}

// The pointer stays good while entries are added, because each entry has its own allocation; Sweep
// is what ends it.
TweenManager::Entry* TweenManager::Find(std::uint64_t id) const {
    auto it = byId_.find(id);
    return it == byId_.end() || it->second->state == Entry::State::Done ? nullptr : it->second;
}

TweenHandle TweenManager::Add(const Object* target, float duration, TweenConfig config, bool play) {
    auto e = std::make_unique<Entry>();
    e->id = nextId_++;
    e->target = TargetId(target);
    // A negative duration becomes 0, and such a tween finishes on its first advance past the
    // delay.
    e->duration = std::max(0.0f, duration);
    e->state = play ? Entry::State::Running : Entry::State::Idle;
    const Object* resolved = ResolveObject(e->target);
    std::vector<std::shared_ptr<TweenProperty>> accepted;
    for (auto& p : config.properties_) {
        // A property stores the start and change of a single tween, so a second tween sharing it
        // would overwrite them.
        if (p->claimed_) {
            Log::Error("A tween property already serves another tween; ignoring it");
            continue;
        }
        p->claimed_ = true;
        p->Init(e->target, e->duration, config.easeType_);
        if (!p->ValidateTarget(resolved)) {
            Log::Error("A tween property can't act on {0}; ignoring it", TargetName(resolved));
            continue;
        }
        accepted.push_back(p);
    }
    // A tween left with no properties still runs as a timer and calls its callbacks.
    config.properties_ = std::move(accepted);
    if (config.iterations_ == TweenConfig::INFINITE_ITERATIONS && e->duration <= 0.0f) {
        Log::Warning("A repeating tween without a duration runs once");
    }
    e->config = std::move(config);
    const TweenHandle h(e->id);
    // The raw pointer has to be taken before the move below empties `e`.
    byId_[e->id] = e.get();
    entries_.push_back(std::move(e));
    return h;
}

TweenHandle TweenManager::AddChain(const TweenChain& chain) {
    auto c = std::make_unique<Entry>();
    c->id = nextId_++;
    c->isChain = true;
    c->state = Entry::State::Running;
    c->unscaled = chain.unscaled_;
    c->onChainComplete = chain.onComplete_;
    for (const TweenChain::Item& item : chain.items_) {
        // An unset handle means a pause.
        if (!item.tween.IsSet()) {
            c->items.push_back(item);
            continue;
        }
        Entry* t = Find(item.tween.id());
        // The last test also catches a tween appended twice: its first item has already set
        // `chain`.
        if (!t || t->isChain || t->state != Entry::State::Idle || t->chain != 0) {
            Log::Error("A chain takes only tweens made and not yet started; skipping one");
            continue;
        }
        if (t->config.iterations_ == TweenConfig::INFINITE_ITERATIONS) {
            Log::Warning("A repeating tween in a chain holds the chain until it is destroyed");
        }
        t->chain = c->id;
        c->items.push_back(item);
    }
    const TweenHandle h(c->id);
    byId_[c->id] = c.get();
    entries_.push_back(std::move(c));
    return h;
}

void TweenManager::Play(TweenHandle h) {
    Entry* e = Find(h.id());
    // Playing a running tween doesn't restart it.
    if (!e || e->state != Entry::State::Idle) return;
    if (e->chain != 0) {
        Log::Error("A tween of a chain starts with its chain");
        return;
    }
    e->state = Entry::State::Running;
}

void TweenManager::Destroy(TweenHandle h) {
    Entry* e = Find(h.id());
    if (!e) return;
    e->state = Entry::State::Done;
    if (!e->isChain) return;
    for (const TweenChain::Item& item : e->items) {
        // Members go with the chain, as the tick never advances a tween whose `chain` is set.
        if (Entry* t = Find(item.tween.id()); t && t->chain == e->id) t->state = Entry::State::Done;
    }
}

bool TweenManager::IsAlive(TweenHandle h) const {
    return Find(h.id()) != nullptr;
}

void TweenManager::Pause(TweenHandle h) {
    Entry* e = Find(h.id());
    if (!e || e->isChain || e->chain != 0) return;
    // Nothing clears this flag, so from now on only Advance moves the tween. An idle tween becomes
    // Running, which makes a later Play do nothing.
    e->paused = true;
    if (e->state == Entry::State::Idle) e->state = Entry::State::Running;
}

bool TweenManager::IsPaused(TweenHandle h) const {
    const Entry* e = Find(h.id());
    return e && e->paused;
}

bool TweenManager::Advance(TweenHandle h, double seconds) {
    Entry* e = Find(h.id());
    // A missing tween counts as finished, so a caller looping until true stops; an unpaused one is
    // left untouched.
    if (!e) return true;
    if (!e->paused) return false;
    return AdvanceTween(*e, std::max(0.0, seconds));
}

void TweenManager::KillAll(const Object& target) {
    const ObjectId id = TargetId(&target);
    for (auto& e : entries_) {
        // Chains have no target and go on; they skip the members ended here.
        if (!e->isChain && e->target == id) e->state = Entry::State::Done;
    }
}

void TweenManager::StopAll() {
    for (auto& e : entries_)
        e->state = Entry::State::Done;
}

int TweenManager::Count() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [](const auto& e) { return e->state != Entry::State::Done; }));
}

void TweenManager::Tick(double scaledDelta, double unscaledDelta) {
    // Tweens added by callbacks during this tick wait for the next one.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The reference survives a callback that adds tweens, since the list holds pointers and
        // nothing is erased before Sweep.
        Entry& e = *entries_[i];
        if (e.state == Entry::State::Done) continue;
        // Tested before the skip below, so idle, paused and chained tweens end with their target
        // too.
        if (!e.isChain && e.target.IsSet() && !engine::IsAlive(e.target)) {
            e.state = Entry::State::Done;  // its target is gone: it ends without a word
            continue;
        }
        // A chained tween gets its time from its chain; advancing it here as well would count the
        // frame twice.
        if (e.state == Entry::State::Idle || e.chain != 0 || e.paused) continue;
        if (e.isChain) {
            AdvanceChain(e, e.unscaled ? unscaledDelta : scaledDelta);
        } else {
            AdvanceTween(e, e.config.unscaled_ ? unscaledDelta : scaledDelta);
        }
    }
    Sweep();
}

void TweenManager::TickProperties(Entry& e, float elapsed) {
    for (auto& p : e.config.properties_) {
        // Checked before each property, because the one before may have run code that destroyed
        // the target.
        if (e.target.IsSet() && !engine::IsAlive(e.target)) return;
        p->Tick(elapsed);
    }
}

// Adds dt and returns true once the tween is over, for whatever reason. One long step may finish
// several iterations.
bool TweenManager::AdvanceTween(Entry& e, double dt) {
    // Advance and AdvanceChain come here without the check in Tick.
    if (e.target.IsSet() && !engine::IsAlive(e.target)) {
        e.state = Entry::State::Done;
        return true;
    }
    e.elapsed += dt;
    const double delay = e.config.delay_;
    if (!e.prepared) {
        if (e.elapsed + TIME_EPSILON < delay) return false;
        e.prepared = true;
        // Start values are read after the delay and only once, so each iteration restarts from the
        // same place and relative changes don't add up.
        for (auto& p : e.config.properties_)
            p->PrepareForUse();
    }
    const double d = e.duration;
    const int iterations = e.config.iterations_;
    for (;;) {
        // Worked out from the total, so leftover time carries over. With delay 0.2, d = 0.5, three
        // iterations and elapsed 1.3, local is 1.1, then 0.6, then 0.1, where the loop stops.
        const double local = e.elapsed - delay - static_cast<double>(e.iterationsDone) * d;
        if (d > 0.0 && local + TIME_EPSILON < d) {
            TickProperties(e, static_cast<float>(local));
            return false;
        }
        // Ticks at the full duration rather than the overshot time, so each iteration lands on its
        // end value.
        TickProperties(e, e.duration);
        ++e.iterationsDone;
        // A zero duration must be last whatever the count: local would never fall below d and the
        // loop would not end.
        const bool last =
            d <= 0.0 || (iterations != TweenConfig::INFINITE_ITERATIONS && e.iterationsDone >= iterations);
        if (last) {
            // Marked done before the callbacks, which may start new tweens on the same target.
            e.state = Entry::State::Done;
            e.completed = true;
        }
        if (e.config.onIterationEnd_) e.config.onIterationEnd_(e.iterationsDone);
        if (last) {
            if (e.config.onComplete_) e.config.onComplete_();
            return true;
        }
        if (e.state == Entry::State::Done) return true;  // destroyed by its own callback
        if (e.target.IsSet() && !engine::IsAlive(e.target)) {
            e.state = Entry::State::Done;
            return true;
        }
    }
}

// Spends dt on the items in order, carrying what one leaves over into the next. An empty chain
// completes on its first tick.
bool TweenManager::AdvanceChain(Entry& c, double dt) {
    double remaining = dt;
    while (c.current < c.items.size()) {
        const TweenChain::Item item = c.items[c.current];
        if (!item.tween.IsSet()) {
            // With a pause of 0.5, 0.48 already spent and a step of 0.05, need is 0.02 and 0.03
            // goes to the next item.
            const double need = item.delay - c.itemElapsed;
            if (remaining + TIME_EPSILON < need) {
                c.itemElapsed += remaining;
                return false;
            }
            remaining = std::max(0.0, remaining - need);
        } else if (Entry* t = Find(item.tween.id()); t && t->chain == c.id) {
            t->state = Entry::State::Running;
            const double before = t->elapsed;
            if (!AdvanceTween(*t, remaining)) return false;
            // Without this return the loop would go on to later members and call the chain's
            // completion callback.
            if (c.state == Entry::State::Done) return true;  // destroyed by the member's callback
            if (t->completed) {
                // The member's full length less its time before this step is what it used. A
                // member of 0.3 standing at 0.28 takes 0.02 of a 0.05 step and leaves 0.03.
                const double length = t->config.delay_ + static_cast<double>(t->duration) * t->iterationsDone;
                remaining = std::max(0.0, remaining - std::max(0.0, length - before));
            }
        }
        // A member that is already gone gets here directly and uses up no time.
        ++c.current;
        c.itemElapsed = 0.0;
    }
    // Set before the callback, so the chain's handle already reads as not alive inside it.
    c.state = Entry::State::Done;
    if (c.onChainComplete) c.onChainComplete();
    return true;
}

void TweenManager::Sweep() {
    auto done = [](const std::unique_ptr<Entry>& e) { return e->state == Entry::State::Done; };
    if (std::none_of(entries_.begin(), entries_.end(), done)) return;
    for (const auto& e : entries_) {
        // The ids must go first, while the entries that hold them still exist. The erase below
        // keeps the remaining order, so tweens tick in the order they were added.
        if (done(e)) byId_.erase(e->id);
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), done), entries_.end());
}

// --- TweenHandle, TweenChain and Tween: the calls on the running engine's manager.

bool TweenHandle::IsAlive() const {
    TweenManager* m = TweenManager::Current();
    return m && m->IsAlive(*this);
}

void TweenHandle::Play() const {
    if (TweenManager* m = TweenManager::Current()) m->Play(*this);
}

void TweenHandle::Destroy() const {
    if (TweenManager* m = TweenManager::Current()) m->Destroy(*this);
}

void TweenHandle::Pause() const {
    if (TweenManager* m = TweenManager::Current()) m->Pause(*this);
}

bool TweenHandle::IsPaused() const {
    TweenManager* m = TweenManager::Current();
    return m && m->IsPaused(*this);
}

bool TweenHandle::Advance(float seconds) const {
    TweenManager* m = TweenManager::Current();
    // With no manager there is no tween, which counts as finished.
    return !m || m->Advance(*this, seconds);
}

TweenChain& TweenChain::Append(TweenHandle tween) {
    // An unset handle is dropped here, as it would read as a pause in the item list.
    if (tween.IsSet()) items_.push_back({tween, 0.0f});
    return *this;
}

TweenChain& TweenChain::AppendDelay(float seconds) {
    items_.push_back({TweenHandle{}, std::max(0.0f, seconds)});
    return *this;
}

TweenChain& TweenChain::OnComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return *this;
}

TweenChain& TweenChain::SetUnscaled(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

TweenHandle TweenChain::Play() {
    TweenManager* m = TweenManager::Require();
    // The manager copies the items. Playing the same chain again skips its tweens with an error,
    // since they already belong to the first run.
    return m ? m->AddChain(*this) : TweenHandle{};
}

TweenHandle Tween::To(const Object& target, float duration, TweenConfig config) {
    return To(&target, duration, std::move(config));
}

TweenHandle Tween::To(const Object* target, float duration, TweenConfig config) {
    TweenManager* m = TweenManager::Require();
    // Nothing is written to the target yet; the first change comes with a later tick.
    return m ? m->Add(target, duration, std::move(config), true) : TweenHandle{};
}

TweenHandle Tween::Make(const Object& target, float duration, TweenConfig config) {
    return Make(&target, duration, std::move(config));
}

TweenHandle Tween::Make(const Object* target, float duration, TweenConfig config) {
    TweenManager* m = TweenManager::Require();
    // A made tween that is never played stays alive until it is destroyed or its target is.
    return m ? m->Add(target, duration, std::move(config), false) : TweenHandle{};
}

void Tween::KillAll(const Object& target) {
    // Uses Current, not Require, so stopping tweens never creates a manager.
    if (TweenManager* m = TweenManager::Current()) m->KillAll(target);
}

void Tween::StopAll() {
    if (TweenManager* m = TweenManager::Current()) m->StopAll();
}

int Tween::Count() {
    TweenManager* m = TweenManager::Current();
    return m ? m->Count() : 0;
}

}  // namespace engine
