/*
 * Fills numbered placeholders in localised texts and checks such texts without filling them. Walk
 * scans the text and passes literal runs and parsed placeholders to two callbacks; Check and
 * Format differ only in those callbacks, so they accept the same syntax. The first error, from the
 * parser or a callback, ends the scan. No state is kept between calls.
 */
#include "ui/localisation/language/localised_format.h"

#include <fmt/format.h>

#include "engine/log/log.h"

namespace sy {
namespace {

// A width of 0 means no padding, and the argument's own text is used.
struct Placeholder {
    int index = 0;
    int width = 0;  // zero padding of integers
};

// Reads "{index[:spec]}" starting after the "{" at `pos`; advances `pos` past the "}".
std::optional<Placeholder> ReadPlaceholder(std::string_view text, std::size_t& pos, std::string& error) {
    const std::size_t close = text.find('}', pos);
    if (close == std::string_view::npos) {
        error = fmt::format("unclosed '{{' at {0}", pos - 1);
        return std::nullopt;
    }
    const std::string_view body = text.substr(pos, close - pos);
    const std::size_t colon = body.find(':');
    // Without a colon `colon` is npos and substr takes the whole body. "{1:00}" splits into number
    // "1" and spec "00", which gives index 1 and width 2.
    const std::string_view number = body.substr(0, colon);
    const std::string_view spec =
        colon == std::string_view::npos ? std::string_view{} : body.substr(colon + 1);
    Placeholder p;
    // Digits only, and at most three of them, so std::stoi below cannot throw; signs and spaces
    // are refused.
    if (number.empty() || number.size() > 3 ||
        number.find_first_not_of("0123456789") != std::string_view::npos) {
        error = fmt::format("'{{{0}}}' is not a numbered placeholder", body);
        return std::nullopt;
    }
    p.index = std::stoi(std::string(number));
    if (!spec.empty()) {
        if (spec.find_first_not_of('0') == std::string_view::npos) {
            if (spec.size() > static_cast<std::size_t>(LocalisedFormat::MAX_WIDTH)) {
                error = fmt::format("a padding of {0} in '{{{1}:...}}' is wider than {2}", spec.size(),
                                    number, LocalisedFormat::MAX_WIDTH);
                return std::nullopt;
            }
            p.width = static_cast<int>(spec.size());
        } else if (spec.size() == 2 && (spec[0] == 'D' || spec[0] == 'd') && spec[1] >= '0' &&
                   spec[1] <= '9') {
            // "D2" means the same as "00". "D0" gives width 0, so no padding.
            p.width = spec[1] - '0';
        } else {
            error = fmt::format("unknown format '{0}' in '{{{1}}}'", spec, body);
            return std::nullopt;
        }
    }
    // Moved only on success; after an error Walk stops and does not use `pos`.
    pos = close + 1;
    return p;
}

// Walks the text once; `emit` receives literal runs and placeholders. Returns the error, if any.
template <typename Literal, typename Hole>
std::optional<std::string> Walk(std::string_view text, Literal&& literal, Hole&& hole) {
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '{') {
            // Doubled braces are tested first, so "{{0}}" comes out as the literal "{0}" and not
            // as a placeholder.
            if (i + 1 < text.size() && text[i + 1] == '{') {
                literal(std::string_view("{"));
                i += 2;
                continue;
            }
            std::size_t pos = i + 1;
            std::string error;
            const std::optional<Placeholder> p = ReadPlaceholder(text, pos, error);
            if (!p) return error;
            if (auto e = hole(*p)) return e;
            i = pos;
        } else if (c == '}') {
            if (i + 1 < text.size() && text[i + 1] == '}') {
                literal(std::string_view("}"));
                i += 2;
                continue;
            }
            return fmt::format("stray '}}' at {0}", i);
        } else {
            // The character at `i` is no brace here, so the run has at least one character and the
            // loop always advances.
            const std::size_t next = text.find_first_of("{}", i);
            const std::size_t end = next == std::string_view::npos ? text.size() : next;
            literal(text.substr(i, end - i));
            i = end;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> LocalisedFormat::Check(std::string_view text, int argCount) {
    return Walk(
        text, [](std::string_view) {},
        [&](const Placeholder& p) -> std::optional<std::string> {
            // A negative `argCount` skips this test and leaves only the syntax check.
            if (argCount >= 0 && p.index >= argCount) {
                return fmt::format("placeholder {{{0}}} but only {1} argument(s)", p.index, argCount);
            }
            return std::nullopt;
        });
}

std::string LocalisedFormat::Format(std::string_view text, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(text.size() + 16);
    const std::optional<std::string> error = Walk(
        text, [&](std::string_view s) { out += s; },
        [&](const Placeholder& p) -> std::optional<std::string> {
            if (p.index >= static_cast<int>(args.size())) {
                return fmt::format("placeholder {{{0}}} but only {1} argument(s)", p.index, args.size());
            }
            const FormatArg& a = args[static_cast<std::size_t>(p.index)];
            // Padding applies only to arguments that carry an integer: 5 with width 2 becomes
            // "05", while a text argument ignores the width.
            if (p.width > 0 && a.integer) {
                out += fmt::format("{0:0{1}}", *a.integer, p.width);
            } else {
                out += a.text;
            }
            return std::nullopt;
        });
    // The partly built output is dropped and the raw text returned whole, so a malformed
    // translation stays visible on screen.
    if (error) {
        engine::Log::Error("Localised text \"{0}\" cannot be formatted: {1}", text, *error);
        return std::string(text);
    }
    return out;
}

}  // namespace sy
