/*
 * Turns the authored cargo table into CargoData rows and answers lookups on them. Read builds each
 * row through ReadRow, which uses ReadAmount and ReadEnum for the nested fields, and the lookups
 * then scan the rows in order, so the first of two equal kinds wins. The functions in namespace
 * cargo reach the rows through the singleton and Get, and fall back to a neutral value when the
 * manager or the row is missing. A pointer from Get points into the row vector, so it must not be
 * kept across another Read.
 */
#include "round/cargo/cargo_manager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"

namespace sy {

SY_REGISTER_DATA_ASSET(CargoManager);

namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // The size test comes first because std::equal reads as many characters from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The cast to unsigned char is needed because tolower is undefined for a negative
               // char.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Shared by ReadEnum, which matches names exactly, and GetCategory, which ignores case. A category
// missing from this table can be authored neither by name nor by number.
constexpr std::array<std::pair<CargoCategories, const char*>, 5> CATEGORY_NAMES{
    {{CargoCategories::GENERIC, "GENERIC"},
     {CargoCategories::PIANOS, "PIANOS"},
     {CargoCategories::CHICKENS, "CHICKENS"},
     {CargoCategories::ANY, "ANY"},
     {CargoCategories::END, "END"}}};
constexpr std::array<std::pair<CargoPriority, const char*>, 2> PRIORITY_NAMES{
    {{CargoPriority::Normal, "Normal"}, {CargoPriority::Important, "Important"}}};

// An authored enumeration: a member name (exact) or its number.
template <typename E, std::size_t N>
E ReadEnum(const engine::FieldReader& r, std::string_view key,
           const std::array<std::pair<E, const char*>, N>& names, E fallback) {
    // A missing or null field takes the fallback; a value that is present but matches no member
    // goes to Fail instead.
    if (!r.Has(key) || r.json()[std::string(key)].is_null()) return fallback;
    const nlohmann::json& v = r.json()[std::string(key)];
    if (v.is_number_integer()) {
        const int n = v.get<int>();
        // The number is looked up among the listed members rather than cast straight to the enum,
        // so a number outside the table cannot become a value.
        for (const auto& [e, name] : names) {
            if (static_cast<int>(e) == n) return e;
        }
        r.Fail(key, "no member numbered " + std::to_string(n));
    }
    if (!v.is_string()) r.Fail(key, "expected a member name or number");
    const std::string text = v.get<std::string>();
    for (const auto& [e, name] : names) {
        if (text == name) return e;
    }
    r.Fail(key, "unknown member '" + text + "'");
}

CurrencyAmount ReadAmount(const engine::FieldReader& r) {
    CurrencyAmount amount;
    r.Read("currency", amount.currency);
    r.Read("value", amount.value);
    return amount;
}

CargoData ReadRow(const engine::FieldReader& r) {
    CargoData row;
    row.name.key = r.Get<std::string>("name");
    // Rows are found by the cargo made from this key, so a row without one is refused.
    if (row.name.key.empty()) r.Fail("name", "a cargo row needs a name key");
    if (r.Has("unitValue")) row.unitValue = ReadAmount(r.Child("unitValue"));
    r.Read("cargoWeight", row.cargoWeight);
    row.cargoCategory = ReadEnum(r, "cargoCategory", CATEGORY_NAMES, CargoCategories::GENERIC);
    row.priority = ReadEnum(r, "priority", PRIORITY_NAMES, CargoPriority::Normal);
    r.Read("basicCargo", row.basicCargo);
    r.Read("icon", row.icon);
    for (const engine::FieldReader& pair : r.Array("prefabsPerDestination")) {
        Destination destination(pair.Get<std::string>("destination"));
        const std::string path = pair.Get<std::string>("prefab");
        std::shared_ptr<engine::Prefab> prefab = engine::Resources::Load<engine::Prefab>(path);
        // A model that does not load is logged, yet its pair is still added with a null prefab and
        // the rest of the row is read. When that pair is the first, the fallback in
        // GetPrefabForDestination gives null too.
        if (!prefab) engine::Log::Error("Cargo [{0}]: no carriage model at '{1}'", row.name.key, path);
        row.prefabsPerDestination.emplace_back(std::move(destination), std::move(prefab));
    }
    return row;
}

}  // namespace

