/*
 * Fills the settings window with its rows when the component starts: volume sliders,
 * notifications, vibration, account, support and website. The helpers build single controls inside
 * the area that SettingsWindow::AddRow returns; Start then attaches the components that give those
 * controls their behaviour and hands them the widgets they work on. Read has to bring in the
 * website addresses first, because Start passes them on. The window comes from the launcher on the
 * same object; without it nothing is built and the accessors return null.
 */
#include "roundscreens/settings/game_settings_controls.h"

#include "core/device/haptics.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/default_controls.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/text/text.h"
#include "presentation/quality/platform_game_objects.h"
#include "presentation/quality/runtime_dependent_object.h"
#include "roundscreens/settings/game_settings_sliders.h"
#include "roundscreens/settings/notification_toggle.h"
#include "roundscreens/settings/open_external_website.h"
#include "roundscreens/settings/settings_cloud_state_display.h"
#include "roundscreens/settings/settings_leave_review_button.h"
#include "roundscreens/settings/settings_send_feedback_button.h"
#include "ui/controls/flat_button.h"
#include "ui/controls/improved_ui_slider.h"
#include "ui/controls/two_tone_button.h"
#include "ui/controls/two_tone_slider_helper.h"
#include "ui/layout/ui_node.h"
#include "ui/localisation/text/localised_ui_text.h"
#include "ui/round/round_widgets.h"
#include "ui/settings/settings_window.h"
#include "ui/settings/settings_window_launcher.h"

