#include "trains/trains_container.h"

#include <algorithm>
#include <limits>

#include "engine/assets/type_registry.h"
#include "engine/object/ref.h"
#include "engine/object/world.h"
#include "trains/carriage.h"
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
    if (cached.IsAlive()) return cached.Get();
    TrainsContainer* found = engine::FindObjectOfType<TrainsContainer>(true);
    cached = engine::Ref<TrainsContainer>(found);
    return found;
}

void TrainsContainer::Add(Train& train) {
    if (std::find(trains_.begin(), trains_.end(), &train) == trains_.end()) trains_.push_back(&train);
}

void TrainsContainer::Remove(Train& train) {
    trains_.erase(std::remove(trains_.begin(), trains_.end(), &train), trains_.end());
}

std::vector<Train*> TrainsContainer::trains() const {
    return engine::LiveObjects(trains_);
}

Train* TrainsContainer::GetTrainClosestTo(const engine::Vector3& position) const {
    Train* best = nullptr;
    float bestSq = std::numeric_limits<float>::max();
    for (const engine::Ref<Train>& ref : trains_) {
        Train* t = ref.Get();
        if (!t || !t->alive) continue;
        const float d = t->GetDistanceSq(position);
        if (d < bestSq) {
            bestSq = d;
            best = t;
        }
    }
    return best;
}

void TrainsContainer::OnDestroy() {
    // Trains that outlive the container must not point at it.
    trains_.clear();
}

}  // namespace sy
