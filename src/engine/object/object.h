#pragma once
// Object: the base of everything the engine hands out by id (scene objects, components, assets).
#include <string>

#include "engine/object/object_id.h"

namespace engine {

class Object {
  public:
    virtual ~Object();

    std::string name;

    ObjectId id() const { return id_; }
    int GetInstanceID() const { return static_cast<int>(id_.index); }
    /// True once Destroy() was called on it (the object stays usable until the end of the frame).
    bool IsMarkedForDestroy() const { return markedForDestroy_; }

  protected:
    Object();
    explicit Object(std::string n);
    // A copy is a new object: same name, its own id.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;

  private:
    friend class World;
    ObjectId id_;
    bool markedForDestroy_ = false;
};

}  // namespace engine
