#pragma once
// ICrashDebris: what the crash handling asks of a piece of cargo riding on a crashing carriage. The piece
// (the round's cargo component) falls apart into loose physics bodies when its train crashes, tells the
// wreck's cleaner which bodies are still loose, and goes back, whole, to be reused once the cleaner is done.
#include <vector>

#include "engine/math/types.h"

namespace engine {
class Rigidbody;
}

namespace sy {

class ICrashDebris {
  public:
    virtual ~ICrashDebris() = default;
    /// Breaks the piece into loose bodies flying on at `crashVelocity`.
    virtual void EnterCrashPhysics(const engine::Vector3& crashVelocity) = 0;
    /// The bodies flying loose; none when the piece is whole.
    virtual std::vector<engine::Rigidbody*> GetAllFreeBodies() const = 0;
    /// The wreck's cleaner is done with the piece: it is put back together and given back to be reused.
    virtual void ReturnCrashDebris() = 0;
};

}  // namespace sy
