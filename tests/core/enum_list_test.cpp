/*
 * Tests a list that pairs enum keys with values, and the helpers that turn enum members into names
 * and back. The list is built directly or read from JSON holding two parallel arrays, and is then
 * read either by member, which searches the keys, or by integer position. The name helpers rely on
 * the EnumTraits specialisations below.
 */
#include "core/containers/enum_list.h"

#include <gtest/gtest.h>

#include <string>

#include "core/utils/enum_utils.h"
#include "engine/log/log.h"

namespace {

// This enum has no EnumTraits, which shows that the list itself needs no member names.
enum class Letter { A = 0, B = 1, C = 2 };
enum class Difficulty { Easy = 0, Hard = 1 };
// The negative number, the gaps and the unsorted order make position and value disagree, so code
// that confuses the two fails.
enum class Sparse { Low = -3, High = 40, Middle = 7 };

}  // namespace

// The specialisation must stand outside the unnamed namespace and before its first use. Names and
// members are matched by position, so both arrays must keep the same order.
template <>
struct sy::EnumTraits<Difficulty> {
    static constexpr std::array members{Difficulty::Easy, Difficulty::Hard};
    static constexpr std::array<std::string_view, 2> names{"Easy", "Hard"};
};
template <>
struct sy::EnumTraits<Sparse> {
    static constexpr std::array members{Sparse::Low, Sparse::High, Sparse::Middle};
    static constexpr std::array<std::string_view, 3> names{"Low", "High", "Middle"};
};

using sy::EnumList;
using sy::EnumUtils;

TEST(EnumList, ReadsByStoredKey) {
    const EnumList<Letter, int> list({Letter::B, Letter::A}, {2, 1});
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Get(Letter::A), 1);
    EXPECT_EQ(list.Get(Letter::B), 2);
    EXPECT_EQ(list.Get(Letter::C), 0);  // no entry: the default value
    EXPECT_EQ(list.Get(5), 1);          // clamped to the last position
    // Positions are clamped at the low end too: -1 becomes 0, where B was stored first.
    EXPECT_EQ(list.GetKey(-1), Letter::B);
}

TEST(EnumList, FirstEntryOfAMemberWins) {
    const EnumList<Letter, int> list({Letter::A, Letter::A}, {1, 2});
    EXPECT_EQ(list.Get(Letter::A), 1);
}

TEST(EnumList, EmptyListReadsDefaultsByMemberAndFailsByIndex) {
    const EnumList<Letter, std::string> list;
    EXPECT_EQ(list.Get(Letter::A), "");
    // Clamping needs at least one entry, so reading an empty list by position throws, while
    // reading by member falls back to a default value.
    EXPECT_THROW(list.Get(0), std::out_of_range);
    EXPECT_THROW(list.GetKey(0), std::out_of_range);
}

TEST(EnumList, StoredFormRoundTrips) {
    const EnumList<Letter, std::string> list({Letter::C, Letter::A}, {"sea", "ay"});
    const nlohmann::json j = list;
    // Keys are saved as their numbers in list order, so C and A become 2 and 0. Renumbering an
    // enum would change the meaning of saved lists.
    EXPECT_EQ(j, nlohmann::json::parse(R"({"enumList": [2, 0], "valueList": ["sea", "ay"]})"));
    const auto back = j.get<EnumList<Letter, std::string>>();
    EXPECT_EQ(back.enumList(), list.enumList());
    EXPECT_EQ(back.valueList(), list.valueList());
    EXPECT_EQ(back.Get(Letter::C), "sea");
}

TEST(EnumList, StoredKeyOfALaterMemberStillReads) {
    // Authored when only A and B existed, in another order; C was added later.
    const auto list =
        nlohmann::json::parse(R"({"enumList": [1, 0], "valueList": [20, 10]})").get<EnumList<Letter, int>>();
    EXPECT_EQ(list.Get(Letter::B), 20);
    EXPECT_EQ(list.Get(Letter::C), 0);
}

TEST(EnumList, UnequalStoredArraysKeepTheirSharedPairs) {
    engine::LogCapture log;
    const auto list =
        nlohmann::json::parse(R"({"enumList": [0, 1, 2], "valueList": [5, 6]})").get<EnumList<Letter, int>>();
    // Three keys meet two values, so the pairs (A, 5) and (B, 6) survive and the key C is dropped
    // with an error.
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Get(Letter::B), 6);
    EXPECT_EQ(list.Get(Letter::C), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "3 keys and 2 values"), 1);

    // Missing arrays read as an empty list and do not throw.
    const auto empty = nlohmann::json::object().get<EnumList<Letter, int>>();
    EXPECT_EQ(empty.Count(), 0);
}

TEST(EnumUtils, TryParseTakesExactNamesOnly) {
    struct Case {
        const char* text;
        bool ok;
        Difficulty result;
    };
    // Numbers, other letter case, lists and surrounding spaces are all refused, and a refusal sets
    // the result to the member with value 0, Easy.
    for (const Case& c : {Case{"Hard", true, Difficulty::Hard}, Case{"Easy", true, Difficulty::Easy},
                          Case{"hard", false, Difficulty::Easy}, Case{"1", false, Difficulty::Easy},
                          Case{"2", false, Difficulty::Easy}, Case{"Easy,Hard", false, Difficulty::Easy},
                          Case{"Easy, Hard", false, Difficulty::Easy}, Case{"", false, Difficulty::Easy},
                          Case{" Hard", false, Difficulty::Easy}}) {
        // Starts at Hard so that a failed parse that leaves the result untouched would be noticed.
        Difficulty result = Difficulty::Hard;
        EXPECT_EQ(EnumUtils::TryParse(c.text, result), c.ok) << c.text;
        EXPECT_EQ(result, c.result) << c.text;
    }
    Sparse s = Sparse::High;
    EXPECT_FALSE(EnumUtils::TryParse("None", s));
    EXPECT_EQ(static_cast<int>(s), 0);  // the value 0, even where no member has it
}

TEST(EnumUtils, MaxValueAndNames) {
    static_assert(EnumUtils::MaxValue<Difficulty>() == Difficulty::Hard);
    EXPECT_EQ(EnumUtils::MaxValue<Sparse>(), Sparse::High);  // by value, not by position
    EXPECT_EQ(EnumUtils::Name(Sparse::Middle), "Middle");
    EXPECT_EQ(EnumUtils::Name(static_cast<Sparse>(5)), "");
}
