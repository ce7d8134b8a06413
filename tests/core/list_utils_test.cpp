/*
 * Exercises the list helpers in three groups: direct access and random picks, operations that
 * build or change containers, and lazy sequences that produce items while being walked. The lazy
 * tests go through Walk, which drains a sequence into a vector, or pull single items from a walker
 * to see how much work was done. Tests that depend on random numbers hold a seed object in scope
 * during the draws, so their results repeat. Many tests are tables of cases, with expected values
 * that pin down edge behaviour such as empty lists, duplicates, nulls and negative indices.
 */
#include "core/containers/list_utils.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <deque>
#include <forward_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/seeded_random.h"

using sy::ListUtils;

namespace {

using Strings = std::vector<std::string>;

// Supplies ToString for the printing and conversion tests. It has no Hash method, so the hash test
// also covers elements without one.
struct Named {
    std::string name;
    std::string ToString() const { return name; }
};

// Runs the sequence to its end, so it needs a finite one. An exception from the source leaves
// through the loop, which the error test relies on.
template <typename T>
std::vector<T> Walk(const sy::LazySequence<T>& seq) {
    std::vector<T> out;
    for (const T& v : seq)
        out.push_back(v);
    return out;
}

}  // namespace

TEST(ListUtils, ClampedAndWrappedAccess) {
    const Strings abc{"a", "b", "c"};
    struct Case {
        int index;
        const char* clamped;
        const char* wrapped;
    };
    // Clamping sends -5 to the first element and 99 to the last. Wrapping needs a non-negative
    // remainder: -5 % 3 is -2 in C++, and adding the length 3 gives index 1, "b".
    for (const Case& c : {Case{-5, "a", "b"}, Case{-1, "a", "c"}, Case{-4, "a", "c"}, Case{1, "b", "b"},
                          Case{3, "c", "a"}, Case{7, "c", "b"}, Case{99, "c", "a"}}) {
        EXPECT_EQ(ListUtils::GetClamped(abc, c.index), c.clamped) << c.index;
        EXPECT_EQ(ListUtils::GetWrapped(abc, c.index), c.wrapped) << c.index;
    }
    EXPECT_EQ(ListUtils::Last(abc), "c");
}

// A non-empty list is a precondition of these three accessors. IsEmpty is the check that works
// without throwing.
TEST(ListUtils, AccessToAnEmptyListIsOutOfRange) {
    const std::vector<int> none;
    EXPECT_THROW(ListUtils::GetClamped(none, 0), std::out_of_range);
    EXPECT_THROW(ListUtils::GetWrapped(none, 3), std::out_of_range);  // and no division by zero
    EXPECT_THROW(ListUtils::Last(none), std::out_of_range);
    EXPECT_TRUE(ListUtils::IsEmpty(none));
}

TEST(ListUtils, AccessGivesTheElementItself) {
    std::vector<int> v{1, 2, 3};
    // Assigning through the result works only if a reference comes back: -1 wraps to position 2
    // and -9 clamps to position 0, so the ends change and the middle 2 stays.
    ListUtils::GetWrapped(v, -1) = 30;
    ListUtils::GetClamped(v, -9) = 10;
    EXPECT_EQ(v, (std::vector<int>{10, 2, 30}));
}

TEST(ListUtils, IndexOfAndIndexOfOrLength) {
    const std::vector<int> v{4, 7, 7, 9};
    // Of the two 7s, at positions 1 and 2, the first is reported.
    EXPECT_EQ(ListUtils::IndexOf(v, 7), 1);
    EXPECT_EQ(ListUtils::IndexOf(v, 5), -1);
    EXPECT_EQ(ListUtils::IndexOfOrLength(v, 9), 3);
    // An absent item gives the length, 4, which is one past the last valid index, where IndexOf
    // gives -1. A caller must compare with the length before using it as an index.
    EXPECT_EQ(ListUtils::IndexOfOrLength(v, 5), 4);
}

