#include "playerdata/player_progression.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/object/game_object.h"
#include "engine/settings/settings_file.h"
#include "playerdata/player_progression_helper.h"
#include "save_fixture.h"

namespace {

using namespace sy;
namespace fs = std::filesystem;

// Game time and real time are the same number here, so setting it moves both kinds of deadline
// together.
struct FakeSaveClock : ISaveClock {
    float now = 0.0f;
    float GameTime() const override { return now; }
    float RealTime() const override { return now; }
};

// Counts requests and sends nothing. Once asked, it reports a save as scheduled until a test sets
// the count back to 0.
struct RecordingRemoteSave : IRemoteSave {
    int scheduled = 0;
    void ScheduleRemoteSave() override { ++scheduled; }
    bool HasSaveScheduled() const override { return scheduled > 0; }
};

struct Activity : ISavePlayActivity {
    bool playing = false;
    bool IsCurrentlyPlaying() const override { return playing; }
};

// Each test gets a running engine and a fresh save environment. The fakes are members handed to
// the component by pointer, so the component has to go before they do, which TearDown sees to.
class PlayerProgressionTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The environment is built after the engine and, in TearDown, released after it. Being an
        // optional makes that order possible.
        env.emplace();
        writes = 0;
        willSave = PlayerProgression::OnDataWillSave.Subscribe([this](PlayerProgression&) { ++writes; });
    }
    void TearDown() override {
        // Unsubscribed first, so that nothing during teardown is still counted as a write. The
        // component then goes while the engine and the settings are still there.
        willSave = engine::Subscription();
        if (owner) engine::DestroyImmediate(&owner->gameObject());
        owner = nullptr;
        EngineTest::TearDown();
        env.reset();
    }

    /// Stores `text` as the save (and flushes), as an earlier run would have left it.
    void StoreSave(const std::string& text) {
        engine::Settings::Main().SetString(PlayerProgression::PlayerPrefsKeys::PLAYER_DATA, text);
        // Saving the settings also turns the file written before into settings.json.bak. The
        // backup tests call this twice, or save again themselves, to put a chosen text there.
        ASSERT_TRUE(engine::Settings::Main().Save());
    }

    PlayerProgression& Start() {
        engine::GameObject& go = engine::GameObject::Create("PlayerProgression");
        // The object is active, so the component wakes and loads the save inside AddComponent. The
        // fakes are set after that and take effect for what follows the load.
        owner = &go.AddComponent<PlayerProgression>();
        owner->SetClock(clock);
        owner->SetRemoteSave(&remote);
        owner->SetRoundActivity(&round);
        owner->SetTutorialActivity(&tutorial);
        return *owner;
    }

    // Reads the settings in memory. Tests that must prove a flush to disk read the file instead.
    std::string StoredSave() const {
        return engine::Settings::Main().GetString(PlayerProgression::PlayerPrefsKeys::PLAYER_DATA, "");
    }

    std::vector<fs::path> KeptUnreadableSaves() const {
        std::vector<fs::path> kept;
        for (const auto& entry : fs::directory_iterator(env->dir.path())) {
            // rfind with position 0 tests whether the name starts with the prefix, without
            // searching the rest of it.
            if (entry.path().filename().string().rfind(PlayerProgression::UNREADABLE_SAVE_PREFIX, 0) == 0)
                kept.push_back(entry.path());
        }
        return kept;
    }

    static std::string ReadFile(const fs::path& file) {
        // Binary mode keeps line ends as they are, since the copy is compared with the stored text
        // byte for byte.
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::optional<save_test::SaveEnvironment> env;
    std::shared_ptr<FakeSaveClock> clock = std::make_shared<FakeSaveClock>();
    RecordingRemoteSave remote;
    Activity round;
    Activity tutorial;
    // Points into a game object and does not own it. Whoever destroys that object must set this to
    // null, or TearDown would destroy it a second time.
    PlayerProgression* owner = nullptr;
    engine::LogCapture log;
    engine::Subscription willSave;
    int writes = 0;
};

