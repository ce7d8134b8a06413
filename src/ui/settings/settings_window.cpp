#include "ui/settings/settings_window.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/default_controls.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/rect_mask.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/layout/horizontal_or_vertical_layout_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/text/text.h"
#include "ui/buttons/keyboard_does_button_click.h"
#include "ui/controls/two_tone_button.h"
#include "ui/effects/gradient_image.h"
#include "ui/language/ui_language_dropdown.h"
#include "ui/layout/ui_node.h"
#include "ui/localisation/text/localised_ui_text.h"
#include "ui/settings/dark_mode_setting_row.h"
#include "ui/settings/effect_quality_toggle.h"
#include "ui/settings/graphics_level_setting_row.h"
#include "ui/tabs/custom_tab_view.h"
#include "ui/tabs/custom_tab_view_item.h"
#include "ui/tabs/custom_tab_view_size_to_parent.h"
#include "ui/tabs/tab_page_arrow.h"
#include "ui/themes/night_time_components.h"
#include "ui/themes/night_time_gradients.h"
#include "ui/tweens/ui_show_hide_tween.h"

namespace sy {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::RectTransform;

const Color PANEL{0.16f, 0.22f, 0.30f, 1.0f};
const Color INK{0.95f, 0.95f, 0.92f, 1.0f};
const Color ACCENT{0.96f, 0.70f, 0.20f, 1.0f};
const Color ARROW_FACE{0.24f, 0.31f, 0.41f, 1.0f};

// The window's colours by day and by night (the themes' keys).
constexpr const char* PANEL_KEY = "Settings_Panel";
constexpr const char* INK_KEY = "Settings_Text";
constexpr const char* ACCENT_KEY = "Settings_Accent";
constexpr const char* CONTROL_KEY = "Settings_Control";
constexpr const char* BAND_TOP_KEY = "Settings_BandTop";

engine::ui::Text& Label(RectTransform& rt, const char* key, float size, engine::TextAnchor alignment,
                        Color c) {
    auto& text = rt.gameObject().AddComponent<engine::ui::Text>();
    text.SetFontSize(size);
    text.SetAlignment(alignment);
    text.SetColor(c);
    rt.gameObject().AddComponent<LocalisedUIText>().UpdateString(key);
    return text;
}

/// A label in the window's ink, which follows the theme.
engine::ui::Text& InkLabel(RectTransform& rt, const char* key, float size, engine::TextAnchor alignment) {
    engine::ui::Text& text = Label(rt, key, size, alignment, INK);
    rt.gameObject().AddComponent<NightTimeUIText>().themeColour = ThemedColour{INK_KEY};
    return text;
}

}  // namespace

void SettingsWindow::SetEffectsQuality(DeviceEffectsQuality* quality) {
    for (GraphicsLevelSettingRow* row : gameObject().GetComponentsInChildren<GraphicsLevelSettingRow>(true))
        row->effectsQuality = quality;
    for (EffectQualityToggle* toggle : gameObject().GetComponentsInChildren<EffectQualityToggle>(true))
        toggle->effectsQuality = quality;
}

