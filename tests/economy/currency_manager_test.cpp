// The currency manager: gives and spends change the saved balance, the events come in their order (an
// announced amount before the balance changes), negative amounts and unpaid bags change nothing, and the
// round's earnings reach the save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/currency/multi_currency.h"
#include "economy_fixture.h"
#include "round/cargo/cargo_currency.h"

namespace {

using namespace sy::economy;
using economy_test::EconomyTest;

// Turns the manager's events into lines of text in one shared list, so a single comparison checks
// which events came, in what order and with what amounts. Handlers that read the balance do so
// while the event is being raised, which shows whether the change had already happened by then.
// The base set-up runs first because it resets the manager and gives it a loaded save owner. The
// tests then act through the manager, through amounts and bags, or through the cargo bank
// interface, and read the result back from the save owner. The last test replaces the fixture's
// save owner to cover a new player's first run.
class CurrencyManagerTest : public EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // The balance is read inside the handler, so "updated Coins 120" after a gift of 20 on 100
        // shows that the new balance was already in place.
        subs += CurrencyManager::OnCurrencyUpdated.Subscribe([this](const Currency& c) {
            events.push_back("updated " + c.name() + " " + std::to_string(Balance(c.name())));
        });
        subs += CurrencyManager::OnCurrencyGiven.Subscribe([this](const Currency& c, std::int32_t v) {
            events.push_back("given " + c.name() + " " + std::to_string(v));
        });
        subs += CurrencyManager::OnAttemptSpendCurrencyFailed.Subscribe(
            [this](const Currency& c) { events.push_back("failed " + c.name()); });
        // Here the balance in the text must still be the old one: a gift of 7 on 100 reads "at
        // 100", because this announcement comes before the change.
        subs += CurrencyManager::OnCurrencyGivenFromScreenPos.Subscribe(
            [this](const Currency& c, std::int32_t v, engine::Vector2) {
                events.push_back("from screen " + c.name() + " " + std::to_string(v) + " at " +
                                 std::to_string(Balance(c.name())));
            });
        // The queue is printed as its number, so CARGO_COLLECTION appears as 2 and LEVEL_REWARD as
        // 1 in the expected texts.
        subs += CurrencyManager::OnCurrencyGivenAndQueued.Subscribe(
            [this](const Currency& c, std::int32_t v, sy::CurrencyQueueID q) {
                events.push_back("queued " + c.name() + " " + std::to_string(v) + " in " +
                                 std::to_string(static_cast<int>(q)) + " at " +
                                 std::to_string(Balance(c.name())));
            });
    }
    // Asks for the instance at each call instead of keeping a reference, because Restart() resets
    // the instance in the middle of a test.
    CurrencyManager& manager() { return CurrencyManager::Instance(); }
    std::vector<std::string> events;
    // Declared after `events` and so destroyed before it, since the subscribed handlers write into
    // that list.
    engine::SubscriptionSet subs;
};

