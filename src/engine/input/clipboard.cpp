#include "engine/input/clipboard.h"

namespace engine {

namespace {

struct ClipboardState {
    Clipboard::Backend* backend = nullptr;
    std::string local;
};

ClipboardState& State() {
    static ClipboardState state;
    return state;
}

}  // namespace

std::string Clipboard::GetText() {
    ClipboardState& s = State();
    return s.backend ? s.backend->GetText() : s.local;
}

void Clipboard::SetText(std::string_view utf8) {
    ClipboardState& s = State();
    if (s.backend) {
        s.backend->SetText(std::string(utf8));
    } else {
        s.local = std::string(utf8);
    }
}

void Clipboard::SetBackend(Backend* backend) {
    State().backend = backend;
}

void Clipboard::Reset() {
    State() = ClipboardState{};
}

}  // namespace engine
