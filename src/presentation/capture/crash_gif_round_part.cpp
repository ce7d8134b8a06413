// Every round with a window records its crashes: a recorder listens for a train collision and keeps the
// second after it as a GIF, and the pause screen gets a replay panel beside its buttons that loops the
// last recording and shares a saved one.
#include "engine/app/application.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas_group.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/text/text.h"
#include "presentation/animators/pop_on_enabled.h"
#include "presentation/audio/play_sfx_group_on_button_click.h"
#include "presentation/capture/record_gif_manager.h"
#include "presentation/capture/record_gif_on_event.h"
#include "presentation/capture/record_gif_ui_playback.h"
#include "presentation/capture/share_crash_gif_button.h"
#include "round/assembly/round_assembly.h"
#include "ui/layout/ui_node.h"
#include "ui/localisation/localised_ui_text.h"

namespace sy {
namespace {

const engine::Color kReplayPanel{0.12f, 0.17f, 0.25f, 0.92f};
const engine::Color kReplayInk{0.97f, 0.96f, 0.91f, 1.0f};
const engine::Color kReplayShare{0.36f, 0.62f, 0.86f, 1.0f};

engine::GameObject* FindNamed(engine::Transform& root, std::string_view name) {
    if (root.gameObject().name == name) return &root.gameObject();
    for (engine::Transform* child : root.children()) {
        if (engine::GameObject* found = FindNamed(*child, name)) return found;
    }
    return nullptr;
}

/// The replay panel to the right of the pause panel: the looping recording over a share button.
void BuildReplayPanel(engine::GameObject& pausePanel, RecordGifManager& manager) {
    using namespace engine::ui;
    RectTransform& panel = UiNode(pausePanel.transform(), "CrashReplay", {1.0f, 0.5f}, {174, 0}, {300, 330});
    auto& face = panel.gameObject().AddComponent<Image>();
    face.SetSprite(UiSprites::Get("panel"));
    face.SetType(Image::Type::Sliced);
    face.SetColor(kReplayPanel);
    face.raycastTarget = false;
    auto& group = panel.gameObject().AddComponent<CanvasGroup>();
    // The panel pops out beside the pause panel each time the pause screen opens.
    auto& pop = panel.gameObject().AddComponent<PopOnEnabled>();
    pop.duration = 0.25f;

    RectTransform& title = UiNode(panel.transform(), "Title", {0.5f, 1.0f}, {0, -34}, {270, 40});
    auto& titleText = title.gameObject().AddComponent<Text>();
    titleText.SetFontSize(26);
    titleText.SetBold(true);
    titleText.SetAlignment(engine::TextAnchor::MiddleCenter);
    titleText.SetColor(kReplayInk);
    titleText.raycastTarget = false;
    title.gameObject().AddComponent<LocalisedUIText>().UpdateString("UI_Round_CrashReplay");

    RectTransform& screen = UiNode(panel.transform(), "Playback", {0.5f, 1.0f}, {0, -158}, {264, 198});
    auto& picture = screen.gameObject().AddComponent<RawImage>();
    picture.raycastTarget = false;

    RectTransform& share = UiNode(panel.transform(), "Share", {0.5f, 0.0f}, {0, 44}, {240, 56});
    auto& shareFace = share.gameObject().AddComponent<Image>();
    shareFace.SetSprite(UiSprites::Get("button"));
    shareFace.SetType(Image::Type::Sliced);
    shareFace.raycastTarget = true;
    auto& button = share.gameObject().AddComponent<Button>();
    button.targetGraphic = &shareFace;
    button.colors.normalColor = kReplayShare;
    RectTransform& label = UiNode(share.transform(), "Text", {0.5f, 0.5f}, {0, 0}, {240, 56});
    auto& labelText = label.gameObject().AddComponent<Text>();
    labelText.SetFontSize(24);
    labelText.SetBold(true);
    labelText.SetAlignment(engine::TextAnchor::MiddleCenter);
    labelText.SetColor(kReplayInk);
    labelText.raycastTarget = false;
    label.gameObject().AddComponent<LocalisedUIText>().UpdateString("UI_Round_ShareCrash");

    auto& clickSound = share.gameObject().AddComponent<PlaySFXGroupOnButtonClick>();
    clickSound.onPressed = "UI_Button_Press";
    clickSound.onClick = "UI_Button_Click";
    auto& shareButton = share.gameObject().AddComponent<ShareCrashGifButton>();
    shareButton.canvas = engine::Ref<CanvasGroup>(group);
    shareButton.button = engine::Ref<Button>(button);

    auto& playback = screen.gameObject().AddComponent<RecordGif_UIPlayback>();
    playback.renderHere = engine::Ref<RawImage>(picture);
    playback.manager = engine::Ref<RecordGifManager>(manager);
}

void AddCrashRecording(engine::GameObject& round) {
    if (engine::Application::isHeadless()) return;  // nothing is drawn to record
    engine::GameObject& host = engine::GameObject::Create("CrashGifRecorder", &round.transform());
    auto& record = host.AddComponent<RecordGifOnEvent>();
    record.notifyOnEvent = NotifyOnEvent::EventName::TrainCollision;
    record.duration = 1.5f;
    record.shareTitle = LocalisedString("UI_ShareGif_Title");
    record.shareMessage = LocalisedString("UI_ShareGif_Message");
    // Enabling started the hook before the event was set: start it again with the crash event.
    record.Destroy();
    record.Initialize();
    auto& manager = host.AddComponent<RecordGifManager>();
    manager.gifRecorder = engine::Ref<RecordGifOnEvent>(record);

    engine::GameObject* pause = FindNamed(round.transform(), "PauseView");
    engine::Transform* panel = pause ? pause->transform().Find("Panel") : nullptr;
    if (!panel) {
        engine::Log::Warning("Crash recording: the round has no pause panel to show replays on");
        return;
    }
    BuildReplayPanel(panel->gameObject(), manager);
}

[[maybe_unused]] const bool kRegisteredCrashRecording =
    RoundAssembly::RegisterPart("CrashRecording", RoundAssembly::ROUND_VIEW + 50, AddCrashRecording);

}  // namespace
}  // namespace sy
