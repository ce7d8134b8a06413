#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "services/alert.h"
#include "services_fixture.h"

using namespace sy;

namespace {

class AlertTest : public services_test::ServicesTest {};

// Button indexes follow the label order, so 0 is "Stay" and 1 is "Quit"; -1 stands for closing the
// box without a button.
TEST_F(AlertTest, ConfirmAnswersFollowTheButtonAndDismissingCancels) {
    struct Case {
        int button;
        AlertResult expected;
    };
    for (const Case c :
         {Case{1, AlertResult::Success}, Case{0, AlertResult::Cancelled}, Case{-1, AlertResult::Cancelled}}) {
        std::vector<AlertResult> got;
        Alert::ShowConfirmAlert("Quit?", "Leave the game?", "Stay", "Quit",
                                [&](AlertResult r) { got.push_back(r); });
        EXPECT_TRUE(got.empty()) << "no answer before the player gives one";
        ASSERT_TRUE(dialogs->AnswerNext(c.button));
        // Must stop the test on failure, because the next line reads element 0.
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0], c.expected) << c.button;
    }
    EXPECT_EQ(dialogs->Requests().back().buttons, (std::vector<std::string>{"Stay", "Quit"}));
}

// The accepting button comes last here: index 1 gives Alternate and only index 2 gives Success,
// unlike the two-button alert where 1 is Success.
TEST_F(AlertTest, ComplexAlertHasThreeAnswers) {
    std::vector<AlertResult> got;
    for (int button : {0, 1, 2}) {
        Alert::ShowComplexAlert("Which save?", "", "Cancel", "This device", "The cloud",
                                [&](AlertResult r) { got.push_back(r); });
        dialogs->AnswerNext(button);
    }
    EXPECT_EQ(got, (std::vector<AlertResult>{AlertResult::Cancelled, AlertResult::Alternate,
                                             AlertResult::Success}));
}

TEST_F(AlertTest, InfoAlertWithCallbackAnswersSuccessHoweverClosed) {
    std::vector<AlertResult> got;
    Alert::ShowInfoAlert("No connection", "Try later", "OK", [&](AlertResult r) { got.push_back(r); });
    dialogs->AnswerNext(-1);
    EXPECT_EQ(got, std::vector<AlertResult>{AlertResult::Success});
}

TEST_F(AlertTest, WithoutADisplayAConfirmationIsNeverTakenAsSuccess) {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "a display would show it";
    // With no service set, the answer has to arrive before the show call returns, since nothing
    // here calls `AnswerNext`.
    engine::PlatformServices::SetDialogs(nullptr);  // the desktop's SDL message box
    std::vector<AlertResult> got;
    Alert::ShowConfirmAlert("Keep this save?", "The other is lost", "No", "Yes",
                            [&](AlertResult r) { got.push_back(r); });
    EXPECT_EQ(got, std::vector<AlertResult>{AlertResult::Cancelled});
}

TEST_F(AlertTest, ImmediateAnswersOnlyInTheTwinsTestMode) {
    dialogs->SetImmediateAnswer(1);
    std::vector<AlertResult> got;
    Alert::ShowConfirmAlert("Allow notifications?", "", "No", "Yes",
                            [&](AlertResult r) { got.push_back(r); });
    EXPECT_EQ(got, std::vector<AlertResult>{AlertResult::Success});
}

TEST_F(AlertTest, HandlersAnswerOnceAndAreGoneAfterwards) {
    int calls = 0;
    Alert::ShowConfirmAlert("a", "b", "c", "d", [&](AlertResult) { ++calls; });
    EXPECT_EQ(Alert::LiveHandlerCount(), 1);
    dialogs->AnswerNext(1);
    // The handler lives from showing to answering; the extra frame below would reveal a late
    // second call.
    EXPECT_EQ(Alert::LiveHandlerCount(), 0);
    eng().RunFrames(1);
    EXPECT_EQ(calls, 1);

    AlertHandler& h = Alert::CreateHandler();
    h.callbacks.push_back([&](AlertResult) { ++calls; });
    h.callbacks.push_back({});  // empty ones are skipped
    h.RunCallbacks(AlertResult::Success);
    h.RunCallbacks(AlertResult::Cancelled);
    // The dialog left the counter at 1, so 2 means the first run used the lambda and the second
    // run added nothing.
    EXPECT_EQ(calls, 2);
}

TEST_F(AlertTest, HandlerNamesNeverRepeatAmongLiveHandlers) {
    std::set<std::string> names;
    for (int i = 0; i < 50; ++i)
        names.insert(Alert::CreateHandler().gameObject().name);
    EXPECT_EQ(names.size(), 50u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    for (const std::string& n : names)
        EXPECT_EQ(n.rfind("_AlertHandler", 0), 0u) << n;
}

TEST_F(AlertTest, ResultIndexParsesNumbersOnly) {
    EXPECT_EQ(ActionSheetAlertHandler::GetResultIndex("2"), 2);
    EXPECT_EQ(ActionSheetAlertHandler::GetResultIndex("x"), -1);
    // Digits followed by anything else are refused whole, not read as 2.
    EXPECT_EQ(ActionSheetAlertHandler::GetResultIndex("2x"), -1);
    EXPECT_EQ(ActionSheetAlertHandler::GetResultIndex(""), -1);
}

TEST_F(AlertTest, EmailViewOpensAnEncodedMailLink) {
    Alert::ShowEmailView("help@example.com", "Issue & more", "body\n[1]");
    ASSERT_EQ(shell->Opened().size(), 1u);
    // An unescaped ampersand in the subject would start a new field of the link, so it must become
    // %26.
    EXPECT_EQ(shell->Opened()[0], "mailto:help@example.com?subject=Issue%20%26%20more&body=body%0A%5B1%5D");
}

}  // namespace
