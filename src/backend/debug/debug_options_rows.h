#pragma once
// DebugOptionsRows: the testers' debug options in the settings window of a build whose active
// configuration includes the debug panel: the back end's logging switch, the edge-protection markers of
// the back-end overlay, and the export of the device log (the game's log since start, copied to the
// clipboard, the desktop's way of sharing a text). It sits on the settings window's launcher; other builds
// get no rows.
#include <memory>

#include "engine/event/event.h"
#include "engine/log/log.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine::ui {
class Button;
class Toggle;
}  // namespace engine::ui

namespace sy {

class DebugOptionsRows : public engine::Behaviour {
  public:
    DebugOptionsRows() = default;
    /// Made by the scene only, never copied: it holds the log's capture.
    DebugOptionsRows(const DebugOptionsRows&) = delete;

    engine::Ref<engine::ui::Toggle> backendLogging;
    engine::Ref<engine::ui::Toggle> edgeProtection;
    engine::Ref<engine::ui::Button> exportLog;

    /// Whether the running build shows the debug options.
    static bool DebugPanelIncluded();
    /// The device log as the export makes it.
    std::string DeviceLog() const;
    void ExportDeviceLog();

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

  private:
    void ShowStored();

    std::unique_ptr<engine::LogCapture> console_;
    engine::SubscriptionSet changes_;
};

}  // namespace sy
