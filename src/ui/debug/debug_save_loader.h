#pragma once
// The developers' panel controls that load a save from text: from an input field when its editing ends,
// or a save stored on the button, when pressed. Only in development builds. A text is loaded only when
// it reads as a save; the save in use is first written to a backup file, and the developer confirms
// before it is replaced.
#include <filesystem>
#include <string>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"

namespace sy {

/// What loading a text as the save did.
enum class DebugLoadOutcome {
    NotASave,
    NoSaveOwner,
    AwaitingConfirmation,
    Loaded,
    Cancelled,
    NotInThisBuild
};

class DebugSaveLoader {
  public:
    /// Where backups go; empty: "debug_backups" under the save directory.
    static std::filesystem::path BackupFolder(const std::filesystem::path& chosen);
    /// Checks the text, keeps a backup of the save in use and asks to confirm; `done` hears the outcome.
    static void ForceLoad(const std::string& text, const std::filesystem::path& backupFolder,
                          std::function<void(DebugLoadOutcome)> done);
};

class DebugButtonLoadPlayerSaveDataFromInput : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::InputField> inputField;
    std::filesystem::path backupFolder;
    engine::Event<DebugLoadOutcome> OnOutcome;

    void Start() override;
    void OnFinishedEditing(const std::string& text);

  private:
    engine::Subscription endEdit_;
};

class DebugButtonLoadPlayerSaveDataOnPress : public engine::Behaviour {
  public:
    std::string dataToLoad;
    std::filesystem::path backupFolder;
    engine::Event<DebugLoadOutcome> OnOutcome;

    void Start() override;
    void OnPress();

  private:
    engine::Subscription click_;
};

}  // namespace sy
