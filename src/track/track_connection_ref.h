#pragma once
// TrackConnectionRef: a handle to one use of a connection. Connections are pooled: the same object goes back
// to its pool and is handed out again for another drag, so a plain handle would still answer for it. This one
// remembers the use it was taken on and resolves to nothing once the connection has gone back to the pool,
// whether or not it is out again.
#include <cstdint>

#include "engine/object/ref.h"

namespace sy {

class TrackConnection;

class TrackConnectionRef {
  public:
    TrackConnectionRef() = default;
    TrackConnectionRef(std::nullptr_t) {}
    TrackConnectionRef(TrackConnection* connection);
    TrackConnectionRef(TrackConnection& connection) : TrackConnectionRef(&connection) {}

    /// The connection while it is still on the use this handle was taken on, else nullptr.
    TrackConnection* Get() const;
    TrackConnection* operator->() const { return Get(); }
    TrackConnection& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    /// A connection was given (whatever became of it since).
    bool IsSet() const { return ref_.IsSet(); }
    bool IsAlive() const { return Get() != nullptr; }
    void Reset() { *this = {}; }

    bool operator==(const TrackConnectionRef& o) const { return ref_ == o.ref_ && use_ == o.use_; }
    bool operator==(const TrackConnection* c) const { return Get() == c; }

  private:
    engine::Ref<TrackConnection> ref_;
    std::uint32_t use_ = 0;
};

}  // namespace sy
