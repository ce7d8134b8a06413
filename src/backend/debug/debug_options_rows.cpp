/*
 * Adds debug rows to the settings window that belongs to the same object, and connects their
 * toggles and buttons to the stored options, the level tools, the train capture and the log
 * export. The log capture made in Awake doubles as the sign that the build includes the debug
 * panel: without it no rows are made and the export does nothing. Start builds the rows and
 * remembers them, and a separate trigger flag decides whether they are visible. That flag can be
 * set before or after the rows exist, because Start applies it once they do.
 */
#include "backend/debug/debug_options_rows.h"

#include "backend/debug/sr_options.h"
#include "engine/assets/type_registry.h"
#include "engine/input/clipboard.h"
#include "engine/object/game_object.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/text/text.h"
#include "playerdata/device/build_versions_data.h"
#include "round/level/level_tools.h"
#include "ui/layout/ui_node.h"
#include "ui/localisation/language/localised_string.h"
#include "ui/localisation/text/localised_ui_text.h"
#include "ui/settings/settings_window.h"
#include "ui/settings/settings_window_launcher.h"

namespace sy {

SY_REGISTER_COMPONENT(DebugOptionsRows);

namespace debug_options_rows_detail {

using engine::ui::RectTransform;

// Sets the sliced type for every image; a caller that wants another type, such as the checkmark,
// must change it afterwards.
engine::ui::Image& DebugImage(RectTransform& rt, const char* sprite, engine::Color colour) {
    auto& image = rt.gameObject().AddComponent<engine::ui::Image>();
    image.SetSprite(engine::ui::UiSprites::Get(sprite));
    image.SetType(engine::ui::Image::Type::Sliced);
    image.SetColor(colour);
    return image;
}

engine::ui::Toggle& DebugToggle(RectTransform& area) {
    RectTransform& box = UiNode(area.transform(), "Toggle", {1.0f, 0.5f}, {-20, 0}, {32, 32});
    engine::ui::Image& background = DebugImage(box, "button", engine::Color(0.95f, 0.95f, 0.92f, 1.0f));
    RectTransform& mark = UiNode(box.transform(), "Checkmark", {0.5f, 0.5f}, {0, 0}, {26, 26});
    engine::ui::Image& check = DebugImage(mark, "checkmark", engine::Color(0.16f, 0.22f, 0.30f, 1.0f));
    check.SetType(engine::ui::Image::Type::Simple);
    // The mark lies on top of the box, so it must not take the pointer; clicks then reach the
    // background, which is the toggle's target.
    check.raycastTarget = false;
    auto& toggle = box.gameObject().AddComponent<engine::ui::Toggle>();
    toggle.targetGraphic = &background;
    toggle.graphic = &check;
    return toggle;
}

// The face is 10 units smaller than the control area each way, and the label is 6 narrower and 2
// lower than the face, so the text stays inside it.
engine::ui::Button& DebugButton(RectTransform& area, const char* key) {
    RectTransform& node = UiNode(area.transform(), "Button", {0.5f, 0.5f}, {0, 0},
                                 {SettingsWindow::CONTROL_WIDTH - 10, SettingsWindow::ROW_HEIGHT - 10});
    engine::ui::Image& face = DebugImage(node, "button", engine::Color(0.42f, 0.47f, 0.55f, 1.0f));
    face.raycastTarget = true;
    auto& button = node.gameObject().AddComponent<engine::ui::Button>();
    button.targetGraphic = &face;
    RectTransform& label = UiNode(node.transform(), "Text", {0.5f, 0.5f}, {0, 0},
                                  {SettingsWindow::CONTROL_WIDTH - 16, SettingsWindow::ROW_HEIGHT - 12});
    auto& text = label.gameObject().AddComponent<engine::ui::Text>();
    text.SetFontSize(17);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetColor(engine::Color(0.96f, 0.95f, 0.90f, 1.0f));
    // Leaves clicks to the face below the label.
    text.raycastTarget = false;
    label.gameObject().AddComponent<LocalisedUIText>().UpdateString(key);
    return button;
}

}  // namespace debug_options_rows_detail

bool DebugOptionsRows::DebugPanelIncluded() {
    const BuildVersionsData* build = BuildVersionsData::instance();
    return build && build->ActiveConfig().debugPanelIncluded;
}

void DebugOptionsRows::Awake() {
    // The console: everything logged from the start of the run.
    if (DebugPanelIncluded()) console_ = std::make_unique<engine::LogCapture>();
    const BuildVersionsData* build = BuildVersionsData::instance();
    // Such a build shows the rows from the start, without waiting for EnableTrigger.
    if (build && build->ActiveConfig().debugPanelAllOptions) triggerEnabled_ = true;
}

// Before Start there is no window and ShowRows does nothing, but the flag is kept and Start
// applies it.
void DebugOptionsRows::EnableTrigger() {
    triggerEnabled_ = true;
    ShowRows();
}

// True only when there is at least one row and each is alive and active itself; a destroyed row
// gives false, and an inactive parent is not noticed.
bool DebugOptionsRows::RowsShown() const {
    if (rows_.empty()) return false;
    for (const engine::Ref<engine::Transform>& row : rows_)
        if (!row.IsAlive() || !row->gameObject().activeSelf()) return false;
    return true;
}

// Lets other code add a toggle row under the same trigger. It returns null until Start has found
// the window, and in builds without the debug panel, so callers must check the result and connect
// their own handler.
engine::ui::Toggle* DebugOptionsRows::AddToggleRow(const char* name, const char* labelKey) {
    SettingsWindow* window = window_.Get();
    if (!console_ || !window) return nullptr;
    engine::ui::RectTransform& area = window->AddRow(name, labelKey);
    engine::ui::Toggle& toggle = debug_options_rows_detail::DebugToggle(area);
    // The area is the control part of a row; its parent is the whole row, which is what gets shown
    // or hidden.
    if (engine::Transform* row = area.transform().parent()) rows_.emplace_back(row);
    ShowRows();
    return &toggle;
}

void DebugOptionsRows::ShowRows() {
    SettingsWindow* window = window_.Get();
    if (!window) return;
    // Rows destroyed in the meantime are skipped, not removed from the list.
    for (const engine::Ref<engine::Transform>& row : rows_)
        if (engine::Transform* t = row.Get()) window->ShowRow(*t, triggerEnabled_);
}

void DebugOptionsRows::Start() {
    using namespace debug_options_rows_detail;
    if (!console_) return;
    // The launcher must already have its window when this runs; otherwise the error is logged and
    // no rows are added.
    SettingsWindowLauncher* launcher = gameObject().GetComponent<SettingsWindowLauncher>();
    SettingsWindow* window = launcher ? launcher->window() : nullptr;
    if (!window) {
        engine::Log::Error("DebugOptionsRows on '{0}': no settings window on this object", gameObject().name);
        return;
    }
    RectTransform& loggingArea = window->AddRow("BackendLogging", "UI_Debug_BackendLogging");
    RectTransform& edgesArea = window->AddRow("EdgeProtection", "UI_Debug_EdgeProtection");
    RectTransform& exportArea = window->AddRow("ExportLog", "UI_Debug_DeviceLog");
    RectTransform& trainsArea = window->AddRow("TrainPictures", "UI_Debug_TrainPictures");
    RectTransform& meshesArea = window->AddRow("TrackMeshes", "UI_Debug_TrackMeshes");
    RectTransform& signsArea = window->AddRow("LevelSigns", "UI_Debug_LevelSigns");
    engine::ui::Toggle& logging = DebugToggle(loggingArea);
    engine::ui::Toggle& edges = DebugToggle(edgesArea);
    engine::ui::Button& export_ = DebugButton(exportArea, "UI_Debug_Export");
    engine::ui::Button& trains = DebugButton(trainsArea, "UI_Debug_Capture");
    backendLogging = &logging;
    edgeProtection = &edges;
    exportLog = &export_;
    captureTrains = &trains;
    fitTrackMeshes = &DebugButton(meshesArea, "UI_Debug_Run");
    replaceSigns = &DebugButton(signsArea, "UI_Debug_Run");
    // Must be set before ShowRows below, which returns early without a window and would leave the
    // trigger unapplied.
    window_ = window;
    // Each area's row, shown or hidden by the trigger.
    for (RectTransform* area : {&loggingArea, &edgesArea, &exportArea, &trainsArea, &meshesArea, &signsArea})
        if (engine::Transform* row = area->transform().parent()) rows_.emplace_back(row);
    ShowRows();
    // Puts the stored values into the new toggles before the handlers are connected.
    ShowStored();
    changes_ +=
        logging.onValueChanged.Subscribe([](bool on) { SROptions::Current().SetBackendLoggingEnabled(on); });
    changes_ +=
        edges.onValueChanged.Subscribe([](bool on) { SROptions::Current().SetShowIPhoneEdgeProtection(on); });
    changes_ += export_.onClick.Subscribe([this] { ExportDeviceLog(); });
    changes_ += trains.onClick.Subscribe([this] { CaptureTrainPictures(); });
    changes_ += fitTrackMeshes->onClick.Subscribe([] { LevelTools::FitTrackMeshes(); });
    changes_ += replaceSigns->onClick.Subscribe([] { LevelTools::ReplaceSignsWithPlacements(); });
}

// Returns how many pictures were written. A negative count, or no capture function, only logs a
// warning and gives 0; a count of 0 shows the error dialog; a count of 3 shows the saved dialog
// and returns 3.
int DebugOptionsRows::CaptureTrainPictures() {
    const int written = trainCapture_ ? trainCapture_() : -1;
    if (written < 0) {
        engine::Log::Warning("The train capture works on the world map only");
        return 0;
    }
    const bool saved = written > 0;
    const LocalisedString title(saved ? "UI_Debug_TrainPictures" : "UI_Error");
    const LocalisedString message(saved ? "UI_Debug_CaptureSaved" : "UI_ShareScreen_ErrorMessage");
    const LocalisedString ok("UI_OK");
    engine::PlatformServices::Dialogs().Show({title.ToString(), message.ToString(), {ok.ToString()}, 0},
                                             [](int) {});
    return written;
}

// Reads the options again, as they may have changed while the object was disabled. If this runs
// before Start, the toggle references are still empty and nothing happens.
void DebugOptionsRows::OnEnable() {
    ShowStored();
}

// The values are set without notifying, so that showing an option does not run the handlers that
// write it back.
void DebugOptionsRows::ShowStored() {
    if (engine::ui::Toggle* t = backendLogging.Get())
        t->SetIsOnWithoutNotify(SROptions::Current().BackendLoggingEnabled());
    if (engine::ui::Toggle* t = edgeProtection.Get())
        t->SetIsOnWithoutNotify(SROptions::Current().ShowIPhoneEdgeProtection());
}

// Formats the captured entries in the same form for reading as text; empty when nothing is being
// captured.
std::string DebugOptionsRows::DeviceLog() const {
    return console_ ? SROptions::DeviceLogText(SROptions::FromLog(console_->Entries())) : std::string();
}

void DebugOptionsRows::ExportDeviceLog() {
    if (!console_) return;
    // The export hands its text to the callback, which puts it on the clipboard.
    SROptions::Current().ExportDeviceLog(SROptions::FromLog(console_->Entries()),
                                         [](const std::string& text) { engine::Clipboard::SetText(text); });
}

}  // namespace sy
