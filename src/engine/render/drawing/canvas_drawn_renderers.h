#pragma once
// The renderers a canvas draws among its own graphics (a model standing in a window): the scene's cameras
// leave them out while they are marked.
namespace engine {

class Renderer;

namespace canvas_drawn {
bool IsMarked(const Renderer& renderer);
void Mark(const Renderer& renderer, bool on);
}  // namespace canvas_drawn

}  // namespace engine
