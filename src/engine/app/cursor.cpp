/*
 * Keeps one process-wide pointer picture, with a counter that tells drivers when to rebuild
 * theirs.
 */
#include "engine/app/cursor.h"

#include "engine/render/assets/image.h"

namespace engine {
namespace {

struct CursorState {
    std::shared_ptr<const Image> image;
    Vector2 hotspot{0.0f};
    int changes = 0;
};

CursorState& State() {
    static CursorState state;
    return state;
}

}  // namespace

void Cursor::SetCursor(std::shared_ptr<const Image> image, Vector2 hotspot) {
    CursorState& s = State();
    // Asking again for the same picture leaves the counter alone. Images are compared by pointer,
    // so pixels edited in place are no change.
    if (s.image == image && s.hotspot == hotspot) return;
    s.image = std::move(image);
    s.hotspot = hotspot;
    ++s.changes;
}

const std::shared_ptr<const Image>& Cursor::image() {
    return State().image;
}

Vector2 Cursor::hotspot() {
    return State().hotspot;
}

int Cursor::changeCount() {
    return State().changes;
}

}  // namespace engine
