#pragma once
// Opening links and files with the desktop's own handlers (browser, mail writer, file manager), never
// through a command shell. The recording twin keeps the links.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SystemShell {
  public:
    virtual ~SystemShell() = default;
    /// Opens a link with its handler; false when none took it.
    virtual bool OpenUrl(const std::string& url) = 0;
};

/// SDL_OpenURL: hands the link to the desktop's handler without a shell.
class SdlSystemShell final : public SystemShell {
  public:
    bool OpenUrl(const std::string& url) override;
};

class RecordingSystemShell final : public SystemShell {
  public:
    bool OpenUrl(const std::string& url) override;
    const std::vector<std::string>& Opened() const { return opened_; }

  private:
    std::vector<std::string> opened_;
};

/// Percent-encodes every byte but the unreserved ones (letters, digits, "-._~") and those in `keep`.
std::string PercentEncode(std::string_view text, std::string_view keep = {});
/// A "mailto:" link with each part percent-encoded (the address keeps its "@").
std::string MailtoUrl(std::string_view recipient, std::string_view subject, std::string_view body);
/// A "file://" link to an absolute form of the path, percent-encoded (the slashes kept).
std::string FileUrl(const std::filesystem::path& path);

}  // namespace engine
