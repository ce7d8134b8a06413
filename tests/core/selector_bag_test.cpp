/*
 * Weighted selection and shuffle bags are checked with draws that are known in advance. A scripted
 * generator hands out chosen numbers and records the bound of each integer draw, so a test can
 * follow which entry is picked and how often chance was needed. Where the order is left to real
 * randomness, the results are sorted and compared as a set. Stored forms, bad input and the limits
 * of both containers are covered as well.
 */
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>

#include "core/containers/pair.h"
#include "core/containers/shuffle_bag.h"
#include "core/containers/weighted_selector.h"
#include "engine/log/log.h"

using sy::ShuffleBagCollection;
using sy::WeightedSelector;
using sy::WeightedSelectorUtils;

namespace {
// Gives the draws it is told to give (0 once those run out), and records every bound it was asked for.
class ScriptedGenerator : public sy::RandomGenerator {
  public:
    std::deque<int> ints;
    std::deque<double> doubles;
    std::vector<int> bounds;
    int Next(int maxExclusive) override {
        // The bound is noted before anything else, so draws answered with the fallback 0 are
        // recorded too. The scripted value is not checked against the bound; a script has to stay
        // below it itself.
        bounds.push_back(maxExclusive);
        if (ints.empty()) return 0;
        const int v = ints.front();
        ints.pop_front();
        return v;
    }
    double NextDouble() override {
        if (doubles.empty()) return 0.0;
        const double v = doubles.front();
        doubles.pop_front();
        return v;
    }
};

// Gives the weights in list order, unsorted, so that a test sees the order the selector keeps.
std::vector<float> Weights(const WeightedSelector<char>& s) {
    std::vector<float> w;
    for (const auto& p : s.list())
        w.push_back(p.Weight);
    return w;
}
}  // namespace

TEST(WeightedSelector, KeepsDescendingWeightsAndWalksThem) {
    WeightedSelector<char> s;
    s.Add('a', 1);
    s.Add('c', 3);
    s.Add('b', 2);
    // Added as 1, 3, 2 but kept as 3, 2, 1: a new entry goes to its place on insertion.
    EXPECT_EQ(Weights(s), (std::vector<float>{3, 2, 1}));
    EXPECT_EQ(s.Values(), (std::vector<char>{'c', 'b', 'a'}));
    ScriptedGenerator g;
    g.doubles = {3.5 / 6.0};  // r = 3.5: past 3, then 0.5 ≤ 2
    EXPECT_EQ(s.Select(g), 'b');
    EXPECT_EQ(s.SelectAt(0.0f), 'c');
    // The walk takes off each weight it passes: 5.9 - 3 = 2.9 is more than 2, then 2.9 - 2 = 0.9
    // fits within the last weight 1.
    EXPECT_EQ(s.SelectAt(5.9f), 'a');
}

TEST(WeightedSelector, EqualWeightGoesBeforeTheProbedEntry) {
    WeightedSelector<char> s;
    s.Add('x', 2);
    s.Add('y', 2);
    // The later of two equal entries comes first, so the order of insertion is not kept for equal
    // weights.
    EXPECT_EQ(s.Values(), (std::vector<char>{'y', 'x'}));
}

TEST(WeightedSelector, Errors) {
    WeightedSelector<char> s;
    try {
        s.Select();
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Weighted Selector is empty!");
    }
    s.Add('a', 1);
    try {
        // A weight of 0 is refused as well, although the message speaks of a negative one.
        s.Add('b', 0);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Cant have a negative weight in weighted list!");
    }
    EXPECT_TRUE(s.Any());
    // The refused entry was not half added: the list still has only 'a'.
    EXPECT_EQ(s.list().size(), 1u);
    EXPECT_EQ(s.Select(), 'a');  // one entry: always that one
}

TEST(WeightedSelector, DrawBeyondTheWeightsLogs) {
    WeightedSelector<char> s;
    s.Add('a', 1);
    engine::LogCapture capture;
    // A draw of 2 runs past the total weight of 1. The selector then logs and returns a default
    // value, '\0' for char, instead of throwing.
    EXPECT_EQ(s.SelectAt(2.0f), '\0');
    EXPECT_TRUE(capture.Contains("Bad range in shuffle selector"));
}

