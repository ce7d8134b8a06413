/*
 * Carries cargo pieces through their life on a carriage: loading, delivery or a miss, and the
 * return to the pool. Awake registers a shared handler through which carriages reach the static
 * steps. Those steps walk a copied list of pieces and raise the static events, the round's own
 * feeds, or both. Delivery and clearing are separate: a piece still listed after it was claimed or
 * missed goes back to the pool only when the carriage clears its cargo.
 */
#include "round/cargo/cargo_delivery_manager.h"

#include <algorithm>
#include <memory>

#include "engine/assets/prefab.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/drawing/renderer.h"
#include "round/assembly/round_context.h"
#include "round/cargo/cargo.h"
#include "round/cargo/cargo_manager.h"
#include "round/cargo/cargo_spawn_pool.h"
#include "round/cargo/train_cargo.h"
#include "trains/carriage/carriage.h"
#include "trains/carriage/carriage_cargo.h"
#include "trains/train.h"

namespace sy {

SY_REGISTER_COMPONENT(CargoDeliveryManager);

namespace {

// The carriages' handler: the manager's static steps, plus taking the pieces back.
class DeliveryHandler : public ICarriageCargo {
  public:
    void HandleCargoClaimed(Carriage& c) override { CargoDeliveryManager::HandleCargoClaimed(c); }
    void MissDeliverCargo(Carriage& c) override { CargoDeliveryManager::MissDeliverCargo(c); }
    void CargoWillBeCleared(Carriage& c) override {
        // The removal event comes first because it reads each piece's cargo; once returned, a
        // piece belongs to the pool again.
        CargoDeliveryManager::CargoWillBeCleared(c);
        for (TrainCargo* piece : carriage_cargo::Pieces(c))
            CargoSpawnPool::StaticReturn(*piece);
    }
};

// Has static lifetime, so the pointer registered in Awake does not depend on the manager object.
DeliveryHandler deliveryHandler;

// The train's current destination wins over the one the piece stored when it was attached; the
// stored one serves a carriage without a train.
Destination TrainDestination(const Carriage& carriage, const TrainCargo& piece) {
    const Train* train = carriage.train();
    return train ? train->destination() : piece.destination;
}

template <typename... Args>
void Raise(engine::Event<Args...>& event, const auto&... args) {
    if (event.HasSubscribers()) event.Invoke(args...);
}

}  // namespace

// --- Pieces on a carriage --------------------------------------------------------------------------------

void TrainCargo::AttachAs(Carriage& carriage, const Cargo& kind) {
    attachedTo_ = &carriage;
    cargo = kind;
    // Without a train the piece keeps the destination it had. Kind and destination are set before
    // OnAttached, so that hook sees the new values.
    if (const Train* train = carriage.train()) destination = train->destination();
    OnAttached(carriage);
    const int layer = carriage.gameObject().layer;
    for (engine::MeshRenderer* r : gameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
        r->gameObject().layer = layer;
}

void TrainCargo::Detach() {
    // The hook runs while attachedTo_ is still set, so it can still reach the carriage being left.
    OnDetached();
    attachedTo_.Reset();
}

namespace carriage_cargo {

PieceList Pieces(const Carriage& carriage) {
    PieceList out;
    // The cast gives null both for an entry whose piece is gone and for a piece of another type,
    // and both are skipped.
    for (const Carriage::CargoLoad& load : carriage.cargoList)
        if (auto* piece = dynamic_cast<TrainCargo*>(load.piece.Get())) out.push_back(piece);
    return out;
}

TrainCargo& AddCargoUnits(Carriage& carriage, const Cargo& kind) {
    const Train* train = carriage.train();
    const Destination destination = train ? train->destination() : Destination();
    const CargoManager* manager = CargoManager::instance();
    const bool known = manager && manager->HasDataForCargo(kind);
    // A kind the cargo table does not know (a round launched with a made-up cargo) rides as an empty piece.
    TrainCargo* piece =
        known ? &CargoSpawnPool::StaticCreate(kind, destination)
              : &engine::GameObject::Create(CargoSpawnPool::EMPTY_CARGO_NAME).AddComponent<TrainCargo>();
    engine::Transform& t = piece->transform();
    // The local values are set after parenting, as they are relative to the carriage. They are all
    // written because a piece from the pool may still hold those of its last use.
    t.SetParent(&carriage.transform(), false);
    t.localPosition = engine::Vector3(0.0f);
    t.localScale = engine::Vector3(1.0f);
    t.localRotation = engine::IdentityQuaternion();
    piece->AttachAs(carriage, kind);
    // An unknown kind weighs 0 without asking cargo::weight, which would log a lookup error for a
    // kind that has no row.
    carriage.AddCargo({kind.name(), known ? cargo::weight(kind) : 0.0f, piece});
    return *piece;
}

void RemoveCargo(Carriage& carriage, TrainCargo& piece) {
    auto& list = carriage.cargoList;
    // Matches by address, so other pieces of the same kind stay. The piece is neither destroyed
    // nor returned to the pool here.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const Carriage::CargoLoad& l) { return l.piece.Get() == &piece; }),
               list.end());
    piece.Detach();
}

}  // namespace carriage_cargo

// --- Delivery --------------------------------------------------------------------------------------------

void CargoDeliveryManager::Awake() {
    ICarriageCargo::SetCurrent(&deliveryHandler);
}

void CargoDeliveryManager::OnDestroy() {
    // Clears the slot only while it still holds this handler, so one registered later by other
    // code is left in place.
    if (ICarriageCargo::Current() == &deliveryHandler) ICarriageCargo::SetCurrent(nullptr);
}

void CargoDeliveryManager::HandleCargoClaimed(Carriage& carriage) {
    RoundContext* round = RoundContext::Of(carriage);
    // A copy: containers leave the list during the walk.
    for (TrainCargo* piece : carriage_cargo::Pieces(carriage)) {
        // Kind and destination are copied before any listener runs, so the static event and the
        // round's feed report the same values even if a listener or the delivery changes the
        // piece.
        const Destination destination = TrainDestination(carriage, *piece);
        const Cargo kind = piece->cargo;
        Raise(OnCargoSuccessfullyDelivered, kind, destination);
        if (round) Raise(round->statsFeeds().OnCargoSuccessfullyDelivered, kind, destination);
        piece->SuccessfullyDeliverCargo();
        // A piece with its own claim animation leaves the list now; otherwise the next clearing
        // would return it to the pool along with the rest.
        if (piece->CustomCargoClaimedAnimation()) carriage_cargo::RemoveCargo(carriage, *piece);
    }
}

void CargoDeliveryManager::MissDeliverCargo(Carriage& carriage) {
    RoundContext* round = RoundContext::Of(carriage);
    for (TrainCargo* piece : carriage_cargo::Pieces(carriage)) {
        const Destination destination = TrainDestination(carriage, *piece);
        Raise(OnCargoMissDelivered, piece->cargo, destination);
        if (round) Raise(round->statsFeeds().OnCargoMissDelivered, piece->cargo, destination);
        // The piece stays listed, so a later clearing still reports it as removed and returns it
        // to the pool.
        piece->MissDeliverCargo();
    }
}

void CargoDeliveryManager::MarkCargoSuccessfullyDelivered(TrainCargo& piece) {
    // Here the piece is delivered before the events are raised, the reverse of HandleCargoClaimed,
    // so listeners see it already delivered.
    piece.SuccessfullyDeliverCargo();
    Raise(OnCargoSuccessfullyDelivered, piece.cargo, piece.destination);
    if (RoundContext* round = RoundContext::Of(piece))
        Raise(round->statsFeeds().OnCargoSuccessfullyDelivered, piece.cargo, piece.destination);
}

void CargoDeliveryManager::CargoWillBeCleared(Carriage& carriage) {
    RoundContext* round = RoundContext::Of(carriage);
    // Without a listener the piece list is not built at all.
    if (!round || !round->cargo().OnCargoRemoved.HasSubscribers()) return;
    for (TrainCargo* piece : carriage_cargo::Pieces(carriage))
        round->cargo().OnCargoRemoved.Invoke(piece->cargo);
}

void CargoDeliveryManager::Reset(RoundContext* round) {
    if (round) Raise(round->cargo().OnCargoReset);
}

}  // namespace sy
