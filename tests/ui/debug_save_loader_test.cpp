// The debug panel's save loading: only a text that reads as a save, after a backup and a confirmation.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/native_dialogs.h"
#include "engine/platform/platform_services.h"
#include "playerdata/player_progression.h"
#include "support/engine_fixture.h"
#include "ui/debug/debug_save_loader.h"

#ifndef NDEBUG
namespace {

using sy::DebugLoadOutcome;

// Feeds texts to the save loader and follows the reported outcomes, the recorded dialog, the
// backup folder and the save in use. SetUp stores the save's text while DEBUG_MARK is 5 and then
// sets the mark to 1, so a 5 seen later can only come from loading that text. A valid text first
// yields a backup and a pending question, and the save is untouched until the test answers: 1
// confirms, 0 cancels. All of it is built only when NDEBUG is not defined.
class DebugSaveLoaderTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        dialogs = std::make_shared<engine::RecordingNativeDialogs>();
        engine::PlatformServices::SetDialogs(dialogs);
        engine::GameObject::Create("PlayerProgression").AddComponent<sy::PlayerProgression>();
        eng().RunFrames(1);
        save = sy::PlayerProgression::instance();
        save->SetInt("DEBUG_MARK", 5);
        marked = save->HackGetSavedData();
        save->SetInt("DEBUG_MARK", 1);
    }
    void TearDown() override {
        engine::PlatformServices::Reset();
        EngineTest::TearDown();
    }
    // The callback writes to a local list, so this helper fits only texts that are settled within
    // the call. A valid save leaves a dialog waiting, and its answer would write to a list that is
    // gone; those tests call ForceLoad with a list of their own.
    std::vector<DebugLoadOutcome> Load(const std::string& text) {
        std::vector<DebugLoadOutcome> out;
        sy::DebugSaveLoader::ForceLoad(text, backups.path(),
                                       [&out](DebugLoadOutcome o) { out.push_back(o); });
        return out;
    }
    std::shared_ptr<engine::RecordingNativeDialogs> dialogs;
    sy::PlayerProgression* save = nullptr;
    std::string marked;
    testing_support::TempDir backups;
};

TEST_F(DebugSaveLoaderTest, ATextThatIsNotASaveChangesNothingAndAsksNothing) {
    // Three ways to fail: no text at all, text that is not JSON, and valid JSON that is an array
    // and so no save.
    for (const char* text : {"", "not json", "[1, 2]"}) {
        SCOPED_TRACE(text);
        const auto outcomes = Load(text);
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_EQ(outcomes[0], DebugLoadOutcome::NotASave);
    }
    EXPECT_TRUE(dialogs->Requests().empty());
    EXPECT_EQ(save->GetInt("DEBUG_MARK", 0), 1);
    // A refused text leaves no backup either: the folder is written only once the text has been
    // accepted.
    EXPECT_TRUE(std::filesystem::is_empty(backups.path()));
}

TEST_F(DebugSaveLoaderTest, ASaveReplacesTheOneInUseOnlyAfterConfirmingAndKeepsABackup) {
    std::vector<DebugLoadOutcome> outcomes;
    sy::DebugSaveLoader::ForceLoad(marked, backups.path(),
                                   [&](DebugLoadOutcome o) { outcomes.push_back(o); });
    EXPECT_EQ(outcomes, std::vector<DebugLoadOutcome>{DebugLoadOutcome::AwaitingConfirmation});
    ASSERT_EQ(dialogs->Pending(), 1);
    EXPECT_EQ(save->GetInt("DEBUG_MARK", 0), 1);  // not yet
    // The backup holds the save in use before the load.
    ASSERT_FALSE(std::filesystem::is_empty(backups.path()));
    // The backup folder is new for each test, so its first entry belongs to this load. The check
    // above makes sure there is an entry to read.
    const auto file = std::filesystem::directory_iterator(backups.path())->path();
    std::stringstream backup;
    backup << std::ifstream(file).rdbuf();
    // This has to be compared before the answer. Afterwards the save in use holds the mark 5 and
    // no longer matches the backup.
    EXPECT_EQ(backup.str(), save->HackGetSavedData());
    dialogs->AnswerNext(1);
    EXPECT_EQ(save->GetInt("DEBUG_MARK", 0), 5);
    EXPECT_EQ(outcomes.back(), DebugLoadOutcome::Loaded);
}

TEST_F(DebugSaveLoaderTest, CancellingKeepsTheSaveInUse) {
    std::vector<DebugLoadOutcome> outcomes;
    sy::DebugSaveLoader::ForceLoad(marked, backups.path(),
                                   [&](DebugLoadOutcome o) { outcomes.push_back(o); });
    // Answer 0 drops the load that was waiting, so the mark stays 1 although the backup had
    // already been asked for along the way.
    dialogs->AnswerNext(0);
    EXPECT_EQ(outcomes.back(), DebugLoadOutcome::Cancelled);
    EXPECT_EQ(save->GetInt("DEBUG_MARK", 0), 1);
}

}  // namespace
#endif
