#pragma once
// CargoDeliveryManager: what becomes of a carriage's cargo when the carriage counts its score at an exit
// (each piece delivered or missed), when the crash salvage hands a piece back, and when the carriage drops
// its cargo. It holds no state: its static events tell the round statistics, the cargo manager and the
// cargo counter what happened. While one lives in the round scene it is the carriages' cargo handler.
//
// The cargo operations on a carriage (the carriage keeps the list; the pieces are the round's) live here
// too: loading a piece, removing one and walking the pieces.
#include <array>
#include <cstddef>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "playerdata/records/other_save_records.h"
#include "track/destinations/destination.h"

namespace sy {

class Carriage;
class RoundContext;
class TrainCargo;

namespace carriage_cargo {
/// A carriage's pieces, copied so that handlers may take pieces off the carriage during a walk over them.
/// Most carriages carry one or two: up to INLINE are held without the heap.
class PieceList {
  public:
    static constexpr std::size_t INLINE = 8;
    void push_back(TrainCargo* piece) {
        if (size_ < INLINE) {
            inline_[size_] = piece;
        } else {
            if (size_ == INLINE) more_.assign(inline_.begin(), inline_.end());
            more_.push_back(piece);
        }
        ++size_;
    }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    TrainCargo* const* begin() const { return size_ <= INLINE ? inline_.data() : more_.data(); }
    TrainCargo* const* end() const { return begin() + size_; }
    TrainCargo* operator[](std::size_t i) const { return begin()[i]; }

  private:
    std::array<TrainCargo*, INLINE> inline_{};
    std::vector<TrainCargo*> more_;
    std::size_t size_ = 0;
};
/// The carriage's pieces in list order (entries without a live piece are skipped).
PieceList Pieces(const Carriage& carriage);
/// Loads one piece of `kind` bound for the carriage's train's destination: a model for that destination
/// when the kind has one (a piece component is added when the model has none), else an empty object
/// named "empty cargo"; at the carriage's origin, unit scale, no rotation, attached and listed.
TrainCargo& AddCargoUnits(Carriage& carriage, const Cargo& kind);
/// Out of the carriage's list, then detached.
void RemoveCargo(Carriage& carriage, TrainCargo& piece);
}  // namespace carriage_cargo

class CargoDeliveryManager : public engine::Behaviour {
  public:
    using CargoDeliveredDelegate = engine::Event<const Cargo&, const Destination&>;

    static inline CargoDeliveredDelegate OnCargoSuccessfullyDelivered;
    static inline CargoDeliveredDelegate OnCargoMissDelivered;

    /// Each piece raises the delivered event and is delivered; pieces that leave when claimed are removed.
    static void HandleCargoClaimed(Carriage& carriage);
    /// Each piece raises the missed event and is missed; nothing is removed.
    static void MissDeliverCargo(Carriage& carriage);
    /// A salvaged piece counts as delivered, to its own destination.
    static void MarkCargoSuccessfullyDelivered(TrainCargo& piece);
    /// The carriage's round's OnCargoRemoved (CargoEvents) for each piece still on the carriage.
    static void CargoWillBeCleared(Carriage& carriage);
    /// The round's OnCargoReset; nothing without a round.
    static void Reset(RoundContext* round);

  protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace sy
