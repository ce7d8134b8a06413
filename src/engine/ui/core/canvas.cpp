/*
 * Lays out root canvases and turns each canvas's graphics into batched meshes. World and camera
 * canvases come in through Submit, overlays through DrawOverlays after the cameras. On both paths
 * the root's UpdateCanvas (scale, placement, layout) runs before BuildBatches, so the batches see
 * the finished layout, and AddBatches then hands them to a draw list. Enabled canvases share one
 * static list, whose first entry draws the overlays for all. The draw tree reports what changed,
 * so an unchanged canvas reuses its meshes.
 */
#include "engine/ui/core/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/app/screen.h"
#include "engine/assets/type_registry.h"
#include "engine/math/insertion_sort.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/assets/texture.h"
#include "engine/render/device/render_device.h"
#include "engine/render/drawing/scene_renderer.h"
#include "engine/render/view/camera.h"
#include "engine/ui/core/canvas_scaler.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/canvas_model.h"
#include "engine/ui/graphics/graphic.h"

namespace engine::ui {

SY_REGISTER_COMPONENT(Canvas);

// One draw: a run of consecutive graphics that agree on material, clip and textures. Batches are
// held by pointer and reused between rebuilds, so adding one does not move the mesh and block that
// draw items point to.
struct Canvas::Batch {
    const Material* material = nullptr;
    std::shared_ptr<Texture> mainTex;
    std::shared_ptr<Texture> fontTex;
    bool mainSet = false;  // a graphic in the run samples mainTex (null then means white)
    bool clipped = false;
    Rect clip;
    MeshData data;
    Mesh mesh;
    MaterialPropertyBlock block;
    // The run of the draw tree's drawn graphics this batch holds.
    std::size_t firstDrawn = 0;
    // One past the last index, so an index i belongs to the batch when firstDrawn <= i < endDrawn.
    std::size_t endDrawn = 0;
    std::uint64_t refilled = 0;  // the rebuild that last made it again
};

namespace {
std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// Orders outside -400..900 share the queue at the limit: 950 and 2000 both give TRANSPARENT + 900.
int QueueFor(int sortingOrder) {
    return render_queue::TRANSPARENT + std::clamp(sortingOrder, -400, 900);
}
}  // namespace

Canvas::Canvas() {
    shadowCastingMode = ShadowCastingMode::Off;
}

// Only settings are copied. Batches, draw tree, layout state and the overlay subscription belong
// to one canvas and start fresh.
Canvas::Canvas(const Canvas& other)
    : Renderer(other),
      renderMode(other.renderMode),
      worldCamera(other.worldCamera),
      planeDistance(other.planeDistance),
      sortingOrder(other.sortingOrder),
      overrideSorting(other.overrideSorting),
      referencePixelsPerUnit(other.referencePixelsPerUnit),
      scaleFactor_(other.scaleFactor_) {}

// The list holds raw pointers, so the canvas has to leave it before its memory goes, even if
// OnDisable did not run.
Canvas::~Canvas() {
    std::erase(Enabled(), this);
}

const std::vector<Canvas*>& Canvas::enabledCanvases() {
    return Enabled();
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    RectTransform::Of(gameObject());
    // A second entry would make DrawOverlays draw this canvas twice.
    if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end()) Enabled().push_back(this);
    // Every canvas listens; the first enabled one draws all overlays, in sorting order.
    overlaySub_ = SceneRenderer::onAfterCameras.Subscribe([this](RenderDevice& device) {
        // When the front canvas is disabled, the next in the list takes over without subscribing
        // anew.
        if (!Enabled().empty() && Enabled().front() == this) DrawOverlays(device);
    });
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    std::erase(Enabled(), this);
    overlaySub_.Reset();
}

