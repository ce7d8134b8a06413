#pragma once
// Canvas: the root of a tree of UI elements, and how that tree reaches the screen.
//
// - ScreenSpaceOverlay: the canvas covers the screen; its world units are screen pixels (times the scale
//   factor). Overlays draw after every camera, lowest sorting order first, with a UI camera of their own.
// - ScreenSpaceCamera: the canvas fills the view of `worldCamera` at `planeDistance` in front of it and is
//   drawn by that camera (overlay when no camera is set).
// - WorldSpace: the canvas is a scene object like any other; its RectTransform is its own.
//
// Each frame a root canvas places itself, takes its scale factor from its CanvasScaler, runs the layout
// pass when something it depends on changed, then batches its graphics in hierarchy order: consecutive
// graphics that share material, textures and clip rectangle become one draw. Batches are rebuilt only when
// something drawn changed (see CanvasDrawTree), and only the batches that hold it when the runs stand. A
// nested canvas with overrideSorting draws as a canvas of its own. All batches of a canvas sort as one at the
// canvas's place, so a tilted world-space canvas keeps its hierarchy order.
#include <memory>
#include <vector>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/ref.h"
#include "engine/render/drawing/draw_list.h"
#include "engine/render/drawing/renderer.h"
#include "engine/ui/core/canvas_draw_tree.h"
#include "engine/ui/layout/layout_tracker.h"

namespace engine {
class Camera;
class RenderDevice;
struct CameraParams;
}  // namespace engine

namespace engine::ui {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

/// The layer UI objects sit on (what a UI camera's culling mask names).
inline constexpr int UI_LAYER = 5;

class Canvas final : public Renderer {
  public:
    Canvas();
    Canvas(const Canvas& other);
    ~Canvas() override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;
    int sortingOrder = 0;
    /// A nested canvas with this set draws on its own, at its own sorting order.
    bool overrideSorting = false;
    float referencePixelsPerUnit = 100.0f;

    float scaleFactor() const { return scaleFactor_; }
    /// Set by the canvas scaler; 1 without one.
    void SetScaleFactor(float f) { scaleFactor_ = f > 0.0f ? f : 1.0f; }

    bool isRootCanvas() const;
    Canvas& rootCanvas();
    RectTransform& rectTransform() const;
    /// The camera pointer events are converted with: nullptr for an overlay.
    const Camera* eventCamera() const;
    /// The screen rectangle the canvas covers, in pixels.
    Rect pixelRect() const;
    /// The size in pixels of what a screen-space canvas covers (the screen, or the camera's view).
    Vector2 targetPixelSize() const;

    /// Places a root canvas, applies its scaler and runs the layout pass; nested canvases do nothing.
    void UpdateCanvas();
    /// UpdateCanvas on every enabled root canvas (layout results are then current).
    static void ForceUpdateCanvases();

    /// Brings the batches up to date (after UpdateCanvas), rebuilding them when something drawn changed;
    /// their count is this canvas's draw calls.
    void BuildBatches();
    int batchCount() const { return static_cast<int>(usedBatches_); }
    /// How many times the batches were rebuilt (a profile's or a test's count).
    std::uint64_t batchRebuildCount() const { return batchRebuilds_; }
    /// How many times this canvas ran the layout pass of its tree.
    std::uint64_t layoutPassCount() const { return layoutPasses_; }
    /// Adds the built batches to `list`, drawn with this canvas's pose.
    void AddBatches(DrawList& list) const;

    /// Renderer: a camera or world canvas draws with the scene's cameras.
    Bounds bounds() const override;
    void Submit(DrawList& list) override;

    /// Draws every overlay canvas with the UI camera; returns the draw calls made. The scene renderer calls
    /// this after its cameras.
    static int DrawOverlays(RenderDevice& device);
    /// The same with a camera of the caller's (into a render texture, for a capture of the UI alone).
    static int DrawOverlays(RenderDevice& device, const CameraParams& camera);
    /// The UI camera for a frame of `frameSize` pixels (screen pixels = world units, looking along +Z).
    static CameraParams OverlayCamera(Vector2Int frameSize);

    /// Every enabled canvas on an active object, in the order they were enabled.
    static const std::vector<Canvas*>& enabledCanvases();

    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Batch;
    Batch& NextBatch();
    /// Makes a batch's mesh from its run of drawn graphics.
    void FillBatch(Batch& b);

    float scaleFactor_ = 1.0f;
    std::vector<std::unique_ptr<Batch>> batches_;
    std::size_t usedBatches_ = 0;
    bool batchesBuilt_ = false;
    std::uint64_t batchRebuilds_ = 0;
    std::uint64_t layoutPasses_ = 0;
    CanvasDrawTree drawTree_;
    LayoutTracker layout_;
    Subscription overlaySub_;
};

}  // namespace engine::ui
