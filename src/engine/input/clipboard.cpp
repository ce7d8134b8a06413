/*
 * Sends copy and paste to the installed backend, or to a string in one process-wide state when
 * there is none.
 */
#include "engine/input/clipboard.h"

namespace engine {

namespace {

struct ClipboardState {
    Clipboard::Backend* backend = nullptr;
    std::string local;
};

ClipboardState& ClipboardStateInstance() {
    static ClipboardState state;
    return state;
}

}  // namespace

std::string Clipboard::GetText() {
    ClipboardState& s = ClipboardStateInstance();
    return s.backend ? s.backend->GetText() : s.local;
}

void Clipboard::SetText(std::string_view utf8) {
    ClipboardState& s = ClipboardStateInstance();
    if (s.backend) {
        s.backend->SetText(std::string(utf8));
    } else {
        s.local = std::string(utf8);
    }
}

// The local text is kept meanwhile and shows again once the backend is nullptr.
void Clipboard::SetBackend(Backend* backend) {
    ClipboardStateInstance().backend = backend;
}

void Clipboard::Reset() {
    ClipboardStateInstance() = ClipboardState{};
}

}  // namespace engine
