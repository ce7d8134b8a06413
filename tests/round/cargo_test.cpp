// Cargo kinds, counted amounts, lists of several kinds and the cargo asset's lookups.
#include <gtest/gtest.h>

#include <unordered_map>
#include <vector>

#include "engine/assets/prefab.h"
#include "engine/log/log.h"
#include "round/cargo/cargo.h"
#include "round/cargo/cargo_list.h"
#include "round/cargo/cargo_manager.h"
#include "round/cargo_test_rows.h"
#include "support/engine_fixture.h"

namespace {

using sy::Cargo;
using sy::CargoUnits;
using sy::MultiCargoList;
namespace cargo = sy::cargo;
namespace cargo_list = sy::cargo_list;

// Covers three layers: single kinds whose properties are looked up in the manager's rows, the
// cargo_list functions that work on a plain MultiCargoList, and loading the manager asset through
// Resources. List entries keep the order in which their kinds were first added, and Keys flattens
// them to texts such as "A=5" so that content and order are compared at once. The manager is
// shared by the whole process, so a test that depends on values or rows installs its own before
// reading them. Tests on equality and counts install none, as those go by the key.
std::vector<std::string> Keys(const MultiCargoList& list) {
    std::vector<std::string> out;
    for (const CargoUnits& u : list.cargoList)
        out.push_back(u.c.name() + "=" + std::to_string(u.num));
    return out;
}

TEST(CargoTest, KindsWithTheSameKeyAreEqualAndHashAlike) {
    const Cargo a = cargo::Make("COAL"), b = cargo::Make("COAL"), other = cargo::Make("WOOD");
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    EXPECT_TRUE(a != other);
    // Equal kinds must hash alike, or the map lookup below would miss the entry stored under a
    // when asked for b.
    EXPECT_EQ(std::hash<Cargo>{}(a), std::hash<Cargo>{}(b));
    std::unordered_map<Cargo, int> byKind{{a, 3}};
    EXPECT_EQ(byKind.at(b), 3);
}

// A default-built kind and one made from an empty text are both invalid.
TEST(CargoTest, OnlyANonEmptyKeyIsValid) {
    EXPECT_FALSE(Cargo{}.IsValid());
    EXPECT_FALSE(cargo::Make("").IsValid());
    EXPECT_TRUE(cargo::Make("COAL").IsValid());
}

TEST(CargoTest, PropertiesComeFromTheRowEachTime) {
    sy::CargoManager& manager = cargo_test::UseRows({cargo_test::Row("COAL", 4, 2.5f)});
    const Cargo coal = cargo::Make("COAL");
    EXPECT_EQ(cargo::unitValue(coal).value, 4);
    EXPECT_FLOAT_EQ(cargo::weight(coal), 2.5f);
    manager.cargo[0].unitValue.value = 7;  // no caching
    EXPECT_EQ(cargo::unitValue(coal).value, 7);
    // Uses the changed row: 3 units * 7 coins = 21, where the old value would have given 12.
    EXPECT_EQ(cargo::CurrencyValue(CargoUnits{coal, 3}), (sy::CurrencyAmount{"Coins", 21}));
}

// Lookups for an unknown kind do not throw: the row pointer is null, the value 0 and the category
// GENERIC. Code that needs to tell this from a real worthless kind can ask HasDataForCargo.
TEST(CargoTest, AKindWithoutARowIsLoggedAndWorthNothing) {
    cargo_test::UseABC();
    engine::LogCapture log;
    const Cargo missing = cargo::Make("NOPE");
    EXPECT_EQ(cargo::data(missing), nullptr);
    EXPECT_EQ(cargo::unitValue(missing).value, 0);
    EXPECT_EQ(cargo::category(missing), sy::CargoCategories::GENERIC);
    EXPECT_TRUE(log.Contains("Unable to find cargo data with name [NOPE]"));
    EXPECT_FALSE(sy::CargoManager::instance()->HasDataForCargo(missing));
}

TEST(CargoTest, UnitsAddAndSubtractCounts) {
    const CargoUnits u{cargo::Make("A"), 3};
    EXPECT_EQ((u + 2).num, 5);
    // Subtraction does not stop at zero: 3 - 4 gives -1, so a caller that needs a real count has
    // to check it.
    EXPECT_EQ((u - 4).num, -1);
    EXPECT_EQ((u + 2).c, cargo::Make("A"));
}

TEST(CargoTest, ColumnTextsParseIgnoringCaseWithFallbacks) {
    using sy::CargoCategories;
    EXPECT_EQ(sy::CargoManager::GetCategory("pianos"), CargoCategories::PIANOS);
    EXPECT_EQ(sy::CargoManager::GetCategory("Chickens"), CargoCategories::CHICKENS);
    // Unknown text silently becomes GENERIC here, whereas loading an asset with an unknown
    // category fails, as the malformed row test below shows.
    EXPECT_EQ(sy::CargoManager::GetCategory("cows"), CargoCategories::GENERIC);
    EXPECT_EQ(sy::CargoManager::GetCargoPriority("IMPORTANT"), sy::CargoPriority::Important);
    EXPECT_EQ(sy::CargoManager::GetCargoPriority(""), sy::CargoPriority::Normal);
}

TEST(CargoTest, PrefabForADestinationFallsBackToTheFirstModel) {
    auto first = std::make_shared<engine::Prefab>("first", [](engine::GameObject&) {});
    auto second = std::make_shared<engine::Prefab>("second", [](engine::GameObject&) {});
    sy::CargoData row = cargo_test::Row("COAL", 1);
    // The first entry serves every destination that has no entry of its own, so reordering this
    // list changes the fallback.
    row.prefabsPerDestination = {{sy::Destination("1"), first}, {sy::Destination("2"), second}};
    sy::CargoData bare = cargo_test::Row("BARE", 1);
    cargo_test::UseRows({row, bare});
    engine::LogCapture log;
    EXPECT_EQ(cargo::GetPrefabForDestination(cargo::Make("COAL"), sy::Destination("2")), second);
    EXPECT_EQ(cargo::GetPrefabForDestination(cargo::Make("COAL"), sy::Destination("5")), first);
    // A wildcard matches no entry and takes the first model too, but this case is also logged.
    EXPECT_EQ(cargo::GetPrefabForDestination(cargo::Make("COAL"), sy::Destination::Wildcard()), first);
    EXPECT_TRUE(log.Contains("Could not find cargo for Wildcard"));
    // A row without models gives null, which callers must expect even for a known kind.
    EXPECT_EQ(cargo::GetPrefabForDestination(cargo::Make("BARE"), sy::Destination("1")), nullptr);
}

// --- MultiCargoList -------------------------------------------------------------------------------------

TEST(MultiCargoListTest, AddRaisesTheEntryOfAnEqualKind) {
    MultiCargoList list;
    cargo_list::Add(list, cargo::Make("A"), 2);
    cargo_list::Add(list, cargo::Make("B"), 1);
    cargo_list::Add(list, cargo::Make("A"), 3);  // another object, same key
    // The second Add of A raises the existing entry from 2 to 5 and leaves it in front of B.
    EXPECT_EQ(Keys(list), (std::vector<std::string>{"A=5", "B=1"}));
    // Counts units, 5 + 1, and not the two entries.
    EXPECT_EQ(cargo_list::Count(list), 6);
}

TEST(MultiCargoListTest, GetCargoNeverAdds) {
    MultiCargoList list;
    cargo_list::Add(list, cargo::Make("A"), 2);
    EXPECT_EQ(cargo_list::GetCargo(list, cargo::Make("A")).num, 2);
    // A kind that is not in the list comes back with a count of 0, and the size check below proves
    // that asking did not insert it.
    EXPECT_EQ(cargo_list::GetCargo(list, cargo::Make("Z")), (CargoUnits{cargo::Make("Z"), 0}));
    EXPECT_EQ(list.cargoList.size(), 1u);
}

TEST(MultiCargoListTest, MostCargoPrefersTheEarlierOnEqualCounts) {
    MultiCargoList tie;
    cargo_list::Add(tie, cargo::Make("A"), 2);
    cargo_list::Add(tie, cargo::Make("B"), 2);
    EXPECT_EQ(cargo_list::GetMostCargo(tie), (CargoUnits{cargo::Make("A"), 2}));

    MultiCargoList empty;
    // An entry with no units is still an entry, so Any and GetMostCargo have to look at counts and
    // not at the list's size.
    cargo_list::Add(empty, cargo::Make("A"), 0);
    EXPECT_FALSE(cargo_list::Any(empty));
    const CargoUnits none = cargo_list::GetMostCargo(empty);
    // With nothing to choose, the result carries an invalid kind; check the kind or the count
    // before looking up its row.
    EXPECT_FALSE(none.c.IsValid());
    EXPECT_EQ(none.num, 0);
}

TEST(MultiCargoListTest, ClearCargoUnitsRemovesWholeEntriesFromBoth) {
    MultiCargoList list;
    cargo_list::Add(list, cargo::Make("A"), 5);
    cargo_list::Add(list, cargo::Make("B"), 1);
    // B has 1 unit in one list and 9 in the other. Counts are not offset against each other: B
    // vanishes from both, with no remainder of 8, while A and C stay as they were.
    std::vector<CargoUnits> other{{cargo::Make("B"), 9}, {cargo::Make("C"), 1}};
    cargo_list::ClearCargoUnits(list, other);
    EXPECT_EQ(Keys(list), (std::vector<std::string>{"A=5"}));
    ASSERT_EQ(other.size(), 1u);
    EXPECT_EQ(other[0], (CargoUnits{cargo::Make("C"), 1}));
}

TEST(MultiCargoListTest, EnumeratesUnitByUnit) {
    MultiCargoList list;
    cargo_list::Add(list, cargo::Make("A"), 2);
    cargo_list::Add(list, cargo::Make("B"), 0);
    cargo_list::Add(list, cargo::Make("C"), 1);
    // Zero and negative counts yield no units, so B and D are skipped; a loop that only stopped on
    // reaching exactly zero would run away on -2.
    cargo_list::Add(list, cargo::Make("D"), -2);
    std::vector<std::string> seen;
    for (const Cargo& c : cargo_list::GetCargo(list))
        seen.push_back(c.name());
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "A", "C"}));
}