namespace sy {

SY_REGISTER_COMPONENT(GameSettingsControls);

namespace {

using engine::Vector2;
using engine::ui::RectTransform;

engine::ui::Slider& AddImprovedSlider(engine::GameObject& go) {
    return go.AddComponent<ImprovedUISlider>();
}

engine::ui::Slider& RowSlider(RectTransform& area) {
    // The cast holds because AddImprovedSlider is the factory given to CreateSlider, so the slider
    // it makes is an ImprovedUISlider. Change the two together.
    auto& slider = static_cast<ImprovedUISlider&>(
        engine::ui::DefaultControls::CreateSlider(area.transform(), &AddImprovedSlider));
    RectTransform& rt = RectTransform::Of(slider.gameObject());
    rt.SetAnchoredPosition(Vector2(0, 0));
    rt.SetSizeDelta(Vector2(SettingsWindow::CONTROL_WIDTH - 10, 20));
    // The knob lights up amber while the finger holds it; the helper, not the slider, tints it.
    slider.transition = engine::ui::Transition::None;
    auto& knob = slider.gameObject().AddComponent<TwoToneSliderHelper>();
    knob.slider = &slider;
    // A slider without a target graphic is still usable; the helper then simply has nothing to
    // tint.
    if (engine::ui::Graphic* handle = slider.targetGraphic.Get()) knob.baseGraphics.emplace_back(handle);
    knob.secondaryColour = engine::Color::White();
    knob.primaryColour = engine::Color(0.96f, 0.70f, 0.20f, 1.0f);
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
    // SettingsImage makes its images sliced, which suits the stretched box; the mark is a plain
    // picture, so the type is set back here.
    check.SetType(engine::ui::Image::Type::Simple);
    // The mark lies over the box, so it must let touches through to the box that carries the
    // toggle.
    check.raycastTarget = false;
    auto& toggle = box.gameObject().AddComponent<engine::ui::Toggle>();
    // The box is the graphic that reacts to presses, while the mark is the one shown only when the
    // toggle is on.
    toggle.targetGraphic = &background;
    toggle.graphic = &check;
    return toggle;
}

/// A button of `width` in a row's control area, `x` from its middle, with a localised caption.
engine::ui::Button& RowCaptionButton(RectTransform& area, const char* name, const char* key, float x,
                                     float width) {
    return FlatButton(area.transform(), name, key, {0.5f, 0.5f}, {x, 0},
                      {width, SettingsWindow::ROW_HEIGHT - 10}, round_ui::NEUTRAL, 16.0f);
}

/// A second caption on a flat button, over the first and styled as it (one of them shows at a time).
engine::GameObject& ExtraCaption(TwoToneButton& button, const char* name, const char* key) {
    // Size, font size and colour are taken from the first caption, so a change to the flat
    // button's style reaches both without an edit here.
    const engine::ui::Text& first = FlatButtonLabel(button);
    const RectTransform& firstRect = RectTransform::Of(first.gameObject());
    RectTransform& rect = UiNode(button.transform(), name, {0.5f, 0.5f}, {0.0f, 0.0f}, firstRect.sizeDelta());
    auto& caption = rect.gameObject().AddComponent<engine::ui::Text>();
    caption.SetFontSize(first.fontSize());
    caption.SetAlignment(engine::TextAnchor::MiddleCenter);
    caption.SetColor(first.color());
    caption.SetBold(true);
    caption.raycastTarget = false;
    rect.gameObject().AddComponent<LocalisedUIText>().UpdateString(key);
    // Joining the button's element graphics lets this caption follow the button's colour changes
    // along with the first one.
    button.elementGraphics.emplace_back(&caption);
    return rect.gameObject();
}

/// A text over a row's whole control area, for the account row's states (set by code without a key).
engine::ui::Text& RowStateText(RectTransform& area, const char* name, const char* key) {
    RectTransform& node = round_ui::Node(area.transform(), name, {0.5f, 0.5f}, {0, 0},
                                         {SettingsWindow::CONTROL_WIDTH, SettingsWindow::ROW_HEIGHT - 8});
    // A null key gives a plain label that no localisation overwrites, which the signed-in user's
    // name needs.
    return key ? round_ui::LocalisedLabel(node, key, 16, FLAT_INK) : round_ui::Label(node, 16, FLAT_INK);
}

}  // namespace

void GameSettingsControls::Read(const engine::FieldReader& r) {
    std::vector<std::string> urls;
    r.Read("websiteUrls", urls);
    // Stops at the shorter of the two lists: one address in the data replaces entry 0 and leaves
    // entry 1 as it was, and a third address is ignored.
    for (std::size_t i = 0; i < websiteUrls.size() && i < urls.size(); ++i)
        websiteUrls[i] = urls[i];
}

void GameSettingsControls::Start() {
    SettingsWindowLauncher* launcher = gameObject().GetComponent<SettingsWindowLauncher>();
    SettingsWindow* window = launcher ? launcher->window() : nullptr;
    // The launcher must have made its window before this runs. Start does not try again, so a
    // missing window leaves the settings without these rows.
    if (!window) {
        engine::Log::Error("GameSettingsControls on '{0}': no settings window on this object",
                           gameObject().name);
        return;
    }
    RectTransform& effectsRow = window->AddRow("Effects", "UI_Settings_Sound");
    RectTransform& music = window->AddRow("Music", "UI_Settings_Music");
    RectTransform& notifications = window->AddRow("Notifications", "UI_Settings_Notifications");

    auto& sliders = window->gameObject().AddComponent<GameSettingsSliders>();
    // GameSettingsSliders reads both slider references in its own Start and skips a null one, so
    // they have to be set before that runs.
    sliders.sfxSlider = &RowSlider(effectsRow);
    sliders.musicSlider = &RowSlider(music);
    sliders_ = &sliders;
    auto& toggle = notifications.gameObject().AddComponent<NotificationToggle>();
    toggle.toggle = &RowToggle(notifications);
    notifications_ = &toggle;

    // The vibration switch belongs to the phones; the row is not made part of the list elsewhere.
    RectTransform& vibration = window->AddRow("Vibration", "UI_Settings_Vibration");
    // AddRow returns only the control area; its parent is the whole row with the label, and that
    // is what has to disappear on other platforms.
    if (engine::Transform* row = vibration.transform().parent()) {
        engine::GameObject& rowObject = row->gameObject();
        RuntimeDependentObject phonesOnly;
        // The platform list is filled in before the component is added, so the row's copy starts
        // out with it instead of with an empty list.
        phonesOnly.activeRuntimes = {engine::RuntimePlatform::Android, engine::RuntimePlatform::IPhonePlayer};
        rowObject.AddComponent<RuntimeDependentObject>(phonesOnly);
        engine::ui::Toggle& vibrate = RowToggle(vibration);
        auto& haptics = vibrate.gameObject().AddComponent<HapticsToggle>();
        haptics.invertedButton = true;  // on: vibration allowed
        // The manager stores "disabled" while the switch shows "allowed", hence the negation: a
        // stored false turns the switch on. Setting it without notifying keeps this first display
        // from counting as the player's choice. With no manager the toggle keeps its default.
        if (const HapticManager* manager = HapticManager::instance())
            vibrate.SetIsOnWithoutNotify(!manager->HapticsDisabledToggle());
        engine::Ref<HapticsToggle> hapticsRef = &haptics;
        // The handler holds a Ref, not a plain reference, so a change that arrives after the
        // haptics component is gone does nothing. The subscription is kept in changes_ and so is
        // tied to this component.
        changes_ += vibrate.onValueChanged.Subscribe([hapticsRef](bool on) {
            if (HapticsToggle* h = hapticsRef.Get()) h->OnToggleValueChanged(on);
        });
        // Read only after the platform component was added, since that component may have switched
        // the row object off; the window's list is then told the outcome.
        window->ShowRow(*row, rowObject.activeSelf());
    }

    RectTransform& accountRow = window->AddRow("Account", "UI_Settings_Account");
    auto& account = accountRow.gameObject().AddComponent<SettingsCloudStateDisplay>();
    account.parentWindow = window;
    engine::ui::Button& signIn =
        RowCaptionButton(accountRow, "SignIn", "UI_Settings_SignIn", 0, SettingsWindow::CONTROL_WIDTH - 10);
    account.signInButton = &signIn;
    // The slots go by position: 0 offers sign-in, 1 says that signing in is under way, 2 shows the
    // signed-in user. Reordering them would show the wrong panel for a state.
    account.statePanels[0] = signIn.gameObject();
    account.statePanels[1] = RowStateText(accountRow, "SigningIn", "UI_Settings_SigningIn").gameObject();
    engine::ui::Text& name = RowStateText(accountRow, "SignedIn", nullptr);
    account.statePanels[2] = name.gameObject();
    // The same text serves as panel 2 and as the label that receives the user's name.
    account.userNameLabel = &name;
    account_ = &account;

    RectTransform& support = window->AddRow("Support", "UI_Settings_Support");
    // Two buttons share the row. If the control width were 200, half would be 100: the centres lie
    // at -50 and 50 and each button is 94 wide, which leaves a gap of 6 between them.
    const float half = SettingsWindow::CONTROL_WIDTH * 0.5f;
    engine::ui::Button& rate =
        RowCaptionButton(support, "Review", "UI_Settings_Review", -half * 0.5f, half - 6);
    review_ = &rate.gameObject().AddComponent<Settings_LeaveReviewButton>();
    engine::ui::Button& mail =
        RowCaptionButton(support, "Feedback", "UI_Settings_Feedback", half * 0.5f, half - 6);
    feedback_ = &mail.gameObject().AddComponent<Settings_SendFeedbackButton>();

    RectTransform& websiteRow = window->AddRow("Website", "UI_Settings_Website");
    // ExtraCaption needs the button's element graphics, which the plain Button type does not
    // offer; the cast relies on FlatButton making a TwoToneButton.
    auto& visit = static_cast<TwoToneButton&>(RowCaptionButton(
        websiteRow, "Visit", "UI_Settings_VisitGooglePlay", 0, SettingsWindow::CONTROL_WIDTH - 10));
    // The button names the store whose page it opens: only the caption of the platform's store shows.
    engine::GameObject& appStore = ExtraCaption(visit, "AppStoreLabel", "UI_Settings_VisitAppStore");
    engine::GameObject& googlePlay = FlatButtonLabel(visit).gameObject();
    auto& stores = visit.gameObject().AddComponent<PlatformGameObjects>();
    // The two lists pair up by position, Android with the Google Play caption and iOS with the App
    // Store one, so they must be kept in the same order.
    stores.platformObjects = PlatformGameObjects::PlatformObjects(
        {DeviceUtils::Platforms::Android, DeviceUtils::Platforms::IOS}, {&googlePlay, &appStore});
    // The component was added with no objects listed, so the choice of caption is applied here,
    // once the lists are in place.
    stores.UpdateObject();
    auto& site = visit.gameObject().AddComponent<OpenExternalWebsite>();
    site.urls = websiteUrls;
    website_ = &site;
}

}  // namespace sy
