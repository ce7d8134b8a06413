/*
 * Checks a dictionary of queues, which hands out values oldest first per key and null when it has
 * none, and the queue helpers that drain a queue through an action or test it for emptiness.
 */
#include "core/containers/queue_dictionary.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <queue>
#include <string>
#include <vector>

using sy::QueueDictionary;
using sy::QueueUtils;

TEST(QueueDictionaryTest, DequeuesOldestFirstThenNull) {
    QueueDictionary<std::string, const char*> qd;
    const char* a = "a";
    const char* b = "b";
    qd.Enqueue("k", a);
    qd.Enqueue("k", b);
    // These are pointers to characters, so the comparison is of addresses and not of text.
    EXPECT_EQ(qd.Dequeue("k"), a);
    EXPECT_TRUE(qd.Contains("k", b));
    EXPECT_EQ(qd.Dequeue("k"), b);
    EXPECT_FALSE(qd.Contains("k", b));
    EXPECT_EQ(qd.Dequeue("k"), nullptr);
    EXPECT_EQ(qd.dictionary.count("k"), 1u) << "a key's queue is kept when empty";
}

TEST(QueueDictionaryTest, UnknownKeyGivesNullAndCreatesNothing) {
    QueueDictionary<int, std::string*> qd;
    EXPECT_EQ(qd.Dequeue(4), nullptr);
    // Looking for null under an unknown key is still false: an absent key does not count as
    // holding null.
    EXPECT_FALSE(qd.Contains(4, nullptr));
    EXPECT_TRUE(qd.dictionary.empty());
}

TEST(QueueUtilsTest, ForEachDequeueTakesItemsQueuedByTheAction) {
    std::queue<int> q;
    q.push(1);
    q.push(2);
    std::vector<int> seen;
    bool added = false;
    QueueUtils::ForEachDequeue(q, [&](int v) {
        seen.push_back(v);
        // Queues one more item a single time. Without the flag each call would add another and the
        // drain would not end.
        if (!added) {
            added = true;
            q.push(9);
        }
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 9}));
    EXPECT_TRUE(q.empty());
}

TEST(QueueUtilsTest, ForEachDequeueWithANullActionEmptiesTheQueue) {
    std::deque<int> q{1, 2, 3};
    // Calling an empty std::function throws, so the helper has to test the action first and still
    // remove the items.
    std::function<void(int)> none;
    QueueUtils::ForEachDequeue(q, none);
    EXPECT_TRUE(q.empty());
    std::deque<int> q2{4};
    QueueUtils::ForEachDequeue(q2, nullptr);
    EXPECT_TRUE(q2.empty());
}

TEST(QueueUtilsTest, IsNullOrEmpty) {
    std::deque<int> empty;
    std::deque<int> one{1};
    // A bare nullptr gives the compiler no type to deduce, so the queue type is spelled out.
    EXPECT_TRUE(QueueUtils::IsNullOrEmpty<std::deque<int>>(nullptr));
    EXPECT_TRUE(QueueUtils::IsNullOrEmpty(&empty));
    EXPECT_FALSE(QueueUtils::IsNullOrEmpty(&one));
}
