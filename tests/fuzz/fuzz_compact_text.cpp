// The compact text forms read from saves, data and links: compressed tile entries, dates, build version
// numbers, Base64 names and link query strings. The input's first line goes to each reader.
#include "core/utils/string_utils.h"
#include "core/utils/web_utils.h"
#include "engine/codec/base64.h"
#include "fuzz_support.h"
#include "playerdata/records/tile_save_records.h"
#include "playerdata/save/save_codec.h"

// Holds its readers to two standards. Tiles and Base64 that decode must survive being written and
// decoded again, while the other readers only have to return without crashing and their results
// are dropped. No reader depends on another, so a refusal by one does not stop the next.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::Text(data, size);
    const std::string first = text.substr(0, text.find('\n'));
    // Serves as the second version and as the parameter name below. The newline itself is dropped,
    // so "1.2\n1.3" gives "1.2" and "1.3"; without a newline, first is the whole text and this is
    // empty.
    const std::string rest = first.size() < text.size() ? text.substr(first.size() + 1) : std::string();

    if (const auto tile = sy::TileDefinition::FromCompressedString(first)) {
        const std::string written = tile->ToCompressedString();
        const auto again = sy::TileDefinition::FromCompressedString(written);
        if (!again || !(*again == *tile)) fuzz::Fail("a compressed tile reads back differently:", written);
    }
    if (const auto date = sy::save_codec::ParseDate(first)) (void)sy::save_codec::FormatDate(*date);
    if (const auto bytes = engine::base64::Decode(first)) {
        // Bytes are compared rather than texts, so an input that Encode would spell differently
        // still passes. A second decode that yields nothing fails too.
        if (engine::base64::Decode(engine::base64::Encode(*bytes)) != bytes)
            fuzz::Fail("Base64 does not read back");
    }
    (void)sy::StringUtils::GetVersionNumberFromString(first);
    (void)sy::StringUtils::CompareVersions(first, rest);
    (void)sy::StringUtils::EnumerateStringsWithPreAndPostChars(text, '[', ']');
    (void)sy::StringUtils::StripRichTextTags(text);
    (void)sy::WebUtils::GetQueryParamsFromURL(first);
    (void)sy::WebUtils::GetIntParameterFromURL(first, rest, 0);
    (void)sy::WebUtils::UnEscapeURL(text);
    return 0;
}