SettingsWindow& SettingsWindow::Create(engine::Transform& canvas) {
    RectTransform& root = UiNode(canvas, "SettingsWindow", {0.5f, 0.5f}, {0, 0}, {WIDTH, 300});
    engine::GameObject& go = root.gameObject();
    auto& background = go.AddComponent<engine::ui::Image>();
    background.SetSprite(engine::ui::UiSprites::Get("panel"));
    background.SetType(engine::ui::Image::Type::Sliced);
    background.SetColor(PANEL);
    go.AddComponent<NightTimeUIGraphic>().themeColour = ThemedColour{PANEL_KEY};
    SettingsWindow& window = go.AddComponent<SettingsWindow>();

    // A band of light fading down behind the title; by night it dims with the window.
    RectTransform& band = UiNode(root.transform(), "TitleBand", {0.5f, 1.0f}, {0, -36}, {WIDTH - 24, 60});
    auto& bandGradient = band.gameObject().AddComponent<GradientImage>();
    bandGradient.gradientDirection = GradientDirection::TopToBottom;
    bandGradient.startColor = Color(0.24f, 0.32f, 0.44f, 1.0f);
    bandGradient.endColor = PANEL;
    bandGradient.raycastTarget = false;
    auto& bandTheme = band.gameObject().AddComponent<NightTimeUIGradient>();
    bandTheme.startColor = ThemedColour{BAND_TOP_KEY};
    bandTheme.endColor = ThemedColour{PANEL_KEY};

    // The title slides down into place as the window shows.
    RectTransform& title = UiNode(root.transform(), "Title", {0.5f, 1.0f}, {0, -40}, {WIDTH - 40, 44});
    InkLabel(title, "UI_Settings_Title", 30, engine::TextAnchor::MiddleCenter).SetBold(true);
    auto& slide = title.gameObject().AddComponent<UIShowHideTween>();
    slide.showPosition = Vector2(0, -40);
    slide.hidePosition = Vector2(0, -10);

    // Under the title, the paged view: a masked strip the player drags sideways between pages, the row list
    // being the first page. The pages lie side by side in a row as wide as they are together; each is as
    // large as the view (CustomTabViewSizeToParent), whose height follows the rows (Relayout).
    RectTransform& view =
        UiNode(root.transform(), "Pages", {0.5f, 1.0f}, {0, -80}, {PAGE_WIDTH, MIN_PAGE_HEIGHT});
    view.SetPivot(Vector2(0.5f, 1.0f));
    auto& dragArea = view.gameObject().AddComponent<engine::ui::Image>();
    dragArea.SetColor(Color(0.0f, 0.0f, 0.0f, 0.0f));  // catches drags across the whole page
    view.gameObject().AddComponent<engine::ui::RectMask>();
    auto& scroll = view.gameObject().AddComponent<engine::ui::ScrollRect>();
    scroll.vertical = false;
    RectTransform& content =
        UiNode(view.transform(), "Content", {0.0f, 1.0f}, {0, 0}, {PAGE_WIDTH, MIN_PAGE_HEIGHT});
    content.SetPivot(Vector2(0.0f, 1.0f));
    engine::ui::HorizontalLayoutGroup& row = CustomTabView::LayOutPagesInRow(scroll, content);
    window.pages_ = &content.transform();
    window.tabView_ = &view.gameObject().AddComponent<CustomTabView>();

    RectTransform& settingsPage =
        UiNode(content.transform(), "SettingsPage", {0.0f, 1.0f}, {0, 0}, {PAGE_WIDTH, MIN_PAGE_HEIGHT});
    settingsPage.SetPivot(Vector2(0.0f, 1.0f));
    settingsPage.gameObject().AddComponent<engine::ui::LayoutElement>();
    auto& settingsSize = settingsPage.gameObject().AddComponent<CustomTabViewSizeToParent>();
    settingsSize.parentTransform = &view;
    settingsSize.horizontalLayoutGroup = &row;
    settingsSize.setWidth = settingsSize.setHeight = true;
    auto& settingsItem = settingsPage.gameObject().AddComponent<CustomTabViewItem>();
    settingsItem.priority = TabPriority::HIGH;  // the window opens on the settings
    // The settings come first: the way on to the news and help is an arrow on the page's right edge.
    TabPageArrow(settingsPage.transform(), CustomTabButtonGotoTab::Action::NextTab, ARROW_FACE, ACCENT);

    // The rows hang from the top of the first page, clear of its arrows.
    RectTransform& rows = UiNode(settingsPage.transform(), "Rows", {0.5f, 1.0f}, {0, 0}, {ROW_WIDTH, 0});
    rows.SetPivot(Vector2(0.5f, 1.0f));
    window.rows_ = &rows.transform();

    RectTransform& languageArea = window.AddRow("Language", "UI_Settings_Language");
    engine::ui::Dropdown& dropdown = RowDropdown(languageArea.transform(), Vector2(CONTROL_WIDTH, 32));
    dropdown.gameObject().AddComponent<UILanguageDropdown>();

    // The dark-mode choice and the graphics level, below the language.
    DarkModeSettingRow::Create(window.AddRow("DarkMode", DarkModeSettingRow::LABEL_KEY).transform());
    GraphicsLevelSettingRow::Create(
        window.AddRow("Graphics", GraphicsLevelSettingRow::LABEL_KEY).transform());
    // Single effects the player may switch whatever the level: the frame rate, and the map's moving extras.
    EffectQualityToggle::CreateRow(window.AddRow("HighFrameRate", "UI_Settings_HighFrameRate").transform(),
                                   {GameEffects::SixtyFPS});
    EffectQualityToggle::CreateRow(
        window.AddRow("MapEffects", "UI_Settings_MapEffects").transform(),
        {GameEffects::MapCloudParticles, GameEffects::MapWaterParticles, GameEffects::MapPathHighlights});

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
    auto& closeTheme = close.gameObject().AddComponent<NightTimeToggleUIElement>();
    closeTheme.baseColour = ThemedColour{ACCENT_KEY};
    closeTheme.secondColour = ThemedColour{PANEL_KEY};
    // Escape closes the window as the button does.
    close.gameObject().AddComponent<KeyboardDoesButtonClick>().button = &button;
    window.closeButton = &button;
    window.closeClicked_ = button.onClick.Subscribe([&window] { window.FadeOut(); });

    RectTransform& hint = UiNode(root.transform(), "Hint", {0.5f, 0.0f}, {0, 24}, {WIDTH - 40, 24});
    Label(hint, "UI_Settings_Hint", 14, engine::TextAnchor::MiddleCenter, Color(0.7f, 0.75f, 0.8f, 1.0f));

    window.StartHidden();
    return window;
}