TEST(WeightedSelector, StoredFormLoadsInStoredOrder) {
    struct Case {
        const char* json;
        std::vector<float> weights;
        bool sorted;
    };
    // In turn: a missing weight is read as 0, a surplus weight is dropped, a stored total is
    // ignored in favour of the real sum, and an empty object gives an empty selector that counts
    // as sorted. Loading doesn't sort, so 1, 2 stays as it is and is reported as unsorted.
    const Case cases[] = {
        {R"({"serializedObjs":["a","b","c"],"serializedWeights":[2,1]})", {2, 1, 0}, true},
        {R"({"serializedObjs":["a","b"],"serializedWeights":[1,2,3]})", {1, 2}, false},
        {R"({"serializedObjs":["a","b"],"serializedWeights":[1,5],"totalWeight":99})", {1, 5}, false},
        {R"({})", {}, true},
    };
    for (const Case& c : cases) {
        const auto s = nlohmann::json::parse(c.json).get<WeightedSelector<std::string>>();
        std::vector<float> w;
        float total = 0;
        for (const auto& p : s.list()) {
            w.push_back(p.Weight);
            total += p.Weight;
        }
        EXPECT_EQ(w, c.weights) << c.json;
        EXPECT_EQ(s.totalWeight(), total) << c.json;
        EXPECT_EQ(s.IsSorted(), c.sorted) << c.json;
    }
    // Stored weights 1, 5 draw the entry of weight 1 first.
    const auto s = nlohmann::json::parse(R"({"serializedObjs":["a","b"],"serializedWeights":[1,5]})")
                       .get<WeightedSelector<std::string>>();
    EXPECT_EQ(s.SelectAt(0.5f), "a");
    // The stored order decides the walk: 1.5 - 1 = 0.5 is left after 'a' and falls within the 5 of
    // 'b'.
    EXPECT_EQ(s.SelectAt(1.5f), "b");
}

TEST(WeightedSelector, AllZeroStoredWeights) {
    const auto s = nlohmann::json::parse(R"({"serializedObjs":["a","b"],"serializedWeights":[0,0]})")
                       .get<WeightedSelector<std::string>>();
    // Any() is false although there are two entries, since no weight is above 0. Select still
    // works: any draw times a total of 0 is 0, which stops at the first entry.
    EXPECT_FALSE(s.Any());
    EXPECT_EQ(s.Select(), "a");
}

TEST(WeightedSelector, RoundTrips) {
    WeightedSelector<int> s;
    s.Add(7, 1.5f);
    s.Add(8, 3.0f);
    const auto back = nlohmann::json(s).get<WeightedSelector<int>>();
    // Added as 7, 8 and written in descending order of weight, 3 before 1.5, so the values come
    // back as 8, 7.
    EXPECT_EQ(back.Values(), (std::vector<int>{8, 7}));
    EXPECT_FLOAT_EQ(back.totalWeight(), 4.5f);
}

TEST(WeightedSelector, RemoveAndWithout) {
    WeightedSelector<char> s;
    s.Add('a', 1);
    s.Add('b', 2);
    s.Add('a', 3);
    s.Remove('a');  // the first 'a' in list order: the one of weight 3
    // The list was a3, b2, a1. Removing one 'a' leaves 2 and 1, and the total drops from 6 to 3
    // with it.
    EXPECT_EQ(Weights(s), (std::vector<float>{2, 1}));
    EXPECT_FLOAT_EQ(s.totalWeight(), 3.0f);
    s.Add('a', 3);
    // Unlike Remove, this drops both entries of 'a'. The subset below keeps both of them, with
    // their weights.
    const auto without = WeightedSelectorUtils::GetWithoutValue(s, 'a');
    EXPECT_EQ(without.Values(), (std::vector<char>{'b'}));
    const auto subset = WeightedSelectorUtils::GetSubset(s, std::vector<char>{'a'});
    EXPECT_EQ(Weights(subset), (std::vector<float>{3, 1}));
    EXPECT_EQ(s.list().size(), 3u);  // the source is untouched
}

TEST(WeightedSelector, SelectNGivesDistinctValues) {
    WeightedSelector<char> s;
    s.Add('a', 1);
    s.Add('b', 2);
    s.Add('a', 3);
    s.Add('c', 1);
    // Ten are asked for but only three different values exist, so the result stops at three, and
    // 'a' appears once despite its two entries.
    auto all = WeightedSelectorUtils::SelectN(s, 10);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<char>{'a', 'b', 'c'}));
    EXPECT_TRUE(WeightedSelectorUtils::SelectN(s, 0).empty());
}

namespace {
// With no script filled in, each draw is 0. It is shared so that a test can keep its handle and
// read the bounds after the bag has drawn from it.
std::shared_ptr<ScriptedGenerator> Scripted() {
    return std::make_shared<ScriptedGenerator>();
}
}  // namespace

