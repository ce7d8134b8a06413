/*
 * Checks a set that counts how often an item was added and lets it go after as many removals.
 */
#include "core/containers/counted_set.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using sy::CountedHash;

TEST(CountedHashTest, AnItemStaysUntilRemovedAsOftenAsAdded) {
    CountedHash<std::string> set;
    set.Add("x");
    set.Add("x");
    set.Remove("x");
    EXPECT_TRUE(set.Contains("x"));
    set.Remove("x");
    EXPECT_FALSE(set.Contains("x"));
    // One removal too many must leave the set empty and valid.
    set.Remove("x");
    EXPECT_FALSE(set.Contains("x"));
    EXPECT_TRUE(set.IsValid());
    EXPECT_EQ(set.Count(), 0);
}

TEST(CountedHashTest, WalkingYieldsEachItemOnce) {
    CountedHash<std::string> set;
    set.Add("x");
    set.Add("x");
    set.Add("y");
    // A multiset would show an item visited twice, which a set would hide.
    std::multiset<std::string> seen;
    for (const std::string& s : set)
        seen.insert(s);
    EXPECT_EQ(seen, (std::multiset<std::string>{"x", "y"}));
}