TEST(ListUtils, RandomItemsOfShortListsAreTheDefault) {
    EXPECT_EQ(ListUtils::RandomItem(std::vector<int>{}), 0);
    EXPECT_EQ(ListUtils::RandomItemOrNull(std::vector<std::shared_ptr<int>>{}), nullptr);
    // Excluding position 0 of a one-element list leaves no candidate, so the default comes back.
    // For int that is 0, which looks the same as a stored 0.
    EXPECT_EQ(ListUtils::RandomItemNotIndex(std::vector<int>{5}, 0), 0);
    EXPECT_EQ(ListUtils::RandomItemNot(std::vector<int>{5}, 5), 0);  // only the excluded item
}

TEST(ListUtils, RandomItemNotIndexNeverGivesThatPosition) {
    sy::RNGSeed seed(11);
    const std::vector<int> two{1, 2};
    const std::vector<int> four{0, 1, 2, 3};
    std::set<int> beyond;
    for (int i = 0; i < 200; ++i) {
        // With two elements, excluding one leaves the other, so the answer is fixed whatever is
        // drawn.
        EXPECT_EQ(ListUtils::RandomItemNotIndex(two, 0), 2);
        EXPECT_EQ(ListUtils::RandomItemNotIndex(two, 1), 1);
        EXPECT_NE(ListUtils::RandomItemNotIndex(four, 2), 2);
        EXPECT_NE(ListUtils::RandomItemNot(four, 3), 3);
        beyond.insert(ListUtils::RandomItemNotIndex(four, 9));
    }
    // An index past the end keeps r as drawn, so the last element is never chosen.
    EXPECT_EQ(beyond, (std::set<int>{0, 1, 2}));
}

// Both blocks start from seed 5, so the two calls see the same random numbers. An extra draw or a
// different range for the absent 99 could lead to another element.
TEST(ListUtils, RandomItemNotOfAnAbsentItemIsRandomItem) {
    const std::vector<int> v{3, 4, 5};
    int viaNot = 0, plain = 0;
    {
        sy::RNGSeed seed(5);
        viaNot = ListUtils::RandomItemNot(v, 99);
    }
    {
        sy::RNGSeed seed(5);
        plain = ListUtils::RandomItem(v);
    }
    EXPECT_EQ(viaNot, plain);
}

