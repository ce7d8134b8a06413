#include "roundscreens/settings/game_settings_controls.h"

#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/controls/default_controls.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "roundscreens/settings/game_settings_sliders.h"
#include "roundscreens/settings/notification_toggle.h"
#include "ui/layout/ui_node.h"
#include "ui/settings/settings_window.h"
#include "ui/settings/settings_window_launcher.h"

namespace sy {

SY_REGISTER_COMPONENT(GameSettingsControls);

namespace {

using engine::Vector2;
using engine::ui::RectTransform;

engine::ui::Slider& RowSlider(RectTransform& area) {
    engine::ui::Slider& slider = engine::ui::DefaultControls::CreateSlider(area.transform());
    RectTransform& rt = RectTransform::Of(slider.gameObject());
    rt.SetAnchoredPosition(Vector2(0, 0));
    rt.SetSizeDelta(Vector2(SettingsWindow::CONTROL_WIDTH - 10, 20));
    return slider;
}

engine::ui::Image& SettingsImage(RectTransform& rt, const char* sprite, engine::Color colour) {
    auto& image = rt.gameObject().AddComponent<engine::ui::Image>();
    image.SetSprite(engine::ui::UiSprites::Get(sprite));
    image.SetType(engine::ui::Image::Type::Sliced);
    image.SetColor(colour);
    return image;
}

engine::ui::Toggle& RowToggle(RectTransform& area) {
    RectTransform& box = UiNode(area.transform(), "Toggle", {1.0f, 0.5f}, {-20, 0}, {32, 32});
    engine::ui::Image& background = SettingsImage(box, "button", engine::Color(0.95f, 0.95f, 0.92f, 1.0f));
    RectTransform& mark = UiNode(box.transform(), "Checkmark", {0.5f, 0.5f}, {0, 0}, {26, 26});
    engine::ui::Image& check = SettingsImage(mark, "checkmark", engine::Color(0.16f, 0.22f, 0.30f, 1.0f));
    check.SetType(engine::ui::Image::Type::Simple);
    check.raycastTarget = false;
    auto& toggle = box.gameObject().AddComponent<engine::ui::Toggle>();
    toggle.targetGraphic = &background;
    toggle.graphic = &check;
    return toggle;
}

}  // namespace

void GameSettingsControls::Start() {
    SettingsWindowLauncher* launcher = gameObject().GetComponent<SettingsWindowLauncher>();
    SettingsWindow* window = launcher ? launcher->window() : nullptr;
    if (!window) {
        engine::Log::Error("GameSettingsControls on '{0}': no settings window on this object",
                           gameObject().name);
        return;
    }
    RectTransform& effectsRow = window->AddRow("Effects", "UI_Settings_Sound");
    RectTransform& music = window->AddRow("Music", "UI_Settings_Music");
    RectTransform& notifications = window->AddRow("Notifications", "UI_Settings_Notifications");

    auto& sliders = window->gameObject().AddComponent<GameSettingsSliders>();
    sliders.sfxSlider = &RowSlider(effectsRow);
    sliders.musicSlider = &RowSlider(music);
    sliders_ = &sliders;
    auto& toggle = notifications.gameObject().AddComponent<NotificationToggle>();
    toggle.toggle = &RowToggle(notifications);
    notifications_ = &toggle;
}

}  // namespace sy
