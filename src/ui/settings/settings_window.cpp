#include "ui/settings/settings_window.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/controls/default_controls.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/text/text.h"
#include "ui/controls/two_tone_button.h"
#include "ui/language/ui_language_dropdown.h"
#include "ui/layout/ui_node.h"
#include "ui/localisation/text/localised_ui_text.h"
#include "ui/settings/dark_mode_setting_row.h"
#include "ui/settings/graphics_level_setting_row.h"
#include "ui/tweens/ui_show_hide_tween.h"

namespace sy {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::RectTransform;

const Color PANEL{0.16f, 0.22f, 0.30f, 1.0f};
const Color INK{0.95f, 0.95f, 0.92f, 1.0f};
const Color ACCENT{0.96f, 0.70f, 0.20f, 1.0f};

engine::ui::Text& Label(RectTransform& rt, const char* key, float size, engine::TextAnchor alignment,
                        Color c) {
    auto& text = rt.gameObject().AddComponent<engine::ui::Text>();
    text.SetFontSize(size);
    text.SetAlignment(alignment);
    text.SetColor(c);
    rt.gameObject().AddComponent<LocalisedUIText>().UpdateString(key);
    return text;
}

}  // namespace

SettingsWindow& SettingsWindow::Create(engine::Transform& canvas) {
    RectTransform& root = UiNode(canvas, "SettingsWindow", {0.5f, 0.5f}, {0, 0}, {WIDTH, 300});
    engine::GameObject& go = root.gameObject();
    auto& background = go.AddComponent<engine::ui::Image>();
    background.SetSprite(engine::ui::UiSprites::Get("panel"));
    background.SetType(engine::ui::Image::Type::Sliced);
    background.SetColor(PANEL);
    SettingsWindow& window = go.AddComponent<SettingsWindow>();

    // The title slides down into place as the window shows.
    RectTransform& title = UiNode(root.transform(), "Title", {0.5f, 1.0f}, {0, -40}, {WIDTH - 40, 44});
    Label(title, "UI_Settings_Title", 30, engine::TextAnchor::MiddleCenter, INK).SetBold(true);
    auto& slide = title.gameObject().AddComponent<UIShowHideTween>();
    slide.showPosition = Vector2(0, -40);
    slide.hidePosition = Vector2(0, -10);

    // The rows hang from under the title.
    RectTransform& rows = UiNode(root.transform(), "Rows", {0.5f, 1.0f}, {0, -80}, {WIDTH - 40, 0});
    rows.SetPivot(Vector2(0.5f, 1.0f));
    window.rows_ = &rows.transform();

    RectTransform& languageArea = window.AddRow("Language", "UI_Settings_Language");
    engine::ui::Dropdown& dropdown = RowDropdown(languageArea.transform(), Vector2(CONTROL_WIDTH, 32));
    dropdown.gameObject().AddComponent<UILanguageDropdown>();

    // The dark-mode choice and the graphics level, below the language.
    DarkModeSettingRow::Create(window.AddRow("DarkMode", DarkModeSettingRow::LABEL_KEY).transform());
    GraphicsLevelSettingRow::Create(
        window.AddRow("Graphics", GraphicsLevelSettingRow::LABEL_KEY).transform());

    RectTransform& close = UiNode(root.transform(), "Close", {0.5f, 0.0f}, {0, 70}, {180, 44});
    auto& closeImage = close.gameObject().AddComponent<engine::ui::Image>();
    closeImage.SetSprite(engine::ui::UiSprites::Get("button"));
    closeImage.SetType(engine::ui::Image::Type::Sliced);
    auto& button = close.gameObject().AddComponent<TwoToneButton>();
    button.targetGraphic = &closeImage;
    button.colors.normalColor = ACCENT;
    button.colors.highlightedColor = Color(1.0f, 0.80f, 0.35f, 1.0f);
    button.colors.pressedColor = PANEL;
    button.elementColors.normalColor = PANEL;
    button.elementColors.highlightedColor = PANEL;
    button.elementColors.pressedColor = ACCENT;
    RectTransform& closeText = UiNode(close.transform(), "Text", {0.5f, 0.5f}, {0, 0}, {170, 40});
    auto& closeLabel = Label(closeText, "UI_Close", 22, engine::TextAnchor::MiddleCenter, Color::White());
    closeLabel.SetBold(true);
    closeLabel.raycastTarget = false;
    button.elementGraphics.emplace_back(&closeLabel);
    window.closeButton = &button;
    window.closeClicked_ = button.onClick.Subscribe([&window] { window.FadeOut(); });

    RectTransform& hint = UiNode(root.transform(), "Hint", {0.5f, 0.0f}, {0, 24}, {WIDTH - 40, 24});
    Label(hint, "UI_Settings_Hint", 14, engine::TextAnchor::MiddleCenter, Color(0.7f, 0.75f, 0.8f, 1.0f));

    window.StartHidden();
    return window;
}

RectTransform& SettingsWindow::AddRow(const char* name, const char* labelKey) {
    engine::Transform& list = *rows_.Get();
    const float y = -ROW_HEIGHT * (static_cast<float>(rowCount_) + 0.5f);
    RectTransform& row = UiNode(list, name, {0.5f, 1.0f}, {0, y}, {WIDTH - 40, ROW_HEIGHT});
    const float labelWidth = WIDTH - 40 - CONTROL_WIDTH - 16;
    RectTransform& label =
        UiNode(row.transform(), "Label", {0.0f, 0.5f}, {labelWidth * 0.5f, 0}, {labelWidth, ROW_HEIGHT - 8});
    Label(label, labelKey, 20, engine::TextAnchor::MiddleLeft, INK);
    RectTransform& control = UiNode(row.transform(), "Control", {1.0f, 0.5f}, {-CONTROL_WIDTH * 0.5f, 0},
                                    {CONTROL_WIDTH, ROW_HEIGHT - 8});
    ++rowCount_;
    Relayout();
    return control;
}

engine::ui::Dropdown& SettingsWindow::RowDropdown(engine::Transform& area, Vector2 size) {
    engine::ui::Dropdown& dropdown = engine::ui::DefaultControls::CreateDropdown(area);
    RectTransform& rect = RectTransform::Of(dropdown.gameObject());
    rect.SetAnchoredPosition(Vector2(0, 0));
    rect.SetSizeDelta(size);
    if (dropdown.captionText) dropdown.captionText->SetFontSize(18);
    if (engine::ui::Text* item = dropdown.itemText.Get()) {
        item->SetFontSize(18);
        // Rows tall enough for that size (the default row suits smaller text).
        if (engine::Transform* row = item->transform().parent())
            RectTransform::Of(row->gameObject()).SetSizeDelta(Vector2(0, 28));
    }
    return dropdown;
}

void SettingsWindow::Relayout() {
    // Title and rows above, the close button and the hint below.
    const float height = 80.0f + ROW_HEIGHT * static_cast<float>(rowCount_) + 110.0f;
    RectTransform::Of(gameObject()).SetSizeDelta(Vector2(WIDTH, std::max(300.0f, height)));
}

void SettingsWindow::Toggle() {
    if (IsShowing()) {
        FadeOut();
    } else {
        FadeIn();
    }
}

void SettingsWindow::WindowWillShow() {
    // Drawn over everything else on its canvas.
    transform().SetAsLastSibling();
}

}  // namespace sy
