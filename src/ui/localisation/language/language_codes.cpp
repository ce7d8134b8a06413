#include "ui/localisation/language/language_codes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <utility>

#include "core/device/device_utils.h"

namespace sy {
namespace {

using L = LanguageId;

// The two-letter codes the game knows, both ways.
constexpr std::array<std::pair<std::string_view, LanguageId>, 13> kTwoLetter = {{
    {"th", L::Thai},
    {"ko", L::Korean},
    {"pl", L::Polish},
    {"es", L::Spanish},
    {"it", L::Italian},
    {"tr", L::Turkish},
    {"sv", L::Swedish},
    {"fr", L::French},
    {"de", L::German},
    {"ar", L::Arabic},
    {"pt", L::Portuguese},
    {"nl", L::Dutch},
    {"ja", L::Japanese},
}};

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

std::string LanguageCodes::GetLanguageCode(LanguageId language) {
    switch (language) {
        case L::Chinese:
            return "zh";
        case L::ChineseSimplified:
            return "zh-Hans";
        case L::ChineseTraditional:
            return "zh-Hant";
        default:
            break;
    }
    for (const auto& [code, id] : kTwoLetter) {
        if (id == language) return std::string(code);
    }
    return "en";
}

LanguageId LanguageCodes::GetSystemLanguage(std::string_view code) {
    // Too short to carry a language: read as no language at all rather than as English.
    if (code.size() < 2) return L::Unknown;
    const std::string_view first = code.substr(0, 2);
    if (first == "zh") {
        const bool simplified =
            code.find("cn") != std::string_view::npos || code.find("hans") != std::string_view::npos;
        return simplified ? L::ChineseSimplified : L::ChineseTraditional;
    }
    for (const auto& [c, id] : kTwoLetter) {
        if (c == first) return id;
    }
    return L::English;
}

std::string LanguageCodes::StoredCode(LanguageId language) {
    if (language == L::Unknown) return {};
    const std::string code = Lower(GetLanguageCode(language));
    // "en" stands for English alone; any other language without a code of its own keeps its name.
    if (code == "en" && language != L::English) return Lower(LanguageName(language));
    return code;
}

LanguageId LanguageCodes::ReadStoredLanguage(std::string_view stored) {
    if (stored.size() > 2) {
        for (int i = 0; i < static_cast<int>(L::Unknown); ++i) {
            const auto id = static_cast<LanguageId>(i);
            if (Lower(LanguageName(id)) == stored) return id;
        }
    }
    return GetSystemLanguage(stored);
}

LanguageId LanguageCodes::DeviceLanguage() {
    const std::optional<std::string> locale = DeviceUtils::EnvironmentLocale();
    if (!locale) return L::Unknown;
    // "zh_CN.UTF-8" carries its region after an underscore: "cn" still marks the simplified script.
    return GetSystemLanguage(Lower(*locale));
}

}  // namespace sy
