// The save read straight from its text and written straight into one buffer must give exactly what the
// tree codec gives: the same values, the same bytes, and for a text it cannot be sure of, the tree's own
// reading and its exact error.
#include "playerdata/codec/save_fast_codec.h"

#include <gtest/gtest.h>

#include <string>

#include "playerdata/player_progression_helper.h"
#include "playerdata/save/player_data_store.h"
#include "save_fixture.h"

namespace {

using namespace sy;

// The result of one reading, in a form that makes two readers comparable with a single ==: no
// record, the record as text, or the error message. Comparing text also works for NaN, which is
// unequal to itself as a float but is written as null.
struct Outcome {
    bool none = false;
    std::string text;  // the record read, written back by the tree writer
    std::string error;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

std::ostream& operator<<(std::ostream& os, const Outcome& o) {
    return os << (o.none ? "none" : o.error.empty() ? o.text : "error: " + o.error);
}

// The reference form: the record becomes a JSON tree first and text second, without the direct
// writer.
std::string TreeText(const PlayerDataStore& save) {
    return SaveJsonWriter::Write(ToSaveJson(save));
}

/// The tree codec alone: parse, then read the tree.
Outcome ReadThroughTree(const std::string& text) {
    try {
        const std::optional<SaveJson> j = PlayerProgressionHelper::Parse(text);
        // An empty result from the parser and a JSON null both count as no record.
        if (!j || j->is_null()) return {true, {}, {}};
        PlayerDataStore save{};
        // The conversion stays inside the try block because it can reject a value that parsed
        // well, such as text where a number belongs.
        FromSaveJson(*j, save);
        return {false, TreeText(save), {}};
    } catch (const SaveReadError& e) {
        return {false, {}, e.what()};
    }
}

/// What the save's reader gives now.
Outcome Read(const std::string& text) {
    try {
        const std::optional<PlayerDataStore> save =
            PlayerProgressionHelper::Deserialize<PlayerDataStore>(text);
        if (!save) return {true, {}, {}};
        return {false, TreeText(*save), {}};
    } catch (const SaveReadError& e) {
        return {false, {}, e.what()};
    }
}

// Asks the fast reader alone. False means that it declined the text, which is not yet an error:
// the tree may still read it. The record it fills is dropped, since only the route matters here.
bool TakenFast(const std::string& text) {
    std::optional<PlayerDataStore> out;
    return FastDeserializeSave(text, out);
}

class SaveFastCodecTest : public ::testing::Test {
  protected:
    save_test::SaveEnvironment env;
    engine::LogCapture log;
};

TEST_F(SaveFastCodecTest, WritesTheTreeWritersBytesAndReadsThemBack) {
    // An empty, a small and a large save, so that empty lists and long ones both pass through the
    // direct writer.
    for (const auto& [cities, tiles] : {std::pair{0, 0}, std::pair{3, 5}, std::pair{40, 300}}) {
        SCOPED_TRACE(cities);
        PlayerDataStore save = save_test::MakePopulatedSave(cities, tiles);
        // These values strain the writer: a float that needs an exponent, one that JSON cannot
        // express, and a text with quotes, a backslash, a control character, two- and four-byte
        // characters and a stray byte that is not UTF-8.
        save.SetFloat("tiny", 1e-30f);
        save.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        save.SetString("text", "caf\xC3\xA9 \"<q>\" \\ \x01 \xF0\x9F\x98\x80 \xFF");
        std::string direct;
        WriteSaveText(save, direct);
        const std::string tree = TreeText(save);
        ASSERT_EQ(direct, tree);
        // Without this check a fast reader that declined everything would still pass, because Read
        // would fall back to the tree and agree with it.
        ASSERT_TRUE(TakenFast(direct));
        EXPECT_EQ(Read(direct), ReadThroughTree(direct));
        // The round trip is judged by the text and not by the fields: NaN becomes null and the
        // stray byte becomes U+FFFD, so the original values do not all return, but writing again
        // must give the same bytes.
        EXPECT_EQ(Read(direct).text, tree);
    }
}

TEST_F(SaveFastCodecTest, EveryTextReadsAsTheTreeReadsIt) {
    struct Case {
        const char* name;
        std::string text;
        // False covers two kinds of text: those the tree reads well, such as a repeated member,
        // and those it rejects with an error.
        bool fast;  // read without the tree
    };
    // A repeated totalTrains of 5 and then 7 reads as 7, and finding that out is left to the tree.
    // 3000000000 is above the 32-bit limit of 2147483647, so the tree has to word the error. The
    // ten-entry dictionary repeats its first key at the very end, so the repeat must be found
    // across the whole dictionary and not just between neighbours. The text with a NUL passes its
    // length, 19, because a plain literal would end at the NUL.
    const Case cases[] = {
        {"plain members", R"({"savedVersion":10,"totalTrains":5})", true},
        {"members out of order, unknown ones skipped",
         R"({"totalTrains":5,"zz":[1,{"a":null},"\u00e9"],"savedVersion":10})", true},
        {"null record and null list", R"({"saveInfoData":null,"tiles":null,"levelProgress":null})", true},
        {"escapes and a surrogate pair",
         R"({"stringDataStore":{"k\u00e9\"":"a\\b\n\u001f<\ud83d\ude00","":""}})", true},
        {"numbers of every kind in floats",
         R"({"floatDataStore":{"a":0.1,"b":-0,"c":null,"d":3,"e":1E+20,"f":18446744073709551616,"g":-2.5e-3}})",
         true},
        {"tiles of both forms and kept aside",
         R"({"tiles":[{"c":"1x0<NS>"},{"c":"junk"},5,{"N":2,"cx":[]}]})", true},
        {"enumeration by name and by number", R"({"platform":"Android","ABGroup":1})", true},
        {"a repeated member: the last value", R"({"totalTrains":5,"totalTrains":7})", false},
        {"a repeated dictionary key", R"({"intDataStore":{"a":1,"b":2,"a":3}})", false},
        {"a repeated key in a large dictionary",
         R"({"intDataStore":{"a":1,"b":2,"c":3,"d":4,"e":5,"f":6,"g":7,"h":8,"i":9,"a":10}})", false},
        {"a byte-order mark", "\xEF\xBB\xBF{\"totalTrains\":5}", false},
        {"a NUL after the text", std::string("{\"totalTrains\":5}\0x", 19), false},
        {"a lone low surrogate", R"({"lastUsedPlayfabDeviceID":"\udc00"})", false},
        {"a lone high surrogate", R"({"lastUsedPlayfabDeviceID":"\ud800"})", false},
        {"ill-formed UTF-8", "{\"lastUsedPlayfabDeviceID\":\"\xC0\xAF\"}", false},
        // The text ends inside a multi-byte sequence: the check must not read past the text.
        {"cut inside a UTF-8 sequence", "{\"a\xE5", false},
        {"cut inside a four-byte sequence", "{\"lastUsedPlayfabDeviceID\":\"\xF0\x9F", false},
        {"an integer out of range", R"({"totalTrains":3000000000})", false},
        {"a fraction for an integer", R"({"totalTrains":1.0})", false},
        {"a number beyond double range", R"({"totalTrains":1e400})", false},
        {"a float that underflows", R"({"floatDataStore":{"a":1e-400}})", false},
        {"a float beyond float range", R"({"floatDataStore":{"a":1e39}})", false},
        {"a wrong kind deep inside", R"({"levelProgress":{"A":{"trns":"x"}}})", false},
        {"a list where a dictionary is", R"({"levelProgress":[]})", false},
        {"a bad date", R"({"timeStampKeyStore":{"a":"2024-01-02T03:04:05Z","b":"2024-02-30T00:00:00"}})",
         false},
        {"an unknown member name", R"({"platform":"Amiga"})", false},
        {"trailing text", R"({"totalTrains":5} x)", false},
        {"a syntax error", "garbage{", false},
        {"a cut-off text", R"({"savedVersion":10,"totalTrains":)", false},
        {"null", "null", true},
        {"white space only", " \n\t", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two separate promises: the result equals the tree's, error text included, and the route
        // is the one listed. The first alone would not notice a reader that had become slow, the
        // second alone would not notice wrong values.
        EXPECT_EQ(Read(c.text), ReadThroughTree(c.text));
        EXPECT_EQ(TakenFast(c.text), c.fast);
    }
}

}  // namespace
