/*
 * Checks the limit on how deep JSON text may nest, and that parse errors can be shown without
 * quoting the document. NestingError works on raw text, which need not be valid JSON. The last
 * test checks that settings files and assets are refused with the same message.
 */
#include "engine/assets/json_text_check.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/field_reader.h"
#include "engine/settings/settings_file.h"

using engine::JsonTextCheck;

namespace {

// Nested(2) is "[[]]": a valid document of exactly that depth.
std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

}  // namespace

TEST(JsonTextCheck, CountsOnlyTheBracketsOutsideStrings) {
    struct Case {
        const char* name;
        std::string text;
        bool refused;
    };
    // The limit is inclusive: 128 levels pass and 129 do not. Brackets need not balance, as the
    // 200 open braces show. After an escaped quote the string goes on, so its braces do not count;
    // after an escaped backslash it ends, so they do. If 500 closers took the depth to -500, the
    // 129 openers would reach only -371 and slip through.
    const Case cases[] = {
        {"at the limit", Nested(JsonTextCheck::MAX_DEPTH), false},
        {"one past it", Nested(JsonTextCheck::MAX_DEPTH + 1), true},
        {"objects count too", std::string(200, '{') + "}", true},
        {"wide, not deep", "[" + std::string(100000, '1').replace(1, 1, ",") + "]", false},
        {"brackets in a string", "[\"" + std::string(1000, '[') + "\"]", false},
        {"an escaped quote does not end the string", "[\"\\\"" + std::string(1000, '{') + "\"]", false},
        {"an escaped backslash does", "[\"\\\\\"," + Nested(200) + "]", true},
        {"closers first do not go below zero", std::string(500, ']') + Nested(129), true},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        const auto error = JsonTextCheck::NestingError(c.text);
        EXPECT_EQ(error.has_value(), c.refused) << c.name;
        if (error) {
            EXPECT_NE(error->find("nested deeper than 128 levels"), std::string::npos) << *error;
        }
    }
}

TEST(JsonTextCheck, ParseErrorsDoNotQuoteTheText) {
    try {
        const nlohmann::json j = nlohmann::json::parse(R"({"id": "5f2b9c1e-secret)");
        FAIL() << "parsed " << j.dump();
    } catch (const nlohmann::json::exception& e) {
        // First makes sure the library's message does hold the text; otherwise the check that it
        // is gone would prove nothing.
        ASSERT_NE(std::string(e.what()).find("5f2b9c1e"), std::string::npos) << "the library quotes it";
        const std::string shown = JsonTextCheck::ParseErrorText(e);
        EXPECT_EQ(shown.find("5f2b9c1e"), std::string::npos) << shown;
        EXPECT_NE(shown.find("parse error"), std::string::npos) << shown;
    }
}

TEST(JsonTextCheck, SettingsFilesAndAssetsNestedTooDeepAreRefusedByName) {
    std::string error;
    // Decode reports failure through its return value and the error string, while ParseJsonText
    // below throws an AssetError that starts with the asset's name.
    EXPECT_FALSE(engine::settings_file::Decode("{\"a\":" + Nested(300'000) + "}", error));
    EXPECT_NE(error.find("nested deeper"), std::string::npos) << error;
    try {
        const nlohmann::json j = engine::ParseJsonText(Nested(300'000), "levels/deep.json");
        FAIL() << "read " << j.type_name();
    } catch (const engine::AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("levels/deep.json: nested deeper"), std::string::npos)
            << e.what();
    }
}