TEST(ListUtils, ShuffleDrawsOncePerPositionFromTheEnd) {
    std::vector<int> v{0, 1, 2, 3, 4, 5};
    std::vector<int> expected = v;
    {
        sy::RNGSeed seed(42);
        // Replays the shuffle by hand: n runs from 6 down to 2, making five draws, and swaps
        // position n - 1 with a drawn position below n. The upper bound of Range is exclusive, as
        // index 6 would be past the end. Changing the number or order of draws in Shuffle would
        // change the result for a given seed.
        for (int n = 6; n > 1; --n)
            std::swap(expected[static_cast<std::size_t>(sy::SimpleRNG::Range(0, n))],
                      expected[static_cast<std::size_t>(n - 1)]);
    }
    {
        sy::RNGSeed seed(42);
        ListUtils::Shuffle(v);
    }
    EXPECT_EQ(v, expected);
    // Sorting a copy shows that the shuffle lost and repeated nothing.
    std::vector<int> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST(ListUtils, ConversionsKeepSequenceOrder) {
    const std::forward_list<int> seq{3, 1, 2};
    EXPECT_EQ(ListUtils::ToList(seq), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(ListUtils::CountSize(seq), 3);
    EXPECT_EQ(ListUtils::ToArray(std::deque<int>{4, 5}), (std::vector<int>{4, 5}));
    EXPECT_EQ(ListUtils::ToSortedList(seq, sy::ThreeWayComparer<int>()), (std::vector<int>{1, 2, 3}));
    // The comparer returns a positive number when b is larger, which puts larger values first.
    const ListUtils::CustomComparer<int> descending([](const int& a, const int& b) { return b - a; });
    EXPECT_EQ(ListUtils::ToSortedList(seq, descending), (std::vector<int>{3, 2, 1}));
    std::vector<int> filled{1};
    ListUtils::FillListWithValue(filled, 2, 7);
    // A negative count appends nothing, so the list keeps the two 7s added before and gains no 8.
    ListUtils::FillListWithValue(filled, -3, 8);
    EXPECT_EQ(filled, (std::vector<int>{1, 7, 7}));
}

TEST(ListUtils, InsertOrdered) {
    struct Case {
        std::vector<int> list;
        int obj;
        std::vector<int> expected;
    };
    // The cases cover a place in the middle, an empty list, the front and the end.
    for (const Case& c : {Case{{1, 3, 7}, 5, {1, 3, 5, 7}}, Case{{}, 5, {5}},
                          Case{{1, 3, 7}, 0, {0, 1, 3, 7}}, Case{{1, 3, 7}, 9, {1, 3, 7, 9}}}) {
        std::vector<int> list = c.list;
        ListUtils::InsertOrdered(list, c.obj);
        EXPECT_EQ(list, c.expected);
    }
}

// The place inside a run of equal elements depends on where the search first hits one. Callers
// can't count on a new element going before or after its equals. The comparison is passed once as
// a plain lambda and once wrapped in CustomComparer.
TEST(ListUtils, InsertOrderedGoesBeforeTheProbedEqualElement) {
    // Elements are (key, tag) ordered by key only, so the tags show where the new one went.
    using Item = std::pair<int, char>;
    auto byKey = [](const Item& a, const Item& b) { return a.first - b.first; };
    std::vector<Item> one{{3, 'o'}};
    ListUtils::InsertOrdered(one, Item{3, 'n'}, byKey);
    EXPECT_EQ(one, (std::vector<Item>{{3, 'n'}, {3, 'o'}}));
    // The first probe of [1, 3, 3, 3, 9] is position 2: the new 3 lands there, inside the run.
    std::vector<Item> run{{1, 'a'}, {3, 'b'}, {3, 'c'}, {3, 'd'}, {9, 'e'}};
    ListUtils::InsertOrdered(run, Item{3, 'n'}, ListUtils::CustomComparer<Item>(byKey));
    EXPECT_EQ(run, (std::vector<Item>{{1, 'a'}, {3, 'b'}, {3, 'n'}, {3, 'c'}, {3, 'd'}, {9, 'e'}}));
}

TEST(ListUtils, DictionaryHelpers) {
    std::map<std::string, int> first{{"b", 2}, {"a", 1}};
    ListUtils::AddOrReplace(first, std::string("a"), 10);
    ListUtils::AddOrReplace(first, std::string("c"), 3);
    EXPECT_EQ(first, (std::map<std::string, int>{{"a", 10}, {"b", 2}, {"c", 3}}));
    const std::map<std::string, int> second{{"d", 0}, {"a", 5}};
    // The keys of the first dictionary come first, then those found only in the second, so the
    // shared "a" is listed once and "d" goes last.
    EXPECT_EQ(ListUtils::GetAllKeys(first, second), (Strings{"a", "b", "c", "d"}));
    // Ordered dictionaries: keys in the same place, shifted, or in another order are each listed once.
    using Ordered = nlohmann::ordered_map<std::string, int>;
    const Ordered mine{{"x", 1}, {"y", 2}, {"z", 3}};
    EXPECT_EQ(ListUtils::GetAllKeys(mine, Ordered{{"x", 0}, {"y", 0}, {"z", 0}}), (Strings{"x", "y", "z"}));
    // "w" leads the second dictionary but is new, so it follows x, y and z.
    EXPECT_EQ(ListUtils::GetAllKeys(mine, Ordered{{"w", 0}, {"x", 0}, {"y", 0}}),
              (Strings{"x", "y", "z", "w"}));
    // The shared z and x keep their places from the first dictionary, while q and r are appended
    // in the order in which the second one holds them.
    EXPECT_EQ(ListUtils::GetAllKeys(mine, Ordered{{"z", 0}, {"q", 0}, {"x", 0}, {"r", 0}}),
              (Strings{"x", "y", "z", "q", "r"}));
    EXPECT_EQ(ListUtils::GetAllKeys(Ordered{}, mine), (Strings{"x", "y", "z"}));
    EXPECT_TRUE(ListUtils::Contains(first, std::pair<const std::string, int>("a", 10)));
    // A match needs key and value together: "a" is present, but its value was replaced by 10
    // above.
    EXPECT_FALSE(ListUtils::Contains(first, std::pair<const std::string, int>("a", 1)));
}

TEST(ListUtils, AddDisjointAddsARepeatOnce) {
    std::vector<int> list{1, 2};
    // The 2 is already in the list. The second 3 is skipped because the first one has just been
    // added, so the check has to see the list as it grows.
    ListUtils::AddDisjoint(list, std::vector<int>{2, 3, 3, 4});
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4}));
    std::set<int> set{1};
    ListUtils::AddDisjoint(set, std::vector<int>{1, 5});
    EXPECT_EQ(set, (std::set<int>{1, 5}));
}

