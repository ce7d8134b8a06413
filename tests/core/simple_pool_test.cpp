/*
 * Checks the lending rules of object pools: an item is made only when none is idle, the last one
 * returned goes out first, and the return hook decides which state it comes back in. Items are
 * moved in and out, so a vector keeps its storage on the way, which the tests follow by its data
 * address.
 */
#include "core/containers/simple_pool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Record {
    int id = 0;
    std::vector<int> scratch;
};

/// Counts what the pool does, to show when it makes items and which hooks run.
class CountingPool : public sy::SimplePool<Record, CountingPool> {
  public:
    int created = 0;
    int beforeBorrow = 0;
    int resets = 0;

  protected:
    // Ids start at 1 and follow the order of creation, so an id tells which item was lent.
    Record Create() override { return Record{++created, {}}; }
    void BeforeBorrowedObjectReturned(Record&) override { ++beforeBorrow; }
    // Leaves the id alone, so a reused item can still be recognised.
    void ResetOnReturn(Record& r) override {
        ++resets;
        r.scratch.clear();
    }
};

}  // namespace

TEST(SimplePool, MakesItemsOnlyWhenNoneIsIdle) {
    CountingPool pool;
    Record a = pool.Borrow();
    EXPECT_EQ(pool.created, 1);
    a.scratch = {1, 2};
    pool.Return(std::move(a));
    const Record again = pool.Borrow();
    EXPECT_EQ(again.id, 1);
    EXPECT_TRUE(again.scratch.empty());
    EXPECT_EQ(pool.created, 1);
    EXPECT_EQ(pool.beforeBorrow, 2);  // new and reused items alike
    EXPECT_EQ(pool.resets, 1);
}

TEST(SimplePool, LendsTheLastReturnedFirst) {
    CountingPool pool;
    Record a = pool.Borrow(), b = pool.Borrow();
    pool.Return(std::move(a));
    pool.Return(std::move(b));
    // The returned items come back in reverse, 2 then 1. The third call finds nothing idle and
    // makes item 3.
    EXPECT_EQ(pool.Borrow().id, 2);
    EXPECT_EQ(pool.Borrow().id, 1);
    EXPECT_EQ(pool.Borrow().id, 3);
}

TEST(SimplePool, ListsComeBackEmptyWithTheirRoom) {
    sy::ListFloatPool pool;
    std::vector<float> list = pool.Borrow();
    list.assign(1000, 1.5f);
    // Taken before the move, after which list no longer owns this storage.
    const float* storage = list.data();
    pool.Return(std::move(list));
    const std::vector<float> again = pool.Borrow();
    EXPECT_TRUE(again.empty());
    EXPECT_GE(again.capacity(), 1000u);
    EXPECT_EQ(again.data(), storage);  // the same list, not a copy
}

TEST(SimplePool, ClassPoolKeepsReturnedItemsAsTheyAre) {
    sy::ClassPool<Record> pool;
    Record r = pool.Borrow();
    EXPECT_EQ(r.id, 0);
    // Nothing resets this on return, so a borrower has to expect values left by the previous one.
    r.id = 7;
    pool.Return(std::move(r));
    EXPECT_EQ(pool.Borrow().id, 7);
}

TEST(SimplePool, OnePoolPerType) {
    // The pools have unrelated types, so their addresses are compared as void pointers.
    EXPECT_NE(static_cast<void*>(&sy::ListFloatPool::instance()),
              static_cast<void*>(&sy::ListVector3Pool::instance()));
    EXPECT_EQ(&sy::ListFloatPool::instance(), &sy::ListFloatPool::instance());
    EXPECT_NE(static_cast<void*>(&sy::ListPool<int>::instance()),
              static_cast<void*>(&sy::ListPool<std::string>::instance()));
    EXPECT_EQ(&sy::ClassPool<Record>::instance(), &sy::ClassPool<Record>::instance());

    auto& points = sy::ListVector3Pool::instance();
    std::vector<engine::Vector3> list = points.Borrow();
    list.push_back(engine::Vector3(1.0f));
    const auto* storage = list.data();
    points.Return(std::move(list));
    const auto again = points.Borrow();
    EXPECT_EQ(again.data(), storage);
    EXPECT_TRUE(again.empty());
}
