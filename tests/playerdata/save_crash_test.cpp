// A save interrupted at any moment leaves the save before it or the save after it, never a new player.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/object/game_object.h"
#include "playerdata/player_progression.h"
#include "save_fixture.h"

namespace {

using namespace sy;

class SaveCrashTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        env.emplace();
    }
    void TearDown() override {
        // The engine goes first, while its settings and clock still exist: the reverse of SetUp.
        EngineTest::TearDown();
        env.reset();
    }
    std::optional<save_test::SaveEnvironment> env;
};

// The child saves in a loop: save k of child c holds totalTrains = c * 1000000 + k, and after each
// completed save it writes k to the pipe.
[[noreturn]] void SaveForever(PlayerProgression& owner, int child, int pipeOut) {
    // k stays below 1000000, so the numbers of two children never overlap, and the largest
    // possible total, 200999999, fits an int.
    for (int k = 1; k < 1000000; ++k) {
        owner.activePlayerData()->totalTrains = child * 1000000 + k;
        owner.SaveImmediately();
        // The number is written only after the save returns, so reading k proves that save k was
        // finished. The child leaves through _exit, which skips destructors that would clear the
        // settings the parent still uses.
        if (write(pipeOut, &k, sizeof(k)) != static_cast<ssize_t>(sizeof(k))) _exit(3);
    }
    _exit(0);
}

TEST_F(SaveCrashTest, KilledWhileSavingTheNextLoadIsTheSaveBeforeOrAfter) {
    const engine::LogLevel level = engine::Log::GetLevel();
    engine::Log::SetLevel(engine::LogLevel::Error);
    engine::GameObject& go = engine::GameObject::Create("PlayerProgression");
    PlayerProgression& owner = go.AddComponent<PlayerProgression>();
    PlayerDataStore populated = save_test::MakePopulatedSave(5, 20);
    owner.SetActivePlayerData(populated);
    owner.activePlayerData()->totalTrains = 0;
    owner.SaveImmediately();
    int onDisk = 0;

    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayMicros(0, 4000);
    constexpr int KILLS = 200;
    for (int child = 1; child <= KILLS; ++child) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            SaveForever(owner, child, fds[1]);
        }
        close(fds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        // A child that left through _exit was not interrupted, so its round would prove nothing.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself";

        int done = 0;
        // Numbers already in the pipe survive the child's death. Non-blocking reads drain them,
        // and the last one is the last save known to be finished.
        fcntl(fds[0], F_SETFL, O_NONBLOCK);
        for (int k; read(fds[0], &k, sizeof(k)) == static_cast<ssize_t>(sizeof(k));)
            done = k;
        close(fds[0]);

        // A fresh object reads the file itself; the parent's own settings know nothing of what the
        // child saved.
        engine::Settings reread;
        reread.Load(env->SettingsFile());
        const PlayerDataStore::LoadResult loaded = PlayerDataStore::LoadWithOutcome(
            reread.GetString(PlayerProgression::PlayerPrefsKeys::PLAYER_DATA));
        ASSERT_EQ(loaded.outcome, SaveLoadOutcome::Loaded) << "kill " << child << ": " << loaded.error;
        const int trains = loaded.store.totalTrains;
        // If child 7 reported 3, the file must hold 7000003, or 7000004 when the kill came after
        // save 4 landed but before it was reported. With nothing reported, the older value is what
        // the previous round left on disk.
        const int before = done == 0 ? onDisk : child * 1000000 + done;
        const int after = child * 1000000 + done + 1;
        ASSERT_TRUE(trains == before || trains == after)
            << "kill " << child << ": found " << trains << ", expected " << before << " or " << after;
        ASSERT_EQ(loaded.store.levelProgress.size(), 5u);
        onDisk = trains;
    }
    engine::Log::SetLevel(level);
}

}  // namespace
