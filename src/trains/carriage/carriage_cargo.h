#pragma once
// What a carriage asks of the round about the cargo it carries: the round's cargo delivery claims or misses
// a carriage's pieces when the carriage counts its score, and takes the pieces back when the carriage drops
// them. The round registers its handler while a round scene lives; without one cargo just stays listed.
namespace sy {

class Carriage;

class ICarriageCargo {
  public:
    virtual ~ICarriageCargo() = default;
    /// The carriage left by its right exit and accepts cargo collection.
    virtual void HandleCargoClaimed(Carriage& carriage) = 0;
    /// The carriage left by a wrong exit, or does not accept cargo collection.
    virtual void MissDeliverCargo(Carriage& carriage) = 0;
    /// The carriage is about to drop all its cargo: announce it, detach the pieces and take them back.
    virtual void CargoWillBeCleared(Carriage& carriage) = 0;

    static ICarriageCargo* Current() { return current_; }
    static void SetCurrent(ICarriageCargo* handler) { current_ = handler; }

  private:
    static inline ICarriageCargo* current_ = nullptr;
};

}  // namespace sy
