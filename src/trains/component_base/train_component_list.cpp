/*
 * Turns component data into live components. The data gives a class name, the type registry finds
 * its entry, and the entry's factory makes a bare instance that learns its train and data on
 * attachment. A component joins the list before it is attached and is later matched by address or
 * by exact class. The list shares ownership, while callers get plain pointers.
 */
#include "trains/component_base/train_component_list.h"

#include <algorithm>

#include "engine/log/log.h"
#include "trains/component_base/component_data_types.h"
#include "trains/component_base/train_component.h"
#include "trains/component_base/train_component_data.h"
#include "trains/component_base/train_component_types.h"
#include "trains/environment/game_effects.h"
#include "trains/train_host.h"
#include "trains/trains_round.h"

namespace sy {

std::shared_ptr<TrainComponent> TrainComponentList::Create(
    const std::shared_ptr<TrainComponentData>& data) const {
    if (!data) {
        engine::Log::Error("A train component was asked for without data");
        return nullptr;
    }
    const TrainComponentTypes::Entry* entry = TrainComponentTypes::Find(data->ComponentType());
    if (!entry) {
        engine::Log::Error("No train component class '{0}' is registered (named by {1} '{2}')",
                           data->ComponentType(), TrainComponentDataTypes::NameOf(*data), data->name);
        return nullptr;
    }
    return entry->create();
}

TrainComponent* TrainComponentList::Add(ITrainHost& train, const std::shared_ptr<TrainComponentData>& data) {
    // Null data skips this test and goes on to Create, which logs it.
    if (data && TrainsRound::IsEffectSwitchedOff(train.trainBehaviour(), data->effectControl)) return nullptr;
    std::shared_ptr<TrainComponent> c = Create(data);
    if (!c) return nullptr;
    // Room for a whole train's components at once rather than by doubling: a train is built at every spawn.
    if (components_.capacity() == 0) components_.reserve(FIRST_ROOM);
    // Listed before attaching, so a lookup made during AttachToTrain already finds the component,
    // and one added from within lands behind it.
    components_.push_back(c);
    c->AttachToTrain(train, data);
    return c.get();
}

TrainComponent* TrainComponentList::AddTimed(ITrainHost& train,
                                             const std::shared_ptr<TrainComponentData>& data, float seconds) {
    std::shared_ptr<TrainComponent> c = Create(data);
    if (!c) return nullptr;
    components_.push_back(c);
    c->AttachToTrainForTime(train, data, seconds);
    return c.get();
}

void TrainComponentList::Remove(const TrainComponent& component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](const std::shared_ptr<TrainComponent>& c) { return c.get() == &component; });
    if (it != components_.end()) components_.erase(it);
}

// Works by class, not by data object: two data that name the same class both give true once a
// component of that class is listed.
bool TrainComponentList::Has(const TrainComponentData* data) const {
    if (!data) return false;
    const TrainComponentTypes::Entry* entry = TrainComponentTypes::Find(data->ComponentType());
    return entry && Find(entry->type) != nullptr;
}

// typeid of the dereferenced pointer gives the run-time class, so asking for a base class does not
// find a derived component. Get relies on this exact match for its static_cast.
TrainComponent* TrainComponentList::Find(std::type_index type) const {
    for (const auto& c : components_)
        if (std::type_index(typeid(*c)) == type) return c.get();
    return nullptr;
}

void TrainComponentList::RemoveAll() {
    while (!components_.empty()) {
        // This copy keeps the component alive if RemoveFromTrain takes it out of the list. The end
        // is read afresh on each pass, so the list may change meanwhile.
        std::shared_ptr<TrainComponent> last = components_.back();
        last->RemoveFromTrain();
        // A component that was never attached (or already removed) is dropped here.
        if (!components_.empty() && components_.back() == last) components_.pop_back();
    }
}

}  // namespace sy
