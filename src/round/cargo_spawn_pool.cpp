/*
 * Hands out cargo pieces and takes them back, reusing objects through the engine's pool where it
 * can. The static calls find the pool component in the scene and fall back to plain instantiation
 * and destruction when there is none. Creation yields a piece even when the data row, the model or
 * the pool is missing: the caller then gets an empty object. Return decides for each piece whether
 * it goes back to the pool or is destroyed.
 */
#include "round/cargo_spawn_pool.h"

#include "engine/assets/prefab.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/pool/pool.h"
#include "round/cargo.h"
#include "round/cargo_delivery_piece.h"
#include "round/cargo_manager.h"
#include "track/destination_pairs.h"
#include "trains/carriage.h"

namespace sy {

SY_REGISTER_COMPONENT(CargoSpawnPool);

namespace {

// Holds a reference rather than a raw pointer, so instance() can tell when the pool it found has
// been destroyed.
engine::Ref<CargoSpawnPool>& Cached() {
    static engine::Ref<CargoSpawnPool> cached;
    return cached;
}

// Looks before adding, so an object that already has a TrainCargo keeps that one and its settings.
TrainCargo& PieceOn(engine::GameObject& go) {
    if (TrainCargo* piece = go.GetComponent<TrainCargo>()) return *piece;
    return go.AddComponent<TrainCargo>();
}

TrainCargo& EmptyPiece(engine::Transform* parent) {
    return engine::GameObject::Create(CargoSpawnPool::EMPTY_CARGO_NAME, parent).AddComponent<TrainCargo>();
}

// With two rows for the same kind the first one wins. The result points into the list and is good
// only while the list is unchanged.
const CargoData* FindRow(const std::vector<CargoData>& rows, const Cargo& kind) {
    for (const CargoData& row : rows)
        if (row.cargo() == kind) return &row;
    return nullptr;
}

}  // namespace

CargoSpawnPool* CargoSpawnPool::instance() {
    engine::Ref<CargoSpawnPool>& cached = Cached();
    if (cached.IsAlive()) return cached.Get();
    CargoSpawnPool* found = engine::FindObjectOfType<CargoSpawnPool>(true);
    // A failed search is stored as an empty reference, which is not alive, so the next call
    // searches again.
    cached = engine::Ref<CargoSpawnPool>(found);
    return found;
}

void CargoSpawnPool::Awake() {
    pool_ = engine::Ref<engine::Pool>(GetComponent<engine::Pool>());
    if (!pool_.IsSet()) pool_ = engine::Ref<engine::Pool>(&gameObject().AddComponent<engine::Pool>());
    // Keeps the address of the manager's list, not a copy, so the list must outlive its use here.
    // It is taken once: a manager that appears after Awake is not picked up.
    if (const CargoManager* manager = CargoManager::instance()) cargoData_ = &manager->cargo;
}

TrainCargo& CargoSpawnPool::StaticCreate(const Cargo& kind) {
    return StaticCreate(kind, Destination::Default());
}

TrainCargo& CargoSpawnPool::StaticCreate(const Cargo& kind, const Destination& destination) {
    if (CargoSpawnPool* p = instance()) return p->Create(kind, destination);
    return MakeWithoutPool(kind, destination);
}

void CargoSpawnPool::StaticReturn(TrainCargo& piece) {
    if (CargoSpawnPool* p = instance()) {
        p->Return(piece);
        return;
    }
    if (piece.attachedTo()) piece.Detach();
    engine::Destroy(&piece.gameObject());
}

std::shared_ptr<engine::Prefab> CargoSpawnPool::PrefabFrom(const CargoData* row,
                                                           const Destination& destination) {
    if (!row) return nullptr;
    std::shared_ptr<engine::Prefab> found =
        DestinationPairHelper::GetObject(row->prefabsPerDestination, destination);
    // A destination without a model of its own gets the first entry's: with entries for A and B,
    // asking for C gives A's. The result stays null when the row lists no models.
    if (!found && !row->prefabsPerDestination.empty()) found = row->prefabsPerDestination.front().Component();
    return found;
}

TrainCargo& CargoSpawnPool::MakeWithoutPool(const Cargo& kind, const Destination& destination) {
    const CargoManager* manager = CargoManager::instance();
    // Searches the manager's list directly, so a kind without a row gives an empty piece with no
    // error logged, unlike GetCargoData.
    const CargoData* row = manager ? FindRow(manager->cargo, kind) : nullptr;
    if (std::shared_ptr<engine::Prefab> model = PrefabFrom(row, destination))
        return PieceOn(engine::Instantiate(*model));
    return EmptyPiece(nullptr);
}

const CargoData* CargoSpawnPool::GetCargoData(const Cargo& kind) const {
    const CargoData* row = cargoData_ ? FindRow(*cargoData_, kind) : nullptr;
    if (!row) engine::Log::Error("CargoSpawnPool: no cargo data for [{0}]", cargo::ToString(kind));
    return row;
}

std::shared_ptr<engine::Prefab> CargoSpawnPool::GetPrefab(const Cargo& kind,
                                                          const Destination& destination) const {
    return PrefabFrom(GetCargoData(kind), destination);
}

// The kind and destination only choose the model here; neither is written to the piece, which is
// given them when it is attached to a carriage.
TrainCargo& CargoSpawnPool::Create(const Cargo& kind, const Destination& destination) {
    const std::shared_ptr<engine::Prefab> model = GetPrefab(kind, destination);
    engine::Pool* p = pool();
    // An empty piece does not come from the pool, so Return later destroys it instead of keeping
    // it.
    if (!model || !p) return EmptyPiece(&transform());
    engine::Transform* made =
        p->Spawn(*model, engine::Vector3(0.0f), engine::IdentityQuaternion(), &transform());
    if (!made) return EmptyPiece(&transform());
    return PieceOn(made->gameObject());
}

void CargoSpawnPool::Return(TrainCargo& piece) {
    if (piece.attachedTo()) piece.Detach();
    engine::GameObject& go = piece.gameObject();
    engine::Pool* p = pool();
    if (p && p->IsSpawned(go)) {
        // Moved under the pool's object before it is despawned, so the idle piece does not stay a
        // child of whatever last carried it and get destroyed along with it.
        go.transform().SetParent(&transform(), false);
        p->Despawn(go);
        return;
    }
    // Not one of ours (an empty piece, or made before the pool existed): it goes for good.
    engine::Destroy(&go);
}

}  // namespace sy
