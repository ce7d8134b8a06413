/*
 * Builds the dialog's objects in code under a canvas root of its own and wires the buttons to one
 * shared answer. Show does not wait: the answer is called later, from the press, with the index of
 * the button. InGameDialog itself keeps nothing, as the objects and the button handlers hold all
 * the state, so each call makes a separate dialog.
 */
#include "ui/windows/in_game_dialog.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_scaler.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/events/base_raycaster.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/text/text.h"
#include "ui/layout/ui_node.h"

namespace sy {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::RectTransform;

const Color DIM{0.0f, 0.0f, 0.0f, 0.55f};
const Color PANEL{0.10f, 0.14f, 0.20f, 0.98f};
const Color INK{0.96f, 0.95f, 0.90f, 1.0f};
const Color SOFT{0.80f, 0.84f, 0.90f, 1.0f};
const Color FIRST_BUTTON{0.25f, 0.62f, 0.36f, 1.0f};
const Color OTHER_BUTTON{0.36f, 0.42f, 0.52f, 1.0f};
constexpr float PANEL_WIDTH = 620.0f;
constexpr float PANEL_HEIGHT = 300.0f;
constexpr float BUTTON_WIDTH = 180.0f;
constexpr float BUTTON_GAP = 20.0f;

engine::ui::Text& Words(RectTransform& node, float size, Color colour, bool bold) {
    auto& text = node.gameObject().AddComponent<engine::ui::Text>();
    text.SetFontSize(size);
    text.SetBold(bold);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetColor(colour);
    text.SetResizeTextForBestFit(true);
    text.SetBestFitRange(12.0f, size);  // smaller only where the words need it
    // Words let touches through to the button or panel behind them.
    text.raycastTarget = false;
    return text;
}

engine::ui::Image& Face(RectTransform& node, const char* sprite, Color colour) {
    auto& image = node.gameObject().AddComponent<engine::ui::Image>();
    image.SetSprite(engine::ui::UiSprites::Get(sprite));
    // A sliced sprite keeps its borders while the middle stretches, so corners hold their shape at
    // the node's size.
    image.SetType(engine::ui::Image::Type::Sliced);
    image.SetColor(colour);
    return image;
}

}  // namespace

void InGameDialog::Show(const engine::DialogRequest& request, Answer answer) {
    engine::GameObject& root = engine::GameObject::Create(OBJECT_NAME);
    root.layer = engine::ui::UI_LAYER;
    root.AddComponent<engine::ui::Canvas>().sortingOrder = SORTING_ORDER;
    root.AddComponent<engine::ui::CanvasScaler>();
    root.AddComponent<engine::ui::GraphicRaycaster>();
    // With no current scene manager this step is left out, but the dialog is still built.
    if (engine::SceneManager* scenes = engine::SceneManager::Current()) scenes->DontDestroyOnLoad(root);

    // The dimmed screen takes every touch meant for what is under the dialog.
    RectTransform& dim = UiNode(root.transform(), "Dim", {0.5f, 0.5f}, {0, 0}, {0, 0});
    dim.StretchToParent();
    auto& shade = dim.gameObject().AddComponent<engine::ui::Image>();
    shade.SetSprite(engine::ui::UiSprites::Get("white"));
    shade.SetColor(DIM);
    shade.raycastTarget = true;

    RectTransform& panel =
        UiNode(root.transform(), "Panel", {0.5f, 0.5f}, {0, 0}, {PANEL_WIDTH, PANEL_HEIGHT});
    // Touches on the panel outside its buttons stop here and answer nothing.
    Face(panel, "panel", PANEL).raycastTarget = true;
    RectTransform& title = UiNode(panel.transform(), "Title", {0.5f, 1.0f}, {0, -44}, {PANEL_WIDTH - 60, 48});
    Words(title, 32, INK, true).SetText(request.title);
    RectTransform& message =
        UiNode(panel.transform(), "Message", {0.5f, 1.0f}, {0, -128}, {PANEL_WIDTH - 60, 100});
    Words(message, 22, SOFT, false).SetText(request.message);

    // Answered once: the first press wins and the dialog goes.
    auto pending = std::make_shared<Answer>(std::move(answer));
    const engine::Ref<engine::GameObject> self(&root);
    std::vector<std::string> buttons = request.buttons;
    if (buttons.empty()) buttons.emplace_back("OK");  // a dialog always has its way out
    // Labels after the third are not shown, so the index passed to the answer is at most 2.
    const int count = static_cast<int>(std::min<std::size_t>(buttons.size(), 3));
    // The row is centred on the panel: three buttons take 3 * 180 + 2 * 20 = 580 of its 620 and
    // stand at x -200, 0 and 200; two take 380 and stand at -100 and 100.
    const float row = static_cast<float>(count) * BUTTON_WIDTH + static_cast<float>(count - 1) * BUTTON_GAP;
    for (int i = 0; i < count; ++i) {
        const float x =
            -row * 0.5f + BUTTON_WIDTH * 0.5f + static_cast<float>(i) * (BUTTON_WIDTH + BUTTON_GAP);
        RectTransform& node = UiNode(panel.transform(), "Button", {0.5f, 0.0f}, {x, 56}, {BUTTON_WIDTH, 60});
        engine::ui::Image& face = Face(node, "button", i == 0 ? FIRST_BUTTON : OTHER_BUTTON);
        face.raycastTarget = true;
        auto& button = node.gameObject().AddComponent<engine::ui::Button>();
        button.targetGraphic = &face;
        RectTransform& label =
            UiNode(node.transform(), "Label", {0.5f, 0.5f}, {0, 0}, {BUTTON_WIDTH - 16, 52});
        Words(label, 24, INK, true).SetText(buttons[static_cast<std::size_t>(i)]);
        button.onClick.Subscribe(node.gameObject().id(), [pending, self, i] {
            // The answer is taken out before anything else, so a second press finds it empty and
            // calls nothing. It is called last because it may run any code, even open a further
            // dialog, and this one has been given up for destruction by then.
            Answer chosen = std::exchange(*pending, Answer{});
            if (engine::GameObject* go = self.Get()) engine::Destroy(go);
            if (chosen) chosen(i);
        });
    }
}

}  // namespace sy