RectTransform& SettingsWindow::AddRow(const char* name, const char* labelKey) {
    engine::Transform& list = *rows_.Get();
    RectTransform& row = UiNode(list, name, {0.5f, 1.0f}, {0, 0}, {ROW_WIDTH, ROW_HEIGHT});
    const float labelWidth = ROW_WIDTH - CONTROL_WIDTH - 16;
    RectTransform& label =
        UiNode(row.transform(), "Label", {0.0f, 0.5f}, {labelWidth * 0.5f, 0}, {labelWidth, ROW_HEIGHT - 8});
    InkLabel(label, labelKey, 20, engine::TextAnchor::MiddleLeft);
    RectTransform& control = UiNode(row.transform(), "Control", {1.0f, 0.5f}, {-CONTROL_WIDTH * 0.5f, 0},
                                    {CONTROL_WIDTH, ROW_HEIGHT - 8});
    ++rowCount_;
    Relayout();
    return control;
}

CustomTabView* SettingsWindow::tabView() const {
    return tabView_.Get();
}

void SettingsWindow::ShowRow(engine::Transform& row, bool shown) {
    row.gameObject().SetActive(shown);
    Relayout();
}

engine::ui::Dropdown& SettingsWindow::RowDropdown(engine::Transform& area, Vector2 size,
                                                  engine::ui::Dropdown& (*add)(engine::GameObject&)) {
    engine::ui::Dropdown& dropdown = engine::ui::DefaultControls::CreateDropdown(area, add);
    // The list's face dims by night with the window.
    auto& theme = dropdown.gameObject().AddComponent<NightTimeSelectableTheme>();
    theme.selectable = &dropdown;
    theme.colours.normalColor = ThemedColour{CONTROL_KEY};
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
    // The shown rows one under the other.
    int shown = 0;
    if (engine::Transform* list = rows_.Get()) {
        for (engine::Transform* row : list->children()) {
            if (!row->gameObject().activeSelf()) continue;
            RectTransform::Of(row->gameObject())
                .SetAnchoredPosition(Vector2(0, -ROW_HEIGHT * (static_cast<float>(shown) + 0.5f)));
            ++shown;
        }
    }
    // The view as tall as the row list; its pages follow it.
    const float pageHeight = std::max(MIN_PAGE_HEIGHT, ROW_HEIGHT * static_cast<float>(shown));
    if (engine::Transform* content = pages_.Get()) {
        RectTransform::Of(content->parent()->gameObject()).SetSizeDelta(Vector2(PAGE_WIDTH, pageHeight));
        for (CustomTabViewSizeToParent* page :
             content->gameObject().GetComponentsInChildren<CustomTabViewSizeToParent>())
            page->SetSizeToParent();
        // The row of pages is laid out now: the view pages along it from this frame on.
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(content->gameObject()));
    }
    if (CustomTabView* view = tabView_.Get()) view->Rebuild();
    // Title and pages above, the close button and the hint below.
    RectTransform::Of(gameObject()).SetSizeDelta(Vector2(WIDTH, 80.0f + pageHeight + 110.0f));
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
