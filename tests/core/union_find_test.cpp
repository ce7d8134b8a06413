/*
 * Checks a disjoint-set node that merges by size, first on small sets built by hand, then on
 * random ones. Groups of nodes live in a deque, because adding to its end doesn't move the
 * elements already there.
 */
#include "core/containers/union_find.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>

using Node = sy::UnionFindNode<int>;

TEST(UnionFind, NewNodeIsItsOwnSet) {
    Node n(7);
    EXPECT_EQ(n.Count(), 1);
    EXPECT_TRUE(n.IsUnionedWith(n));
    EXPECT_EQ(n.value(), 7);
}

TEST(UnionFind, UnionOfOneSetChangesNothing) {
    Node a(0), b(1);
    EXPECT_TRUE(a.Union(b));
    // Both are already in one set, so the call reports false and the size stays 2.
    EXPECT_FALSE(b.Union(a));
    EXPECT_EQ(a.Count(), 2);
    EXPECT_EQ(b.Count(), 2);
}

TEST(UnionFind, SmallerSetGoesUnderLarger) {
    std::deque<Node> n;
    for (int i = 0; i < 5; ++i)
        n.emplace_back(i);
    n[0].Union(n[1]);
    n[0].Union(n[2]);  // {0,1,2}
    n[3].Union(n[4]);  // {3,4}
    // The root of the three-node set must stay the root, even when the union is called from the
    // smaller side.
    Node* bigRoot = n[0].Find();
    EXPECT_TRUE(n[3].Union(n[0]));  // this node's set is the smaller one
    EXPECT_EQ(n[4].Find(), bigRoot);
    for (Node& x : n)
        EXPECT_EQ(x.Count(), 5);

    std::deque<Node> m;
    for (int i = 0; i < 4; ++i)
        m.emplace_back(i);
    m[0].Union(m[1]);
    m[2].Union(m[3]);
    Node* thisRoot = m[2].Find();
    m[2].Union(m[0]);  // equal sizes: this node's root on top
    EXPECT_EQ(m[1].Find(), thisRoot);
    EXPECT_EQ(m[0].Count(), 4);
}

TEST(UnionFind, CountsMatchMembershipAfterRandomUnions) {
    // The fixed seed makes a failure repeatable.
    std::mt19937 rng(12345);
    for (int round = 0; round < 20; ++round) {
        std::deque<Node> nodes;
        const int n = 40;
        for (int i = 0; i < n; ++i)
            nodes.emplace_back(i);
        for (int k = 0; k < 30; ++k) {
            nodes[rng() % n].Union(nodes[rng() % n]);
        }
        int largest = 0;
        for (Node& a : nodes) {
            // Members are counted by asking about each pair, independently of the size that Count
            // reports.
            int members = 0;
            for (Node& b : nodes)
                members += a.IsUnionedWith(b) ? 1 : 0;
            ASSERT_EQ(a.Count(), members);
            largest = std::max(largest, members);
        }
        EXPECT_GE(largest, 1);
    }
}
