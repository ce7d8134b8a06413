#pragma once
// CargoManager: the one data asset that describes every cargo kind (data/round/cargo/CargoManager.json,
// described in data/round/cargo/README.md), loaded on first use and kept for the whole run. A kind is found
// by its noun key.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/csv_data_table_spreadsheet.h"
#include "core/singletons/singleton_scriptable_object.h"
#include "round/cargo/cargo.h"
#include "round/cargo/cargo_currency.h"
#include "track/destinations/destination_pairs.h"

namespace sy {

class CSVDataTable;
class ContainerCargoObject;

/// One row of the cargo table (spreadsheet columns in brackets).
struct CargoData {
    SavedNounKey name;                                         // "Name"
    CurrencyAmount unitValue;                                  // "Value"
    float cargoWeight = 0.0f;                                  // "Weight"
    CargoCategories cargoCategory = CargoCategories::GENERIC;  // "Category"
    CargoPriority priority = CargoPriority::Normal;            // "Priority"
    bool basicCargo = false;                                   // "Basic"
    /// Resource path of the icon sprite.
    std::string icon;
    /// One carriage model per destination.
    std::vector<DestinationGameObjectPair> prefabsPerDestination;

    /// A new cargo of this row's kind.
    Cargo cargo() const { return Cargo{name}; }
};

class CargoManager : public SingletonScriptableObject<CargoManager> {
  public:
    static constexpr const char* kResourceName = "round/cargo/CargoManager";
    using CargoData = sy::CargoData;
    using CargoCategories = sy::CargoCategories;

    void Read(const engine::FieldReader& r) override;

    /// The cargo of a round launched without cargo.
    Cargo defaultCargo;
    /// The container kind used when a container cannot be made from its own kind.
    Cargo defaultContainerCargo;
    std::vector<CargoData> cargo;
    // Where the editor fills the rows from.
    std::string iconFolder;
    std::string prefabFolder;
    DownloadGoogleSpreadsheet::SpreadSheetData spreadsheet;

    /// The first row of an equal kind; logs "Unable to find cargo data with name [{0}]" and answers null
    /// when there is none.
    const CargoData* Get(const Cargo& kind) const;
    const CargoData* GetCargoFromName(const std::string& key) const { return Get(cargo::Make(key)); }
    /// Some row is of that kind (nothing is logged).
    bool HasDataForCargo(const Cargo& kind) const;
    const Cargo& GetDefaultCargo() const { return defaultCargo; }
    /// A pooled container rebuilt from its id, for the screens that show queued or won containers. A kind
    /// that makes no container falls back to defaultContainerCargo (logged); null when that makes none
    /// either. (Defined with the container.)
    ContainerCargoObject* CreateContainerForBoxID(const RewardBoxID& id) const;

    /// The member whose name equals the text ignoring case; GENERIC when none does.
    static CargoCategories GetCategory(std::string_view text);
    /// The member whose name equals the text ignoring case; Normal when none does.
    static CargoPriority GetCargoPriority(std::string_view text);

    // The spreadsheet tool's side: the rows are imported in the editor, never at run time.
    const DownloadGoogleSpreadsheet::SpreadSheetData& GetSpreadSheetData() const { return spreadsheet; }
    void ProcessCSV(const CSVDataTable&) {}
};

}  // namespace sy