TEST(MultiCargoListTest, TotalValueSumsEveryEntry) {
    cargo_test::UseABC();
    MultiCargoList list;
    cargo_list::Add(list, cargo::Make("A"), 3);  // 3
    cargo_list::Add(list, cargo::Make("C"), 2);  // 10
    EXPECT_EQ(cargo_list::TotalValue(list).ValueOf("Coins"), 13);
}

TEST(MultiCargoListTest, RemoveInvalidCargoWarnsForEachDroppedKind) {
    cargo_test::UseABC();
    MultiCargoList list;
    cargo_list::Add(list, cargo::Make("A"), 1);
    cargo_list::Add(list, cargo::Make("GONE"), 4);
    cargo_list::Add(list, cargo::Make("B"), 1);
    engine::LogCapture log;
    cargo_list::RemoveInvalidCargo(list);
    EXPECT_EQ(Keys(list), (std::vector<std::string>{"A=1", "B=1"}));
    // One warning per dropped entry, not per unit: GONE held 4 units and is reported once.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Remove INVALID CARGO: [GONE]"), 1);
}

// --- The asset ------------------------------------------------------------------------------------------

TEST(CargoManagerTest, TheShippedAssetLoadsWithItsDefaults) {
    // The resource root is shared by the process. It is put back before the first assertion,
    // because a failed ASSERT leaves the test at once and would otherwise leave later tests
    // reading from the shipped data.
    const auto saved = engine::Resources::Root();
    engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
    auto asset = engine::Resources::Load<sy::CargoManager>(sy::CargoManager::kResourceName);
    engine::Resources::SetRoot(saved);
    ASSERT_NE(asset, nullptr);
    EXPECT_TRUE(asset->GetDefaultCargo().IsValid());
    // Both default kinds must have a row of their own, or falling back to them would lead to
    // another failed lookup.
    EXPECT_TRUE(asset->HasDataForCargo(asset->GetDefaultCargo()));
    EXPECT_TRUE(asset->HasDataForCargo(asset->defaultContainerCargo));
}

TEST(CargoManagerTest, AMalformedRowFailsTheLoadNamingTheField) {
    testing_support::TempDir dir;
    dir.Write("round/cargo/bad.json",
              R"({"type": "CargoManager", "cargo": [{"name": "A", "cargoCategory": "COWS"}]})");
    const auto saved = engine::Resources::Root();
    engine::Resources::SetRoot(dir.path());
    engine::LogCapture log;
    auto asset = engine::Resources::Load<sy::CargoManager>("round/cargo/bad");
    engine::Resources::SetRoot(saved);
    // One bad field rejects the whole asset; no manager with the remaining rows is returned.
    EXPECT_EQ(asset, nullptr);
    EXPECT_TRUE(log.Contains("cargoCategory"));
}

}  // namespace
