// The flag condition folds its pairs strictly from left to right.
#include "playerdata/records/tutorial_flag_condition.h"

#include <gtest/gtest.h>

#include "engine/assets/field_reader.h"

namespace {

using namespace sy;
using F = TutorialCompleteFlags;
using Op = FlagOperatorPair::Operator;

// The second test relies on these two together: its JSON names GoToEditTiles but writes
// PlacedTiles as the number 8, and expects the union A | B back.
constexpr F A = F::GoToEditTiles;
constexpr F B = F::PlacedTiles;
constexpr F SHOP_FLAG = F::ShowTileShop;

// One row of the fold table: flags is the set of flags the player has, and holds is the expected
// result after the fold and the optional inversion.
struct FoldCase {
    const char* name;
    std::vector<FlagOperatorPair> pairs;
    bool invert;
    F flags;
    bool holds;
};

TEST(TutorialFlagCondition, PairsFoldLeftToRightWithoutPrecedence) {
    // The first pair starts the result and each later one is applied to the result so far. With A
    // alone that gives true, then true or false = true, then true and false = false.
    const std::vector<FlagOperatorPair> aOrBAndC = {{Op::And, A}, {Op::Or, B}, {Op::And, SHOP_FLAG}};
    // An empty list holds whatever the flags are, so inverting it gives a condition that fails
    // even with all three flags set. The inversion comes last, on the folded result: with A alone
    // the fold is false, so the inverted row holds.
    const FoldCase cases[] = {
        {"empty holds", {}, false, F::NONE, true},
        {"empty inverted never holds", {}, true, A | B | SHOP_FLAG, false},
        {"(A or B) and SHOP_FLAG: A and SHOP_FLAG", aOrBAndC, false, A | SHOP_FLAG, true},
        {"(A or B) and SHOP_FLAG: B and SHOP_FLAG", aOrBAndC, false, B | SHOP_FLAG, true},
        // Read as A or (B and SHOP_FLAG) this would hold.
        {"(A or B) and SHOP_FLAG: A alone", aOrBAndC, false, A, false},
        {"(A or B) and SHOP_FLAG: SHOP_FLAG alone", aOrBAndC, false, SHOP_FLAG, false},
        {"(A or B) and SHOP_FLAG inverted", aOrBAndC, true, A, true},
        {"a first AndNot is a plain test", {{Op::AndNot, A}}, false, A, true},
        {"a first AndNot is a plain test (unset)", {{Op::AndNot, A}}, false, F::NONE, false},
        {"A and not B", {{Op::And, A}, {Op::AndNot, B}}, false, A, true},
        {"A and not B, B set", {{Op::And, A}, {Op::AndNot, B}}, false, A | B, false},
        {"every bit of a pair's flags", {{Op::And, A | B}}, false, A, false},
        {"an unknown operator leaves the result", {{Op::And, A}, {static_cast<Op>(7), B}}, false, A, true},
        {"NONE is always set", {{Op::And, F::NONE}}, false, F::NONE, true},
    };
    for (const FoldCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled by position, so this depends on the pairs being declared before the invert switch
        // in TutorialFlagCondition.
        TutorialFlagCondition condition{c.pairs, c.invert};
        EXPECT_EQ(condition.CheckCondition(c.flags), c.holds);
    }
}

TEST(TutorialFlagCondition, ReadsNamesOrNumbersAndReportsUsedFlags) {
    // Operation 1 has to arrive as Or, as the check on the second pair shows. Names and numbers
    // may be mixed within one list.
    const nlohmann::json j = nlohmann::json::parse(R"({"flagOperatorPairs": [
        {"operation": "And", "flags": "GoToEditTiles"}, {"operation": 1, "flags": 8}],
        "invertCondition": true})");
    TutorialFlagCondition condition;
    condition.Read(engine::FieldReader(j, "test.json"));
    ASSERT_EQ(condition.flagOperatorPairs.size(), 2u);
    EXPECT_EQ(condition.flagOperatorPairs[1].operation, Op::Or);
    EXPECT_EQ(condition.GetUsedFlags(), A | B);
    // One shared bit is enough for UsesFlag: the query holds B and SHOP_FLAG while the pairs use
    // just A and B. CheckCondition is stricter and wants every bit of a pair.
    EXPECT_TRUE(condition.UsesFlag(B | SHOP_FLAG));
    EXPECT_FALSE(condition.UsesFlag(SHOP_FLAG));
    // The fold of A or B is true for B, so the inversion that was read from the JSON turns the
    // answer to false.
    EXPECT_FALSE(condition.CheckCondition(B));

    const nlohmann::json bad = nlohmann::json::parse(R"({"flagOperatorPairs": [{"flags": "NoSuchFlag"}]})");
    try {
        // FAIL does not throw under default settings; it records the failure and returns from the
        // test. An exception of another type would pass this handler and fail the test too, so the
        // reader has to report bad names as AssetError with the file it was given.
        condition.Read(engine::FieldReader(bad, "bad.json"));
        FAIL() << "an unknown flag name was accepted";
    } catch (const engine::AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("NoSuchFlag"), std::string::npos) << e.what();
        EXPECT_EQ(e.file(), "bad.json");
    }
}

}  // namespace