bool Canvas::isRootCanvas() const {
    const Transform* p = transform().parent();
    return !p || !p->gameObject().GetComponentInParent<Canvas>();
}

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    for (const Transform* p = transform().parent(); p; p = p->parent()) {
        // Keeps overwriting on the way up, so the topmost enabled canvas wins; with none above, it
        // is this one.
        if (auto* c = p->gameObject().GetComponent<Canvas>(); c && c->enabled()) root = c;
    }
    return *root;
}

RectTransform& Canvas::rectTransform() const {
    return RectTransform::Of(gameObject());
}

const Camera* Canvas::eventCamera() const {
    const Canvas& root = const_cast<Canvas*>(this)->rootCanvas();
    // Overlays have no camera. Camera mode with no camera set also returns null, in line with
    // DrawsAsOverlay, which treats it as an overlay.
    if (root.renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (root.renderMode == RenderMode::ScreenSpaceCamera) return root.worldCamera.Get();
    return root.worldCamera ? root.worldCamera.Get() : Camera::main();
}

Vector2 Canvas::targetPixelSize() const {
    if (renderMode == RenderMode::ScreenSpaceCamera && worldCamera) {
        const Rect r = worldCamera->pixelRect();
        return {r.width, r.height};
    }
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Rect Canvas::pixelRect() const {
    if (renderMode == RenderMode::ScreenSpaceCamera && worldCamera) return worldCamera->pixelRect();
    const Vector2 s = targetPixelSize();
    return Rect{0, 0, s.x, s.y};
}

void Canvas::UpdateCanvas() {
    // A nested canvas is laid out as part of its root's tree.
    if (!isRootCanvas()) return;
    RectTransform& rt = rectTransform();
    if (renderMode != RenderMode::WorldSpace) {
        // At least one pixel each way, since px.y is a divisor below and a window can shrink to
        // nothing.
        const Vector2 px = glm::max(targetPixelSize(), Vector2(1.0f));
        if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled())
            scaler->Apply(*this, px);
        // Read after the scaler has run, because Apply may change it.
        const float s = scaleFactor_;
        const Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
        if (cam) {
            const CameraParams p = cam->Params();
            const float d = planeDistance;
            // The height the camera sees at planeDistance: an orthographic size of 5 gives 10
            // units; a 60 degree view at distance 100 gives 2 * 100 * tan(30°), about 115.5.
            // Dividing by the pixel height gives the world size of one pixel.
            const float worldHeight = p.orthographic
                                          ? 2.0f * p.orthographicSize
                                          : 2.0f * d * std::tan(glm::radians(p.fieldOfView) * 0.5f);
            const float unitsPerPixel = worldHeight / px.y;
            transform().SetPositionAndRotation(p.ViewportToWorldPoint(Vector3(0.5f, 0.5f, d)), p.rotation);
            transform().localScale = Vector3(unitsPerPixel * s, unitsPerPixel * s, unitsPerPixel * s);
        } else {
            const Rect r = pixelRect();
            // Without a camera one world unit is one pixel, the space OverlayCamera looks at: a
            // 1920x1080 screen puts the canvas centre at (960, 540).
            transform().SetPositionAndRotation(Vector3(r.x + px.x * 0.5f, r.y + px.y * 0.5f, 0.0f),
                                               IdentityQuaternion());
            transform().localScale = Vector3(s, s, 1.0f);
        }
        // The size is in canvas units, which the scale set above multiplies back: 1920x1080 at
        // scale 2 gives a 960x540 rect that still fills the screen.
        const Vector2 size = px / s;
        // Written only on a difference, so a steady frame leaves the rect untouched.
        if (rt.sizeDelta() != size || rt.pivot() != Vector2(0.5f) || rt.anchoredPosition() != Vector2(0.0f)) {
            rt.SetAnchors(Vector2(0.5f), Vector2(0.5f));
            rt.SetPivot(Vector2(0.5f));
            rt.SetAnchoredPosition(Vector2(0.0f));
            rt.SetSizeDelta(size);
        }
    }
    // Comes last, so that layout works with the final size of the root.
    if (layout_.RebuildIfDirty(rt)) ++layoutPasses_;
}

void Canvas::ForceUpdateCanvases() {
    // A copy, since an update may enable or disable canvases, and that edits the shared list
    // during the loop.
    const std::vector<Canvas*> all = Enabled();
    for (Canvas* c : all) {
        if (c->isActiveAndEnabled() && c->isRootCanvas()) c->UpdateCanvas();
    }
}

Canvas::Batch& Canvas::NextBatch() {
    // Batches from earlier rebuilds are taken again in order, with their grown streams; a new one
    // is made only when they run out.
    if (usedBatches_ == batches_.size()) batches_.push_back(std::make_unique<Batch>());
    Batch& b = *batches_[usedBatches_++];
    b.mainTex.reset();
    b.fontTex.reset();
    b.mainSet = false;
    return b;
}

void Canvas::FillBatch(Batch& b) {
    b.data.positions.clear();
    b.data.uv0.clear();
    b.data.uv1.clear();
    b.data.colors.clear();
    b.data.indices.clear();
    MeshData& d = b.data;
    const std::vector<CanvasDrawTree::Drawn>& drawn = drawTree_.drawn();
    for (std::size_t i = b.firstDrawn; i < b.endDrawn; ++i) {
        const CanvasDrawTree::Drawn& g = drawn[i];
        // Tint and alpha go into the vertex colours and positions into canvas space, so graphics
        // with different tints and transforms can share one mesh and one matrix.
        Color mul = g.graphic->tint();
        mul.a *= g.alpha;
        const Matrix4x4& toCanvas = *g.toCanvas;
        const VertexHelper& vh = g.graphic->vertices();
        // Each graphic's indices count from its own first vertex. After a graphic of 4 vertices,
        // the next one's 0, 1, 2 become 4, 5, 6.
        const auto base = static_cast<std::uint32_t>(d.positions.size());
        for (const UIVertex& v : vh.vertices()) {
            d.positions.emplace_back(toCanvas * Vector4(v.position, 1.0f));
            d.colors.push_back(
                Color(v.color.r * mul.r, v.color.g * mul.g, v.color.b * mul.b, v.color.a * mul.a));
            d.uv0.push_back(v.uv0);
            d.uv1.push_back(v.uv1);
        }
        for (std::uint32_t i2 : vh.indices())
            d.indices.push_back(base + i2);
    }
    // The mesh's old streams come back to be refilled next time: a batch made again allocates nothing once
    // its streams have grown to its size.
    b.mesh.SwapData(b.data);
}

// Does one of three things: nothing when the tree is unchanged, a refill of the touched batches
// when only some graphics changed, or a new split of all graphics into runs. batchesBuilt_ forces
// the full split the first time, whatever the tree reports.
void Canvas::BuildBatches() {
    const CanvasDrawTree::Change change = drawTree_.Update(*this);
    if (change == CanvasDrawTree::Change::None && batchesBuilt_) return;
    ++batchRebuilds_;
    if (change == CanvasDrawTree::Change::Some && batchesBuilt_) {
        // The runs stand: only the batches holding a changed graphic are made again.
        for (const int i : drawTree_.changedDrawn()) {
            const auto at = static_cast<std::size_t>(i);
            for (std::size_t b = 0; b < usedBatches_; ++b) {
                Batch& batch = *batches_[b];
                // The stamp makes a batch refill once per rebuild, however many of its graphics
                // changed.
                if (at < batch.firstDrawn || at >= batch.endDrawn || batch.refilled == batchRebuilds_)
                    continue;
                batch.refilled = batchRebuilds_;
                FillBatch(batch);
            }
        }
        return;
    }
    batchesBuilt_ = true;
    usedBatches_ = 0;
    Batch* cur = nullptr;
    const std::vector<CanvasDrawTree::Drawn>& drawn = drawTree_.drawn();
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const CanvasDrawTree::Drawn& g = drawn[i];
        const std::shared_ptr<Texture>& tex = g.mainTexture;
        const std::shared_ptr<Texture>& font = g.fontTexture;
        const bool usesMain = g.usesMainTexture;
        // A batch has one main and one font texture slot, and a graphic that leaves a slot unused
        // fits any content there. With equal material and clip, an image on texture A, a text on
        // font F and another image on A share one batch; an image on texture B then starts a new
        // one. Only the latest batch is tried, which keeps the drawing order.
        const bool fits = cur && cur->material == g.material && cur->clipped == g.clipped &&
                          (!g.clipped || cur->clip == g.clip) &&
                          (!usesMain || !cur->mainSet || cur->mainTex == tex) &&
                          (!font || !cur->fontTex || cur->fontTex == font);
        if (!fits) {
            cur = &NextBatch();
            cur->material = g.material;
            cur->clipped = g.clipped;
            cur->clip = g.clip;
            cur->firstDrawn = i;
        }
        cur->endDrawn = i + 1;
        // The first graphic to sample the main texture claims the slot. A null texture claims it
        // too, so mainSet is needed to tell that from a slot still free.
        if (usesMain && !cur->mainSet) {
            cur->mainTex = tex;
            cur->mainSet = true;
        }
        if (font && !cur->fontTex) cur->fontTex = font;
    }
    for (std::size_t i = 0; i < usedBatches_; ++i) {
        Batch& b = *batches_[i];
        FillBatch(b);
        // The block is reused, so textures and a clip rectangle from an earlier run would
        // otherwise stay set.
        b.block.Clear();
        if (b.mainTex) b.block.SetTexture("_MainTex", b.mainTex);
        if (b.fontTex) b.block.SetTexture("_FontTex", b.fontTex);
        b.block.SetFloat("_UseClip", b.clipped ? 1.0f : 0.0f);
        if (b.clipped) {
            b.block.SetVector("_ClipRect",
                              Vector4(b.clip.xMin(), b.clip.yMin(), b.clip.xMax(), b.clip.yMax()));
        }
    }
}

