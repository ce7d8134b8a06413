/*
 * Runs the platform layer without a real desktop: links, dialogs, notifications and adverts are
 * tried through recording, scripted or unavailable forms. Links and dialogs are answered in the
 * call itself or by hand, while notifications come due on a worker thread, so those tests poll
 * against a deadline or sleep. Adverts report to a registered listener, and the scripted ones move
 * only when time is advanced. The last tests go through the static PlatformServices holder, whose
 * choices outlive a test, so they end with Reset or check after it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/app/command_line.h"
#include "engine/log/log.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/scripted_advert_service.h"

using namespace engine;

TEST(SystemShellTest, MailLinksArePercentEncoded) {
    // Reserved characters would end a field early: the & in the subject becomes %26 and the
    // newline in the body %0A, while the recipient's @ stays readable.
    EXPECT_EQ(MailtoUrl("help@example.com", "I'm having issues & more", "line 1\nline 2 [a] {b}"),
              "mailto:help@example.com?subject=I%27m%20having%20issues%20%26%20more"
              "&body=line%201%0Aline%202%20%5Ba%5D%20%7Bb%7D");
    // A recipient cannot smuggle in further header fields.
    EXPECT_EQ(MailtoUrl("a@b.c?cc=x@y.z", "", ""), "mailto:a@b.c%3Fcc%3Dx@y.z?subject=&body=");
}

TEST(SystemShellTest, FileLinksAreAbsoluteAndEncoded) {
    // An unescaped # would start a fragment and cut the file name short, so it becomes %23. The
    // slashes stay as separators.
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
    // No button has the index -5, so the value shows whether the callback has run.
    int answer = -5;
    dialogs.Show({"Quit?", "Really?", {"No", "Yes"}, 0}, [&](int i) { answer = i; });
    EXPECT_EQ(answer, -5);
    EXPECT_EQ(dialogs.Pending(), 1);
    EXPECT_TRUE(dialogs.AnswerNext(1));
    EXPECT_EQ(answer, 1);
    // With nothing left waiting, the call reports false.
    EXPECT_FALSE(dialogs.AnswerNext(0));

    // From here Show runs the callback before it returns, yet the request is still kept, which
    // makes two in the list.
    dialogs.SetImmediateAnswer(0);
    dialogs.Show({"Info", "", {"OK"}, 0}, [&](int i) { answer = i; });
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(dialogs.Requests().size(), 2u);
}

TEST(NativeDialogsTest, SdlDialogWithoutAWindowIsTakenAsDismissedWithoutLaunchingABox) {
    // A headless run has no window: whatever the desktop offers, no modal box may hold the run.
    LogCapture log;
    SdlNativeDialogs dialogs;
    // Starts at 7 so that the 0 below, the index of Cancel, can only have come from the callback.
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
    // An hour lies far beyond the 20 second limit below, so this one cannot be among the two that
    // come due.
    n.delay = std::chrono::hours(1);
    service.Place(n);
    service.Cancel(3);
    // The worker counts on its own thread. The loop leaves as soon as both are due, and the limit
    // merely stops a failing run from hanging.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (service.DueCount() < 2 && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Due counts notifications whose time has come, whether or not the desktop could show them.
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
    // Long enough for CancelAll to get in first. The sleep below is twice as long, so a
    // notification that survived would have come due by then.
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
    // Placed last but due at once: the worker has to give up its hour-long wait and take this one
    // ahead of the 40 before it.
    n.queueId = 41;
    n.delay = std::chrono::milliseconds(0);
    service.Place(n);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (service.DueCount() < 1 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(service.DueCount(), 1) << "only the one that is due";
}

namespace {
// Keeps the error texts and ignores the other reports, which the unavailable service is not
// expected to make.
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
    // The error arrives inside Show: it is checked straight away, with no step of time between.
    service.Show("rewardedVideo");
    ASSERT_EQ(listener.errors.size(), 1u);
    EXPECT_EQ(listener.errors[0], UnavailableAdvertService::NOT_AVAILABLE);
    // The listener is declared after the service and so destroyed before it. Once removed it hears
    // nothing, and the count stays at 1.
    service.RemoveListener(&listener);
    service.Show("rewardedVideo");
    EXPECT_EQ(listener.errors.size(), 1u);
}

namespace {
// Every report of an advert service, in the order it came.
struct LoggingAdvertListener : AdvertListener {
    void OnAdvertReady(const std::string& p) override { reports.push_back("ready " + p); }
    void OnAdvertError(const std::string& m) override { reports.push_back("error " + m); }
    void OnAdvertStarted(const std::string& p) override { reports.push_back("started " + p); }
    void OnAdvertFinished(const std::string& p, AdvertResult r) override {
        // The result is written as its enum number, so a skipped advert reads "finished crash_undo
        // 1".
        reports.push_back("finished " + p + " " + std::to_string(static_cast<int>(r)));
    }
    std::vector<std::string> reports;
};
}  // namespace

TEST(AdvertServiceTest, ScriptedAdvertsStartOnTheNextStepAndAnswerAfterTheirPlayTime) {
    // The timing must be the same whatever the answer; only the number at the end of the finished
    // reports differs.
    for (const AdvertResult answer : {AdvertResult::Finished, AdvertResult::Skipped, AdvertResult::Failed}) {
        const std::string code = std::to_string(static_cast<int>(answer));
        ScriptedAdvertService service(answer, 0.5);
        LoggingAdvertListener listener;
        service.Initialise("game", true, &listener);
        EXPECT_TRUE(service.IsReady("crash_undo"));
        service.Show("crash_undo");
        service.Show("freeCoins");
        EXPECT_TRUE(listener.reports.empty()) << "nothing is answered inside Show";
        // This step starts both adverts, and its 0.25 s do not count as play time. The second step
        // brings them to 0.25 of 0.5 s, the third to 0.5, where they finish.
        service.Advance(0.25);
        EXPECT_EQ(listener.reports, (std::vector<std::string>{"started crash_undo", "started freeCoins"}));
        service.Advance(0.25);
        EXPECT_EQ(listener.reports.size(), 2u) << "still playing";
        service.Advance(0.25);
        EXPECT_EQ(listener.reports,
                  (std::vector<std::string>{"started crash_undo", "started freeCoins",
                                            "finished crash_undo " + code, "finished freeCoins " + code}));
        EXPECT_EQ(service.Playing(), 0);
        // A listener that has gone hears nothing more, and the advert still ends.
        service.Show("dailyTile");
        service.RemoveListener(&listener);
        // The first step starts the advert and the second ends it. One step is not enough, however
        // long, because the starting step adds no play time.
        service.Advance(1.0);
        service.Advance(1.0);
        EXPECT_EQ(listener.reports.size(), 4u);
        EXPECT_EQ(service.Playing(), 0);
    }
}

TEST(PlatformServicesTest, TheCommandLineChoosesScriptedAdvertsAndFramesDriveThem) {
    CommandLine plain;
    PlatformServices::ChooseFor(plain);
    EXPECT_NE(dynamic_cast<UnavailableAdvertService*>(&PlatformServices::Adverts()), nullptr);
    CommandLine cl;
    cl.adverts = AdvertResult::Skipped;
    PlatformServices::ChooseFor(cl);
    // The cast gives null for any other kind of service, and the assertion then stops the test
    // before the pointer is used.
    auto* scripted = dynamic_cast<ScriptedAdvertService*>(&PlatformServices::Adverts());
    ASSERT_NE(scripted, nullptr);
    EXPECT_EQ(scripted->answer(), AdvertResult::Skipped);
    LoggingAdvertListener listener;
    scripted->Initialise("game", true, &listener);
    scripted->Show("crash_undo");
    // Starts the advert; the next call plays it through for its default length.
    PlatformServices::Advance(0.5);
    PlatformServices::Advance(ScriptedAdvertService::DEFAULT_PLAY_SECONDS);
    EXPECT_EQ(listener.reports, (std::vector<std::string>{"started crash_undo", "finished crash_undo 1"}));
    // The service is reached through a static holder, so it must let go of this local listener
    // before the test returns.
    scripted->RemoveListener(&listener);
    PlatformServices::Reset();
    EXPECT_NE(dynamic_cast<UnavailableAdvertService*>(&PlatformServices::Adverts()), nullptr);
}

TEST(PlatformServicesTest, TwinsReplaceTheDesktopFormsUntilReset) {
    auto shell = std::make_shared<RecordingSystemShell>();
    PlatformServices::SetShell(shell);
    EXPECT_EQ(&PlatformServices::Shell(), shell.get());
    PlatformServices::Reset();
    // The local shared_ptr still holds the twin, so its address cannot have been reused and a
    // different address means a different shell.
    EXPECT_NE(&PlatformServices::Shell(), shell.get());
    EXPECT_FALSE(PlatformServices::Review().IsSupported());
}
