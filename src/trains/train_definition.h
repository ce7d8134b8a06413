#pragma once
// TrainDefinition: the data asset of one kind of train (data/trains/<name>.json): how it behaves in a
// crash, its weight in the round's efficiency, how early it is announced, and its component data.
//
// Building a train is split along the train's own code: the train's side makes the scene object and the
// `Train`, sets its definition and destination, then calls AddComponentsTo, and initialises it on a track.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "core/data/csv_data_table_spreadsheet.h"
#include "engine/assets/data_asset.h"
#include "trains/train_builder.h"

namespace sy {

class CSVDataTable;
class ITrainHost;
class TrainComponentData;

/// The kind of train, used to choose its sounds.
enum class TrainArchetype { NORMAL = 0, LONG = 1, FAST = 2, BULLET = 3, EMPTY = 4, XMAS = 5 };

class TrainDefinition : public engine::DataAsset {
  public:
    enum class CrashType { NORMAL = 0, CRASH_TEST = 1 };

    int weightOfTrainEfficiency = 3;
    int occupiesNumTrainSlots = 1;
    /// Seconds at full speed between the spawn position and the entrance gate.
    float warningTime = 1.0f;
    TrainArchetype trainArchetype = TrainArchetype::NORMAL;
    float explosiveMultiplier = 1.0f;
    float directionalExplosiveMultiplier = 1.0f;
    CrashType crashType = CrashType::NORMAL;
    DownloadGoogleSpreadsheet::SpreadSheetData source;
    TrainBuilder trainBuilder;

    TrainBuilder& builder() { return trainBuilder; }
    const TrainBuilder& builder() const { return trainBuilder; }

    TrainBuilder::DataList GetTrainComponents() const { return trainBuilder.GetTrainComponents(); }
    /// The first effective component data whose exact class is T (a subclass does not match), or null.
    template <typename T>
    std::shared_ptr<T> GetTrainComponent() const {
        return std::static_pointer_cast<T>(FindTrainComponent(std::type_index(typeid(T))));
    }
    std::shared_ptr<TrainComponentData> FindTrainComponent(std::type_index type) const;

    /// The layout data says some carriage set can carry cargo; false without layout data.
    bool CanCarryCargo() const;
    bool IsGameEndingCrash() const { return crashType == CrashType::NORMAL; }

    const DownloadGoogleSpreadsheet::SpreadSheetData& GetSpreadSheetData() const { return source; }
    /// Hands the tuning table to every default component data, in order (own components are not passed it).
    void ProcessCSV(const CSVDataTable& table);

    /// The component steps of building a train: every effective component in order through
    /// AddTrainComponent; then, when the running tutorial asks to prevent stopping without a valid path and
    /// the train has no such guard yet, a fresh guard.
    void AddComponentsTo(ITrainHost& train, bool tutorialPreventsStoppingWhenNoValidPath) const;

    void Read(const engine::FieldReader& r) override;
    /// Checks the whole definition once read: the layout must come before the engine, and so on.
    void OnLoaded() override;

  private:
    std::string loadedFrom_;  // the file it was read from, for messages
};

}  // namespace sy
