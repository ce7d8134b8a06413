/*
 * Pairs a plain handle with the use number read at construction, and resolves only while the two
 * still agree.
 */
#include "track/track_connection_ref.h"

#include "track/track_connection.h"

namespace sy {

TrackConnectionRef::TrackConnectionRef(TrackConnection* connection)
    : ref_(connection), use_(connection ? connection->use() : 0) {}

TrackConnection* TrackConnectionRef::Get() const {
    TrackConnection* c = ref_.Get();
    return c && c->use() == use_ ? c : nullptr;
}

}  // namespace sy
