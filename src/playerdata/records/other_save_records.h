#pragma once
// The save's records of the cargo, factories, shipments, cosmetics, queued containers and tutorials.
// Only their saved form and what the save itself needs live here; their subsystems build the behaviour.
// Records whose inner form belongs wholly to a later subsystem (a factory's routes, a shipment train)
// are carried as the JSON they were read from.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "playerdata/records/tutorial_progress_data.h"
#include "playerdata/save/save_codec.h"
#include "playerdata/save/tolerant_record_codec.h"

namespace sy {

/// A noun's localisation key as saved: {"key":text}. The UI's LocalisedNounString
/// resolves such a key; this record only carries it.
struct SavedNounKey {
    std::string key;
    friend bool operator==(const SavedNounKey&, const SavedNounKey&) = default;
    static constexpr auto Fields() { return std::tuple{SavedField("key", &SavedNounKey::key)}; }
};

/// A cargo kind, known by its noun key: {"n":{"key":text}}.
struct Cargo {
    SavedNounKey _name;
    const std::string& name() const { return _name.key; }
    bool IsValid() const { return !_name.key.empty(); }
    friend bool operator==(const Cargo&, const Cargo&) = default;
    static constexpr auto Fields() { return std::tuple{SavedField("n", "_name", &Cargo::_name)}; }
};

struct CargoUnits {
    Cargo c;
    std::int32_t num = 0;
    friend bool operator==(const CargoUnits&, const CargoUnits&) = default;
    static constexpr auto Fields() {
        return std::tuple{SavedField("c", &CargoUnits::c), SavedField("num", &CargoUnits::num)};
    }
};

struct MultiCargoList {
    std::vector<CargoUnits> cargoList;
    friend bool operator==(const MultiCargoList&, const MultiCargoList&) = default;
    static constexpr auto Fields() { return std::tuple{SavedField("cargoList", &MultiCargoList::cargoList)}; }
};

/// CityLocation.WaitingPlayableCargo: one delivery waiting at a city. A null cargo counts as none.
struct WaitingPlayableCargo {
    std::optional<Cargo> cargo;
    friend bool operator==(const WaitingPlayableCargo&, const WaitingPlayableCargo&) = default;
    static constexpr auto Fields() { return std::tuple{SavedField("cargo", &WaitingPlayableCargo::cargo)}; }
};

struct FactoryProgressData {
    static constexpr const char* SAVE_NAME = "factoryProgress";
    bool isConnectedToNetwork = false;
    bool isDiscovered = false;
    MultiCargoList collectableCargo;
    std::vector<OpaqueSaveValue> routes;  // AutoShipmentRoute records
    std::int32_t maximumConnectionsMade = 0;
    SaveDict<std::int32_t> keys;
    /// Members that could not be read, written back as stored (TolerantRecordCodec).
    KeptAsideMembers keptAside;
    friend bool operator==(const FactoryProgressData&, const FactoryProgressData&) = default;
    static constexpr auto Fields() {
        using F = FactoryProgressData;
        return std::tuple{SavedField("conn", "isConnectedToNetwork", &F::isConnectedToNetwork),
                          SavedField("seen", "isDiscovered", &F::isDiscovered),
                          SavedField("cargo", "collectableCargo", &F::collectableCargo),
                          SavedField("routes", "routes", &F::routes),
                          SavedField("maxCon", "maximumConnectionsMade", &F::maximumConnectionsMade),
                          SavedField("cityKeys", "keys", &F::keys)};
    }
};

template <>
struct SaveCodec<FactoryProgressData> : TolerantRecordCodec<FactoryProgressData> {};

struct ShipmentTrainData {
    static constexpr const char* SAVE_NAME = "shipmentTrains";
    std::vector<OpaqueSaveValue> trains;  // ShipmentTrain records
    /// Members that could not be read, written back as stored (TolerantRecordCodec).
    KeptAsideMembers keptAside;
    friend bool operator==(const ShipmentTrainData&, const ShipmentTrainData&) = default;
    static constexpr auto Fields() { return std::tuple{SavedField("trains", &ShipmentTrainData::trains)}; }
};

template <>
struct SaveCodec<ShipmentTrainData> : TolerantRecordCodec<ShipmentTrainData> {};

enum class TrainCosmeticSkin : std::int32_t {
    SteamTrains = 0,
    ElectroTrains = 1,
    AeroTrains = 2,
    DieselTrains = 3
};

template <>
struct SaveEnumNames<TrainCosmeticSkin> {
    using S = TrainCosmeticSkin;
    static constexpr std::array<std::pair<S, const char*>, 4> values{{{S::SteamTrains, "SteamTrains"},
                                                                      {S::ElectroTrains, "ElectroTrains"},
                                                                      {S::AeroTrains, "AeroTrains"},
                                                                      {S::DieselTrains, "DieselTrains"}}};
};

struct UnlockedTrainCosmetics {
    TrainCosmeticSkin currentSelectedSkin = TrainCosmeticSkin::SteamTrains;
    std::int32_t hasSeenSkins = 0;
    friend bool operator==(const UnlockedTrainCosmetics&, const UnlockedTrainCosmetics&) = default;
    static constexpr auto Fields() {
        return std::tuple{SavedField("currentSelectedSkin", &UnlockedTrainCosmetics::currentSelectedSkin),
                          SavedField("hasSeenSkins", &UnlockedTrainCosmetics::hasSeenSkins)};
    }
};

/// The identity of a reward container: its reward box template's name and its cargo kind.
struct RewardBoxID {
    std::string rewardName;
    Cargo cargoType;
    friend bool operator==(const RewardBoxID&, const RewardBoxID&) = default;
    static constexpr auto Fields() {
        return std::tuple{SavedField("rewardName", &RewardBoxID::rewardName),
                          SavedField("cargoType", &RewardBoxID::cargoType)};
    }
};

struct QueuedContainerRewards {
    std::vector<RewardBoxID> queuedContainerNames;
    friend bool operator==(const QueuedContainerRewards&, const QueuedContainerRewards&) = default;
    static constexpr auto Fields() {
        return std::tuple{SavedField("queuedContainerNames", &QueuedContainerRewards::queuedContainerNames)};
    }
};

}  // namespace sy
