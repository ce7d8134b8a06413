/*
 * Builds the developer overlay's objects in code and copies the state of its BackendDebugCanvas
 * onto them. Awake creates the tree, Start applies the remembered visibility, a click on the
 * button flips it, and Update refreshes the texts and the edge markers. The objects are held
 * through Refs that are checked before use, so a missing one is skipped or reported as not shown.
 * The markers have a switch of their own and work with the panel closed.
 */
#include "backend/screens/backend_debug_overlay.h"

#include "core/device/edge_swipe_protection.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_scaler.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/events/base_raycaster.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/text/text.h"

namespace sy {

SY_REGISTER_COMPONENT(BackendDebugOverlay);

namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::RectTransform;

constexpr const char* BUG_GLYPH = "\xEF\x86\x88";  // U+F188
constexpr float MARKER_THICKNESS = 6.0f;

// Creates a UI child and lays it out. On an axis where the two anchors differ, the size is added
// to the stretch between them: 0 fills it exactly and -20 leaves the child 20 units narrower.
// Where they coincide, the size is the extent itself.
RectTransform& Node(engine::Transform& parent, const char* name, Vector2 anchorMin, Vector2 anchorMax,
                    Vector2 pivot, Vector2 position, Vector2 size) {
    engine::GameObject& go = engine::GameObject::Create(name, &parent);
    go.layer = engine::ui::UI_LAYER;
    RectTransform& rt = RectTransform::Of(go);
    rt.SetAnchors(anchorMin, anchorMax);
    rt.SetPivot(pivot);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return rt;
}

// Adds one text row across the parent, with y measured from its top edge. In the 460 wide panel a
// row is 440 wide, with 10 free on each side. Font size 16 gives a height of 24, so rows at -6 and
// -36 cover 6 to 30 and 36 to 60 of the panel's 70.
engine::ui::Text& Line(RectTransform& parent, const char* name, float y, float size) {
    RectTransform& rt =
        Node(parent.transform(), name, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0, y}, {-20, size + 8});
    auto& text = rt.gameObject().AddComponent<engine::ui::Text>();
    text.SetFontSize(size);
    text.SetAlignment(engine::TextAnchor::MiddleLeft);
    text.SetColor(Color(0.80f, 1.0f, 0.80f));
    text.raycastTarget = false;
    return text;
}

// Which edge flag each marker stands for, in the order top, left, bottom, right.
constexpr std::array<UISwipeEdge, 4> EDGES = {UISwipeEdge::Top, UISwipeEdge::Left, UISwipeEdge::Bottom,
                                              UISwipeEdge::Right};

}  // namespace

void BackendDebugOverlay::Awake() {
    SingletonResource<BackendDebugOverlay>::Awake();
    // An object marked for destruction by now gets no canvas; the null checks in the other methods
    // then pass over the parts it lacks.
    if (gameObject().IsMarkedForDestroy()) return;
    Build();
}

