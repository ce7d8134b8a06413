#pragma once
// Multicast events whose subscriptions end with their owner.
//
// Subscribe() returns a Subscription that unsubscribes when it is destroyed (hold it as a member and the
// subscription ends with the member's object). Subscribe(owner, …) ties the handler to a scene object: once
// the owner is destroyed the handler is dropped and never called. Handlers may subscribe, unsubscribe or
// raise the event again while it is being raised; handlers added during a raise are first called on the
// next one.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/object/object_id.h"

namespace engine {

namespace detail {
struct EventCoreBase {
    virtual ~EventCoreBase() = default;
    virtual void Remove(std::uint64_t id) = 0;
};
}  // namespace detail

class Subscription {
  public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventCoreBase> core, std::uint64_t id)
        : core_(std::move(core)), id_(id) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& o) noexcept : core_(std::move(o.core_)), id_(std::exchange(o.id_, 0)) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            core_ = std::move(o.core_);
            id_ = std::exchange(o.id_, 0);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    /// Ends the subscription now; safe to call more than once and after the event is gone.
    void Reset() {
        if (id_ != 0) {
            if (auto core = core_.lock()) core->Remove(id_);
        }
        id_ = 0;
        core_.reset();
    }
    bool IsActive() const { return id_ != 0 && !core_.expired(); }

  private:
    std::weak_ptr<detail::EventCoreBase> core_;
    std::uint64_t id_ = 0;
};

/// A bag of subscriptions that all end together (a behaviour's "unsubscribe everything").
class SubscriptionSet {
  public:
    void Add(Subscription s) {
        // Sets are mostly filled a few at a time as their owner comes: room for those at once.
        if (subs_.capacity() == 0) subs_.reserve(FIRST_ROOM);
        subs_.push_back(std::move(s));
    }
    SubscriptionSet& operator+=(Subscription s) {
        Add(std::move(s));
        return *this;
    }
    void Clear() { subs_.clear(); }
    bool Empty() const { return subs_.empty(); }

  private:
    static constexpr std::size_t FIRST_ROOM = 4;

    std::vector<Subscription> subs_;
};

template <typename... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        Core& core = EnsureCore();
        return Subscription(core.weak_from_this(), core.Add(std::move(handler), ObjectId{}));
    }

    /// The handler lives exactly as long as `owner` does; nothing needs to be kept.
    void Subscribe(ObjectId owner, Handler handler) { EnsureCore().Add(std::move(handler), owner); }

    /// Calls every live handler in subscription order.
    void Invoke(Args... args) {
        if (!core_) return;
        std::shared_ptr<Core> keep = core_;  // a handler may clear the event
        keep->Raise(args...);
    }
    void operator()(Args... args) { Invoke(args...); }

    bool HasSubscribers() const { return SubscriberCount() > 0; }
    int SubscriberCount() const { return core_ ? core_->LiveCount() : 0; }
    /// Handlers held, including those of destroyed owners not dropped yet.
    std::size_t SlotCount() const { return core_ ? core_->slots.size() + core_->added.size() : 0; }
    /// Drops every handler; their subscriptions become inactive.
    void Clear() { core_.reset(); }

  private:
    struct Slot {
        std::uint64_t id;
        Handler handler;
        ObjectId owner;
        bool removed = false;
    };

    struct Core : detail::EventCoreBase, std::enable_shared_from_this<Core> {
        static constexpr std::size_t FIRST_SWEEP = 16;
        static constexpr std::size_t FIRST_ROOM = 4;

        // The slots are held by value in one list: while a raise is under way the list neither grows nor
        // shrinks, so the slot being called stays where it is and is called in place (a handler that
        // subscribes keeps its own captures). Handlers added during a raise wait in `added` and join the
        // list when the outermost raise ends; they are first called on the next raise in any case. Slots
        // are erased only when no raise is under way. One buffer per event rather than one allocation per
        // handler: events come and go with their objects, and most have a handler or two.
        std::vector<Slot> slots;
        std::vector<Slot> added;
        int depth = 0;
        bool dirty = false;
        std::uint64_t nextId = 1;
        std::size_t sweepAt = FIRST_SWEEP;

        std::uint64_t Add(Handler h, ObjectId owner) {
            SweepDeadOwners();
            const std::uint64_t id = nextId++;
            std::vector<Slot>& into = depth > 0 ? added : slots;
            if (into.capacity() == 0) into.reserve(FIRST_ROOM);
            into.push_back(Slot{id, std::move(h), owner});
            return id;
        }
        // Handlers of destroyed owners are otherwise dropped only when the event fires; an event that
        // rarely fires (quitting) would grow with every owner that ever subscribed. Sweeping whenever the
        // list has doubled keeps adding amortised constant time.
        void SweepDeadOwners() {
            if (slots.size() < sweepAt || depth > 0) return;
            for (Slot& s : slots) {
                if (!s.removed && s.owner.IsSet() && !IsAlive(s.owner)) {
                    s.removed = true;
                    dirty = true;
                }
            }
            Compact();
            sweepAt = std::max(FIRST_SWEEP, slots.size() * 2);
        }
        void Remove(std::uint64_t id) override {
            if (!MarkRemoved(slots, id)) MarkRemoved(added, id);
            Compact();
        }
        bool MarkRemoved(std::vector<Slot>& list, std::uint64_t id) {
            for (Slot& s : list) {
                if (s.id == id && !s.removed) {
                    s.removed = true;
                    dirty = true;
                    return true;
                }
            }
            return false;
        }
        void Raise(Args&... args) {
            ++depth;
            const std::size_t n = slots.size();
            for (std::size_t i = 0; i < n; ++i) {
                Slot& slot = slots[i];
                if (slot.removed) continue;
                if (slot.owner.IsSet() && !IsAlive(slot.owner)) {
                    slot.removed = true;
                    dirty = true;
                    continue;
                }
                slot.handler(args...);
            }
            --depth;
            Compact();
        }
        int LiveCount() const {
            int n = 0;
            for (const std::vector<Slot>* list : {&slots, &added}) {
                for (const Slot& s : *list) {
                    if (!s.removed && (!s.owner.IsSet() || IsAlive(s.owner))) ++n;
                }
            }
            return n;
        }
        void Compact() {
            if (depth > 0 || (!dirty && added.empty())) return;
            if (dirty) std::erase_if(slots, [](const Slot& s) { return s.removed; });
            for (Slot& s : added) {
                if (!s.removed) slots.push_back(std::move(s));
            }
            added.clear();
            dirty = false;
        }
    };

    Core& EnsureCore() {
        if (!core_) core_ = std::make_shared<Core>();
        return *core_;
    }

    // Made at the first subscription: an event nobody listens to holds no storage (events are many, and
    // most objects carry a few).
    std::shared_ptr<Core> core_;
};

}  // namespace engine
