/*
 * Exercises a map whose stored form is two parallel lists, keys and values. The lists are kept
 * apart from the live map: OnBeforeSerialize fills them from it and OnAfterDeserialize rebuilds it
 * from them, so between those calls the two can disagree. Bad lists are logged, not thrown, while
 * misuse of the map itself throws. The closing tests cover the list wrapper, whose copies own
 * their elements.
 */
#include "core/containers/serializable_dictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.h"

using sy::SerialisedList;
using sy::SerializableDictionary;
using Dict = SerializableDictionary<std::string, int>;

TEST(SerializableDictionary, StoresAndLoadsAsKeysAndValues) {
    Dict d;
    d.Add("a", 1);
    d.Set("b", 2);
    // No explicit OnBeforeSerialize is needed here: the conversion alone brings both new entries
    // into the JSON.
    const nlohmann::json j = d;
    ASSERT_EQ(j.at("keys").size(), 2u);
    ASSERT_EQ(j.at("values").size(), 2u);
    for (std::size_t i = 0; i < 2; ++i)  // paired by position, in the map's order
        EXPECT_EQ(d[j["keys"][i].get<std::string>()], j["values"][i].get<int>());

    const Dict back = j.get<Dict>();
    EXPECT_EQ(back.Count(), 2);
    EXPECT_EQ(back["a"], 1);
    EXPECT_EQ(back["b"], 2);

    const Dict authored = nlohmann::json::parse(R"({"keys": ["x", "y"], "values": [7, 8]})").get<Dict>();
    EXPECT_EQ(authored["y"], 8);
}

TEST(SerializableDictionary, UnequalStoredListsLoadEmpty) {
    engine::LogCapture log;
    // With three keys and two values no pairing can be relied on, so the load drops everything,
    // not just the unmatched "c".
    const Dict d = nlohmann::json::parse(R"({"keys": ["a", "b", "c"], "values": [1, 2]})").get<Dict>();
    EXPECT_EQ(d.Count(), 0);
    EXPECT_TRUE(
        log.Contains("there are 3 keys and 2 values after deserialization. Make sure that both key and "
                     "value types are serializable."));
}

TEST(SerializableDictionary, KeyStoredTwiceKeepsThePairsBeforeIt) {
    engine::LogCapture log;
    Dict d;
    // Pairs are taken in order: a=1 and b=2 go in, then the second "a" ends the load. Its 3 does
    // not replace 1, and c=4 is lost although it is valid.
    d.SetKeysAndValues({"a", "b", "a", "c"}, {1, 2, 3, 4});
    d.OnAfterDeserialize();
    EXPECT_EQ(d.Count(), 2);
    EXPECT_EQ(d["a"], 1);
    EXPECT_FALSE(d.ContainsKey("c"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "stored twice"), 1);
}

TEST(SerializableDictionary, StoredListsFollowTheMapOnlyAtTheCallbacks) {
    Dict d;
    d.Add("a", 1);
    EXPECT_TRUE(d.keys().empty());  // stale until stored
    d.OnBeforeSerialize();
    EXPECT_EQ(d.keys(), (std::vector<std::string>{"a"}));
    d.SetKeysAndValues({"z"}, {26});
    EXPECT_TRUE(d.ContainsKey("a"));  // the map waits for the load callback
    d.OnAfterDeserialize();
    EXPECT_FALSE(d.ContainsKey("a"));
    EXPECT_EQ(d["z"], 26);
}

TEST(SerializableDictionary, PairOperations) {
    Dict d;
    d.Add({"a", 1});
    EXPECT_FALSE(d.Contains({"a", 9}));
    EXPECT_TRUE(d.Contains({"a", 1}));
    EXPECT_FALSE(d.Contains({"q", 0}));
    EXPECT_TRUE(d.Remove(Dict::Pair{"a", 9}));  // by key, whatever the value
    EXPECT_FALSE(d.ContainsKey("a"));
    EXPECT_FALSE(d.Remove(std::string("a")));
    EXPECT_FALSE(d.IsReadOnly());

    d.Add("b", 2);
    d.Add("c", 3);
    std::vector<Dict::Pair> array(4);
    d.CopyTo(array, 1);
    EXPECT_EQ(array[0], Dict::Pair());
    // CopyTo writes in the map's own order, which this test does not assume, so slots 1 and 2 are
    // sorted before they are compared.
    std::sort(array.begin() + 1, array.begin() + 3);
    EXPECT_EQ(array[1], (Dict::Pair{"b", 2}));
    EXPECT_EQ(array[2], (Dict::Pair{"c", 3}));
    // From index 3 only one slot is left for two pairs.
    EXPECT_THROW(d.CopyTo(array, 3), std::out_of_range);
}

TEST(SerializableDictionary, MapErrorsLeaveItUnchanged) {
    Dict d;
    d.Add("a", 1);
    // Reading a missing key does not insert it, unlike operator[] of std::map; Count() is still 1
    // below.
    EXPECT_THROW(d["missing"], std::out_of_range);
    EXPECT_THROW(d.Add("a", 5), std::invalid_argument);
    EXPECT_EQ(d["a"], 1);
    EXPECT_EQ(d.Count(), 1);
    // Starting at -1 shows that a failed lookup overwrites the output with 0.
    int v = -1;
    EXPECT_FALSE(d.TryGetValue("missing", v));
    EXPECT_EQ(v, 0);
    EXPECT_TRUE(d.TryGetValue("a", v));
    EXPECT_EQ(v, 1);
    d.Set("a", 4);
    EXPECT_EQ(d["a"], 4);
}

TEST(SerializableDictionary, ClearThenStoreGivesEmptyLists) {
    Dict d;
    d.Add("a", 1);
    d.OnBeforeSerialize();
    d.Clear();
    // The "a" stored two lines up is gone without a new store, so Clear empties the stored keys
    // along with the map.
    EXPECT_TRUE(d.keys().empty());
    d.OnBeforeSerialize();
    EXPECT_EQ(nlohmann::json(d), nlohmann::json::parse(R"({"keys": [], "values": []})"));
    EXPECT_EQ(d.Keys(), std::vector<std::string>());
}

TEST(SerialisedList, CopyHoldsItsOwnArray) {
    SerialisedList<int> original(std::vector<int>{1, 2, 3});
    SerialisedList<int> copy(original);
    copy[1] = 20;
    EXPECT_EQ(original[1], 2);
    EXPECT_EQ(copy.list(), (std::vector<int>{1, 20, 3}));
    EXPECT_EQ(copy.Length(), 3);
    EXPECT_THROW(copy[3], std::out_of_range);
    // Indexes are signed, so a negative one is refused too.
    EXPECT_THROW(copy[-1], std::out_of_range);
    EXPECT_EQ(SerialisedList<int>().Length(), 0);
}

TEST(SerialisedList, StoredFormRoundTrips) {
    const SerialisedList<std::string> l(std::vector<std::string>{"a", "b"});
    const nlohmann::json j = l;
    EXPECT_EQ(j, nlohmann::json::parse(R"({"_list": ["a", "b"]})"));
    const auto back = j.get<SerialisedList<std::string>>();
    EXPECT_EQ(back.list(), l.list());
    std::vector<std::string> walked(back.begin(), back.end());
    EXPECT_EQ(walked, l.list());
}