void BackendDebugOverlay::Build() {
    engine::GameObject& canvasObject = engine::GameObject::Create("BackendDebugCanvas", &transform());
    canvasObject.layer = engine::ui::UI_LAYER;
    canvasObject.AddComponent<engine::ui::Canvas>().sortingOrder = SORTING_ORDER;
    canvasObject.AddComponent<engine::ui::CanvasScaler>();
    // Needed for the button to receive clicks. The glyph, panel, texts and edge bars turn
    // raycastTarget off, so they do not catch touches meant for what lies beneath them.
    canvasObject.AddComponent<engine::ui::GraphicRaycaster>();
    RectTransform& root = RectTransform::Of(canvasObject);

    // The button: a bug in a dark square, top right.
    RectTransform& button =
        Node(root.transform(), "HideShowButton", {1, 1}, {1, 1}, {1, 1}, {-8, -8}, {40, 40});
    auto& face = button.gameObject().AddComponent<engine::ui::Image>();
    face.SetSprite(engine::ui::UiSprites::Get("button"));
    face.SetType(engine::ui::Image::Type::Sliced);
    face.SetColor(Color(0.10f, 0.10f, 0.12f, 0.85f));
    auto& clickable = button.gameObject().AddComponent<engine::ui::Button>();
    // The handler captures this, so it must not outlive the overlay; its Subscription is kept in
    // clicked_. The panel follows labelShown after the toggle and has no visibility flag to keep
    // in step.
    clicked_ = clickable.onClick.Subscribe([this] {
        canvas_.ToggleShowHide();
        ShowPanel(canvas_.labelShown());
    });
    RectTransform& bug = Node(button.transform(), "Glyph", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& glyph = bug.gameObject().AddComponent<engine::ui::Text>();
    glyph.SetFontSize(22);
    glyph.SetAlignment(engine::TextAnchor::MiddleCenter);
    glyph.SetColor(Color(0.55f, 1.0f, 0.55f));
    glyph.SetText(BUG_GLYPH);
    glyph.raycastTarget = false;

    // The panel under the button.
    RectTransform& panel = Node(root.transform(), "Label", {1, 1}, {1, 1}, {1, 1}, {-8, -54}, {460, 70});
    // The panel starts 54 below the top of the canvas: the button ends at 8 + 40 = 48, which
    // leaves a gap of 6.
    auto& back = panel.gameObject().AddComponent<engine::ui::Image>();
    back.SetSprite(engine::ui::UiSprites::Get("panel"));
    back.SetType(engine::ui::Image::Type::Sliced);
    back.SetColor(Color(0.05f, 0.07f, 0.05f, 0.85f));
    back.raycastTarget = false;
    playerId_ = Line(panel, "PlayerId", -6, 16);
    deviceId_ = Line(panel, "PersistentDeviceID", -36, 16);
    panel_ = panel.gameObject();

    // Edge markers: thin bars along each edge.
    const struct {
        const char* name;
        Vector2 min, max, pivot, size;
    } bars[4] = {
        {"DebugEdgeProtectTop", {0, 1}, {1, 1}, {0.5f, 1}, {0, MARKER_THICKNESS}},
        {"DebugEdgeProtectLeft", {0, 0}, {0, 1}, {0, 0.5f}, {MARKER_THICKNESS, 0}},
        {"DebugEdgeProtectBottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, MARKER_THICKNESS}},
        {"DebugEdgeProtectRight", {1, 0}, {1, 1}, {1, 0.5f}, {MARKER_THICKNESS, 0}},
    };
    // The bars must stay in the order of EDGES, because Update tests slot i against EDGES[i]. Each
    // pivot lies on the screen edge, so the thickness extends inwards. A bar stays inactive until
    // Update finds its edge protected.
    for (int i = 0; i < 4; ++i) {
        RectTransform& bar = Node(root.transform(), bars[i].name, bars[i].min, bars[i].max, bars[i].pivot,
                                  {0, 0}, bars[i].size);
        auto& image = bar.gameObject().AddComponent<engine::ui::Image>();
        image.SetSprite(engine::ui::UiSprites::Get("white"));
        image.raycastTarget = false;
        bar.gameObject().SetActive(false);
        markers_[static_cast<std::size_t>(i)] = image;
    }
}

void BackendDebugOverlay::Start() {
    canvas_.Start();
    ShowPanel(canvas_.labelShown());
}

void BackendDebugOverlay::ShowPanel(bool shown) {
    if (engine::GameObject* panel = panel_.Get()) panel->SetActive(shown);
}

void BackendDebugOverlay::Update() {
    // Runs first, so that the id compared below is this frame's. Both texts are set only when they
    // differ from what is drawn.
    canvas_.Update();
    if (canvas_.labelShown()) {
        if (engine::ui::Text* text = deviceId_.Get()) {
            if (text->text() != canvas_.persistentDeviceID()) text->SetText(canvas_.persistentDeviceID());
        }
        if (engine::ui::Text* text = playerId_.Get()) {
            const std::string line = BackendDebugCanvas::PlayfabID();
            if (text->text() != line) text->SetText(line);
        }
    }
    // Each marker lights red when its own edge is protected.
    const EdgeSwipeProtection* edges = EdgeSwipeProtection::instance();
    // With no protection instance the bits are 0, which hides the markers.
    const int active = edges ? static_cast<int>(edges->ActiveEdgeProtection()) : 0;
    const bool debugOn = BackendDebugCanvas::ShowEdgeProtectionDebug();
    for (std::size_t i = 0; i < markers_.size(); ++i) {
        engine::ui::Image* image = markers_[i].Get();
        if (!image) continue;
        // Only the red mask is filled, with the marker's own flag, so a marker that is shown is
        // red. The debug switch is applied afterwards and can only hide it.
        const auto marker = BackendDebugCanvas::SetColourOfEdge(active, static_cast<int>(EDGES[i]), 0, 0);
        const bool shown = debugOn && marker.shown;
        if (image->gameObject().activeSelf() != shown) image->gameObject().SetActive(shown);
        if (shown) image->SetColor(marker.colour);
    }
}

bool BackendDebugOverlay::panelShown() const {
    const engine::GameObject* panel = panel_.Get();
    return panel && panel->activeSelf();
}

// Reads the drawn text, which Update leaves alone while the panel is hidden, so it may be an older
// id.
std::string BackendDebugOverlay::shownDeviceId() const {
    const engine::ui::Text* text = deviceId_.Get();
    return text ? text->text() : std::string();
}

bool BackendDebugOverlay::markerShown(int edge) const {
    // Checked before the cast to an unsigned index, where -1 would become a huge number.
    if (edge < 0 || edge >= 4) return false;
    const engine::ui::Image* image = markers_[static_cast<std::size_t>(edge)].Get();
    return image && image->gameObject().activeSelf();
}

}  // namespace sy