// ---- Never lose a save -------------------------------------------------------------------------

TEST_F(PlayerProgressionTest, UnreadableSaveIsKeptBesideTheSettingsBeforeANewPlayerIsWritten) {
    // Three ways for a save to be unusable: cut off in the middle, of another version, and with a
    // member of the wrong type. The second string is the reason the log must give.
    const std::pair<std::string, std::string> broken[] = {
        {"{\"savedVersion\":10,\"totalTrains\":", "not JSON"},
        {R"({"savedVersion":9,"totalTrains":77})", "saved version 9"},
        {R"({"savedVersion":10,"totalTrains":"77"})", ".totalTrains"},
    };
    for (const auto& [text, why] : broken) {
        // Copies kept for the previous case would make the count below more than one.
        for (const fs::path& old : KeptUnreadableSaves())
            fs::remove(old);
        StoreSave(text);
        log.Clear();
        PlayerProgression& p = Start();
        ASSERT_NE(p.activePlayerData(), nullptr);
        EXPECT_EQ(p.activePlayerData()->totalTrains, 0) << text;
        const std::vector<fs::path> kept = KeptUnreadableSaves();
        ASSERT_EQ(kept.size(), 1u) << text;
        EXPECT_EQ(ReadFile(kept[0]), text);
        // The log line names the full path of the copy, so that it can be found again.
        EXPECT_EQ(log.Count(engine::LogLevel::Error, kept[0].string()), 1) << why;
        EXPECT_TRUE(log.Contains(why)) << why;

        // The new player's first save overwrites the stored text; the kept copy stays.
        p.SaveImmediately();
        EXPECT_NE(StoredSave(), text);
        EXPECT_EQ(ReadFile(kept[0]), text);
        engine::DestroyImmediate(&owner->gameObject());
        owner = nullptr;
    }
}

// No save at all is a normal start: no copy is kept and no error is logged, unlike with a save
// that cannot be read.
TEST_F(PlayerProgressionTest, AFirstStartKeepsNothing) {
    PlayerProgression& p = Start();
    EXPECT_TRUE(p.activePlayerData() != nullptr);
    EXPECT_TRUE(KeptUnreadableSaves().empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(PlayerProgressionTest, ABrokenSaveFallsBackToThePreviousGoodSettingsFile) {
    PlayerDataStore good = save_test::MakePopulatedSave();
    // A number that tells the restored save from a new player's, which has 0 trains.
    good.totalTrains = 4242;
    StoreSave(good.ToJSON());
    StoreSave("garbage");  // the good file is now settings.json.bak
    PlayerProgression& p = Start();
    EXPECT_EQ(p.activePlayerData()->totalTrains, 4242);
    // The broken text is kept even though the backup could replace it.
    EXPECT_EQ(KeptUnreadableSaves().size(), 1u);
    EXPECT_TRUE(log.Contains("Restored the save from the previous settings file"));
}

TEST_F(PlayerProgressionTest, AMissingOrEmptySaveEntryFallsBackToTheBackupLikeAnUnreadableOne) {
    PlayerDataStore good = save_test::MakePopulatedSave();
    good.totalTrains = 4242;
    const std::string goodText = good.ToJSON();
    // The settings file after a good one: the save entry gone, empty, or only white space.
    const std::function<void()> breaks[] = {
        [] { engine::Settings::Main().DeleteKey(PlayerProgression::PlayerPrefsKeys::PLAYER_DATA); },
        [] { engine::Settings::Main().SetString(PlayerProgression::PlayerPrefsKeys::PLAYER_DATA, ""); },
        [] { engine::Settings::Main().SetString(PlayerProgression::PlayerPrefsKeys::PLAYER_DATA, " \n"); },
    };
    for (const auto& breakIt : breaks) {
        // Clears what the previous case saved, so each one starts from the good text alone.
        engine::Settings::Main().DeleteAll();
        StoreSave(goodText);
        // Changes the settings in memory only. The save after it writes the damaged file and moves
        // the good one to the backup.
        breakIt();
        ASSERT_TRUE(engine::Settings::Main().Save());  // the good file is now settings.json.bak
        log.Clear();
        PlayerProgression& p = Start();
        EXPECT_EQ(p.activePlayerData()->totalTrains, 4242);
        EXPECT_TRUE(log.Contains("Restored the save from the previous settings file"));
        // Writing the restored save must not bring back the empty state it was rescued from.
        p.SaveImmediately();
        EXPECT_EQ(p.activePlayerData()->totalTrains, 4242);
        engine::DestroyImmediate(&owner->gameObject());
        owner = nullptr;
    }
}

TEST_F(PlayerProgressionTest, ANewPlayersFirstSaveNeverReplacesABackupThatHoldsASave) {
    // The backup's save cannot be read by this build either, so a new player starts; its text is kept
    // before the first save makes the settings file without a save the backup.
    const std::string olderText = R"({"savedVersion":9,"totalTrains":77})";
    StoreSave(olderText);
    engine::Settings::Main().DeleteKey(PlayerProgression::PlayerPrefsKeys::PLAYER_DATA);
    ASSERT_TRUE(engine::Settings::Main().Save());
    PlayerProgression& p = Start();
    EXPECT_EQ(p.activePlayerData()->totalTrains, 0);
    // The first write already pushes olderText out of the backup, so from then on the kept copy is
    // the last place that has it. The second shows that further writes neither add a copy nor log
    // again.
    p.SaveImmediately();
    p.SaveImmediately();
    const std::vector<fs::path> kept = KeptUnreadableSaves();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadFile(kept[0]), olderText);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, kept[0].string()), 1);
}

