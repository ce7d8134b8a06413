#pragma once
// ContactPairs: which collider pairs touch from one fixed step to the next, and what changed.
//
// Pairs are kept by collider ids (never pointers), ordered by id so that events come out in the same order
// for the same scene. A pair remembers which of its sides heard "enter": only those hear "exit".
#include <vector>

#include "engine/object/object_id.h"

namespace engine {

inline bool IdLess(ObjectId x, ObjectId y) {
    return x.index != y.index ? x.index < y.index : x.generation < y.generation;
}

enum class PairPhase { Exit = 0, Enter = 1, Stay = 2 };

struct ContactPair {
    ObjectId a;  // the lower id
    ObjectId b;
    bool trigger = false;
    bool announcedA = false;  // side a has heard enter
    bool announcedB = false;

    static ContactPair Make(ObjectId x, ObjectId y, bool trigger);
    bool SameKey(const ContactPair& o) const { return a == o.a && b == o.b; }
    bool KeyLess(const ContactPair& o) const {
        if (!(a == o.a)) return IdLess(a, o.a);
        return IdLess(b, o.b);
    }
};

struct PairEvent {
    ContactPair pair;  // for exits: the sides that heard enter
    PairPhase phase;
};

class ContactPairs {
  public:
    /// Makes `touching` (any order, duplicates allowed) the current set; returns the enters, stays and
    /// exits in key order (an exit before an enter of the same pair), including exits of removed colliders.
    /// `touching` is left holding the old set's storage, and the events stay valid until the next Update,
    /// so that a step reuses its buffers.
    const std::vector<PairEvent>& Update(std::vector<ContactPair>& touching);
    /// Drops every pair of `collider` now; each ends with an exit at the next Update.
    void Remove(ObjectId collider);
    /// The current pair of two colliders, or nullptr. Valid until the set changes.
    ContactPair* Find(ObjectId x, ObjectId y);
    int size() const { return static_cast<int>(current_.size()); }
    const std::vector<ContactPair>& current() const { return current_; }

  private:
    std::vector<ContactPair> current_;  // sorted by key
    std::vector<ContactPair> pendingExits_;
    std::vector<PairEvent> events_;
};

}  // namespace engine
