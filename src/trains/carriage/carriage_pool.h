#pragma once
// CarriageSpawnPoolManager: hands out and takes back carriages through the object pool on its own object.
// A carriage whose train died in a crash is first parked far away, its crash look reset and its physics
// parts tidied before it goes back. One per Game scene.
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"

namespace engine {
class FieldReader;
class Pool;
class Transform;
}  // namespace engine

namespace sy {

class Carriage;

class CarriageSpawnPoolManager : public engine::Behaviour {
  public:
    /// Where a wreck waits before it goes back.
    static constexpr float PARKING_COORDINATE = -100000.0f;

    float trainCrashResetDelay = 1.0f;

    /// The scene's manager (cached until it goes), or null.
    static CarriageSpawnPoolManager* instance();

    /// A carriage made from `carriageTemplate` under `parent`: from the manager's pool when a manager
    /// exists, else a plain copy of the template.
    static Carriage* StaticCreate(const Carriage& carriageTemplate, engine::Transform* parent);
    /// Takes a carriage back: at once when its train is alive, else after the wreck's tidy-up.
    static void Return(Carriage& carriage);
    /// As Return, with the choice made by the caller (a train returning its own carriages as it goes).
    static void Return(Carriage& carriage, bool immediately);

    Carriage* Create(const Carriage& carriageTemplate, engine::Transform* parent);
    void ReturnCarriage(Carriage& carriage, bool immediately);
    engine::Pool* pool() const { return pool_.Get(); }

    void Awake() override;
    /// Fields: "trainCrashResetDelay".
    void Read(const engine::FieldReader& r);

  private:
    engine::Routine ReturnAfterCrash(engine::Ref<Carriage> carriage);
    void Despawn(Carriage& carriage);

    engine::Ref<engine::Pool> pool_;
};

}  // namespace sy
