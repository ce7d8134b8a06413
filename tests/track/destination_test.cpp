/*
 * Checks destinations as plain text labels and the containers and lookups built on them. Equality
 * and hashing go by the exact text, and the counting hash, the include-once list and the pair
 * lookup all rest on that. The label "*" is the wildcard, which is also what an empty constructor
 * gives. In a pair lookup an ordinary label that is missing quietly gives an empty value, while a
 * missing wildcard logs an error and falls back to the first entry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "track/destinations/destination.h"
#include "track/destinations/destination_hash.h"
#include "track/destinations/destination_list.h"
#include "track/destinations/destination_pairs.h"

using sy::Destination;

TEST(Destination, EqualAndHashedByExactText) {
    const Destination a("3");
    const Destination b(std::string("3"));
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_EQ(std::hash<Destination>{}(a), std::hash<Destination>{}(b));
    // Labels are not read as numbers, so a leading zero makes a different destination. The integer
    // constructor writes its number as text, which is why 3 equals "3".
    EXPECT_NE(Destination("03"), Destination("3"));
    EXPECT_EQ(Destination(3), a);
}

TEST(Destination, EmptyConstructorIsTheWildcardAndDefaultIsOne) {
    EXPECT_TRUE(Destination().IsWildcard());
    EXPECT_EQ(Destination().label, "*");
    EXPECT_TRUE(Destination::Wildcard().IsWildcard());
    EXPECT_TRUE(Destination::empty().IsWildcard());
    EXPECT_EQ(Destination::Default().label, "1");
    EXPECT_FALSE(Destination("1").IsWildcard());
}

TEST(Destination, NumberOfEachLabel) {
    // 0 stands for "no number". "8" gives 0 although it is a digit, and "03" gives 0 because the
    // text has to match exactly and is not parsed.
    const std::vector<std::pair<std::string, int>> cases = {{"1", 1},  {"7", 7}, {"*", 0}, {"8", 0},
                                                            {"03", 0}, {"0", 0}, {"", 0},  {"A", 0}};
    for (const auto& [label, number] : cases)
        EXPECT_EQ(Destination(label).GetDestinationNumber(), number) << label;
}

TEST(Destination, ValidityCloneAndText) {
    EXPECT_FALSE(Destination("").IsValid());
    EXPECT_TRUE(Destination("5").IsValid());
    const Destination d("4");
    const Destination c = d.Clone();
    EXPECT_EQ(c, d);
    EXPECT_NE(&c.label, &d.label);
    EXPECT_EQ(d.ToString(), "[Dest'n:4]");
}

TEST(Destination, ReadFromTextOrNumber) {
    EXPECT_EQ(nlohmann::json("6").get<Destination>(), Destination("6"));
    EXPECT_EQ(nlohmann::json(2).get<Destination>(), Destination("2"));
    // Only text and numbers are accepted. A boolean must throw and not turn into a label such as
    // "1".
    EXPECT_THROW(nlohmann::json(true).get<Destination>(), nlohmann::json::exception);
}

TEST(Destination, LooksUpInHashMapsByLabel) {
    // The map needs the hash and the equality to agree: Destination(1) finds the entry stored
    // under "1" because both come from the same text.
    std::unordered_map<Destination, int> table{{Destination("1"), 10}, {Destination("*"), 99}};
    EXPECT_EQ(table.at(Destination(1)), 10);
    EXPECT_EQ(table.at(Destination::Wildcard()), 99);
    EXPECT_EQ(table.count(Destination("01")), 0u);
}

TEST(DestinationHash, CountsAddsAndRemoves) {
    sy::DestinationHash h;
    EXPECT_TRUE(h.IsValid());
    h.Add(Destination("2"));
    h.Add(Destination("2"));
    // Two adds and one remove leave a count of 1, so the label is still contained; the 1 in the
    // printed form is that count. It disappears only with the second remove.
    h.Remove(Destination("2"));
    EXPECT_TRUE(h.Contains(Destination("2")));
    EXPECT_EQ(h.ToString(), "[DestinationHash: [[Dest'n:2],1]]");
    h.Remove(Destination("2"));
    EXPECT_FALSE(h.Contains(Destination("2")));
    // Removing a label that was never added must do nothing, and in particular must not leave a
    // negative count behind.
    h.Remove(Destination("5"));
    EXPECT_EQ(h.Count(), 0);
    EXPECT_EQ(h.ToString(), "[DestinationHash: ]");
}

TEST(DestinationList, IncludesOnceAndListsLabelsThenAddNew) {
    sy::DestinationList list;
    list.Include(Destination("2"));
    list.Include(Destination("1"));
    list.Include(Destination("2"));
    EXPECT_TRUE(list.Contains(Destination("1")));
    EXPECT_FALSE(list.Contains(Destination("3")));
    // Labels keep the order in which they were first included, and the repeated "2" neither moves
    // nor doubles its entry. "Add New" is put after them as an extra choice.
    EXPECT_EQ(list.GetList(), (std::vector<std::string>{"2", "1", "Add New"}));
}

TEST(DestinationPairHelper, FirstMatchInListOrder) {
    const std::vector<sy::DestinationSFXGroupPair> pairs = {
        {Destination("1"), "one"}, {Destination("2"), "two"}, {Destination("2"), "second two"}};
    // Two entries share the label "2"; the search goes through the list from the front and stops
    // at the first.
    EXPECT_EQ(sy::DestinationPairHelper::GetObject(pairs, Destination("2")), "two");
    EXPECT_EQ(pairs[0].SFXGroup(), "one");
}

TEST(DestinationPairHelper, MissingLabelGivesNoneWithoutError) {
    engine::LogCapture log;
    const std::vector<sy::DestinationColorPair> pairs = {{Destination("1"), engine::Color::Black()}};
    const engine::Color none = sy::DestinationPairHelper::GetObject(pairs, Destination("4"));
    const engine::Color valueInitialised{};
    EXPECT_EQ(none.r, valueInitialised.r);
    EXPECT_EQ(none.a, valueInitialised.a);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST(DestinationPairHelper, WildcardWithoutItsOwnEntryFallsBackToTheFirstWithAnError) {
    engine::LogCapture log;
    const std::vector<sy::DestinationSFXGroupPair> pairs = {{Destination("3"), "three"},
                                                            {Destination("1"), "one"}};
    EXPECT_EQ(sy::DestinationPairHelper::GetObject(pairs, Destination::Wildcard()), "three");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Could not find cargo for Wildcard[[Dest'n:*]]"), 1);

    const std::vector<sy::DestinationMaterialPair> empty;
    EXPECT_EQ(sy::DestinationPairHelper::GetObject(empty, Destination()), nullptr);
    // The log is not cleared in between, and the shorter text also matches the message of the
    // first lookup, hence 2. With an empty list there is no first entry to fall back to, so the
    // result is null.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Could not find cargo for Wildcard"), 2);
}

TEST(DestinationPairHelper, WildcardWithItsOwnEntryUsesIt) {
    engine::LogCapture log;
    const std::vector<sy::DestinationSFXGroupPair> pairs = {{Destination("3"), "three"},
                                                            {Destination("*"), "any"}};
    // The wildcard entry stands second, so getting "any" shows that an exact match is looked for
    // before the fallback to the first entry.
    EXPECT_EQ(sy::DestinationPairHelper::GetObject(pairs, Destination()), "any");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}
