#pragma once
// Clipboard: the text the player copies and pastes. While a window runs, the window driver puts the
// system clipboard behind it; otherwise (headless runs, tests) it is a store of the process's own, so
// copy and paste behave the same everywhere.
#include <string>
#include <string_view>

namespace engine {

class Clipboard {
  public:
    /// Where the text lives: the system's clipboard through the window driver.
    class Backend {
      public:
        virtual ~Backend() = default;
        virtual std::string GetText() = 0;
        virtual void SetText(const std::string& utf8) = 0;
    };

    static std::string GetText();
    static void SetText(std::string_view utf8);

    /// The backend in use from now on (nullptr: the process's own store). Its owner clears it before the
    /// backend goes away.
    static void SetBackend(Backend* backend);
    /// Back to an empty store of the process's own (between tests).
    static void Reset();
};

}  // namespace engine