TEST(ShuffleBag, TwoEntriesDealAForcedOrder) {
    auto g = Scripted();
    ShuffleBagCollection<char> bag(g);
    bag.Add('A');
    bag.Add('B');
    std::string out;
    for (int i = 0; i < 8; ++i)
        out += bag.Next();
    // From [A B] the only choice is A, and the swap leaves [B A] with B as the last of the cycle.
    // The next cycle starts from [B A] and deals B, then A. Pairs therefore alternate as AB, BA,
    // AB, BA.
    EXPECT_EQ(out, "ABBAABBA");
    // Four draws for eight deals: the last entry of each cycle is dealt without asking the
    // generator.
    EXPECT_EQ(g->bounds, (std::vector<int>{1, 1, 1, 1}));  // only forced draws
}

TEST(ShuffleBag, EveryCycleDealsEachEntryOnce) {
    ShuffleBagCollection<int> bag(std::make_shared<sy::SeededRandom>(4));
    for (int i = 0; i < 7; ++i)
        bag.Add(i);
    for (int cycle = 0; cycle < 5; ++cycle) {
        std::vector<int> deal;
        for (int i = 0; i < 7; ++i) {
            const int cursorEntry =
                bag.RawDataArray()[static_cast<std::size_t>(bag.RemainingItemCount() - 1)];
            deal.push_back(bag.Next());
            // The seventh deal is left out because only the entry at the cursor remains then, and
            // it has to be dealt.
            if (i < 6) {
                EXPECT_NE(deal.back(), cursorEntry);  // the entry at the cursor is never drawn
            }
        }
        std::sort(deal.begin(), deal.end());
        EXPECT_EQ(deal, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    }
}

TEST(ShuffleBag, ScriptedDealsFollowTheSwaps) {
    auto g = Scripted();
    g->ints = {0, 1};
    ShuffleBagCollection<char> bag(g);
    for (char c : std::string("ABCD"))
        bag.Add(c);
    // [A B C D] cursor 3: draw 0 → A, [D B C A]; draw 1 → B, [D C B A]; draw 0 → D, [C D B A]; the last
    // one left is entry 0 and refills the bag.
    EXPECT_EQ(bag.Next(), 'A');
    EXPECT_EQ(bag.Next(), 'B');
    EXPECT_EQ(bag.Next(), 'D');
    EXPECT_EQ(bag.Next(), 'C');
    // Dealing the last entry refills the bag at once, so the count goes from 1 straight back to 4
    // and 0 is not seen.
    EXPECT_EQ(bag.RemainingItemCount(), 4);
    // The bound equals the cursor's position, 3, 2, 1, which keeps the entry at the cursor out of
    // the draw. The script has only two numbers, so the third draw is the fallback 0.
    EXPECT_EQ(g->bounds, (std::vector<int>{3, 2, 1}));
}

TEST(ShuffleBag, OneEntryNeedsNoGenerator) {
    auto g = Scripted();
    ShuffleBagCollection<int> bag(g);
    bag.Add(5);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(bag.Next(), 5);
    EXPECT_TRUE(g->bounds.empty());
}

TEST(ShuffleBag, AddingRefillsAndRebuilds) {
    ShuffleBagCollection<char> bag(Scripted());
    bag.Add('A', 3);
    bag.Next();
    bag.Next();
    EXPECT_EQ(bag.RemainingItemCount(), 1);
    // A quantity of 0 adds nothing but still refills the bag: three entries are available again,
    // not one.
    bag.Add('B', 0);
    EXPECT_EQ(bag.RemainingItemCount(), 3);

    ShuffleBagCollection<char> rebuilt(Scripted());
    rebuilt.Add('A', 2);
    rebuilt.AddAsRemoved('A', 1);
    // The entry added as removed counts as already drawn. The two others stay available, and the
    // bag isn't refilled as it is by Add.
    EXPECT_EQ(rebuilt.RemainingItemCount(), 2);
    EXPECT_EQ(rebuilt.GetItemsRemovedFromBag(), (std::vector<char>{'A'}));

    ShuffleBagCollection<char> drawn(Scripted());
    drawn.AddAsRemoved('X', 1);
    drawn.AddAsRemoved('Y', 1);
    // Entries added only as removed leave nothing to deal. The next call gives the first entry and
    // refills, so both are available afterwards.
    EXPECT_EQ(drawn.RemainingItemCount(), 0);
    EXPECT_EQ(drawn.Next(), 'X');
    EXPECT_EQ(drawn.RemainingItemCount(), 2);
}

TEST(ShuffleBag, BadInput) {
    try {
        ShuffleBagCollection<int> bag(-1, Scripted());
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Capacity must be a positive integer. (initialCapacity)");
    }
    // A capacity of 0 is accepted, in contrast to -1 above.
    ShuffleBagCollection<int> bag(0, Scripted());
    engine::LogCapture capture;
    bag.Add(1, -2);
    bag.AddAsRemoved(1, -2);
    // Bad quantities are logged, not thrown, and leave the bag as it was. It is still empty, and
    // asking an empty bag for an entry does throw.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "Quantity added to bag MUST be a positive integer"), 2);
    EXPECT_EQ(bag.Count(), 0);
    EXPECT_THROW(bag.Next(), std::out_of_range);
}

TEST(ShuffleBag, NextToPassCheck) {
    ShuffleBagCollection<char> bag(Scripted());
    bag.Add('X');
    bag.Add('Y');
    char out = 0;
    EXPECT_TRUE(bag.NextToPassCheck(out, [](char c) { return c == 'Y'; }));
    EXPECT_EQ(out, 'Y');
    // Only the accepted entry is taken out; X, which failed the check, stays available.
    EXPECT_EQ(bag.GetItemsRemovedFromBag(), (std::vector<char>{'Y'}));
    // Only a drawn entry passes: it is given without changing the bag.
    EXPECT_TRUE(bag.NextToPassCheck(out, [](char c) { return c == 'Y'; }));
    // Y was already drawn and X doesn't pass, so the count stays at 1 from the call before.
    EXPECT_EQ(bag.RemainingItemCount(), 1);
    EXPECT_FALSE(bag.NextToPassCheck(out, [](char) { return false; }));
    EXPECT_EQ(out, 'Y');  // the current entry
    EXPECT_EQ(bag.RemainingItemCount(), 1);
}

TEST(ShuffleBag, PassCheckAloneDealsEachOnceFirst) {
    ShuffleBagCollection<int> bag(std::make_shared<sy::SeededRandom>(10));
    for (int i = 0; i < 5; ++i)
        bag.Add(i);
    // A check that accepts everything must behave like a plain deal: five calls give 0 to 4 once
    // each before any repeats.
    std::vector<int> got;
    for (int i = 0; i < 5; ++i) {
        int v = -1;
        ASSERT_TRUE(bag.NextToPassCheck(v, [](int) { return true; }));
        got.push_back(v);
    }
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(ShuffleBag, BuiltFromPairs) {
    // The second half of each pair is a quantity, so 2 and 1 make three entries.
    ShuffleBagCollection<char> bag(std::vector<sy::Pair<char, int>>{{'a', 2}, {'b', 1}});
    EXPECT_EQ(bag.Count(), 3);
    auto cycle = bag.DrawCycle();
    std::sort(cycle.begin(), cycle.end());
    EXPECT_EQ(cycle, (std::vector<char>{'a', 'a', 'b'}));
    // DrawCycle deals one whole round, after which the bag is full again.
    EXPECT_EQ(bag.RemainingItemCount(), 3);
}

TEST(Pair, ValueEquality) {
    const sy::Pair<int, int> a(1, 2), b(1, 2), c(2, 1);
    EXPECT_EQ(a, b);
    // Equal pairs must have equal hashes. Nothing is asked of the hashes of different pairs, as
    // those may collide.
    EXPECT_EQ(a.Hash(), b.Hash());
    EXPECT_FALSE(a == c);
    EXPECT_EQ(a.ToString(), "[Pair(1, 2)]");
    // Null pointers are valid parts of a pair and compare equal to each other.
    const sy::Pair<const int*, int> n1(nullptr, 3), n2(nullptr, 3);
    EXPECT_EQ(n1, n2);
    EXPECT_EQ(nlohmann::json(a).dump(), R"({"first":1,"second":2})");
}

TEST(ShuffleBag, AHugeQuantityIsCutOffInsteadOfAllocatingWithoutEnd) {
    engine::LogCapture log;
    ShuffleBagCollection<int> bag;
    bag.Add(1, 2000000000);
    EXPECT_EQ(bag.Count(), ShuffleBagCollection<int>::MAX_ENTRIES);
    // The bag is already full, so none of these five fit. The attempt still logs, which makes two
    // errors with the one from the cut-off.
    bag.AddAsRemoved(2, 5);
    EXPECT_EQ(bag.Count(), ShuffleBagCollection<int>::MAX_ENTRIES);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "A bag holds at most"), 2);
    // Only entries of value 1 got in, so the result is 1 whatever is drawn, and a bag at its limit
    // can still deal.
    EXPECT_EQ(bag.Next(), 1);
}