TEST_F(PlayerProgressionTest, QuittingWritesTheSaveEvenWhileARoundBlocksSavingOnUpdate) {
    PlayerProgression& p = Start();
    round.playing = true;
    p.activePlayerData()->totalTrains = 31;  // what the round before recorded
    // Even an immediate request waits for the frame, and the frame does not write while a round is
    // on.
    p.DoSave(SavePriority::PRIORITY_IMMEDIATE);
    eng().Frame(0.0);
    EXPECT_EQ(writes, 0);  // blocked during the round
    eng().Quit();          // the window closed, Escape at the top, the end of a headless run
    EXPECT_EQ(writes, 1);
    std::string error;
    // Decodes the file on disk rather than asking the settings in memory, which proves that
    // quitting also flushed them.
    const auto values =
        engine::settings_file::Decode(*engine::settings_file::ReadAll(env->SettingsFile(), error), error);
    ASSERT_TRUE(values) << error;
    const std::string stored =
        std::get<std::string>(values->at(PlayerProgression::PlayerPrefsKeys::PLAYER_DATA));
    EXPECT_EQ(PlayerDataStore::Load(stored).totalTrains, 31);
}

TEST_F(PlayerProgressionTest, WithoutASettingsFileTheUnreadableTextIsKeptUnderAStoredKey) {
    engine::Settings::Main().DeleteAll();
    // With an empty path there is no settings file, hence no directory to put a copy in, and the
    // text goes under a key of its own.
    engine::Settings::Main().Load(fs::path());  // memory only
    engine::Settings::Main().SetString(PlayerProgression::PlayerPrefsKeys::PLAYER_DATA, "garbage");
    Start();
    int kept = 0;
    for (int n = 0; n < 1; ++n) {
        // The key ends in the current time in UTC, which the test environment holds at 2024-03-14
        // 09:26:53.
        const std::string key = std::string(PlayerProgression::UNREADABLE_SAVE_PREFIX) + "20240314T092653Z";
        if (engine::Settings::Main().GetString(key) == "garbage") ++kept;
    }
    EXPECT_EQ(kept, 1);
}