void Canvas::AddBatches(DrawList& list) const {
    DrawItem item;
    item.matrix = transform().localToWorldMatrix();
    item.layer = gameObject().layer;
    item.renderQueue = QueueFor(sortingOrder);
    item.castShadows = false;
    // All batches share one queue and one sort point, so distance from the camera gives no reason
    // to reorder them.
    const Vector3 sortPoint = transform().position();
    for (std::size_t i = 0; i < usedBatches_; ++i) {
        const Batch& b = *batches_[i];
        // The item points into the batch, so the batches must not be rebuilt until the list has
        // been drawn.
        item.mesh = &b.mesh;
        item.material = b.material;
        item.block = &b.block;
        list.Add(item, sortPoint);
    }
}

Bounds Canvas::bounds() const {
    const auto c = rectTransform().GetWorldCorners();
    // Starts from a real corner; a default box could pull the world origin into the bounds.
    Bounds b(c[0], Vector3(0.0f));
    for (const Vector3& v : c)
        b.Encapsulate(v);
    return b;
}

namespace {
/// The light of models in a window: from above the viewer's left shoulder into the screen, with a
/// strong flat ambient so their shaded faces stay readable on a dark plate.
Lighting ModelLighting() {
    Lighting l;
    l.settings.ambientMode = AmbientMode::Flat;
    l.settings.ambientLight = Color(0.55f, 0.55f, 0.58f, 1.0f);
    l.settings.fog = false;
    l.light.enabled = true;
    l.light.direction = glm::normalize(Vector3(0.45f, -0.7f, 0.55f));
    l.light.intensity = 0.9f;
    return l;
}
bool DrawsAsOverlay(Canvas& c) {
    Canvas& root = c.rootCanvas();
    return root.renderMode == RenderMode::ScreenSpaceOverlay ||
           (root.renderMode == RenderMode::ScreenSpaceCamera && !root.worldCamera);
}
// A nested canvas that does not override sorting gets no draw of its own.
bool DrawsItself(Canvas& c) {
    return c.isActiveAndEnabled() && (c.isRootCanvas() || c.overrideSorting);
}
}  // namespace

