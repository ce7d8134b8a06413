/*
 * Builds the update notice in code: Create lays out a plate with a title, a message and an OK
 * button under the given canvas and ties the window to the named state. Showing, hiding and the OK
 * click are left to the base window classes.
 */
#include "mapscreens/states/merge/game_requires_update_panel.h"

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "mapscreens/states/merge/merge_ui_parts.h"

namespace sy {

SY_REGISTER_COMPONENT(GameRequiresUpdatePanel);

GameRequiresUpdatePanel& GameRequiresUpdatePanel::Create(engine::Transform& canvas,
                                                         const std::string& stateName) {
    namespace mui = merge_ui;
    using engine::TextAnchor;
    engine::ui::RectTransform& root =
        mui::Node(canvas, "GameRequiresUpdateWindow", {0.5f, 0.5f}, {0, 0}, {560, 300});
    // The plate takes the clicks, so that they do not fall through to whatever lies under the
    // window.
    mui::Plate(root, mui::PANEL).raycastTarget = true;
    GameRequiresUpdatePanel& w = root.gameObject().AddComponent<GameRequiresUpdatePanel>();
    // This name is the only tie made here between the window and the state it follows.
    w.activeState.name = stateName;
    engine::ui::RectTransform& title =
        mui::Node(root.transform(), "Title", {0.5f, 1.0f}, {0, -36}, {520, 40});
    mui::KeyText(title, "UI_WelcomeRequiresUpdate_Title", 26, TextAnchor::MiddleCenter, mui::ACCENT)
        .SetBold(true);
    engine::ui::RectTransform& text =
        mui::Node(root.transform(), "Message", {0.5f, 0.5f}, {0, 10}, {500, 130});
    mui::KeyText(text, "UI_Merge_RequiresUpdate", 20, TextAnchor::MiddleCenter, mui::INK);
    w.btnOK = &mui::CaptionButton(root.transform(), "OK", "UI_OK", {0.5f, 0.0f}, {0, 46}, {200, 50});
    return w;
}

}  // namespace sy
