/*
 * Routes each request for a carriage to the scene manager's pool or to a plain copy, and each
 * return along a matching path. The static calls find the manager through instance(), which caches
 * it in a function-local reference. An immediate return goes straight to Despawn, while a wreck
 * first passes through a routine that parks it, waits out the crash reset and tidies its colliders
 * and bodies. Despawn gives an object to the pool only if the pool has it as spawned, and destroys
 * it otherwise.
 */
#include "trains/carriage/carriage_pool.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/prefab.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/pool/pool.h"
#include "trains/carriage/carriage.h"
#include "trains/train.h"
#include "trains/train_animator.h"

namespace sy {

SY_REGISTER_COMPONENT(CarriageSpawnPoolManager);

namespace {
// A copy made without a pool gets the hand-out a pool would give it.
Carriage* CopyWithoutPool(const Carriage& carriageTemplate, engine::Transform* parent) {
    engine::GameObject& go = engine::Instantiate(carriageTemplate.gameObject(), parent);
    // Switched on explicitly, so the copy does not depend on the template's own active flag.
    go.SetActive(true);
    Carriage* c = go.GetComponent<Carriage>();
    if (c) c->HandOut();
    for (TrainAnimator* a : go.GetComponentsInChildren<TrainAnimator>(true))
        a->Activate();
    return c;
}

engine::Ref<CarriageSpawnPoolManager>& Cached() {
    static engine::Ref<CarriageSpawnPoolManager> cached;
    return cached;
}
}  // namespace

CarriageSpawnPoolManager* CarriageSpawnPoolManager::instance() {
    engine::Ref<CarriageSpawnPoolManager>& cached = Cached();
    // A manager that has been destroyed fails this test and the search runs again. A search that
    // finds nothing stores an empty reference, so a manager that appears later is still found by
    // the next call.
    if (cached.IsAlive()) return cached.Get();
    CarriageSpawnPoolManager* found = engine::FindObjectOfType<CarriageSpawnPoolManager>(true);
    cached = engine::Ref<CarriageSpawnPoolManager>(found);
    return found;
}

void CarriageSpawnPoolManager::Awake() {
    // The pool must sit on this same object. Without one pool() is null, and Create falls back to
    // plain copies.
    pool_ = engine::Ref<engine::Pool>(GetComponent<engine::Pool>());
}

void CarriageSpawnPoolManager::Read(const engine::FieldReader& r) {
    r.Read("trainCrashResetDelay", trainCrashResetDelay);
}

Carriage* CarriageSpawnPoolManager::StaticCreate(const Carriage& carriageTemplate,
                                                 engine::Transform* parent) {
    if (CarriageSpawnPoolManager* m = instance()) return m->Create(carriageTemplate, parent);
    // Outside a round (tools, tests) a plain copy will do.
    return CopyWithoutPool(carriageTemplate, parent);
}

Carriage* CarriageSpawnPoolManager::Create(const Carriage& carriageTemplate, engine::Transform* parent) {
    engine::Pool* p = pool();
    if (!p) {
        engine::Log::Error("CarriageSpawnPoolManager on '{0}' has no pool; the carriage is copied instead",
                           gameObject().name);
        return CopyWithoutPool(carriageTemplate, parent);
    }
    const engine::Transform& t = carriageTemplate.transform();
    engine::Transform* made = p->Spawn(carriageTemplate.gameObject(), t.position(), t.rotation(), parent);
    // Null when the pool gives nothing or when the spawned object has no Carriage, so callers must
    // check the result.
    return made ? made->gameObject().GetComponent<Carriage>() : nullptr;
}

void CarriageSpawnPoolManager::Return(Carriage& carriage) {
    const Train* t = carriage.train();
    // A carriage without a train counts as a wreck: the flag is then false and it takes the
    // delayed path.
    Return(carriage, t && t->alive);
}

void CarriageSpawnPoolManager::Return(Carriage& carriage, bool immediately) {
    if (CarriageSpawnPoolManager* m = instance()) {
        m->ReturnCarriage(carriage, immediately);
        return;
    }
    // With no manager there is neither a pool nor an object to run the routine on, so
    // `immediately` makes no difference and the carriage is destroyed here either way.
    carriage.TakeBack();
    for (TrainAnimator* a : carriage.gameObject().GetComponentsInChildren<TrainAnimator>(true))
        a->UnhookAllEvents();
    engine::Destroy(carriage.gameObject());
}

void CarriageSpawnPoolManager::ReturnCarriage(Carriage& carriage, bool immediately) {
    if (immediately) {
        Despawn(carriage);
        return;
    }
    // The routine gets a Ref because the carriage can be destroyed during the wait, and a plain
    // reference could not tell.
    engine::StartRoutine(*this, ReturnAfterCrash(engine::Ref<Carriage>(carriage)));
}

engine::Routine CarriageSpawnPoolManager::ReturnAfterCrash(engine::Ref<Carriage> carriage) {
    if (!carriage.IsAlive()) co_return;
    carriage->transform().SetPosition(engine::Vector3(PARKING_COORDINATE));
    if (TrainAnimator* animator = carriage->gameObject().GetComponentInChildren<TrainAnimator>(true)) {
        animator->ResetCrash();
        // Only a carriage with an animator waits; without one the tidy-up follows at once. The
        // carriage must be tested again after the wait, before anything below touches it.
        co_await engine::WaitSeconds{trainCrashResetDelay};
        if (!carriage.IsAlive()) co_return;
    }
    engine::Collider* primary = carriage->PrimaryCollider();
    for (engine::Collider* c : carriage->gameObject().GetComponentsInChildren<engine::Collider>(true))
        if (!c->isTrigger && c != primary) c->SetEnabled(false);
    for (const engine::Ref<engine::Rigidbody>& ref : carriage->carriageChildRigidBodies) {
        engine::Rigidbody* body = ref.Get();
        if (!body) continue;
        // Local values put each body back at its parent's origin, so the far parking place does
        // not matter here.
        body->transform().localPosition = engine::Vector3(0.0f);
        body->transform().localRotation = engine::IdentityQuaternion();
        body->transform().localScale = engine::Vector3(1.0f);
    }
    Despawn(*carriage);
}

void CarriageSpawnPoolManager::Despawn(Carriage& carriage) {
    engine::Pool* p = pool();
    if (p && p->IsSpawned(carriage.gameObject())) {
        p->Despawn(carriage.gameObject());
        return;
    }
    // Not one of ours (made before the manager existed): it goes for good.
    carriage.TakeBack();
    engine::Destroy(carriage.gameObject());
}

}  // namespace sy