void Canvas::Submit(DrawList& list) {
    if (!DrawsItself(*this) || DrawsAsOverlay(*this)) return;
    // Goes to the root because UpdateCanvas returns at once on a nested canvas.
    rootCanvas().UpdateCanvas();
    BuildBatches();
    AddBatches(list);
}

// Maps one unit to one pixel with the origin in a corner of the frame. For 1920x1080 the half
// height is 540 and the camera stands at (960, 540, -1000), so canvases at z = 0 lie 1000 units
// away, between the planes at 1 and 2000.
CameraParams Canvas::OverlayCamera(Vector2Int frameSize) {
    CameraParams cam;
    const Vector2 size(std::max(1, frameSize.x), std::max(1, frameSize.y));
    cam.orthographic = true;
    cam.orthographicSize = size.y * 0.5f;
    cam.position = Vector3(size.x * 0.5f, size.y * 0.5f, -1000.0f);
    cam.nearClipPlane = 1.0f;
    cam.farClipPlane = 2000.0f;
    // Clears depth only, so the overlays go on top of the picture the cameras left.
    cam.clearFlags = CameraClearFlags::Depth;
    cam.depth = 1.0e6f;
    cam.targetSize = frameSize;
    return cam;
}

int Canvas::DrawOverlays(RenderDevice& device) {
    return DrawOverlays(device, OverlayCamera(device.FrameSize()));
}

