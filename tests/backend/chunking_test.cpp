// The save as chunked user data: chunk keys at and around the chunk size, and the exact round trip of a
// save, with the downloads that are not a whole save refused.
#include <gtest/gtest.h>

#include "backend/player_data_adapter.h"
#include "playerdata/save_fixture.h"

namespace {

using namespace sy;

// The first chunk keeps the bare key and later ones are numbered from 2: k, k2, k3. An empty text
// writes no entry at all, yet reads back as empty, and an exact multiple such as 2N must not leave
// an empty third chunk behind.
TEST(Chunking, KeysAtAndAroundTheChunkSize) {
    struct Case {
        std::size_t length;
        std::vector<std::pair<std::string, std::size_t>> chunks;  // key, length
    };
    const std::size_t N = Chunking::MAX_VALUE_SIZE;
    const Case cases[] = {
        {0, {}},
        {1, {{"k", 1}}},
        {N - 1, {{"k", N - 1}}},
        {N, {{"k", N}}},
        {N + 1, {{"k", N}, {"k2", 1}}},
        {2 * N, {{"k", N}, {"k2", N}}},
        {2 * N + 1, {{"k", N}, {"k2", N}, {"k3", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        std::string text(c.length, 'x');
        // A changing text lets the comparison below notice lost or shifted characters, which a run
        // of one letter would hide as long as the length was right.
        for (std::size_t i = 0; i < text.size(); ++i)
            text[i] = static_cast<char>('a' + i % 26);
        UserDataEntries entries;
        EXPECT_EQ(Chunking::AddString(entries, "k", text), c.chunks.size());
        ASSERT_EQ(entries.size(), c.chunks.size());
        for (const auto& [key, length] : c.chunks)
            EXPECT_EQ(entries.at(key).size(), length) << key;
        EXPECT_EQ(Chunking::GetString(entries, "k"), text);
    }
}

TEST(Chunking, JoiningStopsAtTheFirstAbsentChunk) {
    // mergedField2 is left out on purpose, so the "cd" under mergedField3 lies beyond a gap and
    // must not be joined.
    const UserDataEntries entries{{"mergedField", "ab"}, {"mergedField3", "cd"}};
    EXPECT_EQ(Chunking::GetString(entries, "mergedField"), "ab");
    std::string out;
    // With an expected count the join is strict: two chunks are asked for, the second is absent,
    // and the call reports failure instead of returning the shorter text.
    EXPECT_FALSE(Chunking::GetString(entries, "mergedField", 2, out));
    EXPECT_TRUE(Chunking::IsContinuationKey("levelProgress2"));
    EXPECT_FALSE(Chunking::IsContinuationKey("mergedField"));
}

class SaveChunks : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture object for each test, so the environment is set up again
    // before every body and does not carry over.
    save_test::SaveEnvironment env;
};

TEST_F(SaveChunks, TheKeyTableCoversTheSaveInFourGroups) {
    EXPECT_EQ(PlayFabPlayerDataAdapter::KeyMapping().size(), 38u);
    EXPECT_EQ(PlayFabPlayerDataAdapter::ParentKeys(),
              (std::vector<std::string>{"mergedField", "levelProgress", "factoryProgress", "tiles"}));
    // Walks the fields the save really writes, so a field added to the save without a table entry
    // fails here. abGroup is looked up as ABGroup, the spelling the table uses.
    for (const std::string& key : SavedFieldNames<PlayerDataStore>())
        EXPECT_NE(PlayFabPlayerDataAdapter::GetMappingEntry(key == "abGroup" ? "ABGroup" : key), nullptr)
            << key;
}

TEST_F(SaveChunks, ALargeSaveRoundTripsToTheSameText) {
    PlayerDataStore save = save_test::MakePopulatedSave(300, 2000);
    const std::string text = save.ToJSON();
    // Guards the test's premise: a save that fitted into a chunk or two would say little about
    // splitting and joining.
    ASSERT_GT(text.size(), 2 * Chunking::MAX_VALUE_SIZE);
    const UserDataEntries entries = PlayFabPlayerDataAdapter::DictionaryFromPlayerData(save);
    // The numbered key shows that a single group outgrew one chunk, not merely that the groups
    // together are large.
    EXPECT_TRUE(entries.count("levelProgress2"));
    EXPECT_TRUE(entries.count("tiles"));
    PlayerDataStore back = PlayFabPlayerDataAdapter::PlayerDataFromDictionary(entries);
    EXPECT_EQ(back.ToJSON(), text);
    EXPECT_EQ(back.ComputeHash(), save.ComputeHash());
}

TEST_F(SaveChunks, DownloadsThatAreNotAWholeSaveAreRefused) {
    // The 300 has to make level progress spill into a second chunk. Erasing an absent key does
    // nothing, so otherwise the "a chunk missing" case would leave the download intact and nothing
    // would be thrown.
    PlayerDataStore save = save_test::MakePopulatedSave(300, 50);
    const UserDataEntries whole = PlayFabPlayerDataAdapter::DictionaryFromPlayerData(save);
    struct Case {
        const char* what;
        std::function<void(UserDataEntries&)> damage;
    };
    // The cases fail at different depths: missing entries, text that does not parse, a negative
    // count, and finally valid JSON whose field has the wrong type. All must surface as the same
    // exception, so a caller has one thing to catch.
    const Case cases[] = {
        {"no merged fields", [](UserDataEntries& e) { e.erase("mergedField"); }},
        {"a chunk missing", [](UserDataEntries& e) { e.erase("levelProgress2"); }},
        {"a counted group missing", [](UserDataEntries& e) { e.erase("tiles"); }},
        {"a group that is not JSON", [](UserDataEntries& e) { e["tiles"] = "[{"; }},
        {"broken counts", [](UserDataEntries& e) { e["chunkCounts"] = "{\"tiles\":-1}"; }},
        {"not a save", [](UserDataEntries& e) { e["mergedField"] = "{\"totalTrains\":\"many\"}"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case damages its own copy; otherwise the damage would add up and a later case could
        // pass because of an earlier one.
        UserDataEntries entries = whole;
        c.damage(entries);
        EXPECT_THROW(PlayFabPlayerDataAdapter::PlayerDataFromDictionary(entries), PlayerDataRebuildError);
    }
}

TEST_F(SaveChunks, ChunksLeftFromALongerUploadAreNotJoined) {
    PlayerDataStore big = save_test::MakePopulatedSave(300, 5);
    PlayerDataStore small = save_test::MakePopulatedSave(1, 5);
    UserDataEntries stored = PlayFabPlayerDataAdapter::DictionaryFromPlayerData(big);
    // Without a third chunk from the big save there would be nothing stale to trip over and the
    // test would pass emptily.
    ASSERT_TRUE(stored.count("levelProgress3"));
    for (auto& [key, value] : PlayFabPlayerDataAdapter::DictionaryFromPlayerData(small))
        stored[key] = value;  // an update that only writes its own keys
    // levelProgress3 of the big save is still stored, but the chunkCounts written with the small
    // one must decide how many chunks are joined. Joining for as long as numbered keys exist could
    // append the old tail.
    EXPECT_EQ(PlayFabPlayerDataAdapter::PlayerDataFromDictionary(stored).ToJSON(), small.ToJSON());
}

TEST_F(SaveChunks, UnknownEntriesAreIgnoredAndOlderUploadsWithoutCountsStillRead) {
    PlayerDataStore save = save_test::MakePopulatedSave();
    UserDataEntries entries = PlayFabPlayerDataAdapter::DictionaryFromPlayerData(save);
    // With the counts gone, the reader has to work out from the keys present how many chunks each
    // group has.
    entries.erase("chunkCounts");
    entries["somethingElse"] = "{}";
    EXPECT_EQ(PlayFabPlayerDataAdapter::PlayerDataFromDictionary(entries).ToJSON(), save.ToJSON());
}

}  // namespace
