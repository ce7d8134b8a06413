#pragma once
// ICrashDebris: what the crash handling asks of a piece of cargo riding on a crashing carriage. The piece
// (the round's cargo component) falls apart into loose physics bodies when its train crashes, tells the
// wreck's cleaner which bodies are still loose, and is put back together before it is reused.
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
    /// Stops the loose bodies and puts them back at once; nothing when the piece is whole.
    virtual void RepairCrashDebris() = 0;
};

}  // namespace sy
