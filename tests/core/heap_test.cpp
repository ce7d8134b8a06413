/*
 * Pins the order, growth and failure behaviour of a binary heap and of a priority queue that keeps
 * first-in, first-out order within each key. Most heap tests fill a heap and then extract until it
 * is empty, so the output shows the order directly. Others read the backing array through the
 * iterators, which makes the array layout part of what is fixed here.
 */
#include "core/containers/heap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/containers/priority_queue.h"

using sy::MaxHeap;
using sy::MinHeap;
using sy::PriorityQueue;

namespace {
// Empties the heap it is given; the result lists the items in extraction order, duplicates
// included.
template <typename H>
std::vector<int> Drain(H& heap) {
    std::vector<int> out;
    while (heap.Count() > 0)
        out.push_back(heap.ExtractDominating());
    return out;
}
}  // namespace

TEST(Heap, ExtractsInOrder) {
    MinHeap<int> min;
    MaxHeap<int> max;
    for (int v : {5, 1, 4, 1, 3}) {
        min.Add(v);
        max.Add(v);
    }
    EXPECT_EQ(Drain(min), (std::vector<int>{1, 1, 3, 4, 5}));
    EXPECT_EQ(Drain(max), (std::vector<int>{5, 4, 3, 1, 1}));
}

TEST(Heap, BuildsFromCollectionInLevelOrder) {
    MinHeap<int> heap(std::vector<int>{9, 8, 7, 6});
    EXPECT_EQ(heap.GetMin(), 6);
    // This layout comes from sifting down from the last parent: 9 8 7 6 becomes 9 6 7 8, then 6 8
    // 7 9. Adding the items one by one would give 6 7 8 9 instead.
    EXPECT_EQ(std::vector<int>(heap.begin(), heap.end()), (std::vector<int>{6, 8, 7, 9}));
}

TEST(Heap, BuildsFromEmptyAndSingleCollections) {
    MinHeap<int> empty(std::vector<int>{});
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_EQ(empty.Capacity(), 0);
    MinHeap<int> one(std::vector<int>{4});
    EXPECT_EQ(one.GetMin(), 4);
    EXPECT_EQ(one.Capacity(), 1);
}

// A full array grows from n to 2n + 1: 0, 1, 3, 7, 15, 31. Three items still fit in 3, and the
// fourth moves it to 7.
TEST(Heap, CapacitiesGrowAsPinned) {
    struct Case {
        int items;
        int capacity;
    };
    for (Case c : {Case{0, 0}, {1, 1}, {2, 3}, {3, 3}, {4, 7}, {8, 15}, {16, 31}}) {
        MinHeap<int> heap;
        for (int i = 0; i < c.items; ++i)
            heap.Add(i);
        EXPECT_EQ(heap.Capacity(), c.capacity) << c.items << " items";
    }
}

TEST(Heap, ClearKeepsTheArray) {
    MinHeap<int> heap;
    for (int i = 0; i < 5; ++i)
        heap.Add(i);
    const int* storage = &*heap.begin();
    heap.Clear();
    EXPECT_EQ(heap.Count(), 0);
    EXPECT_EQ(heap.Capacity(), 7);
    heap.Add(42);
    EXPECT_EQ(&*heap.begin(), storage);  // no new array
    EXPECT_EQ(heap.GetMin(), 42);
}

TEST(Heap, EmptyHeapThrows) {
    MinHeap<int> heap;
    try {
        heap.GetMin();
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Heap is empty");
    }
    try {
        heap.ExtractDominating();
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Heap is empty");
    }
    EXPECT_EQ(heap.Count(), 0);
}

TEST(Heap, CustomComparerDecidesOrder) {
    // The sign of the result decides the order. The sizes are cast first because an unsigned 1 - 3
    // would wrap to a huge value.
    auto byLength = [](const std::string& a, const std::string& b) {
        return static_cast<int>(a.size()) - static_cast<int>(b.size());
    };
    MinHeap<std::string, decltype(byLength)> heap(byLength);
    for (const char* s : {"ccc", "a", "bb"})
        heap.Add(s);
    EXPECT_EQ(heap.ExtractDominating(), "a");
    EXPECT_EQ(heap.ExtractDominating(), "bb");
    EXPECT_EQ(heap.ExtractDominating(), "ccc");
}

// Ties are settled by array position. In the first case p moves to the top after a leaves, and of
// its equal children the left one, y, rises. In the second, o moves to the top after r and stays
// above its equal y.
TEST(Heap, TieBreaksFollowTheArray) {
    // Items compare by key only; the tag tells which one came out.
    struct Item {
        int key = 0;
        char tag = ' ';
    };
    auto cmp = [](const Item& a, const Item& b) { return a.key - b.key; };
    auto tags = [&](std::initializer_list<Item> items) {
        MinHeap<Item, decltype(cmp)> heap(cmp);
        for (Item i : items)
            heap.Add(i);
        std::string out;
        while (heap.Count() > 0)
            out += heap.ExtractDominating().tag;
        return out;
    };
    // Of two equal children the young one rises.
    EXPECT_EQ(tags({{0, 'a'}, {1, 'y'}, {1, 'o'}, {5, 'p'}}), "ayop");
    // A parent equal to its child stays above it: the moved-up last item wins.
    EXPECT_EQ(tags({{0, 'r'}, {1, 'y'}, {1, 'o'}}), "roy");
}

// The smallest key goes first: b and d under 1, then a and c under 2, each pair in the order it
// was added.
TEST(PriorityQueue, FifoWithinAKey) {
    PriorityQueue<char, int> q;
    q.Enqueue('a', 2);
    q.Enqueue('b', 1);
    q.Enqueue('c', 2);
    q.Enqueue('d', 1);
    std::string out;
    while (!q.IsEmpty())
        out += q.Dequeue();
    EXPECT_EQ(out, "bdac");
}

TEST(PriorityQueue, PeekSkipsEmptiedKeys) {
    PriorityQueue<char, int> q;
    q.Enqueue('a', 2);
    q.Enqueue('b', 1);
    EXPECT_EQ(q.Peek(), 'b');
    EXPECT_EQ(q.Dequeue(), 'b');
    EXPECT_FALSE(q.IsEmpty());
    EXPECT_EQ(q.Peek(), 'a');
    EXPECT_EQ(q.Dequeue(2), 'a');
    EXPECT_TRUE(q.IsEmpty());
}

TEST(PriorityQueue, FailuresChangeNothing) {
    PriorityQueue<char, int> q;
    try {
        q.Dequeue();
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Please check that priorityQueue is not empty before dequeing");
    }
    try {
        q.Peek();
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Please check that priorityQueue is not empty before peeking");
    }
    q.Enqueue('a', 1);
    q.Dequeue();
    EXPECT_THROW(q.Dequeue(1), std::out_of_range);  // the key's queue is empty
    EXPECT_THROW(q.Dequeue(7), std::out_of_range);  // the key was never used
    // The failed calls must throw before touching the count, or it would drop below zero.
    EXPECT_EQ(q.Count(), 0);
}