TEST_F(PlayerProgressionTest, LoadingSetsUpTheSaveWithoutWritingIt) {
    const std::string stored = save_test::MakePopulatedSave().ToJSON();
    StoreSave(stored);
    int loaded = 0;
    auto sub = PlayerProgression::OnPlayerProgressionLoaded.Subscribe([&](PlayerProgression&) { ++loaded; });
    PlayerProgression& p = Start();
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(writes, 0);
    // The device id and name checked below are set in the loaded save in memory, while the stored
    // text stays as it was until something asks for a write.
    EXPECT_EQ(StoredSave(), stored);
    EXPECT_EQ(p.activePlayerData()->lastUsedPlayfabDeviceID, "device-1234");
    EXPECT_EQ(p.activePlayerData()->saveInfoData.DeviceName(), "Test Tablet");
    // The test stores no device settings, so this is the default volume.
    EXPECT_EQ(p.playerGameSettings().musicVol, 80);
}

TEST_F(PlayerProgressionTest, ANewPlayerGetsTheOpeningBalancesOnce) {
    // Start is not used here because it would wake the component, and so create the new player,
    // before the opening balances were set.
    engine::GameObject& go = engine::GameObject::Create("PlayerProgression", nullptr);
    go.SetActive(false);  // set up before it wakes, as its template would be
    owner = &go.AddComponent<PlayerProgression>();
    owner->openingBalances = {{"Coins", 250}};
    go.SetActive(true);
    EXPECT_EQ(owner->GetBalance("Coins"), 250);
    // Without this write the second component would find no save and hand out the balance as to a
    // new player, and the check at the end would prove nothing.
    owner->SaveImmediately();
    engine::DestroyImmediate(&go);
    owner = nullptr;
    engine::GameObject& again = engine::GameObject::Create("PlayerProgression", nullptr);
    again.SetActive(false);
    owner = &again.AddComponent<PlayerProgression>();
    owner->openingBalances = {{"Coins", 250}};
    again.SetActive(true);
    // 250 and not 500: a loaded save does not get the opening balance on top.
    EXPECT_EQ(owner->GetBalance("Coins"), 250);
}

// ---- When saves are written ---------------------------------------------------------------------

enum class Op { Low, Medium, High, Immediate, Frame, Pause, RoundOn, RoundOff, TutorialOn, Block, Unblock };

// One action at a given moment. The time is the clock's reading in seconds, not a delay after the
// previous step, and both counts are totals since the case began.
struct Step {
    float time;
    Op op;
    int writesAfter = -1;  // total writes after the step (-1: not checked)
    int remoteAfter = -1;  // total remote saves scheduled after the step
};

struct ScheduleCase {
    const char* name;
    std::vector<Step> steps;
};

