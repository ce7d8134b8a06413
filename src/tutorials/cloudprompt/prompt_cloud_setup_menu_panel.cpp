/*
 * Builds the sign-in prompt's window in code and ties its life to the outcome of the login. Create
 * lays out the plate, texts and two buttons and names the state the window follows;
 * CreateUnderUIRoot finds the parent for it first. While the window shows it holds login
 * subscriptions, so OK merely starts the login and the success event does the closing.
 */
#include "tutorials/cloudprompt/prompt_cloud_setup_menu_panel.h"

#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "mapscreens/states/merge/merge_ui_parts.h"
#include "mapscreens/states/popups/state_show_popup_base.h"
#include "services/social/zintu_social.h"

namespace sy {

SY_REGISTER_COMPONENT(PromptCloudSetupMenuPanel);

PromptCloudSetupMenuPanel& PromptCloudSetupMenuPanel::Create(engine::Transform& canvas,
                                                             const std::string& stateName) {
    namespace mui = merge_ui;
    using engine::TextAnchor;
    engine::ui::RectTransform& root =
        mui::Node(canvas, "PromptCloudSetupWindow", {0.5f, 0.5f}, {0, 0}, {560, 320});
    // The plate takes pointer hits itself, so a tap between the buttons does not fall through to
    // what lies behind.
    mui::Plate(root, mui::PANEL).raycastTarget = true;
    auto& w = root.gameObject().AddComponent<PromptCloudSetupMenuPanel>();
    w.activeState.name = stateName;
    mui::KeyText(mui::Node(root.transform(), "Title", {0.5f, 1.0f}, {0, -36}, {520, 40}),
                 "UI_CloudPrompt_Title", 26, TextAnchor::MiddleCenter, mui::ACCENT)
        .SetBold(true);
    mui::KeyText(mui::Node(root.transform(), "Message", {0.5f, 0.5f}, {0, 16}, {500, 130}),
                 "UI_CloudPrompt_Message", 20, TextAnchor::MiddleCenter, mui::INK);
    // The buttons sit 240 apart and are 210 wide, which leaves a gap of 30; a wider caption box
    // needs new offsets too.
    w.btnOK = &mui::CaptionButton(root.transform(), "SignIn", "UI_Settings_SignIn", {0.5f, 0.0f}, {-120, 46},
                                  {210, 50});
    w.btnCancel = &mui::CaptionButton(root.transform(), "Later", "UI_CloudPrompt_Later", {0.5f, 0.0f},
                                      {120, 46}, {210, 50}, mui::SOFT);
    return w;
}

PromptCloudSetupMenuPanel* PromptCloudSetupMenuPanel::CreateUnderUIRoot(const std::string& stateName) {
    engine::Transform* root = State_ShowPopupBase::FindUIRoot();
    if (!root) {
        engine::Log::Error("{0}: no object tagged '{1}' to put the sign-in prompt under", stateName,
                           State_ShowPopupBase::UI_ROOT_TAG);
        return nullptr;
    }
    return &Create(*root, stateName);
}

void PromptCloudSetupMenuPanel::WindowWillShow() {
    // Clearing first keeps a second show without a hide between from subscribing twice. The
    // handler captures this, so the set must not outlive the window.
    signIn_.Clear();
    signIn_ += ZintuSocial::OnLoggedIn.Subscribe([this] { CloseWindow(); });
    signIn_ += ZintuSocial::OnLoginFailed.Subscribe([] {});  // the window stays for another try
}

bool PromptCloudSetupMenuPanel::ProcessOKButton() {
    if (ZintuSocial* social = ZintuSocial::instance()) social->DoLogin();
    // False keeps the window open while the login runs; without a social service nothing starts
    // and the window simply stays.
    return false;
}

}  // namespace sy
