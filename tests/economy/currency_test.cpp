// The value types of the economy: names as identity, amount arithmetic and its rounding, bags that never
// change on reading and never drop a currency, and their text forms.
#include <gtest/gtest.h>

#include "economy/currency/multi_currency.h"
#include "economy_fixture.h"

namespace {

using namespace sy::economy;
using economy_test::EconomyTest;

// Checks the currency value types first on their own and then, where text or affording needs a
// balance, against the fixture's save. The plain tests build currencies, amounts and bags and
// compare the results, often looking at the operands again afterwards to show that they did not
// change. The last two set a balance first, because the text of a currency and CanAfford() both
// read the saved value.
TEST(CurrencyValues, IdentityIsTheExactName) {
    EXPECT_EQ(Currency::Coins(), Currency::Coins());
    EXPECT_FALSE(Currency("coins") == Currency::Coins());
    EXPECT_EQ(Currency(), Currency());
    EXPECT_EQ(Currency::Default(), Currency("Coins"));
    EXPECT_EQ(CurrencyAmount(7), CurrencyAmount(Currency::Coins(), 7));
}

TEST(CurrencyValues, ScalingRoundsAnAmountHalfToEvenAndABagDown) {
    struct Case {
        int value;
        float factor;
        int amount;  // a single amount: halves to even
        int bag;     // a bag entry: floor
    };
    for (const Case& c : std::vector<Case>{{7, 0.5f, 4, 3},
                                           {5, 0.5f, 2, 2},
                                           {3, 0.5f, 2, 1},
                                           {-5, 0.5f, -2, -3},
                                           {10, 1.1f, 11, 11},
                                           {100, 0.0f, 0, 0}}) {
        EXPECT_EQ((CurrencyAmount(c.value) * c.factor).value, c.amount) << c.value << " x " << c.factor;
        EXPECT_EQ((MultiCurrency(CurrencyAmount(c.value)) * c.factor).ValueOf(Currency::Coins()), c.bag)
            << c.value << " x " << c.factor;
    }
    EXPECT_EQ((CurrencyAmount(Currency::Tokens(), 3) * 4).currency, Currency::Tokens());
    // Twice 2147483647 is 4294967294, whose low 32 bits read as a signed number are -2.
    EXPECT_EQ((CurrencyAmount(2147483647) * 2).value, -2);  // wraps, no undefined overflow
}

TEST(CurrencyValues, ASumOfTwoCurrenciesKeepsBothAndChangesNeitherOperand) {
    const CurrencyAmount coins(Currency::Coins(), 50);
    const CurrencyAmount tokens(Currency::Tokens(), 20);
    const MultiCurrency sum = coins + tokens;
    EXPECT_EQ(sum.ValueOf(Currency::Coins()), 50);
    EXPECT_EQ(sum.ValueOf(Currency::Tokens()), 20);
    // Adding two amounts gives a bag even when both are in the same currency, so the total is read
    // with ValueOf().
    EXPECT_EQ((coins + CurrencyAmount(5)).ValueOf(Currency::Coins()), 55);
    EXPECT_EQ(coins.value, 50);
}

TEST(CurrencyValues, BagComparisonsReadMissingCurrenciesAsZeroAndChangeNothing) {
    MultiCurrency five(CurrencyAmount(5));
    MultiCurrency fiveAndThree = five + CurrencyAmount(Currency::Tokens(), 3);
    MultiCurrency fiveAndZero = five + CurrencyAmount(Currency::Tokens(), 0);
    // Compared in both directions, because a comparison that walked only the left bag's entries
    // would miss the Tokens found only on the right.
    EXPECT_FALSE(five == fiveAndThree);
    EXPECT_FALSE(fiveAndThree == five);
    EXPECT_TRUE(five == fiveAndZero);
    EXPECT_TRUE(fiveAndZero == five);
    EXPECT_TRUE(MultiCurrency() == MultiCurrency(CurrencyAmount(Currency::Tokens(), 0)));
    // Counted after the comparisons, so an entry added while looking up a missing currency would
    // be noticed.
    EXPECT_EQ(five.Amounts().size(), 1u);
    EXPECT_EQ(fiveAndThree.Amounts().size(), 2u);
    EXPECT_EQ(five.ValueOf(Currency::Tokens()), 0);
    EXPECT_EQ(five.Amounts().size(), 1u);  // reading did not add
}

TEST(CurrencyValues, BagArithmeticBuildsNewBagsInFirstAddedOrder) {
    MultiCurrency a;
    // Add() changes the bag itself and returns it for chaining, whereas the subtraction below
    // builds a new bag and leaves `a` at 10 Coins.
    a.Add(CurrencyAmount(Currency::Tokens(), 2)).Add(CurrencyAmount(10));
    const MultiCurrency b = a - MultiCurrency(CurrencyAmount(15));
    EXPECT_EQ(b.ValueOf(Currency::Coins()), -5);  // not clamped
    EXPECT_EQ(a.ValueOf(Currency::Coins()), 10);
    EXPECT_EQ(b.Amounts().front().currency, Currency::Tokens());
    MultiCurrency capped = a;
    // Coins drop from 10 to the cap of 4. A cap on a currency the bag lacks must not raise it to
    // the cap.
    capped.CapAmount(CurrencyAmount(4)).CapAmount(CurrencyAmount(Currency::RocketBoosters(), 1));
    EXPECT_EQ(capped.ValueOf(Currency::Coins()), 4);
    EXPECT_EQ(capped.ValueOf(Currency::RocketBoosters()), 0);
    EXPECT_TRUE(a.Any());
    // Any() asks for a positive value, so a bag holding only a debt counts as having nothing.
    EXPECT_FALSE(MultiCurrency(CurrencyAmount(-3)).Any());
}

TEST_F(EconomyTest, TextFormsShowNamesValuesAndBalances) {
    SetBalance("Coins", 250);
    EXPECT_EQ(Currency::Coins().ToString(), "[Coins:250]");
    EXPECT_EQ(CurrencyAmount(50).ToString(), "50 Coins");
    // The bracketed part is the saved balance of 250 and "+50" is the bag's own amount.
    EXPECT_EQ(MultiCurrency(CurrencyAmount(50)).ToString(), "[MultiCurrency: [Coins:250] +50 ]");
}

TEST_F(EconomyTest, AffordingComparesWithTheSavedBalance) {
    SetBalance("Coins", 100);
    SetBalance("Tokens", 2);
    EXPECT_TRUE(CurrencyAmount(100).CanAfford());
    EXPECT_FALSE(CurrencyAmount(101).CanAfford());
    // A negative amount is below any balance of zero or more, so it counts as affordable here,
    // although the manager refuses to spend one.
    EXPECT_TRUE(CurrencyAmount(-5).CanAfford());
    EXPECT_TRUE(MultiCurrency().CanAfford());
    EXPECT_FALSE((CurrencyAmount(100) + CurrencyAmount(Currency::Tokens(), 5)).CanAfford());
}

}  // namespace
