#pragma once
// DebugOptionsRows: the testers' debug options in the settings window of a build whose active
// configuration includes the debug panel: the back end's logging switch, the edge-protection markers of
// the back-end overlay, the export of the device log (the game's log since start, copied to the
// clipboard, the desktop's way of sharing a text), and the level tools run on the level loaded (fit its
// extra track meshes, turn its exit signs into placements). It sits on the settings window's launcher; other
// builds get no rows. The rows show once their trigger is switched on: at once in a build that offers all its
// debug options, else when the settings screen's hidden gesture asks for it. A scene with a developer's
// train capture (the map's preview stand) hands it in; its row's button writes the train pictures and says
// where they went, or that they could not be made.
#include <functional>
#include <memory>
#include <vector>

#include "engine/event/event.h"
#include "engine/log/log.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/object/transform.h"

namespace engine::ui {
class Button;
class Toggle;
}  // namespace engine::ui

namespace sy {

class SettingsWindow;

class DebugOptionsRows : public engine::Behaviour {
  public:
    DebugOptionsRows() = default;
    /// Made by the scene only, never copied: it holds the log's capture.
    DebugOptionsRows(const DebugOptionsRows&) = delete;

    engine::Ref<engine::ui::Toggle> backendLogging;
    engine::Ref<engine::ui::Toggle> edgeProtection;
    engine::Ref<engine::ui::Button> exportLog;
    engine::Ref<engine::ui::Button> captureTrains;
    engine::Ref<engine::ui::Button> fitTrackMeshes;
    engine::Ref<engine::ui::Button> replaceSigns;

    /// Writes the train pictures; the number written, or below 0 when the scene has no capture.
    using TrainCapture = std::function<int()>;

    /// Whether the running build shows the debug options.
    static bool DebugPanelIncluded();
    /// The device log as the export makes it.
    std::string DeviceLog() const;
    void ExportDeviceLog();
    /// The scene's train capture (empty: none).
    void SetTrainCapture(TrainCapture capture) { trainCapture_ = std::move(capture); }
    /// Runs the train capture and tells the player the outcome; the number of pictures written.
    int CaptureTrainPictures();
    /// Switches the trigger on: the rows show (in a build that has them) from now on.
    void EnableTrigger();
    bool TriggerEnabled() const { return triggerEnabled_; }
    /// Whether the rows are in the window and shown.
    bool RowsShown() const;
    /// Another debug option: a row with a switch, shown and hidden with the rows above. None in a build
    /// without the debug options, or before this component has made its own rows (ask from a later Start).
    engine::ui::Toggle* AddToggleRow(const char* name, const char* labelKey);

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

  private:
    void ShowStored();
    void ShowRows();

    std::unique_ptr<engine::LogCapture> console_;
    engine::SubscriptionSet changes_;
    engine::Ref<SettingsWindow> window_;
    std::vector<engine::Ref<engine::Transform>> rows_;
    bool triggerEnabled_ = false;
    TrainCapture trainCapture_;
};

}  // namespace sy
