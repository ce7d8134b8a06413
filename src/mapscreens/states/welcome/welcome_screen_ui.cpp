/*
 * Lets the player choose between a new game and the save on the back end, and carries out the
 * choice. Awake builds the whole canvas in code and leaves it hidden; Show either starts a new
 * game straight away or reveals the first panel. DoGameLoad hands over to LoginWait, which ends on
 * the found-save panel, in a message or in OnClickMergeProfiles. StartNewGame and
 * OnClickMergeProfiles both store ANSWERED_KEY, which makes a later Show skip the screen. SetState
 * switches the card's panels, while ShowMessage covers them and keeps a callback for its OK
 * button.
 */
#include "mapscreens/states/welcome/welcome_screen_ui.h"

#include <algorithm>
#include <utility>

#include "backend/back_end.h"
#include "backend/screens/cloud_status_canvas.h"
#include "backend/screens/cloud_status_overlay.h"
#include "core/boot/load_to_gameplay_if_wanted.h"
#include "core/boot/loading_bar_display.h"
#include "engine/app/application.h"
#include "engine/assets/type_registry.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/object/transform.h"
#include "engine/settings/settings.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_scaler.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/events/base_raycaster.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "mapscreens/states/merge/merge_ui_parts.h"
#include "mapscreens/states/welcome/show_user_info_panel.h"
#include "ui/events/ui_platform_hooks.h"
#include "ui/localisation/language/localisation.h"