// Low waits 30 s from its first request, and later ones do not push it back: 100 and 120 give 130.
// Medium waits until 30 s have passed since the request that its wait is counted from, or since
// time 0 if there was none, so it can be due at once. Immediate goes out with the next frame and
// also saves remotely. High acts as immediate when more than 10 s have passed since the last
// immediate save, otherwise as medium.
TEST_F(PlayerProgressionTest, SavePrioritiesAndTimingOnAFakeClock) {
    // The remote count tells the kinds apart. An immediate save at 50 and a high one at 60 are
    // exactly 10 s apart, so the high one acts as medium: it is written at once, yet the remote
    // total stays 1. With 15 and 31 the gap is 16 s, and both totals go up. In the case with a low
    // request at 100 and an immediate one at 110, the medium at 115 is written at 130, so the
    // write at 110 did not restart the 30 s.
    const ScheduleCase cases[] = {
        {"low is due 30 s after the first request",
         {{100, Op::Low},
          {120, Op::Low},
          {129.5f, Op::Frame, 0},
          {130, Op::Frame, 1, 0},
          {131, Op::Frame, 1}}},
        {"medium with no request for 30 s is due at once", {{40, Op::Medium}, {40, Op::Frame, 1, 0}}},
        {"medium early in the run waits for 30 s of game time",
         {{10, Op::Medium}, {10, Op::Frame, 0}, {29.9f, Op::Frame, 0}, {30, Op::Frame, 1}}},
        {"medium 30 s after the last request",
         {{100, Op::Low}, {130, Op::Frame, 1}, {140, Op::Medium}, {140, Op::Frame, 2}}},
        {"medium within 30 s of the last request waits for it",
         {{100, Op::Low},
          {110, Op::Immediate},
          {110, Op::Frame, 1, 1},
          {115, Op::Medium},
          {129, Op::Frame, 1},
          {130, Op::Frame, 2, 1}}},
        {"high after 10 s is immediate and saves remotely", {{15, Op::High}, {15, Op::Frame, 1, 1}}},
        {"high within 10 s of an immediate save acts as medium",
         {{15, Op::Immediate},
          {15, Op::Frame, 1, 1},
          {20, Op::High},
          {20, Op::Frame, 1, 1},
          {24, Op::High},
          {30, Op::Frame, 2, 1},
          {31, Op::High},
          {31, Op::Frame, 3, 2}}},
        {"high exactly 10 s after is still medium",
         {{50, Op::Immediate}, {50, Op::Frame, 1, 1}, {60, Op::High}, {60, Op::Frame, 2, 1}}},
        {"immediate is written after the frame",
         {{1, Op::Immediate, 0, 0}, {1, Op::Frame, 1, 1}, {2, Op::Frame, 1, 1}}},
        {"nothing is written during a round; pausing writes anyway",
         {{5, Op::RoundOn},
          {5, Op::Immediate},
          {5, Op::Frame, 0},
          {50, Op::Frame, 0},
          {51, Op::Pause, 1, 1},
          {52, Op::RoundOff},
          {52, Op::Frame, 1}}},
        {"nothing is written during a tutorial",
         {{5, Op::TutorialOn}, {5, Op::Immediate}, {5, Op::Frame, 0}, {6, Op::Pause, 1, 1}}},
        {"a block reason holds back every write, pausing too, until unblocked",
         {{5, Op::Block},
          {5, Op::Low},
          {40, Op::Frame, 0},
          {41, Op::Pause, 0, 0},
          {42, Op::Unblock},
          {42, Op::Frame, 1, 1}}},
        {"pausing writes with nothing requested", {{3, Op::Pause, 1, 0}}},
    };
    for (const ScheduleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set back before Start, so that the new component does not begin with the late time of
        // the previous case.
        clock->now = 0.0f;
        PlayerProgression& p = Start();
        // Reset after Start, so that the steps are counted from zero whatever loading did.
        writes = 0;
        remote.scheduled = 0;
        round.playing = false;
        tutorial.playing = false;
        for (const Step& s : c.steps) {
            clock->now = s.time;
            switch (s.op) {
                case Op::Low:
                    p.DoSave(SavePriority::PRIORITY_LOW);
                    break;
                case Op::Medium:
                    p.DoSave(SavePriority::PRIORITY_MEDIUM);
                    break;
                case Op::High:
                    p.DoSave(SavePriority::PRIORITY_HIGH);
                    break;
                case Op::Immediate:
                    p.DoSave(SavePriority::PRIORITY_IMMEDIATE);
                    break;
                case Op::Frame:
                    // The frame itself takes no time. Only the fake clock decides what is due.
                    eng().Frame(0.0);
                    break;
                case Op::Pause:
                    // Pauses and resumes in one step. The expected totals allow one write for the
                    // pair, and a pending immediate request is used up by it: after the round ends
                    // at 52 the next frame writes nothing more.
                    eng().SetApplicationPaused(true), eng().SetApplicationPaused(false);
                    break;
                case Op::RoundOn:
                    round.playing = true;
                    break;
                case Op::RoundOff:
                    round.playing = false;
                    break;
                case Op::TutorialOn:
                    tutorial.playing = true;
                    break;
                case Op::Block:
                    // Unlike a round or a tutorial, a block reason holds back the write on pause
                    // too. The low request made at 5 is still pending at 42, and the first frame
                    // after unblocking writes it, with a remote save that low alone would not
                    // bring.
                    p.BlockSavingOfPlayerData(PlayerProgression::RUNNING_TILE_TRADER);
                    break;
                case Op::Unblock:
                    p.UnblockSavingOfPlayerData(PlayerProgression::RUNNING_TILE_TRADER);
                    break;
            }
            if (s.writesAfter >= 0) {
                EXPECT_EQ(writes, s.writesAfter) << "at " << s.time;
            }
            if (s.remoteAfter >= 0) {
                EXPECT_EQ(remote.scheduled, s.remoteAfter) << "at " << s.time;
            }
        }
        // Each case needs a component of its own, because request times and block reasons live in
        // it.
        engine::DestroyImmediate(&owner->gameObject());
        owner = nullptr;
    }
}