TEST_F(CurrencyManagerTest, GivesAndSpendsRaiseTheirEventsInOrder) {
    struct Case {
        const char* name;
        std::function<bool(CurrencyManager&)> act;
        bool result;
        std::int64_t coinsAfter;
        // The full list expected from one call; an empty one means that no event at all may be
        // raised.
        std::vector<std::string> events;
    };
    // Zero is a valid gift that still raises both events, while a negative amount is refused
    // without an event. Spending 101 of 100 is refused too, but raises the failure event. A queue
    // or a screen position only adds an announcement in front: the balance rises at once, not when
    // the queue is claimed.
    const std::vector<Case> cases = {
        {"give",
         [](CurrencyManager& m) { return m.GiveCurrency(Currency::Coins(), 20); },
         true,
         120,
         {"updated Coins 120", "given Coins 20"}},
        {"give zero",
         [](CurrencyManager& m) { return m.GiveCurrency(Currency::Coins(), 0); },
         true,
         100,
         {"updated Coins 100", "given Coins 0"}},
        {"give queued",
         [](CurrencyManager& m) {
             return m.GiveCurrency(Currency::Coins(), 5, sy::CurrencyQueueID::CARGO_COLLECTION);
         },
         true,
         105,
         {"queued Coins 5 in 2 at 100", "updated Coins 105", "given Coins 5"}},
        {"give from screen",
         [](CurrencyManager& m) { return m.GiveCurrency(Currency::Coins(), 7, engine::Vector2(0.5f, 0.5f)); },
         true,
         107,
         {"from screen Coins 7 at 100", "updated Coins 107", "given Coins 7"}},
        {"spend all",
         [](CurrencyManager& m) { return m.SpendCurrency(Currency::Coins(), 100); },
         true,
         0,
         {"updated Coins 0"}},
        {"spend too much",
         [](CurrencyManager& m) { return m.SpendCurrency(Currency::Coins(), 101); },
         false,
         100,
         {"failed Coins"}},
        {"give negative",
         [](CurrencyManager& m) { return m.GiveCurrency(Currency::Coins(), -50); },
         false,
         100,
         {}},
        {"give negative queued",
         [](CurrencyManager& m) {
             return m.GiveCurrency(Currency::Coins(), -5, sy::CurrencyQueueID::LEVEL_REWARD);
         },
         false,
         100,
         {}},
        {"spend negative",
         [](CurrencyManager& m) { return m.SpendCurrency(Currency::Coins(), -50); },
         false,
         100,
         {}},
    };
    for (const Case& c : cases) {
        SetBalance("Coins", 100);
        // Cleared after the balance is set, so nothing raised by the preparation can enter the
        // comparison.
        events.clear();
        EXPECT_EQ(c.act(manager()), c.result) << c.name;
        EXPECT_EQ(Balance("Coins"), c.coinsAfter) << c.name;
        EXPECT_EQ(events, c.events) << c.name;
    }
    // The log collects over the whole loop: the two negative gifts and the negative spend report
    // one error each, and the overspend adds none.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "negative"), 3);
}

TEST_F(CurrencyManagerTest, ABagIsSpentAllOrNothing) {
    SetBalance("Coins", 100);
    SetBalance("Tokens", 2);
    // An amount built from a number alone is in the default currency, Coins, so this bag asks for
    // 100 Coins and 5 Tokens.
    const MultiCurrency bag = CurrencyAmount(100) + CurrencyAmount(Currency::Tokens(), 5);
    EXPECT_FALSE(bag.SpendAmount());
    // The Coins alone would have sufficed, but with 2 of 5 Tokens nothing may be taken, so the
    // whole bag has to be checked before the first spend.
    EXPECT_EQ(Balance("Coins"), 100);
    EXPECT_EQ(Balance("Tokens"), 2);
    EXPECT_EQ(events, std::vector<std::string>{"failed Tokens"});
    SetBalance("Tokens", 5);
    events.clear();
    EXPECT_TRUE(bag.SpendAmount());
    EXPECT_EQ(Balance("Coins"), 0);
    EXPECT_EQ(Balance("Tokens"), 0);
    // The updates follow the order in which the currencies entered the bag. The extra parentheses
    // keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(events, (std::vector<std::string>{"updated Coins 0", "updated Tokens 0"}));
}

TEST_F(CurrencyManagerTest, ASpendCallbackRunsAfterTheBalanceAndTheEvents) {
    SetBalance("Coins", 30);
    std::vector<std::string> seen;
    CurrencyAmount(20).SpendAmount([&](bool ok, const CurrencyAmount& a) {
        // Records the balance and the number of events at the moment of the callback, which a
        // check after the call could not tell apart from a later change.
        seen.push_back(std::string(ok ? "ok " : "no ") + a.ToString() + " " +
                       std::to_string(Balance("Coins")) + " after " + std::to_string(events.size()));
    });
    CurrencyAmount(20).SpendAmount([&](bool ok, const CurrencyAmount& a) {
        seen.push_back(std::string(ok ? "ok " : "no ") + a.ToString() + " " +
                       std::to_string(Balance("Coins")) + " after " + std::to_string(events.size()));
    });
    // The first spend takes 30 to 10 and raises one event before its callback. The second needs 20
    // of the remaining 10, so the balance stays and the failure event makes two.
    EXPECT_EQ(seen, (std::vector<std::string>{"ok 20 Coins 10 after 1", "no 20 Coins 10 after 2"}));
}

