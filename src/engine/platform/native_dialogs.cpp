#include "engine/platform/native_dialogs.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "engine/log/log.h"

namespace engine {

void SdlNativeDialogs::Show(const DialogRequest& request, Answer answer) {
    // Without a window (a headless run) nobody can answer, and SDL would launch a desktop helper whose
    // modal box would hold the run until someone closes it: the dismiss answer is given at once.
    if (SDL_GL_GetCurrentWindow() == nullptr) {
        Log::Info("Native dialog '{0}' not shown: no window; taken as dismissed", request.title);
        if (answer) answer(request.dismissAnswer);
        return;
    }
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (std::size_t i = 0; i < request.buttons.size(); ++i) {
        SDL_MessageBoxButtonData b{};
        b.buttonid = static_cast<int>(i);
        b.text = request.buttons[i].c_str();
        if (static_cast<int>(i) == request.dismissAnswer) b.flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        buttons.push_back(b);
    }
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_INFORMATION;
    box.window = SDL_GL_GetCurrentWindow();
    box.title = request.title.c_str();
    box.message = request.message.c_str();
    box.numbuttons = static_cast<int>(buttons.size());
    box.buttons = buttons.data();
    int chosen = request.dismissAnswer;
    if (SDL_ShowMessageBox(&box, &chosen) != 0) {
        if (fallback_) {
            // The player still reads it and answers it, in the game's own window.
            Log::Info("Native dialog '{0}' shown in the game: {1}", request.title, SDL_GetError());
            fallback_->Show(request, std::move(answer));
            return;
        }
        Log::Warning("Native dialog '{0}' could not be shown ({1}); taken as dismissed", request.title,
                     SDL_GetError());
        chosen = request.dismissAnswer;
    } else if (chosen < 0) {
        chosen = request.dismissAnswer;  // closed with the window's close button
    }
    if (answer) answer(chosen);
}

void RecordingNativeDialogs::Show(const DialogRequest& request, Answer answer) {
    requests_.push_back(request);
    if (immediate_) {
        if (answer) answer(*immediate_);
        return;
    }
    waiting_.push_back(std::move(answer));
}

int RecordingNativeDialogs::Pending() const {
    return static_cast<int>(waiting_.size());
}

bool RecordingNativeDialogs::AnswerNext(int buttonIndex) {
    if (waiting_.empty()) return false;
    Answer a = std::move(waiting_.front());
    waiting_.erase(waiting_.begin());
    if (a) a(buttonIndex);
    return true;
}

}  // namespace engine
