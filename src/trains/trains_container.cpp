/*
 * Keeps the list of registered trains and answers which one is closest to a point. Add and Remove
 * change the list and mark the derived data stale; the next search rebuilds it through
 * MakeReaches, which gives each train a bounding circle and a run of carriage points.
 * GetTrainClosestTo uses the circles to pass over distant trains and measures the rest with
 * KeptDistanceSq. The derived data is mutable because the const search refreshes it.
 */
#include "trains/trains_container.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets/type_registry.h"
#include "engine/object/hierarchy_stamp.h"
#include "engine/object/ref.h"
#include "engine/object/world.h"
#include "trains/carriage/carriage.h"
#include "trains/train.h"

namespace sy {

SY_REGISTER_COMPONENT(TrainsContainer);

namespace {
engine::Ref<TrainsContainer>& Cached() {
    static engine::Ref<TrainsContainer> cached;
    return cached;
}
}  // namespace

TrainsContainer* TrainsContainer::instance() {
    engine::Ref<TrainsContainer>& cached = Cached();
    // Once the cached container is destroyed this test fails and the world is searched again.
    if (cached.IsAlive()) return cached.Get();
    TrainsContainer* found = engine::FindObjectOfType<TrainsContainer>(true);
    cached = engine::Ref<TrainsContainer>(found);
    return found;
}

void TrainsContainer::Add(Train& train) {
    if (std::find(trains_.begin(), trains_.end(), &train) == trains_.end()) trains_.push_back(&train);
    // reaches_ runs parallel to trains_ by index, so a change to the list must force a rebuild
    // before the next search.
    reachesEpoch_ = 0;
}

void TrainsContainer::Remove(Train& train) {
    trains_.erase(std::remove(trains_.begin(), trains_.end(), &train), trains_.end());
    reachesEpoch_ = 0;
}

std::vector<Train*> TrainsContainer::trains() const {
    return engine::LiveObjects(trains_);
}

bool TrainsContainer::ReachesAreCurrent() const {
    // Both must match: the epoch covers carriages that were placed anew, the stamp covers
    // carriages that went without any placement.
    return reachesEpoch_ == Carriage::placementEpoch() && reachesStamp_ == engine::HierarchyStamp::Current();
}

void TrainsContainer::MakeReaches() const {
    reaches_.assign(trains_.size(), Reach{});
    grounds_.clear();
    for (std::size_t i = 0; i < trains_.size(); ++i) {
        Reach& r = reaches_[i];
        // The trains share one flat array, each owning a run of it. Two trains with 3 and 2 live
        // carriages get first 0, count 3 and first 3, count 2.
        r.first = static_cast<std::uint32_t>(grounds_.size());
        if (const Train* t = trains_[i].Get())
            for (const engine::Ref<Carriage>& ref : t->carriageRefs())
                if (const Carriage* c = ref.Get())
                    grounds_.push_back({c->placedPosition().x, c->placedPosition().z});
        r.count = static_cast<std::uint32_t>(grounds_.size()) - r.first;
        // Leaves the radius at -1 as the mark for no carriages, and avoids dividing by zero below.
        if (r.count == 0) continue;
        for (std::uint32_t k = r.first; k < r.first + r.count; ++k) {
            r.x += grounds_[k].x;
            r.z += grounds_[k].z;
        }
        // The centre is the mean of the points and the radius reaches the farthest one: carriages
        // at x 0, 2 and 7 on one z give centre 3 and radius 4.
        r.x /= r.count;
        r.z /= r.count;
        for (std::uint32_t k = r.first; k < r.first + r.count; ++k) {
            const double dx = grounds_[k].x - r.x;
            const double dz = grounds_[k].z - r.z;
            r.radius = std::max(r.radius, std::sqrt(dx * dx + dz * dz));
        }
    }
    reachesEpoch_ = Carriage::placementEpoch();
    reachesStamp_ = engine::HierarchyStamp::Current();
}

float TrainsContainer::KeptDistanceSq(std::size_t i, const engine::Vector3& position) const {
    // Train::GetDistanceSq over the kept points, which are its live carriages' placed positions.
    const Reach& r = reaches_[i];
    // A train without points keeps this value, which can never pass the strict comparison in the
    // search.
    float d = std::numeric_limits<float>::max();
    for (std::uint32_t k = r.first; k < r.first + r.count; ++k) {
        const float dx = grounds_[k].x - position.x;
        const float dz = grounds_[k].z - position.z;
        d = std::min(d, dx * dx + dz * dz);
    }
    return d;
}

Train* TrainsContainer::GetTrainClosestTo(const engine::Vector3& position, float* distanceSq,
                                          const Train* likely) const {
    if (!ReachesAreCurrent()) MakeReaches();
    Train* best = nullptr;
    std::size_t bestIndex = 0;
    float bestSq = std::numeric_limits<float>::max();
    double bestReach = 0.0;  // a little over sqrt(bestSq), so float sums never beat the skip test
    auto take = [&](Train* t, std::size_t i, float d) {
        best = t;
        bestIndex = i;
        bestSq = d;
        // The margin errs toward measuring a train too many rather than skipping a winner: a best
        // square of 25 gives 5.000051, not 5.
        bestReach = std::sqrt(static_cast<double>(d)) * (1.0 + 1e-5) + 1e-6;
    };
    // The likely train first: with a small best distance at once, most others are passed over.
    std::size_t first = trains_.size();
    // An unregistered or dead hint leaves first at the list's size, so the loop below skips
    // nothing on its account.
    if (likely && likely->alive) {
        for (std::size_t i = 0; i < trains_.size(); ++i)
            if (trains_[i].id() == likely->id()) {
                first = i;
                break;
            }
        if (first < trains_.size()) {
            const float d = KeptDistanceSq(first, position);
            if (Train* t = trains_[first].Get(); t && d < bestSq) take(t, first, d);
        }
    }
    for (std::size_t i = 0; i < trains_.size(); ++i) {
        if (i == first) continue;
        const Reach& r = reaches_[i];
        if (best) {
            // Every carriage lies within the circle: a train beyond the best distance cannot be closer nor
            // tie.
            if (r.radius < 0.0) continue;
            const double dx = position.x - r.x;
            const double dz = position.z - r.z;
            // With radius 4 and a best reach of 5.000051, a train is skipped once its centre is
            // more than 9.000051 away. Comparing squares saves the root.
            const double within = r.radius + bestReach;
            if (dx * dx + dz * dz > within * within) continue;
        }
        Train* t = trains_[i].Get();
        if (!t || !t->alive) continue;
        const float d = KeptDistanceSq(i, position);
        // The first in the list wins a tie, whichever was measured first.
        if (d < bestSq || (best && d == bestSq && i < bestIndex)) take(t, i, d);
    }
    if (distanceSq) *distanceSq = bestSq;
    return best;
}

void TrainsContainer::OnDestroy() {
    // Trains that outlive the container must not point at it.
    trains_.clear();
}

}  // namespace sy
