/*
 * Keeps one on/off mark per child and brings marks and children into line at every Update. A child
 * marked off simply has its real state taken over, while a child marked on but found inactive
 * becomes the only active one. SelectObject does that switch, for Update and for the optional
 * column of buttons. The column lives on a separate canvas, so this component has to destroy it
 * itself.
 */
#include "presentation/debug/game_object_toggle.h"

#include <cstddef>
#include <string>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_scaler.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/events/base_raycaster.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/text/text.h"

namespace sy {

SY_REGISTER_COMPONENT(GameObjectToggle);

namespace {

constexpr int GAME_OBJECT_TOGGLE_SORTING_ORDER = 990;  // over the game's screens, under the back end's
// The step is 0.01 more than the height, which leaves a gap between buttons. Eleven buttons fit
// above the bottom edge; the twelfth would reach below it.
constexpr float GUI_X = 0.82f, GUI_WIDTH = 0.16f, GUI_HEIGHT = 0.05f, GUI_TOP = 0.3f, GUI_STEP = 0.06f;

engine::GameObject& ToggleGuiNode(engine::Transform& parent, const std::string& name) {
    engine::GameObject& go = engine::GameObject::Create(name, &parent);
    go.layer = engine::ui::UI_LAYER;
    return go;
}

}  // namespace

void GameObjectToggle::Read(const engine::FieldReader& r) {
    r.Read("enableGUI", enableGUI);
}

// Brings the marks to one per child, so that the loops after it can use a mark's index with
// GetChild. Marks are kept while the count matches; when a child is added or removed, all of them
// are read afresh from the children.
void GameObjectToggle::Validate() {
    const std::size_t n = static_cast<std::size_t>(transform().childCount());
    if (toggleSettings.size() == n) return;
    toggleSettings.assign(n, false);
    for (std::size_t i = 0; i < n; ++i)
        toggleSettings[i] = transform().GetChild(static_cast<int>(i))->gameObject().activeSelf();
}

void GameObjectToggle::Start() {
    Validate();
    // Marks that already match the child count win over the children's own active state; freshly
    // read ones change nothing.
    for (std::size_t i = 0; i < toggleSettings.size(); ++i)
        transform().GetChild(static_cast<int>(i))->gameObject().SetActive(toggleSettings[i]);
    if (enableGUI) BuildGUI();
}

void GameObjectToggle::Update() {
    Validate();
    for (std::size_t i = 0; i < toggleSettings.size(); ++i) {
        const bool now = transform().GetChild(static_cast<int>(i))->gameObject().activeSelf();
        if (!toggleSettings[i]) {
            // Several children may be on together this way: one switched on elsewhere is just
            // marked on.
            toggleSettings[i] = now;
        } else if (!now) {
            // With marks on, off, on and the first child found inactive, the first is switched on
            // again and the third goes off. SelectObject has then rewritten every mark, so the
            // pass ends here.
            SelectObject(static_cast<int>(i));
            return;
        }
    }
}

// Switches on the child at `index` and all others off. An index that matches no child, such as -1,
// switches every child off.
void GameObjectToggle::SelectObject(int index) {
    Validate();
    for (std::size_t j = 0; j < toggleSettings.size(); ++j) {
        toggleSettings[j] = static_cast<int>(j) == index;
        transform().GetChild(static_cast<int>(j))->gameObject().SetActive(toggleSettings[j]);
    }
}

// Asking for the state it already has builds and destroys nothing. Switching off and on again
// rebuilds the column from the present children.
void GameObjectToggle::SetGUIEnabled(bool on) {
    enableGUI = on;
    if (on && !gui_) BuildGUI();
    if (!on && gui_) {
        // The click handlers are dropped before the buttons they belong to are destroyed.
        clicks_.Clear();
        engine::Destroy(*gui_);
        gui_ = nullptr;
    }
}

void GameObjectToggle::OnDestroy() {
    clicks_.Clear();
    // The canvas was created without a parent, so it does not go with this object.
    if (engine::GameObject* go = gui_.Get()) engine::Destroy(*go);
}

void GameObjectToggle::BuildGUI() {
    // The column is the screen's own: a canvas of its own, not under the toggled children.
    engine::GameObject& canvasObject = engine::GameObject::Create(gameObject().name + "Toggles");
    canvasObject.layer = engine::ui::UI_LAYER;
    canvasObject.AddComponent<engine::ui::Canvas>().sortingOrder = GAME_OBJECT_TOGGLE_SORTING_ORDER;
    canvasObject.AddComponent<engine::ui::CanvasScaler>();
    canvasObject.AddComponent<engine::ui::GraphicRaycaster>();
    gui_ = canvasObject;
    for (int i = 0; i < transform().childCount(); ++i) {
        const engine::GameObject& child = transform().GetChild(i)->gameObject();
        engine::GameObject& go = ToggleGuiNode(canvasObject.transform(), child.name);
        auto& rt = engine::ui::RectTransform::Of(go);
        // Screen fractions from the top left, as the anchors of a rectangle that fills them.
        const float top = 1.0f - GUI_TOP - GUI_STEP * static_cast<float>(i);
        // The first button has its top at 0.7 and spans 0.82 to 0.98 across and 0.65 to 0.7 up;
        // the third has its top at 0.58. With a zero size delta the rectangle is exactly its
        // anchors.
        rt.SetAnchors({GUI_X, top - GUI_HEIGHT}, {GUI_X + GUI_WIDTH, top});
        rt.SetSizeDelta({0.0f, 0.0f});
        rt.SetAnchoredPosition({0.0f, 0.0f});
        auto& face = go.AddComponent<engine::ui::Image>();
        face.SetSprite(engine::ui::UiSprites::Get("button"));
        face.SetType(engine::ui::Image::Type::Sliced);
        face.SetColor(engine::Color(0.20f, 0.24f, 0.30f, 0.9f));
        auto& button = go.AddComponent<engine::ui::Button>();
        button.targetGraphic = &face;
        engine::GameObject& labelObject = ToggleGuiNode(go.transform(), "Label");
        auto& labelRect = engine::ui::RectTransform::Of(labelObject);
        // Anchored to all four corners, the label covers its button at any screen size.
        labelRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        labelRect.SetSizeDelta({0.0f, 0.0f});
        auto& label = labelObject.AddComponent<engine::ui::Text>();
        label.SetFontSize(16);
        label.SetAlignment(engine::TextAnchor::MiddleCenter);
        label.SetColor(engine::Color(0.95f, 0.95f, 0.90f, 1.0f));
        label.SetText(child.name);
        // The label lies over the face; without this it would take the pointer hits meant for the
        // button's own graphic.
        label.raycastTarget = false;
        // The index is captured by value, so each button keeps the position its child had when the
        // column was built. The subscriptions gather in `clicks_`, which must be cleared before
        // this component goes, as the handlers hold `this`.
        clicks_ += button.onClick.Subscribe([this, i] { SelectObject(i); });
    }
}

}  // namespace sy