TEST_F(PlayerProgressionTest, BlockReasonsAreBitsAndUnblockingAnnouncesItself) {
    PlayerProgression& p = Start();
    int unblocked = 0;
    auto sub = PlayerProgression::OnSavingBecameUnblocked.Subscribe([&](PlayerProgression&) { ++unblocked; });
    // Two reasons are set in one call. Taking one away leaves the other bit, so saving stays
    // blocked and nobody is told.
    p.BlockSavingOfPlayerData(PlayerProgression::RUNNING_TILE_TRADER | PlayerProgression::CLEAR_FACTORIES);
    p.UnblockSavingOfPlayerData(PlayerProgression::RUNNING_TILE_TRADER);
    EXPECT_TRUE(p.IsSavingBlocked());
    EXPECT_EQ(unblocked, 0);
    p.UnblockSavingOfPlayerData(PlayerProgression::CLEAR_FACTORIES);
    EXPECT_FALSE(p.IsSavingBlocked());
    p.UnblockSavingOfPlayerData(PlayerProgression::GACHA_REWARD_UNLOCK);
    // The second event comes from removing a reason that was not set: the announcement follows
    // from no reason being left, not from a change.
    EXPECT_EQ(unblocked, 2);
}

TEST_F(PlayerProgressionTest, AWriteStoresAndFlushesTheSaveAndTheDeviceSettings) {
    PlayerProgression& p = Start();
    p.SetInt("answer", 42);
    p.playerGameSettings().SetMusicVolume(0.456f);
    p.SaveImmediately();
    // A second settings object reads the file afresh, so the values below must have reached the
    // disk.
    engine::Settings reread;
    ASSERT_TRUE(reread.Load(env->SettingsFile()));
    // The key is spelled out instead of taken from the constant. If the constant changed, saves
    // already stored under this name would no longer be found, and this line would fail.
    const PlayerDataStore saved = PlayerDataStore::Load(reread.GetString("PlayerOne"));
    EXPECT_EQ(saved.GetInt("answer", 0), 42);
    EXPECT_EQ(saved.savedCloudVersion, 5);
    EXPECT_EQ(saved.saveInfoData.timeOfSave, save_test::FIXED_NOW);
    // The volume is stored both as a fraction and as a percentage, each rounded: 0.456 becomes
    // 0.46 and 46. The sound volume was not touched and keeps its default.
    EXPECT_EQ(
        reread.GetString("DeviceSettings"),
        R"({"musicVolume":0.46,"sfxVolume":0.8,"facebookLoginPromptSeen":false,"musicVol":46,"sfxVol":80,)"
        R"("fbLoginPromptSeen":false})");
}

TEST_F(PlayerProgressionTest, TheSizeIsReportedOncePerDay) {
    PlayerProgression& p = Start();
    std::vector<int> sizes;
    auto sub = PlayerProgression::OnReportDataSize.Subscribe([&](int size) { sizes.push_back(size); });
    p.SaveImmediately();
    p.SaveImmediately();
    ASSERT_EQ(sizes.size(), 1u);
    // The reported size is the length in bytes of the stored text.
    EXPECT_EQ(static_cast<std::size_t>(sizes[0]), StoredSave().size());
    // 25 hours always reach into the next day, whatever the time at the start.
    env->clock->Advance(std::chrono::hours(25));
    p.SaveImmediately();
    EXPECT_EQ(sizes.size(), 2u);
}

