// Conditional tutorials, game conditionals and currency conditions over the real save.
#include "tutorials/conditions/conditional_tutorial.h"

#include <gtest/gtest.h>

#include "tutorial_test_support.h"
#include "tutorials/conditions/tutorial_currency_condition.h"

namespace {

using namespace sy;
using namespace tutorial_test;
using F = TutorialCompleteFlags;

// Tutorial conditions are checked by changing one fact at a time and asking again. The facts come
// from three places: the real save, reached through the fixture's helpers, the tutorial progress
// flags, and this fake for what the map would answer. The fixture makes the fake current for the
// length of a test. The static TutorialQueue is shared as well, so tests reset it between attempts
// to show something.
struct FakeMapFacts : ITutorialMapFacts {
    bool running = false;
    std::int32_t completeObjective = 0;
    bool IsMapTutorialRunning() const override { return running; }
    // Only one objective can be complete at a time, which is enough for a test that waits for a
    // single id.
    bool IsObjectiveFullyComplete(std::int32_t id) const override { return id == completeObjective; }
    std::optional<TutorialCurrencyAmount> ItemPrice(const std::string& item) const override {
        // One item has a price; any other gives no value, which is how an unknown item is told
        // from a free one.
        if (item == "shop/tile_pack") return TutorialCurrencyAmount{"Coins", 250};
        return std::nullopt;
    }
};

// A condition the test can turn on and off, to show that the extra conditions are asked again each
// time.
struct ScriptedCondition : ITutorialCondition {
    bool canPlay = true;
    bool CanPlay() const override { return canPlay; }
};

class ConditionTest : public TutorialTest {
  protected:
    void SetUp() override {
        TutorialTest::SetUp();
        ITutorialMapFacts::SetCurrent(&facts);
    }
    void TearDown() override {
        // The fake is a member of the fixture, so the global pointer to it is cleared before the
        // fixture goes away.
        ITutorialMapFacts::SetCurrent(nullptr);
        TutorialTest::TearDown();
    }
    PlayerDataStore& Save() { return *progression->activePlayerData(); }
    // Indexing creates the city's entry if the save has none, so a test can connect a place by
    // name alone.
    void Connect(const std::string& city) { Save().levelProgress[city].isConnected = true; }
    void ConnectFactory(const std::string& factory) {
        Save().factoryProgress[factory].isConnectedToNetwork = true;
    }

