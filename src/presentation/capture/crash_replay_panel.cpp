#include "presentation/capture/crash_replay_panel.h"

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas_group.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/raw_image.h"
#include "presentation/animators/pop_on_enabled.h"
#include "presentation/audio/cues/play_sfx_group_on_button_click.h"
#include "presentation/capture/record_gif_manager.h"
#include "presentation/capture/record_gif_ui_playback.h"
#include "presentation/capture/share_crash_gif_button.h"
#include "ui/round/round_widgets.h"

namespace sy {

namespace {
constexpr const char* REPLAY_PRESS_SOUND = "UI_Button_Press";
constexpr const char* REPLAY_CLICK_SOUND = "UI_Button_Click";
}  // namespace

RecordGif_UIPlayback& CrashReplayPanel::Build(engine::GameObject& pausePanel, RecordGifManager& manager) {
    using namespace round_ui;
    using engine::ui::RectTransform;
    RectTransform& panel = Node(pausePanel.transform(), "CrashReplay", {1.0f, 0.5f}, {174, 0}, {300, 380});
    Panel(panel, PANEL);
    auto& group = panel.gameObject().AddComponent<engine::ui::CanvasGroup>();
    // The panel pops out beside the pause panel each time the pause screen opens.
    panel.gameObject().AddComponent<PopOnEnabled>().duration = 0.25f;

    RectTransform& title = Node(panel.transform(), "Title", {0.5f, 1.0f}, {0, -34}, {270, 40});
    LocalisedLabel(title, "UI_Round_CrashReplay", 26, INK, true);

    // The recording (4:3, as recorded), framed like a screen in the panel; as tall as the pause panel, the
    // share button well clear under it.
    RectTransform& frame = Node(panel.transform(), "Frame", {0.5f, 1.0f}, {0, -162}, {272, 206});
    Panel(frame, NEUTRAL, "white");
    RectTransform& screen = Node(frame.transform(), "Playback", {0.5f, 0.5f}, {0, 0}, {264, 198});
    auto& picture = screen.gameObject().AddComponent<engine::ui::RawImage>();
    picture.raycastTarget = false;

    engine::ui::Button& share =
        Button(panel.transform(), "Share", "UI_Round_ShareCrash", {0.5f, 0.0f}, {0, 52}, {240, 56}, SHARE);
    auto& clickSound = share.gameObject().AddComponent<PlaySFXGroupOnButtonClick>();
    clickSound.onPressed = REPLAY_PRESS_SOUND;
    clickSound.onClick = REPLAY_CLICK_SOUND;
    auto& shareButton = share.gameObject().AddComponent<ShareCrashGifButton>();
    shareButton.canvas = engine::Ref<engine::ui::CanvasGroup>(group);
    shareButton.button = engine::Ref<engine::ui::Button>(share);

    // The frame hides with the recording while there is none to play.
    auto& playback = frame.gameObject().AddComponent<RecordGif_UIPlayback>();
    playback.renderHere = engine::Ref<engine::ui::RawImage>(picture);
    playback.manager = engine::Ref<RecordGifManager>(manager);
    return playback;
}

}  // namespace sy
