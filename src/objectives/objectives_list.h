#pragma once
// ObjectivesList: an objectives list, a data asset whose rows are imported from the table "Objectives" of
// its CSV file (see data/objectives/README.md). CityObjectivesList is the levelling list of one city (every
// row's home is that city); GameObjectives is the global list (each row names its host).
//
// The import resolves names to cities and assets and checks each row. A row is refused, with the file and
// row named, when its id is used already by a row of any list, when its description has placeholders
// beyond a description's arguments, or when nothing in the game measures its kind. A kind, difficulty or
// tutorial order that does not parse stops the import: the list keeps the rows it had.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "objectives/city_objective_data.h"

namespace sy {
class CSVDataTable;
class MapCityData;
}  // namespace sy

namespace sy::objectives {

class CityObjectiveDescriptions;

/// What an import needs besides the table: the cities by name, the asset lookups, and the ids (with where
/// they came from) that earlier lists took.
struct ObjectiveImportContext {
    const MapCityData* cities = nullptr;
    const CityObjectiveDescriptions* descriptions = nullptr;
    /// id → "file row n" of its first use, over every list imported with this context.
    std::map<int, std::string>* usedIds = nullptr;
};

class ObjectivesList : public engine::DataAsset {
  public:
    static constexpr const char* TABLE = "**Objectives";
    static constexpr const char* OBJECTIVE_ID = "ObjectiveID";
    static constexpr const char* OBJECTIVE_TYPE = "ObjectiveType";
    static constexpr const char* HOST_LOCATION = "HostLocation";
    static constexpr const char* X = "X";
    static constexpr const char* Y = "Y";
    static constexpr const char* TARGET_LOCATION = "TargetLocation(C)";
    static constexpr const char* SCRIPTABLE_OBJECT = "ScriptableObject";
    static constexpr const char* REWARD = "Reward";
    static constexpr const char* FLAVOUR_TEXT = "FlavourText";
    static constexpr const char* OVERRIDE_LEVELDATA = "OverrideLevelData";
    static constexpr const char* TUTORIAL_ORDER = "TutorialOrder";
    static constexpr const char* TUTORIAL_DATA = "TutorialScript";
    static constexpr const char* SHIPMENT_CARGO = "CargoType";
    static constexpr const char* OBJECTIVE_GIVER = "ObjectiveGiver";
    static constexpr const char* OBJECTIVE_GIVER_LARGE = "ObjectiveGiverLarge";
    static constexpr const char* FORCE_SHIPMENT_GENERATION = "Rig Shipments";
    static constexpr const char* HIDE_UNTIL_FLAG_SET = "HideObjectiveUntilFlagSet";
    static constexpr const char* SINGLE_ATTEMPT_OBJECTIVE = "IsSingleAttempt";
    static constexpr const char* MINIMUM_DIFFICULTY = "MinimumDifficulty";
    static constexpr const char* UNSKIPPABLE = "Unskippable";

    bool onlyShowLocationsObjectivesWhenConnected = true;
    std::vector<CityObjectiveData> objectiveData;
    /// The CSV file's resource path ("objectives/Mons.csv").
    std::string table;
    std::string decorationSet = "None";
    std::vector<int> connectionObjectiveIndicies;
    /// The city whose levelling list this is; none for other lists.
    std::shared_ptr<const CityLocation> city;

    void Read(const engine::FieldReader& r) override;
    virtual bool IsCityList() const { return false; }

    bool IsObjectiveInList(int uniqueId) const;
    /// Imports the rows of the table "Objectives"; false when a name did not parse (the rows are kept).
    bool ProcessCSV(const CSVDataTable& downloadedData, const ObjectiveImportContext& context);
    /// Reads the list's CSV file and imports it; false when the file is missing or the import stopped.
    bool Import(const ObjectiveImportContext& context);
    /// The first problem found in the row, or none.
    std::optional<std::string> ValidateObjective(const CityObjectiveData& row) const;
    /// For the special-train kinds: the row's asset is a train, and that train runs in the round the
    /// objective is played in (its own level, else its home city's first); the problem, or none.
    static std::optional<std::string> ValidateSpecialTrain(const CityObjectiveData& row);
    static int DefaultXForObjectiveType(ObjectiveType type);
    static int DefaultYForObjectiveType(ObjectiveType) { return 0; }
};

class CityObjectivesList : public ObjectivesList {
  public:
    bool IsCityList() const override { return true; }
};

class GameObjectives : public ObjectivesList {};

}  // namespace sy::objectives
