#pragma once
// The cargo tests' kinds: the one CargoManager of the process is made from code once and its rows are
// replaced by each test that needs them.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "round/cargo/cargo_manager.h"

namespace cargo_test {

inline sy::CargoData Row(const std::string& key, int coins, float weight = 1.0f) {
    sy::CargoData row;
    row.name.key = key;
    row.unitValue = {sy::CurrencyAmount::COINS, coins};
    row.cargoWeight = weight;
    return row;
}

/// The manager with exactly these rows.
inline sy::CargoManager& UseRows(std::vector<sy::CargoData> rows) {
    if (!sy::CargoManager::IsInitialised() && !engine::Resources::Exists(sy::CargoManager::kResourceName))
        engine::Resources::Add(sy::CargoManager::kResourceName, std::make_shared<sy::CargoManager>());
    sy::CargoManager& manager = *sy::CargoManager::instance();
    manager.cargo = std::move(rows);
    return manager;
}

/// A (1 coin), B (2 coins), C (5 coins).
inline sy::CargoManager& UseABC() {
    return UseRows({Row("A", 1), Row("B", 2), Row("C", 5)});
}

}  // namespace cargo_test
