/*
 * Loads a train definition, repairs the order of its component data and hands that data to a train
 * being built. Read fills the fields, and OnLoaded then works on the finished lists, so it has to
 * run after Read and before AddComponentsTo for the repaired order to take effect. Lookups and
 * building both follow the builder's merge, in which the own list hides defaults of the same
 * class. ProcessCSV works on the raw default list instead.
 */
#include "trains/train_definition.h"

#include <algorithm>
#include <initializer_list>

#include "core/data/csv_data_table.h"
#include "engine/log/log.h"
#include "trains/component_base/data_fields.h"
#include "trains/component_base/train_component_data.h"
#include "trains/component_base/train_component_types.h"
#include "trains/data/component_engine_data.h"
#include "trains/data/component_layout_data.h"
#include "trains/data/component_route_data.h"
#include "trains/train_host.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TrainDefinition);

// Searching the own list and then the defaults finds the same entry the merge would keep, without
// building the merged list. The exact class match is also what makes the static cast in
// GetTrainComponent valid.
std::shared_ptr<TrainComponentData> TrainDefinition::FindTrainComponent(std::type_index type) const {
    // The effective component of a class is its first entry in the own list, else in the defaults.
    for (const TrainBuilder::DataList* list : {&trainBuilder.components, &trainBuilder.defaultComponents}) {
        for (const auto& data : *list)
            if (data && std::type_index(typeid(*data)) == type) return data;
    }
    return nullptr;
}

bool TrainDefinition::CanCarryCargo() const {
    auto layout = GetTrainComponent<ComponentLayoutData>();
    return layout && layout->CanCarryCargo();
}

void TrainDefinition::ProcessCSV(const CSVDataTable& table) {
    // This walks the raw list, so a default hidden by an own component of the same class is
    // processed too.
    for (const auto& data : trainBuilder.defaultComponents)
        if (data) data->ProcessData(*this, table);
}

void TrainDefinition::AddComponentsTo(ITrainHost& train, bool tutorialPreventsStoppingWhenNoValidPath) const {
    trainBuilder.ForEachTrainComponent(
        [&train](const std::shared_ptr<TrainComponentData>& data) { train.AddTrainComponent(data); });
    // The guard comes after the definition's components, so the check below also sees a guard that
    // the definition itself supplied.
    if (!tutorialPreventsStoppingWhenNoValidPath) return;
    const auto guard = std::make_shared<ComponentTrainPreventStoppingWhenNoValidPathData>();
    // The data names its component type, and the entry gives the run-time class to look for on the
    // train. Without an entry the check is skipped and the guard is handed over anyway.
    const TrainComponentTypes::Entry* entry = TrainComponentTypes::Find(guard->ComponentType());
    if (entry && train.FindTrainComponent(entry->type)) return;
    guard->name = "PreventStoppingWhenNoValidPath";
    train.AddTrainComponent(guard);
}

void TrainDefinition::Read(const engine::FieldReader& r) {
    loadedFrom_ = r.file();
    data_fields::Read(r, "weightOfTrainEfficiency", weightOfTrainEfficiency);
    data_fields::Read(r, "occupiesNumTrainSlots", occupiesNumTrainSlots);
    data_fields::Read(r, "warningTime", warningTime);
    data_fields::ReadEnum(r, "trainArchetype", trainArchetype,
                          {{"NORMAL", TrainArchetype::NORMAL},
                           {"LONG", TrainArchetype::LONG},
                           {"FAST", TrainArchetype::FAST},
                           {"BULLET", TrainArchetype::BULLET},
                           {"EMPTY", TrainArchetype::EMPTY},
                           {"XMAS", TrainArchetype::XMAS}});
    data_fields::Read(r, "explosiveMultiplier", explosiveMultiplier);
    data_fields::Read(r, "directionalExplosiveMultiplier", directionalExplosiveMultiplier);
    data_fields::ReadEnum(r, "crashType", crashType,
                          {{"NORMAL", CrashType::NORMAL}, {"CRASH_TEST", CrashType::CRASH_TEST}});
    if (r.Has("source")) {
        // An AssetError raised in this block ends here, so the component lists below are still
        // read.
        try {
            const engine::FieldReader s = r.Child("source");
            data_fields::Read(s, "key", source.key);
            data_fields::Read(s, "gid", source.gid);
            data_fields::Read(s, "startValue", source.startValue);
            data_fields::Read(s, "startRange", source.startRange);
            data_fields::Read(s, "endRange", source.endRange);
            data_fields::Read(s, "breakOnEmptyRow", source.breakOnEmptyRow);
        } catch (const engine::AssetError& e) {
            engine::Log::Error("{0}; the default is kept", e.what());
        }
    }
    if (r.Has("trainBuilder")) {
        try {
            trainBuilder.Read(r.Child("trainBuilder"));
        } catch (const engine::AssetError& e) {
            engine::Log::Error("{0}; the train has no components", e.what());
        }
    }
}

void TrainDefinition::OnLoaded() {
    // The engine's speed at attach depends on the carriages' mass, so the layout must attach first.
    const TrainBuilder::DataList effective = GetTrainComponents();
    // Dereferencing each entry is fine because the merged list has no empty ones.
    auto at = [&](const std::type_info& t) {
        return std::find_if(effective.begin(), effective.end(),
                            [&](const auto& d) { return std::type_index(typeid(*d)) == std::type_index(t); });
    };
    const auto layout = at(typeid(ComponentLayoutData));
    const auto engineData = at(typeid(ComponentEngineData));
    // Nothing to do when either is absent or the layout already comes first. Both iterators point
    // into `effective`, so comparing them compares attach order.
    if (layout == effective.end() || engineData == effective.end() || layout < engineData) return;
    engine::Log::Error(
        "{0}: field 'trainBuilder': the layout data must come before the engine data (the engine's speed "
        "depends on the carriages' mass); the layout is moved in front of it",
        loadedFrom_.empty() ? name : loadedFrom_);
    auto& own = trainBuilder.components;
    // This copy keeps the layout data alive while its entry is erased from the own list.
    const std::shared_ptr<TrainComponentData> moved = *layout;
    // Erasing does nothing when the layout came from the defaults. The insertion below then puts
    // it in the own list, and the merge skips the default as a duplicate class.
    own.erase(std::remove(own.begin(), own.end(), moved), own.end());
    // Searched after the erase, which would have invalidated an earlier iterator. If the engine is
    // a default, this is end() and the layout is appended to the own list, which still precedes
    // every default. For example, own {engine, layout} becomes {layout, engine}, while own {} with
    // defaults {engine, layout} gives own {layout}.
    auto engineInOwn = std::find(own.begin(), own.end(), *engineData);
    own.insert(engineInOwn, moved);
}

}  // namespace sy
