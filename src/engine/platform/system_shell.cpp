/*
 * Links are built here as percent-encoded text and then handed on whole, either to SDL or to an
 * in-memory list. MailtoUrl and FileUrl both go through PercentEncode and differ in the bytes they
 * keep. Both shells refuse an empty link.
 */
#include "engine/platform/system_shell.h"

#include <SDL.h>

#include <fmt/format.h>

#include "engine/log/log.h"

namespace engine {

bool SdlSystemShell::OpenUrl(const std::string& url) {
    if (url.empty()) return false;
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Could not open link {0}: {1}", url, SDL_GetError());
        return false;
    }
    return true;
}

bool RecordingSystemShell::OpenUrl(const std::string& url) {
    if (url.empty()) return false;
    opened_.push_back(url);
    return true;
}

std::string PercentEncode(std::string_view text, std::string_view keep) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        // Works on single bytes, so a UTF-8 "é" comes out as %C3%A9. A NUL is encoded even when
        // `keep` holds one.
        if (unreserved || (c != 0 && keep.find(ch) != std::string_view::npos)) {
            out.push_back(ch);
        } else {
            out += fmt::format("%{:02X}", c);
        }
    }
    return out;
}

std::string MailtoUrl(std::string_view recipient, std::string_view subject, std::string_view body) {
    // Each part is encoded before joining, so a subject "a&b" becomes a%26b and can't start a new
    // query field.
    return fmt::format("mailto:{0}?subject={1}&body={2}", PercentEncode(recipient, "@+"),
                       PercentEncode(subject), PercentEncode(body));
}

std::string FileUrl(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(path, ec);
    // With no absolute form to be had, the path is used as given.
    if (ec) full = path;
    return "file://" + PercentEncode(full.lexically_normal().generic_string(), "/");
}

}  // namespace engine
