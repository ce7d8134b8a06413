/*
 * Merges two lists of component data by exact run-time class and ranks data for the editor.
 * Classes are compared through typeid, so a subclass counts as a different class from its base.
 * The merge keeps list order; the canonical order of availableTypes matters only to
 * CompareTrainComponentsByType. Nothing is cached, so a change to either list shows in the next
 * merge.
 */
#include "trains/train_builder.h"

#include <algorithm>

#include "trains/component_base/component_data_types.h"
#include "trains/component_base/train_component_data.h"
#include "trains/data/component_controller_data.h"
#include "trains/data/component_crash_data.h"
#include "trains/data/component_engine_data.h"
#include "trains/data/component_indicator_data.h"
#include "trains/data/component_layout_data.h"
#include "trains/data/component_look_ahead_data.h"
#include "trains/data/component_misc_data.h"
#include "trains/data/component_route_data.h"

namespace sy {

bool TrainBuilder::TypeComparer::Equals(const TrainComponentData* x, const TrainComponentData* y) const {
    // Null is settled first, because typeid on a dereferenced null pointer throws; two nulls are
    // equal.
    if (!x || !y) return x == y;
    return std::type_index(typeid(*x)) == std::type_index(typeid(*y));
}

std::size_t TrainBuilder::TypeComparer::GetHashCode(const TrainComponentData& x) const {
    return std::type_index(typeid(x)).hash_code();
}

// An entry's position is its sort rank, so moving one changes the editor order. The array size is
// part of the return type and must change with the list.
const std::array<std::type_index, 9>& TrainBuilder::availableTypes() {
    static const std::array<std::type_index, 9> types{
        std::type_index(typeid(ComponentLayoutData)),
        std::type_index(typeid(ComponentEngineData)),
        std::type_index(typeid(ComponentControllerData)),
        std::type_index(typeid(ComponentCollisionData)),
        std::type_index(typeid(ComponentLookAheadData)),
        std::type_index(typeid(ComponentSpeedOnClearExitData)),
        std::type_index(typeid(ComponentExitOverride)),
        std::type_index(typeid(ComponentEfficiencyMonitorData)),
        std::type_index(typeid(ComponentTrainIndicator)),
    };
    return types;
}

// The merge passes an entry's own index as `end`, so the entry is not matched against itself.
bool TrainBuilder::HasClassBefore(const DataList& list, std::size_t end, const TrainComponentData& data) {
    const std::type_index type(typeid(data));
    for (std::size_t i = 0; i < end && i < list.size(); ++i) {
        if (list[i] && std::type_index(typeid(*list[i])) == type) return true;
    }
    return false;
}

TrainBuilder::DataList TrainBuilder::GetTrainComponents() const {
    DataList out;
    ForEachTrainComponent([&out](const std::shared_ptr<TrainComponentData>& data) { out.push_back(data); });
    return out;
}

int TrainBuilder::CompareTrainComponentsByType(const TrainComponentData* x, const TrainComponentData* y) {
    if (!x && !y) return 0;
    if (!y) return -1;
    if (!x) return 1;
    auto position = [](const TrainComponentData& d) {
        const auto& types = availableTypes();
        auto it = std::find(types.begin(), types.end(), std::type_index(typeid(d)));
        return it == types.end() ? -1 : static_cast<int>(it - types.begin());
    };
    // Rank -1 means an unlisted class. Layout data (0) against collision data (3) gives -3, so
    // layout comes first.
    const int i = position(*x);
    const int j = position(*y);
    if (i == -1 && j == -1) return x->name.compare(y->name);
    if (j == -1) return -1;
    if (i == -1) return 1;
    return i - j;
}

void TrainBuilder::Read(const engine::FieldReader& r) {
    components = TrainComponentDataTypes::ReadList(r, "components");
    defaultComponents = TrainComponentDataTypes::ReadList(r, "defaultComponents");
}

}  // namespace sy