TEST_F(PlayerProgressionTest, DateTimesAreWholeSecondsInTheTextStore) {
    Start();
    const DateTime when = DateTime::FromCivil(2023, 5, 6, 7, 8, 9, DateTimeKind::Utc);
    PlayerProgression::SetDateTime("when", when);
    // The time is kept as whole seconds since 1970 in UTC, written as decimal text in the string
    // store.
    EXPECT_EQ(owner->GetString("when", ""), "1683356889");
    EXPECT_EQ(PlayerProgression::GetDateTime("when", {}), when);
    owner->SetString("bad", "soon");
    const DateTime fallback = DateTime::FromCivil(2000, 1, 1);
    EXPECT_EQ(PlayerProgression::GetDateTime("bad", fallback), fallback);
    // Asks just whether the key exists. A text that is no time still counts as present, although
    // reading it gives the fallback.
    EXPECT_TRUE(PlayerProgression::HasDateTime("bad"));
    EXPECT_FALSE(PlayerProgression::HasDateTime("none"));
}

TEST_F(PlayerProgressionTest, ASavedSeedAsksForAnImmediateSave) {
    PlayerProgression& p = Start();
    p.SetSeed("GachaTile", 5);
    // Setting the seed marks the save as required but does not write it. The write, local and
    // remote, comes with the next frame.
    EXPECT_TRUE(p.immediateSave.IsRequired());
    eng().Frame(0.0);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(remote.scheduled, 1);
}

TEST_F(PlayerProgressionTest, ConsentIsLoggedAndAnnounced) {
    PlayerProgression& p = Start();
    int changed = 0;
    auto sub = PlayerProgression::OnConsentChanged.Subscribe([&](PlayerProgression&) { ++changed; });
    EXPECT_EQ(PlayerProgression::SafeConsentStatus(), ConsentStatus::None);
    p.GrantConsent();
    p.RevokeConsent();
    // One event for granting and one for revoking; the status follows the later of the two.
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(p.GetConsentStatus(), ConsentStatus::Revoked);
}

TEST_F(PlayerProgressionTest, ARemoteOrMergedSaveBecomesActiveAndIsSavedAtOnce) {
    PlayerProgression& p = Start();
    int merged = 0;
    auto sub = PlayerProgression::OnPlayerProgressionMerged.Subscribe([&](PlayerProgression&) { ++merged; });
    PlayerDataStore server = save_test::MakePopulatedSave();
    server.totalTrains = 999;
    // Activation writes before it returns, so the checks below need no frame.
    p.SetActivePlayerData(server);
    EXPECT_EQ(merged, 1);
    EXPECT_EQ(writes, 2);  // the will-save event of the activation, then the write's own
    EXPECT_EQ(remote.scheduled, 1);
    // Read back from the settings, which shows that the server's save has replaced the stored one
    // and not just the active one.
    EXPECT_EQ(PlayerDataStore::Load(StoredSave()).totalTrains, 999);
    EXPECT_EQ(p.activePlayerData()->GetTimeStamp("SaveTileUTC"), save_test::FIXED_NOW);
}

TEST_F(PlayerProgressionTest, UnverifiedRemoteHash) {
    PlayerProgression& p = Start();
    EXPECT_EQ(p.GetUnverifiedRemoteHash(), "");
    p.SetUnverifiedRemoteHash("abc");
    // Removal needs the matching hash, so "other" leaves "abc" in place.
    p.RemoveUnverifiedRemoteHash("other");
    EXPECT_EQ(p.GetUnverifiedRemoteHash(), "abc");
    p.RemoveUnverifiedRemoteHash("abc");
    EXPECT_EQ(p.GetUnverifiedRemoteHash(), "");
}

}  // namespace
