#pragma once
// TrainBuilder: the component data lists of a train definition. A train gets `components` followed by
// each default whose exact class `components` lacks (a union by exact class; first occurrence wins).
#include <array>
#include <cstddef>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/assets/field_reader.h"

namespace sy {

class TrainComponentData;

class TrainBuilder {
  public:
    using DataList = std::vector<std::shared_ptr<TrainComponentData>>;

    /// Equal when the two data's run-time classes are equal.
    struct TypeComparer {
        bool Equals(const TrainComponentData* x, const TrainComponentData* y) const;
        std::size_t GetHashCode(const TrainComponentData& x) const;
    };

    /// The data classes the editor knows, in their canonical order.
    static const std::array<std::type_index, 9>& availableTypes();

    DataList defaultComponents;
    DataList components;

    /// The effective components: the union described above, in order. Empty entries are left out.
    DataList GetTrainComponents() const;
    /// Calls `f` with each effective component, in order, without making the list (a train is built
    /// from it at every spawn).
    template <typename F>
    void ForEachTrainComponent(F&& f) const {
        for (std::size_t i = 0; i < components.size(); ++i) {
            if (components[i] && !HasClassBefore(components, i, *components[i])) f(components[i]);
        }
        for (std::size_t i = 0; i < defaultComponents.size(); ++i) {
            const auto& data = defaultComponents[i];
            if (data && !HasClassBefore(components, components.size(), *data) &&
                !HasClassBefore(defaultComponents, i, *data))
                f(data);
        }
    }
    /// Editor order: known classes first in availableTypes order, others after them by asset name, empty
    /// entries last. Negative when x comes first, 0 when equal, positive when y comes first.
    static int CompareTrainComponentsByType(const TrainComponentData* x, const TrainComponentData* y);

    /// Reads "components" and "defaultComponents"; unreadable records are logged and left out.
    void Read(const engine::FieldReader& r);

  private:
    /// Whether one of the first `end` entries of `list` has the exact class of `data`.
    static bool HasClassBefore(const DataList& list, std::size_t end, const TrainComponentData& data);
};

}  // namespace sy
