/*
 * Turns a text into the active save in a fixed order: parse it, find the save owner, write a
 * backup, ask, then replace and store. Both buttons feed ForceLoad and pass its outcomes on
 * through their OnOutcome event. A failure before the question ends the load at once, while the
 * replacement runs later, from the dialog's answer. With NDEBUG defined, ForceLoad only logs and
 * reports NotInThisBuild.
 */
#include "ui/debug/debug_save_loader.h"

#include <fmt/format.h>

#include <fstream>
#include <system_error>

#include "core/time/zintu_time.h"
#include "engine/app/application.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/platform/platform_services.h"
#include "playerdata/player_progression.h"
#include "playerdata/save/player_data_store.h"
#include "playerdata/save/save_codec.h"
#include "ui/events/ui_platform_hooks.h"

namespace sy {

#ifndef NDEBUG
SY_REGISTER_COMPONENT(DebugButtonLoadPlayerSaveDataFromInput);
SY_REGISTER_COMPONENT(DebugButtonLoadPlayerSaveDataOnPress);
#endif

// An empty result means that neither a chosen folder nor a save directory is known; ForceLoad then
// has no place for a backup and refuses to go on.
std::filesystem::path DebugSaveLoader::BackupFolder(const std::filesystem::path& chosen) {
    if (!chosen.empty()) return chosen;
    const std::filesystem::path& save = engine::Application::persistentDataPath();
    return save.empty() ? std::filesystem::path() : save / "debug_backups";
}

// `done` is called once when the load stops early, but again after AwaitingConfirmation when the
// dialog is answered, with Loaded or Cancelled. A listener must not take AwaitingConfirmation for
// the end.
void DebugSaveLoader::ForceLoad(const std::string& text, const std::filesystem::path& backupFolder,
                                std::function<void(DebugLoadOutcome)> done) {
#ifdef NDEBUG
    (void)text;
    (void)backupFolder;
    engine::Log::Error("Loading a save from text is not part of this build");
    done(DebugLoadOutcome::NotInThisBuild);
#else
    std::optional<PlayerDataStore> loaded;
    try {
        loaded = PlayerDataStore::FromJSON(text);
    } catch (const SaveReadError& e) {
        engine::Log::Error("Debug save load: the text is not a save ({0}); nothing was changed", e.what());
    }
    // A SaveReadError leaves `loaded` empty, so this one check covers both a throw and an empty
    // result.
    if (!loaded) {
        if (text.empty()) engine::Log::Error("Debug save load: the text is empty; nothing was changed");
        done(DebugLoadOutcome::NotASave);
        return;
    }
    PlayerProgression* owner = PlayerProgression::instance();
    if (!owner) {
        engine::Log::Error("Debug save load: no save owner; nothing was changed");
        done(DebugLoadOutcome::NoSaveOwner);
        return;
    }
    // The save in use is kept before anything replaces it.
    const std::filesystem::path folder = BackupFolder(backupFolder);
    std::string backupPath;
    if (!folder.empty()) {
        std::error_code ec;
        // The error-code form does not throw; a folder that cannot be made shows up below as a
        // file that does not open, which leaves backupPath empty.
        std::filesystem::create_directories(folder, ec);
        const DateTime now = ZintuTime::UtcNow();
        std::filesystem::path file =
            folder / fmt::format("save_{:04}{:02}{:02}_{:02}{:02}{:02}.json", now.Year(), now.Month(),
                                 now.Day(), now.Hour(), now.Minute(), now.Second());
        // Names are exact to the second, so another backup within the same second gets the suffix
        // _2, the next _3, and an existing backup is not overwritten.
        for (int n = 2; std::filesystem::exists(file); ++n)
            file.replace_filename(fmt::format("save_{:04}{:02}{:02}_{:02}{:02}{:02}_{}.json", now.Year(),
                                              now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second(),
                                              n));
        std::ofstream out(file, std::ios::binary);
        out << owner->HackGetSavedData();
        if (out.good()) backupPath = file.string();
    }
    if (backupPath.empty()) {
        engine::Log::Error(
            "Debug save load: could not keep a backup of the save in use; nothing was changed");
        done(DebugLoadOutcome::NoSaveOwner);
        return;
    }
    engine::Log::Info("Debug save load: the save in use is kept in {0}", backupPath);
    // The dialog's callback outlives this call and may be copied, so the parsed save moves into
    // shared storage that each copy points to.
    auto store = std::make_shared<PlayerDataStore>(std::move(*loaded));
    done(DebugLoadOutcome::AwaitingConfirmation);
    engine::PlatformServices::Dialogs().Show({"Replace the save?",
                                              fmt::format("The save in use is kept in {0}.", backupPath),
                                              {"Cancel", "Replace"},
                                              0},
                                             [store, done](int answer) {
                                                 // The owner is looked up again because it may have
                                                 // gone while the dialog was open. Answer 1 is the
                                                 // index of "Replace"; any other answer cancels, and
                                                 // the backup file stays.
                                                 PlayerProgression* p = PlayerProgression::instance();
                                                 if (answer != 1 || !p) {
                                                     done(DebugLoadOutcome::Cancelled);
                                                     return;
                                                 }
                                                 // The new data must be active before Save, or the
                                                 // old save would be the one stored.
                                                 p->SetActivePlayerData(std::move(*store));
                                                 p->Save();
                                                 engine::Log::Info("Debug save load: the save was replaced");
                                                 done(DebugLoadOutcome::Loaded);
                                             });
#endif
}

void DebugButtonLoadPlayerSaveDataFromInput::Start() {
    if (auto* field = inputField.Get())
        endEdit_ = field->onEndEdit.Subscribe([this](const std::string& t) { OnFinishedEditing(t); });
}

void DebugButtonLoadPlayerSaveDataFromInput::OnFinishedEditing(const std::string& text) {
    engine::Log::Info(this, "Debug save load: {0} bytes entered", text.size());
    if (UIPlatformHooks::AutoPlayRunning()) return;
    // The last outcome can arrive after this object is destroyed, since the dialog is answered
    // later; the Ref makes such a late call do nothing.
    engine::Ref<DebugButtonLoadPlayerSaveDataFromInput> self(this);
    DebugSaveLoader::ForceLoad(text, backupFolder, [self](DebugLoadOutcome o) {
        if (auto* s = self.Get()) s->OnOutcome.Invoke(o);
    });
}

void DebugButtonLoadPlayerSaveDataOnPress::Start() {
    if (auto* b = GetComponent<engine::ui::Button>()) click_ = b->onClick.Subscribe([this] { OnPress(); });
}

void DebugButtonLoadPlayerSaveDataOnPress::OnPress() {
    if (UIPlatformHooks::AutoPlayRunning()) return;
    engine::Ref<DebugButtonLoadPlayerSaveDataOnPress> self(this);
    DebugSaveLoader::ForceLoad(dataToLoad, backupFolder, [self](DebugLoadOutcome o) {
        if (auto* s = self.Get()) s->OnOutcome.Invoke(o);
    });
}

}  // namespace sy
