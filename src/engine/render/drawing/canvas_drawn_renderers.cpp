#include "engine/render/drawing/canvas_drawn_renderers.h"

#include <cstdint>
#include <unordered_set>

#include "engine/object/object_id.h"
#include "engine/render/drawing/renderer.h"

namespace engine::canvas_drawn {

namespace {
// By object id (index and generation): a destroyed renderer's id is never handed out again, so a stale
// mark harms nothing.
std::unordered_set<std::uint64_t>& MarkedRenderers() {
    static std::unordered_set<std::uint64_t> marked;
    return marked;
}

std::uint64_t KeyOf(const Renderer& renderer) {
    const ObjectId id = renderer.id();
    return (static_cast<std::uint64_t>(id.index) << 32) | id.generation;
}
}  // namespace

bool IsMarked(const Renderer& renderer) {
    const auto& marked = MarkedRenderers();
    return !marked.empty() && marked.contains(KeyOf(renderer));
}

void Mark(const Renderer& renderer, bool on) {
    if (on)
        MarkedRenderers().insert(KeyOf(renderer));
    else
        MarkedRenderers().erase(KeyOf(renderer));
}

}  // namespace engine::canvas_drawn
