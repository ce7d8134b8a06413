/*
 * Keeps a round's cargo as lists of destinations, one entry per unit, so a crash or a reclaim
 * moves entries between the delivered and crashed lists. TotalCargoRoundStats makes one
 * CargoRoundStats per kind through Get and runs its totals and bulk operations over them. Banked
 * units count as the front of the delivered list; a crash takes from the end, so banking has to
 * happen before CrashCargo to spare them.
 */
#include "round/cargo/cargo_round_stats.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <fmt/format.h>

namespace sy {

void CargoRoundStats::LostCargoDueToCrash(int amount) {
    // The clamp keeps the iterator below inside the list: with 3 delivered, an amount of 5 moves 3
    // and a negative one moves none.
    const int moved = std::clamp(amount, 0, delivered());
    const auto first = deliveredDestinationOrder.end() - moved;
    crashedDestinationOrder.insert(crashedDestinationOrder.end(), first, deliveredDestinationOrder.end());
    deliveredDestinationOrder.erase(first, deliveredDestinationOrder.end());
}

void CargoRoundStats::ReclaimCrashedCargo() {
    deliveredDestinationOrder.insert(deliveredDestinationOrder.end(), crashedDestinationOrder.begin(),
                                     crashedDestinationOrder.end());
    crashedDestinationOrder.clear();
}

std::string CargoRoundStats::ToString() const {
    // The missed count is passed along but the text leaves it out.
    return fmt::format("[{0}, spawned={1}, banked={2}, delivered={3}, crashed={5}]", cargo::ToString(cargo),
                       spawned, banked, delivered(), missed(), lostInCrash());
}

CargoRoundStats& TotalCargoRoundStats::Get(const Cargo& kind) {
    auto found = index_.find(kind);
    if (found != index_.end()) return roundCargo[found->second];
    // The size before the append is the position the new entry will get, so the index is written
    // first.
    index_.emplace(kind, roundCargo.size());
    return roundCargo.emplace_back(kind);
}

int TotalCargoRoundStats::totalDelivered() const {
    int total = 0;
    for (const CargoRoundStats& s : roundCargo)
        total += s.delivered();
    return total;
}

int TotalCargoRoundStats::totalCrashed() const {
    int total = 0;
    for (const CargoRoundStats& s : roundCargo)
        total += s.lostInCrash();
    return total;
}

MultiCurrency TotalCargoRoundStats::totalValue() const {
    MultiCurrency total;
    for (const CargoRoundStats& s : roundCargo)
        total += s.valueDelivered();
    return total;
}

MultiCurrency TotalCargoRoundStats::GetBankedAmount() const {
    MultiCurrency total;
    for (const CargoRoundStats& s : roundCargo)
        total += s.valueAlreadyBanked();
    return total;
}

void TotalCargoRoundStats::BankAllDeliveredCargo() {
    for (CargoRoundStats& s : roundCargo)
        s.BankAllDeliveredCargo();
}

void TotalCargoRoundStats::CrashCargo(float share, const CargoContainerKinds* containers) {
    for (CargoRoundStats& s : roundCargo) {
        const int unbanked = s.delivered() - s.banked;
        const bool container = containers && containers->IsAcceptableContainerCargo(s.cargo);
        // With 10 delivered, 3 banked and a share of 0.5, floor(3.5) loses 3 and leaves 7
        // delivered; a container kind loses all 7 unbanked.
        const int lost =
            container ? unbanked : static_cast<int>(std::floor(static_cast<double>(unbanked) * share));
        s.LostCargoDueToCrash(lost);
    }
}

void TotalCargoRoundStats::ReclaimDestroyedCargo() {
    for (CargoRoundStats& s : roundCargo)
        s.ReclaimCrashedCargo();
}

void TotalCargoRoundStats::Reset() {
    // The index holds positions in the deque, so both are emptied together. References handed out
    // by Get end here.
    roundCargo.clear();
    index_.clear();
}

}  // namespace sy
