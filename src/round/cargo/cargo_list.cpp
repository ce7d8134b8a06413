/*
 * Edits and queries the plain vector inside a MultiCargoList, matching kinds by Cargo equality
 * with linear scans. Add merges equal kinds, so a list filled through it has one entry per kind,
 * which the single-entry GetCargo relies on when it stops at the first match. RemoveInvalidCargo
 * and ClearCargoUnits erase whole entries, while the lazy GetCargo reads the live vector during
 * its walk.
 */
#include "round/cargo/cargo_list.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "engine/log/log.h"
#include "round/cargo/cargo_manager.h"

namespace sy::cargo_list {

void Add(MultiCargoList& list, const Cargo& cargo, int amount) {
    for (CargoUnits& u : list.cargoList) {
        if (u.c == cargo) {
            // A negative amount lowers the count, and an entry that falls to 0 stays in the list;
            // Any and the unit walk pass over it.
            u.num += amount;
            return;
        }
    }
    list.cargoList.push_back({cargo, amount});
}

CargoUnits GetCargo(const MultiCargoList& list, const Cargo& cargo) {
    for (const CargoUnits& u : list.cargoList) {
        if (u.c == cargo) return u;
    }
    return {cargo, 0};
}

int Count(const MultiCargoList& list) {
    int total = 0;
    for (const CargoUnits& u : list.cargoList)
        total += u.num;
    return total;
}

bool Any(const MultiCargoList& list) {
    return std::any_of(list.cargoList.begin(), list.cargoList.end(),
                       [](const CargoUnits& u) { return u.num > 0; });
}

CargoUnits GetMostCargo(const MultiCargoList& list) {
    CargoUnits best{Cargo(), 0};
    for (const CargoUnits& u : list.cargoList) {
        if (u.num > best.num) best = u;
    }
    return best;
}

MultiCurrency TotalValue(const MultiCargoList& list) {
    MultiCurrency total;
    for (const CargoUnits& u : list.cargoList)
        total += cargo::CurrencyValue(u);
    return total;
}

void RemoveInvalidCargo(MultiCargoList& list) {
    const CargoManager* manager = CargoManager::instance();
    std::erase_if(list.cargoList, [&](const CargoUnits& u) {
        // Without a manager no kind can be confirmed, so every entry is removed.
        if (manager && manager->HasDataForCargo(u.c)) return false;
        engine::Log::Warning("Remove INVALID CARGO: [{0}]", cargo::ToString(u.c));
        return true;
    });
}

void ClearCargoUnits(MultiCargoList& list, std::vector<CargoUnits>& other) {
    std::vector<CargoUnits>& cargoList = list.cargoList;
    // Counting down keeps the indexes still to be visited valid after an erase. Each match uses up
    // one entry of the other list: with A, B, A here and a single A there, only the last A goes.
    for (std::size_t i = cargoList.size(); i-- > 0;) {
        auto match = std::find_if(other.begin(), other.end(),
                                  [&](const CargoUnits& o) { return o.c == cargoList[i].c; });
        if (match == other.end()) continue;
        other.erase(match);
        cargoList.erase(cargoList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

LazySequence<Cargo> GetCargo(const MultiCargoList& list) {
    const std::vector<CargoUnits>& cargoList = list.cargoList;
    return LazySequence<Cargo>([&cargoList] {
        // Each walker carries its own position, starting at the first unit. Counts of A 2, B 0, C
        // 1 give A, A, C and then nullopt.
        return Walker<Cargo>(
            [&cargoList, entry = std::size_t{0}, given = 0]() mutable -> std::optional<Cargo> {
                while (entry < cargoList.size()) {
                    if (given < cargoList[entry].num) {
                        ++given;
                        return cargoList[entry].c;
                    }
                    ++entry;
                    given = 0;
                }
                return std::nullopt;
            });
    });
}

}  // namespace sy::cargo_list