TEST(ListUtils, ContainsMatchesNullOnlyWithNull) {
    Named x{"x"}, twin{"x"};
    const std::vector<Named*> withNull{&x, nullptr};
    EXPECT_TRUE(ListUtils::Contains(withNull, nullptr));
    EXPECT_TRUE(ListUtils::Contains(withNull, &x));
    EXPECT_FALSE(ListUtils::Contains(withNull, &twin));  // objects by identity
    EXPECT_FALSE(ListUtils::Contains(std::vector<Named*>{&x}, nullptr));
    EXPECT_TRUE(ListUtils::Contains(std::string_view("track"), 'a'));
    EXPECT_FALSE(ListUtils::Contains(std::string_view("track"), 'z'));
}

TEST(ListUtils, ListEqualsByPosition) {
    EXPECT_TRUE(ListUtils::ListEquals(std::vector<int>{1, 2}, std::vector<int>{1, 2}));
    EXPECT_FALSE(ListUtils::ListEquals(std::vector<int>{1, 2}, std::vector<int>{2, 1}));
    EXPECT_FALSE(ListUtils::ListEquals(std::vector<int>{1, 2}, std::vector<int>{1, 2, 3}));
}

// The sizes must match and the distinct values must agree, but how often a value occurs is not
// compared. That is why {a, a, b} equals {a, b, b}, while {a, b} and {a, b, c} differ by size
// alone.
TEST(ListUtils, ScrambledEqualsComparesSetsOfTheSameSize) {
    struct Case {
        Strings a, b;
        bool equal;
    };
    for (const Case& c :
         {Case{{"a", "a", "b"}, {"a", "b", "b"}, true}, Case{{"a", "b"}, {"a", "b", "c"}, false},
          Case{{}, {}, true}, Case{{"b", "a"}, {"a", "b"}, true}, Case{{"a", "c"}, {"a", "b"}, false},
          Case{{"a", "b", "c"}, {"a", "b"}, false}}) {
        EXPECT_EQ(ListUtils::ScrambledEquals(c.a, c.b), c.equal);
        EXPECT_EQ(ListUtils::ScrambledEquals(c.a, c.b, [](const auto& x, const auto& y) { return x == y; }),
                  c.equal);
    }
    auto sameLength = [](const std::string& x, const std::string& y) { return x.size() == y.size(); };
    // Under this predicate "ab" pairs with "ef" and "c" with "d", although no two strings are
    // equal.
    EXPECT_TRUE(ListUtils::ScrambledEquals(Strings{"ab", "c"}, Strings{"d", "ef"}, sameLength));
}

TEST(ListUtils, UnionSortedLists) {
    struct Case {
        std::vector<int> a, b;
        bool descending;
        std::vector<int> expected;
    };
    // A value appears as often as in the list that holds more of it: {1, 1, 2} with {1} keeps two
    // 1s, and {2, 2} with {2, 2} gives two 2s, not four. With the descending flag both inputs must
    // already be sorted downwards.
    for (const Case& c :
         {Case{{1, 3, 5}, {2, 3, 6}, false, {1, 2, 3, 5, 6}}, Case{{5, 3}, {4, 3}, true, {5, 4, 3}},
          Case{{}, {1, 2}, false, {1, 2}}, Case{{1, 1, 2}, {1}, false, {1, 1, 2}},
          Case{{2, 2}, {2, 2}, false, {2, 2}}, Case{{}, {}, false, {}}}) {
        EXPECT_EQ(ListUtils::UnionSortedLists(c.a, c.b, c.descending), c.expected);
    }
}