int Canvas::DrawOverlays(RenderDevice& device, const CameraParams& camera) {
    // The list's room is kept between frames; it is taken out while in use, so that a nested call (from a
    // canvas update) gets a list of its own.
    static std::vector<Canvas*> kept;
    std::vector<Canvas*> overlays = std::move(kept);
    overlays.clear();
    for (Canvas* c : Enabled()) {
        if (DrawsItself(*c) && DrawsAsOverlay(*c)) overlays.push_back(c);
    }
    if (overlays.empty()) {
        // Hands the room back on the early return too, or the next frame would allocate again.
        kept = std::move(overlays);
        return 0;
    }
    // Lowest sorting order first, ties in the order enabled.
    InsertionSort(overlays,
                  [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    // All roots are laid out before any batch is built. A nested canvas may sort below its root
    // and be drawn first, and would otherwise use the layout from before this update.
    for (Canvas* c : overlays) {
        if (c->isRootCanvas()) c->UpdateCanvas();
    }
    static DrawList list;  // scratch, refilled each frame
    static DrawList models;
    list.Clear();
    int draws = 0;
    // Only the first pass clears what the camera asks; the passes after it keep what was drawn.
    CameraParams pass = camera;
    for (Canvas* c : overlays) {
        c->BuildBatches();
        c->AddBatches(list);
        // Counts graphic batches only; model draws are not included.
        draws += c->batchCount();
        // Models standing in this canvas go over its graphics and under every canvas sorted above it:
        // what is batched so far is drawn first.
        models.Clear();
        for (CanvasModel* m : CanvasModel::enabledModels()) {
            if (m->isActiveAndEnabled() && m->drawingCanvas() == c) m->Submit(models);
        }
        if (models.Empty()) continue;
        // With canvas A holding models and B above it, the passes are A's graphics, A's models,
        // then B's graphics after the loop. Canvases without models gather in one list and share a
        // pass.
        device.RenderCamera(pass, list, Lighting{});
        list.Clear();
        // Later passes still clear depth, so that what an earlier pass wrote there cannot hide
        // models or graphics drawn over it.
        pass.clearFlags = CameraClearFlags::Depth;
        device.RenderCamera(pass, models, ModelLighting());
        models.Clear();
    }
    device.RenderCamera(pass, list, Lighting{});
    list.Clear();
    overlays.clear();  // the room stays; no canvas is remembered until the next frame
    kept = std::move(overlays);
    return draws;
}

}  // namespace engine::ui
