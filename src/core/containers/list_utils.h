#pragma once
// Generic helpers over lists, sequences and dictionaries: safe and random element access, shuffling,
// ordered insertion, merging of sorted lists, set-like comparisons, lazy combinators and printing.
//
// An indexed list is anything with size() and operator[] (std::vector, std::array, std::span, std::deque);
// a sequence is any input range. Pointer elements (raw or smart) are compared by identity, and a null one
// matches only a null one. Random draws come from SimpleRNG, so they follow the engine's global source.
#include <fmt/format.h>

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/containers/heap.h"
#include "core/containers/lazy_sequence.h"
#include "core/seeded_random.h"

namespace sy {

namespace list_detail {
template <typename L>
concept IndexedList = requires(L& l, std::size_t i) {
    { l.size() } -> std::convertible_to<std::size_t>;
    l[i];
};

template <typename T>
concept Nullable = std::is_pointer_v<T> || requires(const T& t) {
    { t == nullptr } -> std::convertible_to<bool>;
    *t;
};

template <typename T>
concept HasToString = requires(const T& t) {
    { t.ToString() } -> std::convertible_to<std::string>;
};

template <typename T>
concept HasHash = requires(const T& t) {
    { t.Hash() } -> std::convertible_to<std::size_t>;
};

template <typename T>
concept StdHashable = requires(const T& t) {
    { std::hash<T>{}(t) } -> std::convertible_to<std::size_t>;
};

template <typename L>
int Count(const L& list) {
    return static_cast<int>(list.size());
}

/// The element at i, or the out-of-range error a bounds-checked list access gives.
template <typename L>
decltype(auto) At(L& list, int i) {
    if (i < 0 || i >= Count(list)) throw std::out_of_range("Index was out of range");
    return list[static_cast<std::size_t>(i)];
}

template <typename L>
using Element = std::remove_cvref_t<decltype(std::declval<L&>()[0])>;
}  // namespace list_detail

/// The text of one element as PrintList writes it: numbers in decimal, enumerations by value, texts as
/// they are, objects through their ToString(), and "null" for a null pointer element.
template <typename T>
std::string ElementText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (list_detail::HasToString<T>) {
        return value.ToString();
    } else if constexpr (std::is_enum_v<T>) {
        return fmt::format("{}", static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (list_detail::Nullable<T>) {
        if (value == nullptr) return "null";
        return ElementText(*value);
    } else {
        return fmt::format("{}", value);
    }
}

struct ListUtils {
    template <typename T>
    using CustomToString = std::function<std::string(const T& obj)>;
    template <typename T>
    using CustomToStringIndex = std::function<std::string(const T& obj, int index)>;
    /// Negative: a first; zero: equal; positive: b first.
    template <typename T>
    using ComparisonFunc = std::function<int(const T& a, const T& b)>;

    /// Adapts a ComparisonFunc where a comparer object is wanted.
    template <typename T>
    struct CustomComparer {
        ComparisonFunc<T> func;
        explicit CustomComparer(ComparisonFunc<T> comparisonFunction) : func(std::move(comparisonFunction)) {}
        int Compare(const T& a, const T& b) const { return func(a, b); }
        int operator()(const T& a, const T& b) const { return func(a, b); }
    };

    // Element access. GetClamped, GetWrapped and Last throw std::out_of_range on an empty list.

    template <list_detail::IndexedList L>
    static bool IsEmpty(const L& list) {
        return list.size() == 0;
    }
    /// The element at index clamped to 0 … count − 1.
    template <list_detail::IndexedList L>
    static decltype(auto) GetClamped(L& list, int index) {
        const int n = list_detail::Count(list);
        return list_detail::At(list, index < 0 ? 0 : (index >= n ? n - 1 : index));
    }
    /// −1 is the last element, count the first.
    template <list_detail::IndexedList L>
    static decltype(auto) GetWrapped(L& list, int index) {
        const int n = list_detail::Count(list);
        if (n == 0) return list_detail::At(list, 0);
        return list_detail::At(list, ((index % n) + n) % n);
    }
    template <list_detail::IndexedList L>
    static decltype(auto) Last(L& list) {
        return list_detail::At(list, list_detail::Count(list) - 1);
    }
    /// The first equal element's position; −1 when absent.
    template <list_detail::IndexedList L, typename T>
    static int IndexOf(const L& list, const T& obj) {
        for (int i = 0; i < list_detail::Count(list); ++i)
            if (list[static_cast<std::size_t>(i)] == obj) return i;
        return -1;
    }
    /// As IndexOf, but the count when absent.
    template <list_detail::IndexedList L, typename T>
    static int IndexOfOrLength(const L& list, const T& obj) {
        const int i = IndexOf(list, obj);
        return i < 0 ? list_detail::Count(list) : i;
    }
    template <list_detail::IndexedList L>
    static int RandomIndex(const L& list) {
        return SimpleRNG::Range(0, list_detail::Count(list));
    }
    /// The default value for an empty list.
    template <list_detail::IndexedList L>
    static list_detail::Element<L> RandomItem(const L& list) {
        const int n = list_detail::Count(list);
        if (n <= 0) return {};
        return list[static_cast<std::size_t>(SimpleRNG::Range(0, n))];
    }
    template <list_detail::IndexedList L>
    static list_detail::Element<L> RandomItemOrNull(const L& list) {
        return RandomItem(list);
    }
    /// A uniform choice among every position but index; the default value below two elements.
    template <list_detail::IndexedList L>
    static list_detail::Element<L> RandomItemNotIndex(const L& list, unsigned index) {
        const int n = list_detail::Count(list);
        if (n < 2) return {};
        const int r = SimpleRNG::Range(0, n - 1);
        const auto pick = static_cast<unsigned>(r) >= index ? r + 1 : r;
        return list[static_cast<std::size_t>(pick)];
    }
    template <list_detail::IndexedList L, typename T>
    static list_detail::Element<L> RandomItemNot(const L& list, const T& item) {
        const int p = IndexOf(list, item);
        if (p < 0) return RandomItem(list);
        return RandomItemNotIndex(list, static_cast<unsigned>(p));
    }

    // Conversion and construction.

    template <list_detail::IndexedList L>
    static std::vector<list_detail::Element<L>> ToArray(const L& list) {
        std::vector<list_detail::Element<L>> out;
        out.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i)
            out.push_back(list[i]);
        return out;
    }
    template <std::ranges::input_range R>
    static std::vector<std::ranges::range_value_t<R>> ToList(R&& list) {
        std::vector<std::ranges::range_value_t<R>> out;
        for (auto&& v : list)
            out.push_back(v);
        return out;
    }
    template <std::ranges::input_range R>
    static std::vector<std::ranges::range_value_t<R>> ToShuffledList(R&& list) {
        auto out = ToList(std::forward<R>(list));
        Shuffle(out);
        return out;
    }
    /// `comparison` is three-way (a CustomComparer, a ComparisonFunc or any such callable). Equal elements
    /// keep no promised order.
    template <std::ranges::input_range R, typename Comparison>
    static std::vector<std::ranges::range_value_t<R>> ToSortedList(R&& list, Comparison comparison) {
        auto out = ToList(std::forward<R>(list));
        std::sort(out.begin(), out.end(), [&](const auto& a, const auto& b) { return comparison(a, b) < 0; });
        return out;
    }
    /// Appends value numberOfItems times (nothing for 0 or less).
    template <typename List, typename T>
    static void FillListWithValue(List& list, int numberOfItems, const T& value) {
        for (int i = 0; i < numberOfItems; ++i)
            list.push_back(value);
    }
    template <std::ranges::input_range R>
    static int CountSize(R&& list) {
        if constexpr (std::ranges::sized_range<R>) {
            return static_cast<int>(std::ranges::size(list));
        } else {
            int n = 0;
            for (auto it = std::ranges::begin(list); it != std::ranges::end(list); ++it)
                ++n;
            return n;
        }
    }

    // In-place changes.

    /// Fisher–Yates from the end: one draw per position, from the last down to the second.
    template <list_detail::IndexedList L>
    static void Shuffle(L& list) {
        int n = list_detail::Count(list);
        while (n > 1) {
            const int k = SimpleRNG::Range(0, n);
            --n;
            using std::swap;
            swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }
    /// Inserts obj at its binary-search place in a list sorted by `comparer` (three-way). Where an equal
    /// element is probed, obj goes before that one.
    template <typename T, typename Comparer>
    static void InsertOrdered(std::vector<T>& list, const T& obj, Comparer comparer) {
        int lo = 0, hi = static_cast<int>(list.size()) - 1;
        while (lo <= hi) {
            const int i = lo + (hi - lo) / 2;
            const int c = comparer(list[static_cast<std::size_t>(i)], obj);
            if (c == 0) {
                lo = i;
                break;
            }
            if (c < 0) {
                lo = i + 1;
            } else {
                hi = i - 1;
            }
        }
        list.insert(list.begin() + lo, obj);
    }
    /// In the element type's natural order (operator<).
    template <typename T>
    static void InsertOrdered(std::vector<T>& list, const T& obj) {
        InsertOrdered(list, obj, ThreeWayComparer<T>());
    }
    template <typename Dict, typename K, typename V>
    static void AddOrReplace(Dict& dict, const K& key, const V& value) {
        dict.insert_or_assign(key, value);
    }
    /// Adds each element of other that collection does not hold at that moment (a repeat is added once).
    template <typename Collection, std::ranges::input_range R>
    static void AddDisjoint(Collection& collection, R&& other) {
        for (auto&& v : other) {
            if constexpr (requires { collection.push_back(v); }) {
                if (!Contains(collection, v)) collection.push_back(v);
            } else {
                collection.insert(v);
            }
        }
    }

    // Comparison and search.

    /// Whether some element equals itemToCheck; stops at the first match. Over a dictionary the elements
    /// are its pairs, which match only when key and value are both equal.
    template <std::ranges::input_range R, typename T>
    static bool Contains(R&& list, const T& itemToCheck) {
        for (auto&& v : list)
            if (v == itemToCheck) return true;
        return false;
    }
    static bool Contains(std::string_view str, char character) {
        return str.find(character) != std::string_view::npos;
    }
    template <list_detail::IndexedList A, list_detail::IndexedList B>
    static bool ListEquals(const A& list1, const B& list2) {
        if (list1.size() != list2.size()) return false;
        for (std::size_t i = 0; i < list1.size(); ++i)
            if (!(list1[i] == list2[i])) return false;
        return true;
    }
    /// The same number of elements and none of list1 missing from list2. How often a value occurs is not
    /// compared: {a, a, b} and {a, b, b} are equal.
    template <std::ranges::input_range A, std::ranges::input_range B, typename Equal>
    static bool ScrambledEquals(A&& list1, B&& list2, Equal comparer) {
        const auto other = ToList(std::forward<B>(list2));
        int n = 0;
        for (auto&& a : list1) {
            ++n;
            if (std::none_of(other.begin(), other.end(), [&](const auto& b) { return comparer(a, b); }))
                return false;
        }
        return n == static_cast<int>(other.size());
    }
    template <std::ranges::input_range A, std::ranges::input_range B>
    static bool ScrambledEquals(A&& list1, B&& list2) {
        using T = std::ranges::range_value_t<A>;
        if constexpr (list_detail::StdHashable<T>) {
            const auto first = ToList(std::forward<A>(list1));
            std::unordered_set<T> other;
            int n = 0;
            for (auto&& b : list2) {
                other.insert(b);
                ++n;
            }
            if (n != static_cast<int>(first.size())) return false;
            return std::all_of(first.begin(), first.end(), [&](const T& a) { return other.contains(a); });
        } else {
            return ScrambledEquals(std::forward<A>(list1), std::forward<B>(list2),
                                   [](const auto& a, const auto& b) { return a == b; });
        }
    }
    /// Merges two lists sorted the same way (descending when sortedGreaterThan). A value in both lists is
    /// taken once per matched pair; repeats within one list stay.
    template <typename T>
    static std::vector<T> UnionSortedLists(const std::vector<T>& listA, const std::vector<T>& listB,
                                           bool sortedGreaterThan) {
        std::vector<T> out;
        out.reserve(std::max(listA.size(), listB.size()));
        std::size_t i = 0, j = 0;
        const ThreeWayComparer<T> compare;
        while (i < listA.size() || j < listB.size()) {
            if (i >= listA.size()) {
                out.push_back(listB[j++]);
            } else if (j >= listB.size()) {
                out.push_back(listA[i++]);
            } else {
                int c = compare(listA[i], listB[j]);
                if (sortedGreaterThan) c = -c;
                if (c < 0) {
                    out.push_back(listA[i++]);
                } else if (c > 0) {
                    out.push_back(listB[j++]);
                } else {
                    out.push_back(listA[i++]);
                    ++j;
                }
            }
        }
        return out;
    }
    /// The keys of first in its order, then those of second that first lacks.
    template <typename Dict>
    static std::vector<typename Dict::key_type> GetAllKeys(const Dict& first, const Dict& second) {
        std::vector<typename Dict::key_type> keys;
        keys.reserve(first.size());
        for (const auto& [k, v] : first)
            keys.push_back(k);
        // The two usually hold the same keys in the same order: a key of second found at its own place
        // in first is known without a search, so only the others are looked for.
        std::vector<typename Dict::key_type> more;
        auto same = first.begin();
        for (const auto& [k, v] : second) {
            const bool inPlace = same != first.end() && same->first == k;
            if (same != first.end()) ++same;
            if (!inPlace) more.push_back(k);
        }
        AddDisjoint(keys, more);
        return keys;
    }
    /// h = 17, then per element h = h × 31 (wrapping) plus the element's hash; a null element adds
    /// nothing. Objects give their Hash() when they have one, else their identity.
    template <typename R>
    static std::int32_t GetHashCode(const R& toHash) {
        std::uint32_t h = 17;
        for (const auto& e : toHash) {
            h *= 31u;
            if (e == nullptr) continue;
            if constexpr (list_detail::HasHash<std::remove_cvref_t<decltype(*e)>>) {
                h += static_cast<std::uint32_t>(e->Hash());
            } else {
                h += static_cast<std::uint32_t>(std::hash<std::remove_cvref_t<decltype(e)>>{}(e));
            }
        }
        return static_cast<std::int32_t>(h);
    }
    /// The same keys with each value's text ("null" for a null value).
    template <template <typename...> class Map, typename V, typename... Rest>
    static Map<std::string, std::string> ConvertStringObjectDictToStringString(
        const Map<std::string, V, Rest...>& dict) {
        Map<std::string, std::string> out;
        for (const auto& [k, v] : dict)
            out.emplace(k, ElementText(v));
        return out;
    }

    // Lazy sequences: each does its work only while it is walked, and each walk starts afresh.

    /// Every element of the first sequence, then of the second, and so on.
    template <typename Seq>
    static LazySequence<std::ranges::range_value_t<Seq>> AppendEnumerables(std::vector<Seq> enumerables) {
        using T = std::ranges::range_value_t<Seq>;
        auto all = std::make_shared<const std::vector<Seq>>(std::move(enumerables));
        return LazySequence<T>([all] {
            auto current = std::make_shared<Walker<T>>();
            std::size_t next = 0;
            return Walker<T>([all, current, next]() mutable -> std::optional<T> {
                for (;;) {
                    if (auto v = current->Next()) return v;
                    if (next >= all->size()) return std::nullopt;
                    *current = MakeWalker((*all)[next++]);  // drops the exhausted walker
                }
            });
        });
    }
    /// Rounds over the walkers in order, each that still has an element giving one, until a round in which
    /// none gave any. The walkers are the caller's and are advanced in place.
    template <typename T>
    static LazySequence<T> ZipEnumerators(std::shared_ptr<std::vector<Walker<T>>> enumerators) {
        return LazySequence<T>([enumerators] {
            std::size_t position = 0;
            bool yielded = false;
            return Walker<T>([enumerators, position, yielded]() mutable -> std::optional<T> {
                for (;;) {
                    if (position == enumerators->size()) {
                        if (!yielded) return std::nullopt;
                        position = 0;
                        yielded = false;
                    }
                    if (auto v = (*enumerators)[position++].Next()) {
                        yielded = true;
                        return v;
                    }
                }
            });
        });
    }
    /// ZipEnumerators over a fresh walker of each sequence.
    template <typename Seq>
    static LazySequence<std::ranges::range_value_t<Seq>> ZipEnumerables(std::vector<Seq> enumerables) {
        using T = std::ranges::range_value_t<Seq>;
        auto all = std::make_shared<const std::vector<Seq>>(std::move(enumerables));
        return LazySequence<T>([all] {
            auto walkers = std::make_shared<std::vector<Walker<T>>>();
            for (const Seq& s : *all)
                walkers->push_back(MakeWalker(s));
            return ZipEnumerators(walkers).GetWalker();
        });
    }
    /// Consecutive groups of batchSize elements and a last, shorter group when elements remain.
    template <std::ranges::input_range R>
    static LazySequence<std::vector<std::ranges::range_value_t<R>>> Batch(R&& source, int batchSize) {
        using T = std::ranges::range_value_t<R>;
        auto src = std::make_shared<std::remove_cvref_t<R>>(std::forward<R>(source));
        const auto room = static_cast<std::size_t>(std::max(batchSize, 0));
        return LazySequence<std::vector<T>>([src, batchSize, room] {
            auto walker = std::make_shared<Walker<T>>(MakeWalker(*src));
            return Walker<std::vector<T>>([src, walker, batchSize, room]() -> std::optional<std::vector<T>> {
                std::vector<T> group;
                group.reserve(room);
                while (auto v = walker->Next()) {
                    group.push_back(std::move(*v));
                    if (static_cast<int>(group.size()) >= batchSize) return group;
                }
                if (group.empty()) return std::nullopt;
                return group;
            });
        });
    }
    /// Every element equal to one met earlier in the walk: a value met three times is given twice.
    template <std::ranges::input_range R>
    static LazySequence<std::ranges::range_value_t<R>> NonDistinct(R&& source) {
        using T = std::ranges::range_value_t<R>;
        auto src = std::make_shared<std::remove_cvref_t<R>>(std::forward<R>(source));
        return LazySequence<T>([src] {
            auto walker = std::make_shared<Walker<T>>(MakeWalker(*src));
            auto seen = std::make_shared<std::unordered_set<T>>();
            return Walker<T>([src, walker, seen]() -> std::optional<T> {
                while (auto v = walker->Next())
                    if (!seen->insert(*v).second) return v;
                return std::nullopt;
            });
        });
    }

    // Printing: prefix, the element texts with the separator between them, postfix; "<null>" for no list.

    template <std::ranges::input_range R>
    static std::string PrintList(const R& list, std::string_view separator = ", ",
                                 std::string_view prefix = "[", std::string_view postfix = "]") {
        return Join(
            list, [](const auto& v, int) { return ElementText(v); }, separator, prefix, postfix);
    }
    /// customStringFunc takes an element, or an element and its position.
    template <std::ranges::input_range R, typename F>
    requires(!std::is_convertible_v<F, std::string_view>) static std::string
        PrintList(const R& list, F customStringFunc, std::string_view separator = ", ",
                  std::string_view prefix = "[", std::string_view postfix = "]") {
        if constexpr (std::is_invocable_v<F&, const std::ranges::range_value_t<R>&, int>) {
            return Join(list, customStringFunc, separator, prefix, postfix);
        } else {
            return Join(
                list, [&](const auto& v, int) { return std::string(customStringFunc(v)); }, separator, prefix,
                postfix);
        }
    }
    template <std::ranges::input_range R, typename... Rest>
    static std::string PrintList(const R* list, Rest&&... rest) {
        if (list == nullptr) return "<null>";
        return PrintList(*list, std::forward<Rest>(rest)...);
    }

  private:
    template <typename R, typename F>
    static std::string Join(const R& list, F&& text, std::string_view separator, std::string_view prefix,
                            std::string_view postfix) {
        std::string out(prefix);
        int i = 0;
        for (const auto& v : list) {
            if (i > 0) out += separator;
            out += text(v, i);
            ++i;
        }
        out += postfix;
        return out;
    }
};

}  // namespace sy
