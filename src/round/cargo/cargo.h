#pragma once
// What the round knows of a cargo kind beyond its key. A kind (`Cargo`), a counted amount (`CargoUnits`)
// and a list of several kinds (`MultiCargoList`) are the save's records (playerdata/other_save_records.h):
// a kind is only the localisation key of its noun. Everything else about it (what one unit is worth, its
// icon, weight, category, priority and the model that rides on a carriage) is a row of the CargoManager
// asset, looked up again on every call here (nothing is cached).
//
// Kinds compare by their keys (ordinal), never by object identity, and hash by the key's string hash.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "playerdata/records/other_save_records.h"
#include "round/cargo/cargo_currency.h"
#include "track/destinations/destination.h"

namespace engine {
class Prefab;
}

namespace sy {

struct CargoData;

/// The categories that sound and map-event hooks read. The end marker repeats the last value.
enum class CargoCategories : std::int32_t { GENERIC = 0, PIANOS = 1, CHICKENS = 2, ANY = 3, END = 3 };

/// Cargo.CargoPriority.
enum class CargoPriority : std::int32_t { Normal = 0, Important = 1 };

namespace cargo {

/// A kind made from a noun key.
inline Cargo Make(std::string key) {
    return Cargo{SavedNounKey{std::move(key)}};
}

// The kind's row and its values. A kind without a row logs the lookup's error ("Unable to find cargo data
// with name [{0}]") and answers the empty row's values: worth nothing, weighing nothing, GENERIC, Normal,
// no icon and no model.
const CargoData* data(const Cargo& kind);
CurrencyAmount unitValue(const Cargo& kind);
/// Resource path of the icon sprite.
std::string icon(const Cargo& kind);
float weight(const Cargo& kind);
CargoCategories category(const Cargo& kind);
CargoPriority priority(const Cargo& kind);

/// The carriage model for a carriage bound to `destination`: the row's model paired with it, else the
/// row's first model; null without a row or without models.
std::shared_ptr<engine::Prefab> GetPrefabForDestination(const Cargo& kind, const Destination& destination);

/// The localised noun; the key itself until localisation tables are loaded.
inline std::string ToString(const Cargo& kind) {
    return kind.name();
}
inline std::size_t GetHashCode(const Cargo& kind) {
    return std::hash<std::string>{}(kind.name());
}

/// What the units are worth: the kind's unit value times the count.
inline CurrencyAmount CurrencyValue(const CargoUnits& units) {
    return unitValue(units.c) * units.num;
}

}  // namespace cargo

/// The same kind with the count moved by n.
inline CargoUnits operator+(CargoUnits u, int n) {
    return {std::move(u.c), u.num + n};
}
inline CargoUnits operator-(CargoUnits u, int n) {
    return {std::move(u.c), u.num - n};
}

}  // namespace sy

template <>
struct std::hash<sy::Cargo> {
    std::size_t operator()(const sy::Cargo& c) const noexcept { return sy::cargo::GetHashCode(c); }
};
