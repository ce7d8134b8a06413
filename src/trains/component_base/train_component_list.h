#pragma once
// TrainComponentList: a train's components in attachment order, and the operations that add, find and
// remove them. The train holds one and forwards its component operations to it.
#include <cstddef>
#include <memory>
#include <typeindex>
#include <vector>

namespace sy {

class ITrainHost;
class TrainComponent;
class TrainComponentData;

class TrainComponentList {
  public:
    /// Skipped (null) when the data's effect is switched off on the device, or the data is null or names
    /// no registered component class (logged); otherwise a new component of the data's class, appended
    /// and attached to `train`.
    TrainComponent* Add(ITrainHost& train, const std::shared_ptr<TrainComponentData>& data);
    /// As Add without the effect test; the component is removed after `seconds` of round time.
    TrainComponent* AddTimed(ITrainHost& train, const std::shared_ptr<TrainComponentData>& data,
                             float seconds);
    /// Takes the component out of the list; one that is not there is ignored.
    void Remove(const TrainComponent& component);
    /// The data is set and a listed component's exact class is the one the data names.
    bool Has(const TrainComponentData* data) const;
    /// The first component whose exact run-time class is `type`, or null.
    TrainComponent* Find(std::type_index type) const;
    template <typename T>
    T* Get() const {
        return static_cast<T*>(Find(std::type_index(typeid(T))));
    }
    /// Removes every component, from the last to the first, through its own RemoveFromTrain.
    void RemoveAll();

    const std::vector<std::shared_ptr<TrainComponent>>& components() const { return components_; }
    int Count() const { return static_cast<int>(components_.size()); }

  private:
    static constexpr std::size_t FIRST_ROOM = 32;

    std::shared_ptr<TrainComponent> Create(const std::shared_ptr<TrainComponentData>& data) const;

    std::vector<std::shared_ptr<TrainComponent>> components_;
};

}  // namespace sy
