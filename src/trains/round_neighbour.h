#pragma once
// RoundNeighbour: a neighbour a round's service asks through a small interface. One that is a scene object
// is held by handle and reads null once it is gone; any other must outlive the one asking.
#include "engine/object/object.h"
#include "engine/object/ref.h"

namespace sy {

template <typename T>
class RoundNeighbour {
  public:
    void Set(T* link) {
        link_ = link;
        object_ = dynamic_cast<engine::Object*>(link);
    }
    /// `link` is part of the scene object `holder` (a member of it) and reads null once `holder` is gone.
    void Set(T* link, engine::Object& holder) {
        link_ = link;
        object_ = link ? &holder : nullptr;
    }
    T* Get() const { return link_ && (!object_.IsSet() || object_.Get()) ? link_ : nullptr; }

  private:
    T* link_ = nullptr;
    engine::Ref<engine::Object> object_;
};

}  // namespace sy
