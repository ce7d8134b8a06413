#include "round/cargo/cargo_spawn_pool.h"

#include "core/utils/game_object_utils.h"
#include "engine/assets/prefab.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/pool/pool.h"
#include "round/cargo/cargo.h"
#include "round/cargo/cargo_manager.h"
#include "round/cargo/train_cargo.h"
#include "track/destinations/destination_pairs.h"
#include "trains/carriage/carriage.h"

namespace sy {

SY_REGISTER_COMPONENT(CargoSpawnPool);

namespace {

engine::Ref<CargoSpawnPool>& Cached() {
    static engine::Ref<CargoSpawnPool> cached;
    return cached;
}

TrainCargo& PieceOn(engine::GameObject& go) {
    return GameObjectUtils::GetOrAddComponent<TrainCargo>(go);
}

TrainCargo& EmptyPiece(engine::Transform* parent) {
    return engine::GameObject::Create(CargoSpawnPool::EMPTY_CARGO_NAME, parent).AddComponent<TrainCargo>();
}

}  // namespace

CargoSpawnPool* CargoSpawnPool::instance() {
    engine::Ref<CargoSpawnPool>& cached = Cached();
    if (cached.IsAlive()) return cached.Get();
    CargoSpawnPool* found = engine::FindObjectOfType<CargoSpawnPool>(true);
    cached = engine::Ref<CargoSpawnPool>(found);
    return found;
}

void CargoSpawnPool::Awake() {
    pool_ = engine::Ref<engine::Pool>(&GameObjectUtils::GetOrAddComponent<engine::Pool>(gameObject()));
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
    piece.DisablePhysicsAndReset();
    engine::Destroy(&piece.gameObject());
}

TrainCargo& CargoSpawnPool::MakeWithoutPool(const Cargo& kind, const Destination& destination) {
    if (std::shared_ptr<engine::Prefab> model = cargo::GetPrefabForDestination(kind, destination))
        return PieceOn(engine::Instantiate(*model));
    return EmptyPiece(nullptr);
}

std::shared_ptr<engine::Prefab> CargoSpawnPool::GetPrefab(const Cargo& kind,
                                                          const Destination& destination) const {
    return cargo::GetPrefabForDestination(kind, destination);
}

TrainCargo& CargoSpawnPool::Create(const Cargo& kind, const Destination& destination) {
    const std::shared_ptr<engine::Prefab> model = GetPrefab(kind, destination);
    engine::Pool* p = pool();
    if (!p) return EmptyPiece(&transform());
    // A kind without a model rides as an empty piece, pooled like the rest: every carriage of such a kind
    // takes one at each spawn.
    engine::Transform* made =
        model ? p->Spawn(*model, engine::Vector3(0.0f), engine::IdentityQuaternion(), &transform())
              : p->Spawn(EmptyTemplate(), engine::Vector3(0.0f), engine::IdentityQuaternion(), &transform());
    if (!made) return EmptyPiece(&transform());
    if (!model) made->gameObject().name = EMPTY_CARGO_NAME;
    return PieceOn(made->gameObject());
}

const engine::GameObject& CargoSpawnPool::EmptyTemplate() {
    if (engine::GameObject* kept = emptyTemplate_.Get()) return *kept;
    // A bare object, inactive under the pool so that it is never taken for a piece itself; each copy gets
    // its piece component as it is first handed out.
    engine::GameObject& made = engine::GameObject::Create(EMPTY_CARGO_NAME, &transform());
    made.SetActive(false);
    emptyTemplate_ = engine::Ref<engine::GameObject>(&made);
    return made;
}

void CargoSpawnPool::Return(TrainCargo& piece) {
    if (piece.attachedTo()) piece.Detach();
    // A piece broken up in a crash is put back together before it can be handed out again.
    piece.DisablePhysicsAndReset();
    engine::GameObject& go = piece.gameObject();
    engine::Pool* p = pool();
    if (p && p->IsSpawned(go)) {
        go.transform().SetParent(&transform(), false);
        p->Despawn(go);
        return;
    }
    // Not one of ours (an empty piece, or made before the pool existed): it goes for good.
    engine::Destroy(&go);
}

}  // namespace sy
