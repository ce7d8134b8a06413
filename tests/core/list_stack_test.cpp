/*
 * Checks a last-in, first-out stack: popping or peeking when empty gives nullptr or 0 and leaves
 * the count at 0, and index 0 is the bottom element.
 */
#include "core/containers/list_stack.h"

#include <gtest/gtest.h>

#include <string>

using sy::ListStack;

TEST(ListStackTest, EmptyStackGivesDefaultsAndStaysEmpty) {
    ListStack<std::string*> refs;
    EXPECT_EQ(refs.Pop(), nullptr);
    EXPECT_EQ(refs.Peek(), nullptr);
    EXPECT_TRUE(refs.empty());
    ListStack<int> ints;
    EXPECT_EQ(ints.Pop(), 0);
    EXPECT_EQ(ints.Peek(), 0);
    EXPECT_EQ(ints.Count(), 0);
}

TEST(ListStackTest, TopIsTheLastPositionAndTheBottomPositionZero) {
    ListStack<int> s;
    s.Push(1);
    s.Push(2);
    s.Push(3);
    EXPECT_EQ(s.Peek(), 3);
    EXPECT_EQ(s.Pop(), 3);
    EXPECT_EQ(s[0], 1);
    EXPECT_EQ(s.Count(), 2);
    // After the pop, 1 and 2 remain.
    int sum = 0;
    for (int v : s)
        sum += v;
    EXPECT_EQ(sum, 3);
}
