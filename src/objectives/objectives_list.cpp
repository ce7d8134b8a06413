/*
 * Turns the rows of a CSV table into the objectives of a list asset. Import loads the text and
 * passes it to ProcessCSV, which builds rows in a local vector, resolves their names through the
 * context and replaces the list's rows only after the last one. Each row passes ValidateObjective,
 * which logs and drops it on a problem, whereas an unknown kind, difficulty or tutorial order ends
 * the whole import. Lists imported with the same usedIds map share one set of ids, so the order of
 * imports decides which list keeps a repeated id.
 */
#include "objectives/objectives_list.h"

#include <fmt/format.h>

#include "core/data/csv_data_table.h"
#include "economy/shop/reward_item.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "objectives/calculators/objective_calculator_factory.h"
#include "objectives/city_objective_descriptions.h"
#include "round/level/level_data.h"
#include "trains/train_definition.h"
#include "ui/localisation/language/localisation.h"
#include "ui/localisation/language/localised_format.h"
#include "worldmap/city_location.h"
#include "worldmap/map_city_data.h"

namespace sy::objectives {

SY_REGISTER_DATA_ASSET(CityObjectivesList);
SY_REGISTER_DATA_ASSET(GameObjectives);

namespace {

/// A name in a cell that does not parse.
struct BadName {
    // BadName is thrown and caught within ProcessCSV and does not leave it; this is the heading of
    // the column at fault.
    std::string column;
    std::string text;
};

}  // namespace

// Fills the settings only; objectiveData is untouched until an import runs.
void ObjectivesList::Read(const engine::FieldReader& r) {
    table = r.Get<std::string>("table");
    onlyShowLocationsObjectivesWhenConnected = r.Get<bool>("onlyShowLocationsObjectivesWhenConnected", true);
    decorationSet = r.Get<std::string>("decorationSet", "None");
}

bool ObjectivesList::IsObjectiveInList(int uniqueId) const {
    for (const CityObjectiveData& row : objectiveData) {
        if (row.uniqueId == uniqueId) return true;
    }
    return false;
}

// Kinds 200 to 202, the GBL_SHIP and GBL_DISPATCH ones, fall back to an X of 1 and the rest to 0:
// 201 gives 1, 230 gives 0.
int ObjectivesList::DefaultXForObjectiveType(ObjectiveType type) {
    const int v = static_cast<int>(type);
    return v >= 200 && v <= 202 ? 1 : 0;
}

bool ObjectivesList::Import(const ObjectiveImportContext& context) {
    const std::shared_ptr<engine::TextAsset> text = engine::Resources::LoadText(table);
    if (!text) {
        engine::Log::Error("Objectives list {0}: its table {1} cannot be read", resourcePath, table);
        return false;
    }
    return ProcessCSV(CSVDataTable(text->text, false), context);
}

// True means that no name stopped the import, not that every row got in: rows refused by
// validation or for a repeated id are only logged.
bool ObjectivesList::ProcessCSV(const CSVDataTable& downloadedData, const ObjectiveImportContext& context) {
    const CSVDataTable::DataTable* rows = downloadedData.GetTable(TABLE);
    std::vector<int> indices;
    std::vector<CityObjectiveData> built;
    // A blank cell or a context without cities gives null instead of an error, so the row simply
    // has no such city.
    const auto cityNamed = [&](const std::string& name) -> std::shared_ptr<const CityLocation> {
        return context.cities && !name.empty() ? context.cities->LookupCityFromName(name) : nullptr;
    };
    if (rows && rows->NumRows() > 0) {
        for (int r = 0; r < rows->NumRows(); ++r) {
            // An absent value reads as empty text, so the empty() tests below treat it like a
            // blank cell.
            const auto cell = [&](const char* column) {
                return rows->Get(column, r, std::string()).value_or("");
            };
            // Used in the log lines and stored in usedIds as the place of an id's first use. Rows
            // count from 0, so the first is "objectives/Mons.csv row 0".
            const std::string where = fmt::format("{0} row {1}", table, r);
            try {
                CityObjectiveData row;
                row.uniqueId = rows->GetInt(OBJECTIVE_ID, r, 0);
                const std::optional<ObjectiveType> type = ParseObjectiveType(cell(OBJECTIVE_TYPE));
                if (!type) throw BadName{OBJECTIVE_TYPE, cell(OBJECTIVE_TYPE)};
                row.objective = *type;
                // A city list takes its own city for every row and ignores the host column.
                row.fromLocation = IsCityList() ? city : cityNamed(cell(HOST_LOCATION));
                // The kind must be set before this, since the default depends on it.
                row.X = rows->GetInt(X, r, DefaultXForObjectiveType(row.objective));
                row.Y = rows->GetInt(Y, r, DefaultYForObjectiveType(row.objective));
                row.targetLocation = cityNamed(cell(TARGET_LOCATION));
                row.flavourText = cell(FLAVOUR_TEXT);
                // Without the lookups these fields keep the defaults of CityObjectiveData.
                if (context.descriptions) {
                    const CityObjectiveDescriptions& d = *context.descriptions;
                    row.scriptableObject = d.scriptableObjectsLookup.LookupByName(cell(SCRIPTABLE_OBJECT));
                    row.reward = d.rewardsLookup.LookupByNameAs<economy::RewardItem>(cell(REWARD));
                    row.levelDataOverride =
                        d.levelDataLookup.LookupByNameAs<LevelData>(cell(OVERRIDE_LEVELDATA));
                    row.providerOfObjective = d.GetFaceSprite(cell(OBJECTIVE_GIVER), false);
                    row.providerOfObjectiveHighlighted = d.GetFaceSprite(cell(OBJECTIVE_GIVER), true);
                    row.providerOfObjectiveLarge = d.GetLargeFaceSprite(cell(OBJECTIVE_GIVER_LARGE));
                }
                row.cargoType._name.key = cell(SHIPMENT_CARGO);
                row.overrideShipmentList = rows->GetBool(FORCE_SHIPMENT_GENERATION, r, false);
                row.isSingleAttemptObjective = rows->GetBool(SINGLE_ATTEMPT_OBJECTIVE, r, false);
                row.isUnskippable = rows->GetBool(UNSKIPPABLE, r, false);
                // Blank means the default difficulty; only a filled cell that does not parse stops
                // the import.
                if (!cell(MINIMUM_DIFFICULTY).empty()) {
                    const auto difficulty = ParseObjectiveDifficulty(cell(MINIMUM_DIFFICULTY));
                    if (!difficulty) throw BadName{MINIMUM_DIFFICULTY, cell(MINIMUM_DIFFICULTY)};
                    row.minimumDifficulty = *difficulty;
                }
                // Unlike the kind or the difficulty, a flag name that yields nothing leaves the
                // default and the import goes on.
                if (const auto flag = TutorialCompleteFlagsUtils::FromName(cell(HIDE_UNTIL_FLAG_SET)))
                    row.hideUntilFlagSet = *flag;
                // The tutorial script is looked up only when an order is given; with a blank order
                // its cell is not read.
                if (!cell(TUTORIAL_ORDER).empty()) {
                    const auto order = ParseTutorialOrder(cell(TUTORIAL_ORDER));
                    if (!order) throw BadName{TUTORIAL_ORDER, cell(TUTORIAL_ORDER)};
                    row.tutorial.order = *order;
                    row.tutorial.data =
                        context.descriptions
                            ? context.descriptions->tutorialLookup.LookupByName(cell(TUTORIAL_DATA))
                            : std::string();
                }
                // Validation precedes the claim on the id, so a refused row does not use it up: if
                // row 3 with id 40 fails here, row 5 may still take 40.
                if (const std::optional<std::string> problem = ValidateObjective(row)) {
                    engine::Log::Error("Error in Objective #{0}: [{1}] ({2})", r, *problem, where);
                    continue;
                }
                if (context.usedIds) {
                    // emplace does not overwrite, so on a repeat it->second still names the first
                    // user of the id, which keeps it.
                    const auto [it, added] = context.usedIds->emplace(row.uniqueId, where);
                    if (!added) {
                        engine::Log::Error(
                            "{0}: objective id {1} is used already by {2}; the row is left out", where,
                            row.uniqueId, it->second);
                        continue;
                    }
                }
                // The index is the row's place in built, not r: if row 0 was refused and row 1 is
                // a connection objective, 0 is stored. It must be taken before the push, which
                // also moves the row away.
                if (row.IsConnectionObjective()) indices.push_back(static_cast<int>(built.size()));
                built.push_back(std::move(row));
            } catch (const BadName& bad) {
                engine::Log::Error("{0}, column \"{1}\": \"{2}\" is not a known name; the import stopped",
                                   where, bad.column, bad.text);
                // Leaves before objectiveData is assigned, so the good rows built so far are
                // discarded and the earlier ones stay.
                return false;
            }
        }
        objectiveData = std::move(built);
    }
    connectionObjectiveIndicies = std::move(indices);
    return true;
}

std::optional<std::string> ObjectivesList::ValidateSpecialTrain(const CityObjectiveData& row) {
    if (row.objective != ObjectiveType::DELIVER_X_SPECIAL_TRAINS_IN_ROUND &&
        row.objective != ObjectiveType::DELIVER_TOTAL_X_SPECIAL_TRAINS)
        return std::nullopt;
    // The path is tested before the load, and a null result of the typed load counts as not being
    // a train.
    const bool isTrain = !row.scriptableObject.empty() && engine::Resources::Exists(row.scriptableObject) &&
                         engine::Resources::Load<TrainDefinition>(row.scriptableObject) != nullptr;
    if (!isTrain) return std::string("Scriptable Object is NOT a TRAIN");
    // The round the objective is played in: its own level, or the home city's first.
    std::shared_ptr<const LevelData> level = row.levelDataOverride;
    // The name serves only the message below; an override without a resource path is called by its
    // name.
    std::string levelName =
        level ? (level->resourcePath.empty() ? level->name : level->resourcePath) : std::string();
    // Only the level of the first milestone is consulted, and only when the row has no level of
    // its own.
    if (!level && row.fromLocation && !row.fromLocation->levelDataPerScoreMilestone.empty()) {
        levelName = row.fromLocation->levelDataPerScoreMilestone.front();
        if (engine::Resources::Exists(levelName)) level = engine::Resources::Load<LevelData>(levelName);
    }
    // When no level was found there is nothing to compare the train with, and the row passes.
    if (level && !level->DoesTrainSpawnInLevel(row.scriptableObject))
        return fmt::format("Train {0} is not in LevelData {1}", row.scriptableObject, levelName);
    return std::nullopt;
}

// The checks run in order and the first problem is returned, so a row with several faults reports
// one at a time.
std::optional<std::string> ObjectivesList::ValidateObjective(const CityObjectiveData& row) const {
    if (!ObjectiveCalculatorFactory::IsMeasured(static_cast<int>(row.objective)))
        return fmt::format("Objective Type {0} has no calculator in this game", Name(row.objective));
    if (const auto bad = ValidateSpecialTrain(row)) return bad;
    if (!row.flavourText.empty() && !Localisation::HasString(row.flavourText))
        return fmt::format("Invalid localisation string [{1}] on objective {0}", row.ToString(),
                           row.flavourText);
    // Without its own text a row is described by its kind's name as the key: a blank cell on
    // SCORE_X_IN_ROUND needs a string under "SCORE_X_IN_ROUND".
    if (row.flavourText.empty() && !Localisation::HasString(Name(row.objective)))
        return fmt::format("No localisation available for Objective Type: [{0}]", Name(row.objective));
    // Comes after the key checks, so the text examined here belongs to a key that has a string.
    const std::string text = CityObjectiveDescriptions::FormatTextFor(row.flavourText, Name(row.objective));
    if (const auto bad = LocalisedFormat::Check(text, CityObjectiveDescriptions::DESCRIPTION_ARGUMENTS))
        return fmt::format("description \"{0}\": {1}", text, *bad);
    return std::nullopt;
}

}  // namespace sy::objectives
