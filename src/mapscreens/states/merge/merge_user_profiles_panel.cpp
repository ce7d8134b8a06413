/*
 * Builds the save merge window and carries out the player's choice. Create lays out three groups:
 * the simple choice, the side-by-side choice and the confirmation. Start wires the panels and the
 * confirmation, and WindowWillShow compares the two saves to pick a group. The merge buttons are
 * bound from WindowDidShow until WindowWillHide. A click goes through OnMergeButton, by way of the
 * confirmation for the KEEPONLY choices, to ProcessMerge, which closes the window or reloads the
 * world. A static flag and a stored count let Ignoring hold the window back.
 */
#include "mapscreens/states/merge/merge_user_profiles_panel.h"

#include "core/boot/loading_bar_display.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/settings/settings.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas_group.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "mapscreens/states/merge/merge_ui_parts.h"
#include "mapscreens/states/merge/show_user_save_data_panel.h"
#include "tiles/map_context.h"

namespace sy {

SY_REGISTER_COMPONENT(MergeUserProfilesPanel);

namespace {

using engine::TextAnchor;
using engine::Vector2;
using engine::ui::RectTransform;
namespace mui = merge_ui;

// A hidden group stays an active object: it turns transparent and takes no clicks. The two choices
// can therefore lie on top of each other and be swapped without being rebuilt.
void ShowGroup(engine::ui::CanvasGroup* group, bool show) {
    if (!group) return;
    group->gameObject().SetActive(true);
    group->alpha = show ? 1.0f : 0.0f;
    group->interactable = show;
    group->blocksRaycasts = show;
}

/// One row of a save panel: its label, and the arrows that say more (up) or fewer (down).
ShowUserSaveDataTileValueIndicator& MergeRow(engine::Transform& parent, const char* name, const char* key,
                                             float y) {
    RectTransform& rt = mui::Node(parent, name, {0.5f, 1.0f}, {0, y}, {300, 26});
    auto& row = rt.gameObject().AddComponent<ShowUserSaveDataTileValueIndicator>();
    RectTransform& text = mui::Node(rt.transform(), "Label", {0.0f, 0.5f}, {130, 0}, {250, 26});
    row.label = &mui::PlainText(text, 18, TextAnchor::MiddleLeft, mui::INK);
    row.formatKey = key;
    // Both arrows sit on the same spot at the row's right end, so no more than one should be
    // visible at a time; both start hidden.
    RectTransform& up = mui::Node(rt.transform(), "More", {1.0f, 0.5f}, {-18, 0}, {20, 20});
    mui::Plate(up, mui::GOOD, "arrow").SetType(engine::ui::Image::Type::Simple);
    // The two arrows use the same sprite; half a turn makes this one point the other way.
    up.transform().SetLocalEulerAngles({0, 0, 180});
    RectTransform& down = mui::Node(rt.transform(), "Fewer", {1.0f, 0.5f}, {-18, 0}, {20, 20});
    mui::Plate(down, mui::BAD, "arrow").SetType(engine::ui::Image::Type::Simple);
    row.upIndicator = &up.gameObject();
    row.downIndicator = &down.gameObject();
    up.gameObject().SetActive(false);
    down.gameObject().SetActive(false);
    return row;
}

ShowUserSaveDataPanel& SavePanel(engine::Transform& parent, const char* name, const char* headingKey,
                                 float x) {
    // Half the panel's height of 280 is 140, so -70 - 140 puts the top edge of a centred panel 70
    // below its parent's, clear of the window's title.
    RectTransform& rt = mui::Node(parent, name, {0.5f, 1.0f}, {x, -70 - 140}, {340, 280});
    mui::Plate(rt, mui::PLATE);
    auto& panel = rt.gameObject().AddComponent<ShowUserSaveDataPanel>();
    // The whole panel is its button; the frame marks the selected one.
    auto& button = rt.gameObject().AddComponent<engine::ui::Button>();
    panel.button = &button;
    RectTransform& frame = mui::Node(rt.transform(), "Selected", {0.5f, 0.5f}, {0, 0}, {340, 280});
    engine::ui::Image& frameImage = mui::Plate(frame, mui::ACCENT, "frame");
    frameImage.raycastTarget = false;
    frameImage.SetEnabled(false);
    panel.selectedFrame = &frameImage;

    RectTransform& heading = mui::Node(rt.transform(), "Heading", {0.5f, 1.0f}, {0, -22}, {310, 30});
    mui::KeyText(heading, headingKey, 22, TextAnchor::MiddleCenter, mui::ACCENT).SetBold(true);
    RectTransform& device = mui::Node(rt.transform(), "Device", {0.5f, 1.0f}, {0, -50}, {310, 24});
    panel.deviceLabel = &mui::PlainText(device, 17, TextAnchor::MiddleCenter, mui::INK);
    RectTransform& date = mui::Node(rt.transform(), "Date", {0.5f, 1.0f}, {0, -72}, {310, 22});
    panel.dateLabel = &mui::PlainText(date, 15, TextAnchor::MiddleCenter, mui::SOFT);

    // Rows are 26 high and 28 apart. Each `y -= 28` moves first and then passes the new value:
    // Wood gets -102, Iron -130 and so on down to DestroyedBridges at -242, still inside the
    // panel's 280.
    float y = -102;
    panel.wood = &MergeRow(rt.transform(), "Wood", "UI_Merge_Wood", y);
    panel.iron = &MergeRow(rt.transform(), "Iron", "UI_Merge_Iron", y -= 28);
    panel.alloy = &MergeRow(rt.transform(), "Alloy", "UI_Merge_Alloy", y -= 28);
    panel.platinum = &MergeRow(rt.transform(), "Platinum", "UI_Merge_Platinum", y -= 28);
    panel.bridges = &MergeRow(rt.transform(), "Bridges", "UI_Merge_Bridges", y -= 28);
    panel.deadBridges = &MergeRow(rt.transform(), "DestroyedBridges", "UI_Merge_DestroyedBridges", y -= 28);
    return panel;
}

engine::ui::CanvasGroup& Group(RectTransform& rt) {
    return rt.gameObject().AddComponent<engine::ui::CanvasGroup>();
}

}  // namespace

MergeUserProfilesPanel& MergeUserProfilesPanel::Create(engine::Transform& canvas,
                                                       const std::string& stateName) {
    RectTransform& root = mui::Node(canvas, "MergeUserProfilesWindow", {0.5f, 0.5f}, {0, 0}, {WIDTH, HEIGHT});
    mui::Plate(root, mui::PANEL).raycastTarget = true;  // the map under the window takes no taps
    MergeUserProfilesPanel& w = root.gameObject().AddComponent<MergeUserProfilesPanel>();
    w.activeState.name = stateName;
    w.focused = StateFocus::ACTIVE_IN_HIERARCHY;

    RectTransform& title = mui::Node(root.transform(), "Title", {0.5f, 1.0f}, {0, -32}, {WIDTH - 40, 40});
    mui::KeyText(title, "UI_Merge_Title", 28, TextAnchor::MiddleCenter, mui::INK).SetBold(true);

    // The simple choice: this device's map is the better one.
    RectTransform& simple =
        mui::Node(root.transform(), "SimpleChoice", {0.5f, 0.5f}, {0, -20}, {WIDTH, HEIGHT - 60});
    w.simpleChoicePanel = &Group(simple);
    RectTransform& simpleText =
        mui::Node(simple.transform(), "Message", {0.5f, 0.5f}, {0, 40}, {WIDTH - 80, 150});
    mui::KeyText(simpleText, "UI_Merge_SimpleMessage", 21, TextAnchor::MiddleCenter, mui::INK);

    w.simpleMergeLocalButton = &mui::CaptionButton(simple.transform(), "MergeLocalMap",
                                                   "UI_Merge_KeepLocalMap", {0.5f, 0.0f}, {0, 60}, {320, 50});

    // The side-by-side choice.
    RectTransform& choice = mui::Node(root.transform(), "MergeChoice", {0.5f, 0.5f}, {0, 0}, {WIDTH, HEIGHT});
    w.mergeChoicePanel = &Group(choice);
    // With centres 360 apart and a width of 340, the two panels leave a gap of 20. The buttons
    // below use the same offsets, so each stands under the save it keeps.
    w.localPanel = &SavePanel(choice.transform(), "LocalSave", "UI_Merge_ThisDevice", -180);
    w.serverPanel = &SavePanel(choice.transform(), "ServerSave", "UI_Merge_Cloud", 180);
    w.discardRemoteButton = &mui::CaptionButton(choice.transform(), "KeepOnlyLocal", "UI_Merge_KeepOnlyLocal",
                                                {0.5f, 0.0f}, {-180, 50}, {320, 50}, mui::SOFT);
    w.mergeRemoteButton = &mui::CaptionButton(choice.transform(), "MergeServerMap", "UI_Merge_UseCloudMap",
                                              {0.5f, 0.0f}, {180, 50}, {320, 50});

    // The confirmation asked before one save is dropped, over the rest of the window.
    RectTransform& confirm = mui::Node(root.transform(), "Confirm", {0.5f, 0.5f}, {0, 0}, {WIDTH, HEIGHT});
    // The plate takes the clicks, so that the buttons beneath cannot be pressed while the question
    // is open.
    mui::Plate(confirm, mui::PANEL).raycastTarget = true;
    w.confirmPanel = &Group(confirm);
    RectTransform& confirmTitle =
        mui::Node(confirm.transform(), "Title", {0.5f, 1.0f}, {0, -60}, {WIDTH - 60, 40});
    mui::KeyText(confirmTitle, w.alertAreYouSureTitle.c_str(), 28, TextAnchor::MiddleCenter, mui::ACCENT)
        .SetBold(true);
    RectTransform& warning =
        mui::Node(confirm.transform(), "Message", {0.5f, 0.5f}, {0, 20}, {WIDTH - 100, 160});
    mui::KeyText(warning, w.alertAreYouSureMessage.c_str(), 21, TextAnchor::MiddleCenter, mui::INK);
    w.cancelConfirmButton = &mui::CaptionButton(confirm.transform(), "No", w.alertAreYouSureCancel.c_str(),
                                                {0.5f, 0.0f}, {-130, 60}, {220, 50}, mui::SOFT);
    w.confirmButton = &mui::CaptionButton(confirm.transform(), "Yes", w.alertAreYouSureConfirm.c_str(),
                                          {0.5f, 0.0f}, {130, 60}, {220, 50}, mui::BAD);
    confirm.gameObject().SetActive(false);
    return w;  // it hides itself at its start unless its state is active
}

SaveMergeSource& MergeUserProfilesPanel::Source() {
    // The back end's source is taken on first use only, so a source set before that is kept.
    if (!source) source = SaveMergeSource::FromBackEnd();
    return *source;
}

// Asking can change what is stored. The first call in a load that finds a count uses up one of it:
// 3 becomes 2, and 1 deletes the key. hasIgnoredThisLoad then answers the later calls, so that the
// count falls once per load and not once per question. Without the key the answer is false and
// nothing is written.
bool MergeUserProfilesPanel::Ignoring() {
    if (hasIgnoredThisLoad) return true;
    engine::Settings& settings = engine::Settings::Main();
    if (!settings.HasKey(IGNORE_COUNT)) return false;
    const int count = settings.GetInt(IGNORE_COUNT, 0);
    if (count == 1) {
        settings.DeleteKey(IGNORE_COUNT);
    } else {
        settings.SetInt(IGNORE_COUNT, count - 1);
    }
    hasIgnoredThisLoad = true;
    return true;
}

void MergeUserProfilesPanel::Start() {
    MenuStatePanel::Start();
    // The flag is static and outlives the scene, so the new window has to clear it; otherwise one
    // ignored merge would hold for the rest of the run.
    hasIgnoredThisLoad = false;
    // The two panels act like a pair of radio buttons: OnSelected of one clears the mark of the
    // other. The mark does not decide the merge, since each merge button carries its own function.
    if (ShowUserSaveDataPanel* local = localPanel.Get())
        localSelected_ = local->OnSelected.Subscribe([this] {
            if (ShowUserSaveDataPanel* server = serverPanel.Get()) server->SetSelected(false);
        });
    if (ShowUserSaveDataPanel* server = serverPanel.Get())
        serverSelected_ = server->OnSelected.Subscribe([this] {
            if (ShowUserSaveDataPanel* local = localPanel.Get()) local->SetSelected(false);
        });
    if (engine::ui::Button* yes = confirmButton.Get())
        confirmClicked_ = yes->onClick.Subscribe([this] { AnswerConfirm(true); });
    if (engine::ui::Button* no = cancelConfirmButton.Get())
        cancelClicked_ = no->onClick.Subscribe([this] { AnswerConfirm(false); });
}

void MergeUserProfilesPanel::WindowWillShow() {
    for (const engine::Ref<engine::ui::Button>& b : ignoreButtons)
        if (engine::ui::Button* button = b.Get()) button->gameObject().SetActive(false);
    ShowConfirm(false);
    ShowUserSaveDataPanel* local = localPanel.Get();
    ShowUserSaveDataPanel* server = serverPanel.Get();
    // Without both panels there is nothing to compare, and the two choice groups stay as they
    // were.
    if (!local || !server) return;
    SaveMergeSource& s = Source();
    const PlayerDataInfoSummary localSummary =
        PlayerDataUtilities::GetPlayerDataInfoSummary(s.GetLocalPlayerData());
    const PlayerDataInfoSummary serverSummary =
        PlayerDataUtilities::GetPlayerDataInfoSummary(s.GetRemotePlayerData());
    // Only a local save that beats the cloud one gets the simple choice; any other result leads to
    // the side-by-side one.
    if (localSummary.IsBetterThan(serverSummary)) {
        ShowGroup(simpleChoicePanel.Get(), true);
        ShowGroup(mergeChoicePanel.Get(), false);
    } else {
        ShowGroup(simpleChoicePanel.Get(), false);
        ShowGroup(mergeChoicePanel.Get(), true);
        // Each panel gets its own summary first and the other save's second, as the one to compare
        // with. The cloud save starts out selected.
        local->LoadPanelWithUserData(localSummary, serverSummary);
        local->SetSelected(false);
        server->LoadPanelWithUserData(serverSummary, localSummary);
        server->SetSelected(true);
    }
}

void MergeUserProfilesPanel::WindowDidShow() {
    // Cleared first, so that a second show without a hide in between cannot bind a button twice
    // and run the merge twice on one click.
    buttons_.Clear();
    // The click handler copies `function`, since the parameter is long gone when the click comes.
    const auto bind = [this](const engine::Ref<engine::ui::Button>& ref, MergeSourceFunction function) {
        if (engine::ui::Button* b = ref.Get())
            buttons_ += b->onClick.Subscribe([this, function] { OnMergeButton(function); });
    };
    bind(simpleMergeLocalButton, MergeSourceFunction::MERGE_LOCALMAP);
    bind(discardRemoteButton, MergeSourceFunction::KEEPONLY_LOCAL);
    bind(mergeRemoteButton, MergeSourceFunction::MERGE_SERVERMAP);
}

void MergeUserProfilesPanel::WindowWillHide() {
    // Unbound as soon as the window starts to hide, so that no choice can be made on a closing
    // window; an open question is closed unanswered.
    buttons_.Clear();
    ShowConfirm(false);
}

// The KEEPONLY functions give up one of the saves, so they wait in pendingConfirm_ for the
// player's answer. Any other function runs at once.
void MergeUserProfilesPanel::OnMergeButton(MergeSourceFunction function) {
    if (function == MergeSourceFunction::KEEPONLY_LOCAL || function == MergeSourceFunction::KEEPONLY_SERVER) {
        pendingConfirm_ = function;
        ShowConfirm(true);
        return;
    }
    ProcessMerge(function);
}

void MergeUserProfilesPanel::AnswerConfirm(bool confirmed) {
    // Copied first, because ShowConfirm(false) resets pendingConfirm_. A No, or an answer with
    // nothing pending, just closes the question.
    const std::optional<MergeSourceFunction> function = pendingConfirm_;
    ShowConfirm(false);
    if (confirmed && function) ProcessMerge(*function);
}

void MergeUserProfilesPanel::ShowConfirm(bool show) {
    // A closed question keeps no choice, so a later Yes cannot carry out an old one. Opening
    // leaves pendingConfirm_ alone: OnMergeButton sets it just before.
    if (!show) pendingConfirm_.reset();
    if (engine::ui::CanvasGroup* group = confirmPanel.Get()) {
        group->gameObject().SetActive(show);
        // The last sibling is drawn over the others, which keeps the question on top of both
        // choices.
        group->transform().SetAsLastSibling();
    }
}

// The merge comes first, because the reload has to build the map from its result. After
// KEEPONLY_LOCAL the map on screen already belongs to the save that is kept, so closing the window
// is enough; the other functions go on to the reload.
void MergeUserProfilesPanel::ProcessMerge(MergeSourceFunction function) {
    Source().MergeProfiles(function);
    if (function == MergeSourceFunction::KEEPONLY_LOCAL) {
        CloseWindow();
        return;
    }
    // A tutorial queued for the old save must not show on the map rebuilt from the merged one.
    if (resetTutorialQueue) {
        resetTutorialQueue();
    } else {
        // With no callback set, the queue is reached through the map this window belongs to.
        // Without a map or a tutorial runner this step is skipped and the reload still follows.
        const MapContext* map = MapContext::Of(*this);
        if (MapTutorialStatus* runner = map ? map->mapTutorial() : nullptr) runner->EmptyTutorialQueue();
    }
    // A callback, when set, takes the place of loading the World scene.
    if (reloadWorld) {
        reloadWorld();
    } else {
        LoadingBarDisplay::LoadScene(Scenes::World);
    }
}

// Ignoring answers true from here until a window of this type starts again. The stored count is
// not touched.
void MergeUserProfilesPanel::ProcessIgnore() {
    hasIgnoredThisLoad = true;
    CloseWindow();
}

}  // namespace sy