void CargoManager::Read(const engine::FieldReader& r) {
    // Name lookup before :: ignores data members, so cargo here is the namespace although the
    // class has a member of that name.
    defaultCargo = cargo::Make(r.Get<std::string>("defaultCargo", ""));
    defaultContainerCargo = cargo::Make(r.Get<std::string>("defaultContainerCargo", ""));
    // Emptied first so that a second Read replaces the rows instead of adding to them.
    this->cargo.clear();
    for (const engine::FieldReader& row : r.Array("cargo"))
        this->cargo.push_back(ReadRow(row));
    r.Read("iconFolder", iconFolder);
    r.Read("prefabFolder", prefabFolder);
    // Without this block the spreadsheet settings keep the values they already have.
    if (r.Has("spreadsheet")) {
        const engine::FieldReader s = r.Child("spreadsheet");
        s.Read("key", spreadsheet.key);
        s.Read("gid", spreadsheet.gid);
        s.Read("startValue", spreadsheet.startValue);
        s.Read("startRange", spreadsheet.startRange);
        s.Read("endRange", spreadsheet.endRange);
        s.Read("breakOnEmptyRow", spreadsheet.breakOnEmptyRow);
    }
}

const CargoData* CargoManager::Get(const Cargo& kind) const {
    for (const CargoData& row : this->cargo) {
        if (row.cargo() == kind) return &row;
    }
    // A miss is logged on each call, so code that expects unknown kinds should ask HasDataForCargo
    // first.
    engine::Log::Error("Unable to find cargo data with name [{0}]", cargo::ToString(kind));
    return nullptr;
}

bool CargoManager::HasDataForCargo(const Cargo& kind) const {
    return std::any_of(this->cargo.begin(), this->cargo.end(),
                       [&](const CargoData& row) { return row.cargo() == kind; });
}

// Where ReadEnum fails on an unknown word, this takes the default: "pianos" gives PIANOS, "piano"
// gives GENERIC.
CargoCategories CargoManager::GetCategory(std::string_view text) {
    for (const auto& [e, name] : CATEGORY_NAMES) {
        if (EqualsIgnoreCase(text, name)) return e;
    }
    return CargoCategories::GENERIC;
}

CargoPriority CargoManager::GetCargoPriority(std::string_view text) {
    for (const auto& [e, name] : PRIORITY_NAMES) {
        if (EqualsIgnoreCase(text, name)) return e;
    }
    return CargoPriority::Normal;
}

// --- A kind's lookups ----------------------------------------------------------------------------------

namespace cargo {

// The lookups below all pass through here. Null means either no manager or no row, and only the
// missing row is logged, by Get.
const CargoData* data(const Cargo& kind) {
    const CargoManager* manager = CargoManager::instance();
    return manager ? manager->Get(kind) : nullptr;
}

CurrencyAmount unitValue(const Cargo& kind) {
    const CargoData* row = data(kind);
    return row ? row->unitValue : CurrencyAmount{};
}

std::string icon(const Cargo& kind) {
    const CargoData* row = data(kind);
    return row ? row->icon : std::string();
}

float weight(const Cargo& kind) {
    const CargoData* row = data(kind);
    return row ? row->cargoWeight : 0.0f;
}

CargoCategories category(const Cargo& kind) {
    const CargoData* row = data(kind);
    return row ? row->cargoCategory : CargoCategories::GENERIC;
}

CargoPriority priority(const Cargo& kind) {
    const CargoData* row = data(kind);
    return row ? row->priority : CargoPriority::Normal;
}

std::shared_ptr<engine::Prefab> GetPrefabForDestination(const Cargo& kind, const Destination& destination) {
    const CargoData* row = data(kind);
    if (!row) return nullptr;
    std::shared_ptr<engine::Prefab> found =
        DestinationPairHelper::GetObject(row->prefabsPerDestination, destination);
    // The order of the authored pairs matters: if no model is found for the destination, the first
    // pair's model is used, so a row with models for X and Y answers Z with the one for X. A row
    // without pairs gives null.
    if (!found && !row->prefabsPerDestination.empty()) return row->prefabsPerDestination.front().Component();
    return found;
}

}  // namespace cargo

}  // namespace sy