TEST(ListUtils, GetHashCode) {
    struct Hashed {
        std::size_t h;
        std::size_t Hash() const { return h; }
    };
    Hashed a{5}, b{7};
    EXPECT_EQ(ListUtils::GetHashCode(std::vector<Hashed*>{}), 17);
    // The hash starts at 17 and is multiplied by 31 before an element's hash is added; null adds
    // 0. Here 17 * 31 + 5 = 532, the null makes it 16492, and the last step gives 511259. The
    // position of a null therefore affects the result.
    EXPECT_EQ(ListUtils::GetHashCode(std::vector<Hashed*>{&a, nullptr, &b}), ((17 * 31 + 5) * 31) * 31 + 7);
    EXPECT_EQ(ListUtils::GetHashCode(std::vector<Hashed*>{&a, &b}),
              ListUtils::GetHashCode(std::vector<Hashed*>{&a, &b}));
    Named n{"n"};
    auto shared = std::make_shared<Named>(n);
    // Without a Hash method no exact number is expected, just the same result for the same
    // pointers.
    EXPECT_EQ(ListUtils::GetHashCode(std::vector<std::shared_ptr<Named>>{shared, nullptr}),
              ListUtils::GetHashCode(std::vector<std::shared_ptr<Named>>{shared, nullptr}));
    // Many elements wrap around 32 bits rather than overflowing.
    std::vector<Hashed*> many(40, &b);
    // Unsigned arithmetic wraps by definition, where signed overflow would be undefined. The cast
    // at the end gives the signed form that GetHashCode returns.
    std::uint32_t h = 17;
    for (int i = 0; i < 40; ++i)
        h = h * 31u + 7u;
    EXPECT_EQ(ListUtils::GetHashCode(many), static_cast<std::int32_t>(h));
}

TEST(ListUtils, ConvertStringObjectDictToStringString) {
    Named x{"x"};
    const std::unordered_map<std::string, Named*> dict{{"one", &x}, {"none", nullptr}};
    const auto texts = ListUtils::ConvertStringObjectDictToStringString(dict);
    EXPECT_EQ(texts, (std::unordered_map<std::string, std::string>{{"one", "x"}, {"none", "null"}}));
}

TEST(ListUtils, AppendEnumerablesWalksEachInTurnAndAfresh) {
    // The nested vectors are a temporary that is gone after this statement, so the sequence has to
    // keep its own hold on the data for both walks. The empty middle list is passed over without
    // ending the walk.
    const auto seq = ListUtils::AppendEnumerables(std::vector<std::vector<int>>{{1, 2}, {}, {3}});
    EXPECT_EQ(Walk(seq), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Walk(seq), (std::vector<int>{1, 2, 3}));  // a second walk starts again
    EXPECT_TRUE(Walk(ListUtils::AppendEnumerables(std::vector<std::vector<int>>{})).empty());
}

TEST(ListUtils, LazySequencesDoNoWorkUntilWalked) {
    int pulled = 0;
    // The sequence is built from a factory that makes one walker per walk. The counter is created
    // inside the factory and shared into the walker, so it starts at 0 for a new walk and outlives
    // the factory call. An empty optional marks the end, after 0 to 3.
    auto counting = sy::LazySequence<int>([&] {
        auto i = std::make_shared<int>(0);
        return sy::Walker<int>([&pulled, i]() -> std::optional<int> {
            if (*i == 4) return std::nullopt;
            ++pulled;
            return (*i)++;
        });
    });
    const auto batches = ListUtils::Batch(counting, 2);
    EXPECT_EQ(pulled, 0);
    auto walker = batches.GetWalker();
    EXPECT_EQ(walker.Next(), (std::vector<int>{0, 1}));
    // Asking for one batch of two pulls two of the four items; nothing is read ahead.
    EXPECT_EQ(pulled, 2);
}

TEST(ListUtils, ZipEnumerables) {
    const auto seq = ListUtils::ZipEnumerables(std::vector<Strings>{{"1", "2", "3"}, {"a"}});
    // One item is taken from each source in turn, and a source that runs out drops out: 1, a, then
    // 2 and 3 from the first alone.
    EXPECT_EQ(Walk(seq), (Strings{"1", "a", "2", "3"}));
    EXPECT_EQ(Walk(seq), (Strings{"1", "a", "2", "3"}));
    EXPECT_EQ(Walk(ListUtils::ZipEnumerables(std::vector<Strings>{{"x"}, {}, {"y", "z"}})),
              (Strings{"x", "y", "z"}));
}

