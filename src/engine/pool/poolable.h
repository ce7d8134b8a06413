#pragma once
// IPoolable: what a pooled object's behaviours hear when a pool hands the object out and takes it back.
//
//   class Carriage : public engine::Behaviour, public engine::IPoolable { void OnSpawned(Pool&) override; };
//
// Every component of the object's tree that implements it is called, active or not, so that what a
// behaviour does on spawn (joining events) is always undone on despawn.
namespace engine {

class Pool;

class IPoolable {
  public:
    virtual ~IPoolable() = default;
    /// After the object is placed and activated.
    virtual void OnSpawned(Pool& /*pool*/) {}
    /// Before the object is deactivated and put back under the pool.
    virtual void OnDespawned(Pool& /*pool*/) {}
};

}  // namespace engine
