#pragma once
// The operations on a MultiCargoList (counts of several cargo kinds: the cargo waiting at a city or a
// factory, kept in the save under "cargoList"). Filled through Add a list holds one entry per kind, in the
// order the kinds came.
#include <vector>

#include "core/containers/lazy_sequence.h"
#include "round/cargo/cargo.h"
#include "round/cargo/cargo_currency.h"

namespace sy::cargo_list {

/// Raises the entry of an equal kind in place, else appends (cargo, amount).
void Add(MultiCargoList& list, const Cargo& kind, int amount);
/// The entry of an equal kind, or (kind, 0); nothing is added.
CargoUnits GetCargo(const MultiCargoList& list, const Cargo& kind);
/// The sum of all counts.
int Count(const MultiCargoList& list);
/// Some entry has a count above 0.
bool Any(const MultiCargoList& list);
/// The entry with the largest count above 0 (the earlier one on equal counts); (none, 0) when none.
CargoUnits GetMostCargo(const MultiCargoList& list);
/// The worth of every entry.
MultiCurrency TotalValue(const MultiCargoList& list);
inline void Clear(MultiCargoList& list) {
    list.cargoList.clear();
}
/// Drops the entries whose kind has no CargoManager row, warning "Remove INVALID CARGO: [{0}]" for each.
void RemoveInvalidCargo(MultiCargoList& list);
/// Last entry first: an entry whose kind the other list holds is removed from this list, and that kind's
/// first entry from the other list, whole entries whatever their counts.
void ClearCargoUnits(MultiCargoList& list, std::vector<CargoUnits>& other);
inline const std::vector<CargoUnits>& GetAllCargoUnordered(const MultiCargoList& list) {
    return list.cargoList;
}
/// The kinds unit by unit: each entry's kind as many times as its count, in list order. The walk reads the
/// list as it goes (the list must outlive it).
LazySequence<Cargo> GetCargo(const MultiCargoList& list);

}  // namespace sy::cargo_list