TEST_F(CurrencyManagerTest, AnUnseenCurrencyReadsAsZeroAndTheBalanceSurvivesARestart) {
    EXPECT_EQ(Currency::RocketBoosters().balance(), 0);
    // Unlike reading a bag, reading a balance leaves an entry for the name in the save, though
    // this fixture sets no opening balances.
    EXPECT_EQ(save().currencyBalance.count("RocketBoosters"), 1u);
    manager().GiveCurrency(Currency::Tokens(), 12);
    manager().GiveCurrency(Currency::Coins(), 40);
    manager().SpendCurrency(Currency::Coins(), 15);
    Restart();
    EXPECT_EQ(Balance("Tokens"), 12);
    EXPECT_EQ(Balance("Coins"), 25);
}

TEST_F(CurrencyManagerTest, ARoundsEarningsGoThroughTheManagerIntoTheSave) {
    // Used through the interface the round sees, so the test covers the manager's own
    // implementation of AddToBank.
    sy::CargoCurrencyBank* bank = &manager();
    bank->AddToBank(sy::CurrencyAmount{"Coins", 30}, sy::CurrencyQueueID::LEVEL_REWARD);
    bank->AddToBank(sy::CurrencyAmount{"Tokens", 2}, 0.25f, 0.75f);
    EXPECT_EQ(Balance("Coins"), 30);
    EXPECT_EQ(Balance("Tokens"), 2);
    // The announcement comes before the balance moves, hence "at 0" although 30 Coins are in the
    // save by the end.
    EXPECT_EQ(events.front(), "queued Coins 30 in 1 at 0");
}

TEST_F(CurrencyManagerTest, TheIconTableIsAuthoredData) {
    engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
    // The fixture has already created a manager before the data root was set, so it is dropped and
    // the next use builds one under the new root.
    CurrencyManager::ResetInstance();
    EXPECT_EQ(CurrencyUtils::GetIcon(Currency::Coins()), "ui/coin");
    // A currency missing from the table gives an empty icon name instead of a failure.
    EXPECT_EQ(CurrencyUtils::GetIcon(Currency("Gems")), "");
    ASSERT_EQ(manager().currencies.size(), 3u);
    EXPECT_EQ(manager().currencies[1].currency(), Currency::Tokens());
}

}  // namespace

namespace {

TEST_F(EconomyTest, TheShippedTemplateGivesANewPlayerItsOpeningBalancesOnce) {
    using sy::PlayerProgression;
    engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
    // The fixture's save owner has to go before the stored data is deleted, so that SafeInit()
    // starts as for a new player.
    StopSaveOwner();
    engine::Settings::Main().DeleteKey(PlayerProgression::PlayerPrefsKeys::PLAYER_DATA);
    PlayerProgression* first = PlayerProgression::SafeInit();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetBalance("Coins"), 500);
    EXPECT_EQ(first->GetBalance("Tokens"), 5);
    ASSERT_TRUE(CurrencyManager::Instance().SpendCurrency(Currency::Coins(), 120));
    // Stored before the object is destroyed, because the second owner can learn of the spend only
    // from the stored save.
    first->SaveImmediately();
    engine::DestroyImmediate(&first->gameObject());
    PlayerProgression* again = PlayerProgression::SafeInit();
    ASSERT_TRUE(again);
    // 500 less the 120 spent; a second grant of the opening balances would show up here.
    EXPECT_EQ(again->GetBalance("Coins"), 380);
    // The fixture's own pointer is already null, so its tear-down would not destroy this object.
    engine::DestroyImmediate(&again->gameObject());
}

}  // namespace
