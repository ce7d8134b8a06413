#pragma once
// CanvasModel: a 3-D model standing in a screen-space UI (a reward box in a window). The renderers under
// the object are drawn by the canvas they sit in rather than by the scene's cameras: right after that
// canvas's own graphics and before any canvas sorted above it, depth-tested among themselves, with the
// canvas's units (pixels) as the model's units and a light of their own from above the viewer's shoulder.
// A model under no overlay canvas is not drawn.
#include <vector>

#include "engine/object/component.h"

namespace engine {
class DrawList;
class Renderer;
}  // namespace engine

namespace engine::ui {

class Canvas;

class CanvasModel final : public Behaviour {
  public:
    CanvasModel() = default;
    CanvasModel(const CanvasModel& other) : Behaviour(other) {}
    ~CanvasModel() override;

    /// Every enabled model on an active object, in the order they were enabled.
    static const std::vector<CanvasModel*>& enabledModels();

    /// The canvas that draws the model: the nearest enclosing one that draws itself; null when none.
    Canvas* drawingCanvas() const;
    /// Adds the draws of every enabled renderer under the object (taking any added since it was enabled).
    void Submit(DrawList& list);

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Claim(bool on);
};

}  // namespace engine::ui