TEST(ListUtils, ZipEnumeratorsAdvancesTheCallersWalkers) {
    const std::vector<int> a{1, 2, 3}, b{10};
    // The shared pointer lets the sequence and the caller move the same walkers. With 1 already
    // taken, the first round gives 2 and 10 and the next gives 3.
    auto walkers = std::make_shared<std::vector<sy::Walker<int>>>();
    walkers->push_back(sy::MakeWalker(a));
    walkers->push_back(sy::MakeWalker(b));
    (*walkers)[0].Next();  // the caller took one already
    const auto seq = ListUtils::ZipEnumerators(walkers);
    EXPECT_EQ(Walk(seq), (std::vector<int>{2, 10, 3}));
    EXPECT_TRUE(Walk(seq).empty());  // the walkers are spent
}

TEST(ListUtils, Batch) {
    struct Case {
        int count, size;
        std::vector<std::size_t> groups;
    };
    // Seven by three leaves a last group of one. Six by three ends without an extra empty group,
    // and an empty source gives no group.
    for (const Case& c : {Case{7, 3, {3, 3, 1}}, Case{6, 3, {3, 3}}, Case{0, 3, {}}, Case{2, 5, {2}}}) {
        std::vector<int> source(static_cast<std::size_t>(c.count));
        for (int i = 0; i < c.count; ++i)
            source[static_cast<std::size_t>(i)] = i;
        std::vector<std::size_t> sizes;
        std::vector<int> flat;
        for (const auto& group : ListUtils::Batch(source, c.size)) {
            sizes.push_back(group.size());
            // Room for a full group is reserved even when fewer items arrive, as in the last group
            // of 7 by 3.
            EXPECT_GE(group.capacity(), static_cast<std::size_t>(c.size));
            flat.insert(flat.end(), group.begin(), group.end());
        }
        EXPECT_EQ(sizes, c.groups) << c.count << " by " << c.size;
        EXPECT_EQ(flat, source);
    }
}

TEST(ListUtils, NonDistinctGivesLaterOccurrences) {
    // The first occurrence of a value is held back and later ones are given in source order, so
    // the three 1s yield two and the two 2s yield one.
    EXPECT_EQ(Walk(ListUtils::NonDistinct(std::vector<int>{1, 2, 1, 1, 3, 2})), (std::vector<int>{1, 1, 2}));
    EXPECT_TRUE(Walk(ListUtils::NonDistinct(std::vector<int>{1, 2, 3})).empty());
}

TEST(ListUtils, ErrorsOfTheSourcePassThrough) {
    auto failing = sy::LazySequence<int>([] {
        // The walker fails at the first request for an item, and the error must reach whoever
        // walks the result.
        return sy::Walker<int>([]() -> std::optional<int> { throw std::runtime_error("source broke"); });
    });
    EXPECT_THROW(Walk(ListUtils::NonDistinct(failing)), std::runtime_error);
}

TEST(ListUtils, PrintList) {
    Named x{"x"};
    const std::vector<int> numbers{1, 2, 3};
    const std::vector<int>* none = nullptr;
    EXPECT_EQ(ListUtils::PrintList(numbers), "[1, 2, 3]");
    EXPECT_EQ(ListUtils::PrintList(std::vector<int>{}), "[]");
    // A null pointer to a list prints differently from an empty list, and a null element prints as
    // "null".
    EXPECT_EQ(ListUtils::PrintList(none), "<null>");
    // The text arguments are the separator, the opening and the closing, in that order.
    EXPECT_EQ(ListUtils::PrintList(&numbers, " ", "<", ">"), "<1 2 3>");
    EXPECT_EQ(ListUtils::PrintList(std::vector<Named*>{&x, nullptr}), "[x, null]");
    EXPECT_EQ(ListUtils::PrintList(Strings{"ab", "cd"}, "", "", ""), "abcd");
    EXPECT_EQ(ListUtils::PrintList(std::set<int>{2, 1}, [](const int& v) { return std::to_string(v * 10); }),
              "[10, 20]");
    // A formatter with two parameters also receives the position, counted from 0.
    EXPECT_EQ(
        ListUtils::PrintList(
            Strings{"a", "b"}, [](const std::string& v, int i) { return v + std::to_string(i); }, "", "", ""),
        "a0b1");
}
