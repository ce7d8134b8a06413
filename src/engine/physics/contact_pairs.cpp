#include "engine/physics/contact_pairs.h"

#include <algorithm>

namespace engine {

ContactPair ContactPair::Make(ObjectId x, ObjectId y, bool trigger) {
    ContactPair p;
    p.a = IdLess(x, y) ? x : y;
    p.b = IdLess(x, y) ? y : x;
    p.trigger = trigger;
    return p;
}

namespace {

// Key order, an exit before an enter of the same pair.
bool EventBefore(const PairEvent& l, const PairEvent& r) {
    if (!l.pair.SameKey(r.pair)) return l.pair.KeyLess(r.pair);
    return static_cast<int>(l.phase) < static_cast<int>(r.phase);
}

// A stable sort in place that needs no buffer: the events come out of the walk below almost in order (only
// exits of removed colliders lead), so this is close to one pass.
void StableInsertionSort(std::vector<PairEvent>& events) {
    for (std::size_t i = 1; i < events.size(); ++i) {
        if (!EventBefore(events[i], events[i - 1])) continue;
        const PairEvent moving = events[i];
        std::size_t j = i;
        for (; j > 0 && EventBefore(moving, events[j - 1]); --j)
            events[j] = events[j - 1];
        events[j] = moving;
    }
}

}  // namespace

const std::vector<PairEvent>& ContactPairs::Update(std::vector<ContactPair>& touching) {
    const auto keyLess = [](const ContactPair& l, const ContactPair& r) { return l.KeyLess(r); };
    std::sort(touching.begin(), touching.end(), keyLess);
    touching.erase(std::unique(touching.begin(), touching.end(),
                               [](const ContactPair& l, const ContactPair& r) { return l.SameKey(r); }),
                   touching.end());

    std::vector<PairEvent>& events = events_;
    events.clear();
    for (ContactPair& p : pendingExits_)
        events.push_back({p, PairPhase::Exit});
    pendingExits_.clear();

    // Walk both sorted sets together.
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < current_.size() || j < touching.size()) {
        if (j == touching.size() || (i < current_.size() && current_[i].KeyLess(touching[j]))) {
            events.push_back({current_[i], PairPhase::Exit});
            ++i;
        } else if (i == current_.size() || touching[j].KeyLess(current_[i])) {
            events.push_back({touching[j], PairPhase::Enter});
            ++j;
        } else {
            // Still touching: keep what the sides have heard. A pair that turned from trigger to solid (or
            // back) is a new contact.
            if (current_[i].trigger == touching[j].trigger) {
                touching[j].announcedA = current_[i].announcedA;
                touching[j].announcedB = current_[i].announcedB;
                events.push_back({touching[j], PairPhase::Stay});
            } else {
                events.push_back({current_[i], PairPhase::Exit});
                events.push_back({touching[j], PairPhase::Enter});
            }
            ++i;
            ++j;
        }
    }
    StableInsertionSort(events);
    current_.swap(touching);
    return events;
}

void ContactPairs::Remove(ObjectId collider) {
    auto it = std::remove_if(current_.begin(), current_.end(), [&](const ContactPair& p) {
        if (!(p.a == collider) && !(p.b == collider)) return false;
        if (p.announcedA || p.announcedB) pendingExits_.push_back(p);
        return true;
    });
    current_.erase(it, current_.end());
}

ContactPair* ContactPairs::Find(ObjectId x, ObjectId y) {
    const ContactPair key = ContactPair::Make(x, y, false);
    auto it = std::lower_bound(current_.begin(), current_.end(), key,
                               [](const ContactPair& l, const ContactPair& r) { return l.KeyLess(r); });
    if (it == current_.end() || !it->SameKey(key)) return nullptr;
    return &*it;
}

}  // namespace engine
