#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/log/log.h"
#include "engine/platform/platform_services.h"

using namespace engine;

TEST(SystemShellTest, MailLinksArePercentEncoded) {
    EXPECT_EQ(MailtoUrl("help@example.com", "I'm having issues & more", "line 1\nline 2 [a] {b}"),
              "mailto:help@example.com?subject=I%27m%20having%20issues%20%26%20more"
              "&body=line%201%0Aline%202%20%5Ba%5D%20%7Bb%7D");
    // A recipient cannot smuggle in further header fields.
    EXPECT_EQ(MailtoUrl("a@b.c?cc=x@y.z", "", ""), "mailto:a@b.c%3Fcc%3Dx@y.z?subject=&body=");
}

TEST(SystemShellTest, FileLinksAreAbsoluteAndEncoded) {
    EXPECT_EQ(FileUrl("/tmp/my shots/a#1.png"), "file:///tmp/my%20shots/a%231.png");
    EXPECT_EQ(FileUrl("/tmp/x/../y"), "file:///tmp/y");
}

TEST(SystemShellTest, RecordingShellKeepsLinksAndRefusesEmptyOnes) {
    RecordingSystemShell shell;
    EXPECT_TRUE(shell.OpenUrl("https://example.com"));
    EXPECT_FALSE(shell.OpenUrl(""));
    ASSERT_EQ(shell.Opened().size(), 1u);
}

TEST(NativeDialogsTest, RecordingDialogsWaitForAnAnswerUnlessToldOtherwise) {
    RecordingNativeDialogs dialogs;
    int answer = -5;
    dialogs.Show({"Quit?", "Really?", {"No", "Yes"}, 0}, [&](int i) { answer = i; });
    EXPECT_EQ(answer, -5);
    EXPECT_EQ(dialogs.Pending(), 1);
    EXPECT_TRUE(dialogs.AnswerNext(1));
    EXPECT_EQ(answer, 1);
    EXPECT_FALSE(dialogs.AnswerNext(0));

    dialogs.SetImmediateAnswer(0);
    dialogs.Show({"Info", "", {"OK"}, 0}, [&](int i) { answer = i; });
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(dialogs.Requests().size(), 2u);
}

TEST(NativeDialogsTest, SdlDialogWithoutAWindowIsTakenAsDismissedWithoutLaunchingABox) {
    // A headless run has no window: whatever the desktop offers, no modal box may hold the run.
    LogCapture log;
    SdlNativeDialogs dialogs;
    int answer = 7;
    dialogs.Show({"Keep which save?", "", {"Cancel", "This one"}, 0}, [&](int i) { answer = i; });
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(log.Count(LogLevel::Info, "not shown: no window"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST(DesktopNotificationsTest, DueNotificationsAreShownOrDroppedWithOneLogLine) {
    LogCapture log;
    DesktopNotificationService service;
    PlacedNotification n;
    n.title = "Factories full";
    n.body = "Come back";
    n.queueId = 1;
    service.Place(n);
    n.queueId = 2;
    service.Place(n);
    n.queueId = 3;
    n.delay = std::chrono::hours(1);
    service.Place(n);
    service.Cancel(3);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (service.DueCount() < 2 && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(service.DueCount(), 2);
    if (service.ShownCount() == 0) {
        // No notification service here (CI): said once, not once per notification.
        EXPECT_EQ(log.Count(LogLevel::Info, "Desktop notifications are not available"), 1);
    }
}

TEST(DesktopNotificationsTest, CancelledNotificationsNeverComeDue) {
    DesktopNotificationService service;
    PlacedNotification n;
    n.queueId = 4;
    n.delay = std::chrono::milliseconds(100);
    service.Place(n);
    service.CancelAll();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(service.DueCount(), 0);
}

// The worker waits for the earliest notification while later ones are placed: the list it waits on
// grows (and moves) under it, which must not leave it reading the old list.
TEST(DesktopNotificationsTest, PlacingMoreWhileTheWorkerWaitsKeepsEveryNotification) {
    DesktopNotificationService service;
    PlacedNotification n;
    n.delay = std::chrono::hours(1);
    for (int id = 1; id <= 40; ++id) {
        n.queueId = id;
        service.Place(n);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // lets the worker start waiting
    }
    n.queueId = 41;
    n.delay = std::chrono::milliseconds(0);
    service.Place(n);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (service.DueCount() < 1 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(service.DueCount(), 1) << "only the one that is due";
}

namespace {
struct CountingListener : AdvertListener {
    void OnAdvertReady(const std::string&) override {}
    void OnAdvertError(const std::string& m) override { errors.push_back(m); }
    void OnAdvertStarted(const std::string&) override {}
    void OnAdvertFinished(const std::string&, AdvertResult) override {}
    std::vector<std::string> errors;
};
}  // namespace

TEST(AdvertServiceTest, DesktopReportsEveryPlacementAsNotAvailable) {
    UnavailableAdvertService service;
    CountingListener listener;
    service.Initialise("game", false, &listener);
    EXPECT_FALSE(service.IsReady("rewardedVideo"));
    service.Show("rewardedVideo");
    ASSERT_EQ(listener.errors.size(), 1u);
    EXPECT_EQ(listener.errors[0], UnavailableAdvertService::NOT_AVAILABLE);
    service.RemoveListener(&listener);
    service.Show("rewardedVideo");
    EXPECT_EQ(listener.errors.size(), 1u);
}

TEST(PlatformServicesTest, TwinsReplaceTheDesktopFormsUntilReset) {
    auto shell = std::make_shared<RecordingSystemShell>();
    PlatformServices::SetShell(shell);
    EXPECT_EQ(&PlatformServices::Shell(), shell.get());
    PlatformServices::Reset();
    EXPECT_NE(&PlatformServices::Shell(), shell.get());
    EXPECT_FALSE(PlatformServices::Review().IsSupported());
}