namespace sy {

SY_REGISTER_COMPONENT(WelcomeScreenUI);

namespace {

using engine::TextAnchor;
using engine::ui::RectTransform;
namespace mui = merge_ui;

// The switch has no default, so a compiler that warns of unhandled enum values points at a state
// missing here; a value outside the cases reads "None".
const char* CloudStateName(CloudStatusCanvas::State s) {
    using S = CloudStatusCanvas::State;
    switch (s) {
        case S::None:
            return "None";
        case S::Initialising:
            return "Initialising";
        case S::LoggedIn:
            return "LoggedIn";
        case S::LoggingIn:
            return "LoggingIn";
        case S::CloudLoggingIn:
            return "CloudLoggingIn";
        case S::CloudSaving:
            return "CloudSaving";
        case S::CloudLoading:
            return "CloudLoading";
        case S::CloudMergePending:
            return "CloudMergePending";
        case S::Offline:
            return "Offline";
        case S::JustSaved:
            return "JustSaved";
        case S::JustLoaded:
            return "JustLoaded";
        case S::SaveFailed:
            return "SaveFailed";
    }
    return "None";
}

}  // namespace

void WelcomeScreenUI::Awake() {
    Build();
}

void WelcomeScreenUI::Build() {
    engine::GameObject& canvasObject = engine::GameObject::Create("WelcomeCanvas", &transform());
    canvasObject.layer = engine::ui::UI_LAYER;
    auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
    canvas.sortingOrder = SORTING_ORDER;
    canvasObject.AddComponent<engine::ui::CanvasScaler>();
    canvasObject.AddComponent<engine::ui::GraphicRaycaster>();

    RectTransform& root =
        mui::Node(canvasObject.transform(), "WelcomeScreen", {0.5f, 0.5f}, {0, 0}, {4000, 4000});
    // The plate is far larger than the card and takes raycasts, so clicks that miss the buttons
    // end here.
    mui::Plate(root, engine::Color(0.10f, 0.15f, 0.21f, 1.0f), "white").raycastTarget = true;
    screen = &root.gameObject();
    RectTransform& backdrop = mui::Node(root.transform(), "Background", {0.5f, 0.5f}, {0, 0}, {1100, 620});
    mui::Plate(backdrop, engine::Color(0.14f, 0.21f, 0.29f, 1.0f));
    background = &backdrop.gameObject();
    RectTransform& card = mui::Node(root.transform(), "Card", {0.5f, 0.5f}, {0, 0}, {640, 420});
    mui::Plate(card, mui::PANEL);
    RectTransform& title = mui::Node(card.transform(), "Title", {0.5f, 1.0f}, {0, -46}, {600, 50});
    mui::KeyText(title, "UI_Welcome_Title", 34, TextAnchor::MiddleCenter, mui::ACCENT).SetBold(true);
    RectTransform& intro = mui::Node(card.transform(), "Intro", {0.5f, 1.0f}, {0, -112}, {560, 70});
    mui::KeyText(intro, "UI_Welcome_Message", 20, TextAnchor::MiddleCenter, mui::INK);

    // One panel per state.
    RectTransform& choose = mui::Node(card.transform(), "ShowingNewGame", {0.5f, 0.0f}, {0, 120}, {600, 200});
    newGameButton = &mui::CaptionButton(choose.transform(), "NewGame", "UI_Welcome_NewGame", {0.5f, 0.5f},
                                        {0, 36}, {340, 54});
    loadGameButton = &mui::CaptionButton(choose.transform(), "LoadGame", "UI_Welcome_LoadGame", {0.5f, 0.5f},
                                         {0, -32}, {340, 54}, mui::SOFT);
    RectTransform& loading = mui::Node(card.transform(), "Loading", {0.5f, 0.0f}, {0, 120}, {600, 200});
    RectTransform& loadingText = mui::Node(loading.transform(), "Text", {0.5f, 0.5f}, {0, 0}, {560, 40});
    mui::KeyText(loadingText, "UI_Welcome_Loading", 22, TextAnchor::MiddleCenter, mui::INK);
    RectTransform& found = mui::Node(card.transform(), "FoundProgress", {0.5f, 0.0f}, {0, 120}, {600, 200});
    RectTransform& foundTitle = mui::Node(found.transform(), "Heading", {0.5f, 1.0f}, {0, -20}, {560, 34});
    mui::KeyText(foundTitle, "UI_Welcome_FoundSave", 22, TextAnchor::MiddleCenter, mui::ACCENT);
    RectTransform& info = mui::Node(found.transform(), "SaveInfo", {0.5f, 1.0f}, {0, -70}, {560, 56});
    auto& infoPanel = info.gameObject().AddComponent<ShowUserInfoPanel>();
    infoPanel.label = &mui::PlainText(info, 18, TextAnchor::MiddleCenter, mui::INK);
    btnCompleteUserMerge = &mui::CaptionButton(found.transform(), "UseSave", "UI_Welcome_UseSave",
                                               {0.5f, 0.0f}, {0, 40}, {340, 54});
    // SetState uses the number of a State as an index into this list, so the order here has to
    // match the enum's.
    statePanels = {&choose.gameObject(), &loading.gameObject(), &found.gameObject()};

    // What the alerts of the load say, in the card.
    RectTransform& message = mui::Node(card.transform(), "Message", {0.5f, 0.5f}, {0, 0}, {640, 420});
    // The message is as large as the card, 640 by 420, and takes raycasts, so the buttons beneath
    // it cannot be clicked while it is up.
    mui::Plate(message, mui::PANEL).raycastTarget = true;
    RectTransform& messageTitleRt =
        mui::Node(message.transform(), "Title", {0.5f, 1.0f}, {0, -56}, {600, 44});
    messageTitle = &mui::PlainText(messageTitleRt, 28, TextAnchor::MiddleCenter, mui::ACCENT);
    RectTransform& messageTextRt = mui::Node(message.transform(), "Text", {0.5f, 0.5f}, {0, 10}, {560, 170});
    messageText = &mui::PlainText(messageTextRt, 20, TextAnchor::MiddleCenter, mui::INK);
    messageOK = &mui::CaptionButton(message.transform(), "OK", "UI_OK", {0.5f, 0.0f}, {0, 56}, {220, 52});
    messagePanel = &message.gameObject();
    message.gameObject().SetActive(false);

    RectTransform& cloud = mui::Node(root.transform(), "CloudState", {0.5f, 0.5f}, {0, -250}, {600, 26});
    displayText = &mui::PlainText(cloud, 15, TextAnchor::MiddleCenter, mui::SOFT);

    clicks_ += newGameButton->onClick.Subscribe([this] { StartNewGame(); });
    clicks_ += loadGameButton->onClick.Subscribe([this] { DoGameLoad(); });
    clicks_ += btnCompleteUserMerge->onClick.Subscribe([this] { OnClickMergeProfiles(); });
    clicks_ += messageOK->onClick.Subscribe([this] {
        // The panel is hidden before the answer runs, because an answer that shows another message
        // turns it on again.
        if (engine::GameObject* panel = messagePanel.Get()) panel->SetActive(false);
        // The exchange empties messageAnswer_ before the call, so a new callback stored by the
        // answer itself is not wiped afterwards. A message without an answer just closes.
        if (std::function<void()> answer = std::exchange(messageAnswer_, nullptr)) answer();
    });
    root.gameObject().SetActive(false);
}

// False as well while a parent of the screen is inactive, or before Build has made it.
bool WelcomeScreenUI::IsShowing() const {
    const engine::GameObject* s = screen.Get();
    return s && s->activeInHierarchy();
}

void WelcomeScreenUI::Show() {
    // A key that was never stored reads as 0, so the screen is offered.
    if (engine::Settings::Main().GetInt(ANSWERED_KEY, 0) > 0) {
        engine::Log::Info("The welcome screen was answered before: the first round starts");
        StartNewGame();
        return;
    }
    // Nobody could answer it: the automated player plays, the run has no window, or it is a scripted run
    // that stops after a set number of frames or seconds (which must play the same with and without one).
    const engine::CommandLine& cl = engine::Application::commandLine();
    if (UIPlatformHooks::AutoPlayRunning() || cl.headless || cl.frames || cl.seconds) {
        engine::Log::Info("Nobody to answer the welcome screen: a new game starts");
        StartNewGame();
        return;
    }
    if (engine::GameObject* s = screen.Get()) s->SetActive(true);
    engine::Log::Info("The welcome screen shows");
    // The screen is active and on its first panel before the event goes out, so listeners such as
    // WelcomeScreenBGOffset find it in place.
    SetState(State::ShowingNewGame);
    OnShownWelcomeScreen.Invoke();
}

void WelcomeScreenUI::SetState(State state) {
    if (statePanels.empty()) return;
    // A state beyond the list shows the last panel: with three panels, an index of 5 becomes 2.
    // currentState_ still takes the state as it was passed.
    const int index = std::clamp(static_cast<int>(state), 0, static_cast<int>(statePanels.size()) - 1);
    for (const engine::Ref<engine::GameObject>& panel : statePanels)
        if (engine::GameObject* p = panel.Get()) p->SetActive(false);
    if (engine::GameObject* p = statePanels[static_cast<std::size_t>(index)].Get()) p->SetActive(true);
    currentState_ = state;
}

void WelcomeScreenUI::StartNewGame() {
    // Stored before the load is asked for, so the answer stands even when LoadToGameplayScene
    // returns false; the screen is hidden only when it returns true.
    engine::Settings::Main().SetInt(ANSWERED_KEY, 1);
    // Has to come before instance(), whose result is used without a null check.
    LoadToGameplayIfWanted::SafeInit();
    if (LoadToGameplayIfWanted::instance()->LoadToGameplayScene()) {
        if (engine::GameObject* s = screen.Get()) s->SetActive(false);
    }
}

void WelcomeScreenUI::DoGameLoad() {
    // Returns before any state change, so the choice between new game and load stays up.
    if (!UIPlatformHooks::NetworkReachable()) {
        if (const auto& show = UIPlatformHooks::Get().showInternetUnavailable) show();
        return;
    }
    SetState(State::Loading);
    BackEnd* backEnd = BackEnd::instance();
    if (!backEnd || !backEnd->PlayFabEnabled()) {
        engine::Log::Warning("Click LoadGame button - but the back end is not ready...");
        ShowMessage(noProg_Title, Localisation::GetString(noProg_Message),
                    [this] { SetState(State::ShowingNewGame); });
        return;
    }
    // A player who is logged in already skips the login but still goes through LoginWait, which
    // waits for loading to end and decides what follows.
    if (!backEnd->IsLoggedIn()) backEnd->TryDoLoginToPlayFab();
    engine::StartRoutine(*this, LoginWait());
}

// Waits until the back end is neither logging in nor loading, then picks one of four ends: not
// logged in, a save that can be merged, one that cannot, or no save. The waits have no time limit
// of their own; they end when the back end reports that it is done or no longer exists.
engine::Routine WelcomeScreenUI::LoginWait() {
    co_await engine::NextFrame{};
    do {
        // Each loop waits before it tests. Two frames pass before the first test of the login,
        // which gives a login just asked for time to be reported as in progress.
        co_await engine::NextFrame{};
    } while (BackEnd::instance() && BackEnd::instance()->IsLoginInProgress());
    do {
        co_await engine::NextFrame{};
    } while (BackEnd::instance() && BackEnd::instance()->IsLoading());
    // Fetched again after the waits, as the back end may have gone or changed in the frames
    // between.
    BackEnd* backEnd = BackEnd::instance();
    if (!backEnd || !backEnd->IsLoggedIn()) {
        engine::Log::Info("LOG IN FAIL :(");
        ShowMessage(noProg_Title, Localisation::GetString(noProg_Message),
                    [this] { SetState(State::ShowingNewGame); });
        co_return;
    }
    engine::Log::Info("IsLoggedIn!");
    if (backEnd->IsProfileMergePending() && backEnd->IsProfileMergeSafe()) {
        // The found-save panel needs a third entry in statePanels; with fewer, SetState would
        // clamp to another panel, so the merge runs without asking.
        if (showFoundSaveData && statePanels.size() > 2) {
            SetState(State::FoundProgress);
        } else {
            OnClickMergeProfiles();
        }
    } else if (backEnd->IsProfileMergePending()) {
        const PlayerDataInfo info = backEnd->GetPendingSaveDataInfo().value_or(PlayerDataInfo{});
        std::string name = info.PlayerName();
        // The message names the player who wrote the save, or the device when the name is empty or
        // "Unknown".
        if (name.empty() || name == "Unknown") name = info.DeviceName();
        ShowMessage(incompatProg_Title, Localisation::Format(incompatProg_MessageUser, {FormatArg(name)}),
                    [this] {
                        // Logs out so that the next press of the load button logs in afresh, as
                        // DoGameLoad skips the login for a player still logged in.
                        if (BackEnd* b = BackEnd::instance()) b->ForceLogOut();
                        SetState(State::ShowingNewGame);
                    });
    } else {
        // Logged in but no save waits: the player reads the same text as after a failed login, and
        // OK also logs out.
        ShowMessage(noProg_Title, Localisation::GetString(noProg_Message), [this] {
            if (BackEnd* b = BackEnd::instance()) b->ForceLogOut();
            SetState(State::ShowingNewGame);
        });
    }
}

void WelcomeScreenUI::OnClickMergeProfiles() {
    BackEnd* backEnd = BackEnd::instance();
    // Checked again because the button can be clicked long after LoginWait looked. Without a
    // pending merge only the answer is stored and the World scene loaded.
    if (backEnd && backEnd->IsProfileMergePending())
        backEnd->MergeProfiles(MergeSourceFunction::KEEPONLY_SERVER);
    engine::Settings::Main().SetInt(ANSWERED_KEY, 1);
    LoadingBarDisplay::LoadScene(Scenes::World);
}

// The title is a localisation key, while the text must arrive already localised, since callers
// format names into it. There is one message at a time: a second call replaces the first one's
// text and drops its answer without running it.
void WelcomeScreenUI::ShowMessage(const std::string& titleKey, const std::string& text,
                                  std::function<void()> onOK) {
    if (engine::ui::Text* t = messageTitle.Get()) t->SetText(Localisation::GetString(titleKey));
    if (engine::ui::Text* t = messageText.Get()) t->SetText(text);
    messageAnswer_ = std::move(onOK);
    if (engine::GameObject* panel = messagePanel.Get()) {
        panel->SetActive(true);
        // Made the card's last child, so that it lies over the state panels.
        panel->transform().SetAsLastSibling();
    }
}

void WelcomeScreenUI::Update() {
    if (!IsShowing()) return;
    if (engine::ui::Text* cloud = displayText.Get()) {
        const char* name = CloudStateName(
            CloudStatusCanvas::GetCurrentState(BackEnd::instance(), CloudStatusOverlay::SignInState()));
        // Set only on a change, so a steady cloud state does not touch the text every frame.
        if (cloud->text() != name) cloud->SetText(name);
    }
    // Escape quits only from the first choice. While a load runs, on the found-save panel and
    // under a load's message, where the state is still Loading, it does nothing here.
    if (currentState_ == State::ShowingNewGame && engine::Input::GetKeyDown(engine::Key::Escape))
        engine::Application::Quit();
}

}  // namespace sy