    FakeMapFacts facts;
};

TEST_F(ConditionTest, AConditionalTutorialPlaysWhenEveryConditionHolds) {
    ConditionalTutorial conditional;
    conditional.tutorialToPlay = MakeTutorial("Tute_Conditional");
    conditional.flagConditions.flagOperatorPairs = {{FlagOperatorPair::Operator::And, F::PlacedTiles}};
    conditional.minCitiesConnected = 2;
    conditional.mustBeConnected = "Mons";
    conditional.objectiveIDIsComplete = 7;
    // The test keeps its own pointer to the condition so that it can change the answer after
    // handing it over.
    auto extra = std::make_shared<ScriptedCondition>();
    conditional.extraConditions = {extra};

    struct Step {
        const char* change;
        std::function<void()> apply;
        bool canPlay;
    };
    // The steps build on each other, and nothing is undone between them. The minimum of two is met
    // by Mons and the factory together, 1 + 1, so factories count as locations here. The answer
    // first turns true at the objective, the last condition missing; after that, one refusal at a
    // time turns it false again.
    const Step steps[] = {
        {"nothing yet", [] {}, false},
        {"Mons connected", [&] { Connect("Mons"); }, false},
        {"a factory makes two locations", [&] { ConnectFactory("Port"); }, false},
        {"the flag", [&] { Progress().SetFlag(F::PlacedTiles, true); }, false},
        {"the objective", [&] { facts.completeObjective = 7; }, true},
        {"an extra condition refuses", [&] { extra->canPlay = false; }, false},
        {"it agrees again", [&] { extra->canPlay = true; }, true},
        {"a map tutorial runs", [&] { facts.running = true; }, false},
        {"it has ended", [&] { facts.running = false; }, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.change);
        s.apply();
        EXPECT_EQ(conditional.CanPlay(), s.canPlay);
    }

    TutorialQueue::QueueTutorial(MakeTutorial("Tute_Other"));
    // The conditions all hold here, so only the occupied queue stands in the way, and the waiting
    // tutorial must not be replaced.
    EXPECT_FALSE(conditional.AttemptShowTutorial());  // another waits: nothing changes
    EXPECT_EQ(TutorialQueue::queuedTutorial()->tutorialData->name(), "Tute_Other");
    TutorialQueue::Reset();
    EXPECT_TRUE(conditional.AttemptShowTutorial());
    EXPECT_EQ(TutorialQueue::queuedTutorial()->tutorialData, conditional.tutorialToPlay);

    TutorialQueue::Reset();
    conditional.tutorialToPlay->MarkTutorialAsFinished();
    EXPECT_TRUE(conditional.IsCompleted());
    // The queue is empty and the conditions still hold, so having finished the tutorial is enough
    // to refuse it.
    EXPECT_FALSE(conditional.AttemptShowTutorial());
}

TEST_F(ConditionTest, AGameConditionalCountsCitiesAndPortsApartAndIgnoresMapTutorials) {
    GameConditional conditional;
    conditional.minCitiesConnected = 1;
    conditional.minPortsConnected = 1;
    conditional.mustBeConnected = {"Mons", "Namur"};
    Connect("Mons");
    ConnectFactory("Port");
    // One city and one port meet both minimums, but Namur is on the list of required places and is
    // not connected.
    EXPECT_FALSE(conditional.AreConditionsMet());
    Connect("Namur");
    EXPECT_TRUE(conditional.AreConditionsMet());
    facts.running = true;
    TutorialQueue::QueueTutorial(MakeTutorial("Tute_Waiting"));
    // A running map tutorial and a filled queue would both stop a ConditionalTutorial; this kind
    // looks only at the save.
    EXPECT_TRUE(conditional.AreConditionsMet());
    conditional.minPortsConnected = 2;
    // Two cities are connected but only one port, so the spare city does not make up for the
    // missing port.
    EXPECT_FALSE(conditional.AreConditionsMet());
}

struct CurrencyCase {
    TutorialCurrencyCondition::CurrencyCheck check;
    std::int64_t amount;
    std::string item;
    bool holds;
};

// The balance is 100 throughout. An item, when given, replaces the amount with its price: 100 >=
// 100 holds, but with the tile pack at 250 the same check becomes 100 >= 250 and fails. ANY holds
// whatever the amount. An item without a price fails even where 100 >= 0 would hold.
TEST_F(ConditionTest, CurrencyConditionsCompareTheBalanceWithAnAmountOrAPrice) {
    using C = TutorialCurrencyCondition::CurrencyCheck;
    progression->SetBalance("Coins", 100);
    const CurrencyCase cases[] = {
        {C::GREATER_OR_EQUAL, 100, "", true},
        {C::GREATER_OR_EQUAL, 100, "shop/tile_pack", false},
        {C::LESS, 100, "shop/tile_pack", true},
        {C::EQUAL, 100, "", true},
        {C::GREATER, 100, "", false},
        {C::LESS_OR_EQUAL, 99, "", false},
        {C::NOT_EQUAL, 99, "", true},
        {C::ANY, 1000, "", true},
        {C::GREATER_OR_EQUAL, 0, "shop/unknown", false},
    };
    for (const CurrencyCase& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.check) << " " << c.amount << " " << c.item);
        TutorialCurrencyCondition condition{{"Coins", c.amount}, c.check, c.item};
        EXPECT_EQ(condition.CheckCondition(), c.holds);
    }
    const std::size_t currencies = progression->activePlayerData()->currencyBalance.size();
    TutorialCurrencyCondition tokens{{"Tokens", 0}, C::EQUAL, ""};
    // The save has no entry for this currency, and a missing balance counts as 0.
    EXPECT_TRUE(tokens.CheckCondition());
    // Looking the currency up by indexing would add an entry, so the size is compared to show that
    // the check leaves the save as it was.
    EXPECT_EQ(progression->activePlayerData()->currencyBalance.size(), currencies);  // the save is only read
}

}  // namespace
