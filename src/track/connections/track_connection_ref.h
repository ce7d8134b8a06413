#pragma once
// TrackConnectionRef: a handle to one use of a connection. Connections are pooled: the same object goes back
// to its pool and is handed out again for another drag, so a plain handle would still answer for it. This one
// resolves to nothing once the connection has gone back to the pool, whether or not it is out again.
#include "engine/pool/pooled_ref.h"

namespace sy {

class TrackConnection;
using TrackConnectionRef = engine::PooledRef<TrackConnection>;

}  // namespace sy
