/*
 * Shows native dialogs and brings the pressed button back as an AlertResult. A dialog with a
 * callback gets a handler object under a generated name; the answer looks it up by that name, runs
 * its callbacks and destroys it. The list in handlers() is shared by lookup, count and removal.
 * The handler has to be made before the dialog is shown, as an answer without a handler is
 * dropped.
 */
#include "services/alert.h"

#include <algorithm>
#include <charconv>
#include <random>

#include "engine/log/log.h"
#include "engine/object/world.h"
#include "engine/platform/platform_services.h"
#include "engine/scene/scene_manager.h"

namespace sy {
namespace {

// The answer of a dialog shown for `handler`, delivered only while that handler still lives.
engine::NativeDialogs::Answer AnswerTo(const AlertHandler& handler, std::vector<AlertResult> byButton,
                                       AlertResult dismissed) {
    // Keeps the name and not the handler's address, because the handler may be destroyed before
    // the player answers.
    return [name = handler.gameObject().name, byButton = std::move(byButton), dismissed](int index) {
        AlertHandler* h = Alert::FindHandler(name);
        if (!h) return;  // answered already
        // An index outside the button list counts as a dismissal. With two buttons, 0 and 1 pick
        // from byButton, while -1 or 2 gives the dismissed result.
        const bool known = index >= 0 && index < static_cast<int>(byButton.size());
        h->RunCallbacks(known ? byButton[static_cast<std::size_t>(index)] : dismissed);
    };
}

AlertHandler& HandlerWith(AlertCallback callback) {
    AlertHandler& h = Alert::CreateHandler();
    h.callbacks.push_back(std::move(callback));
    return h;
}

}  // namespace

std::vector<engine::Ref<AlertHandler>>& Alert::handlers() {
    static std::vector<engine::Ref<AlertHandler>> live;  // handlers waiting for an answer
    return live;
}

// Draws until no waiting handler has the name; two handlers sharing one would let an answer reach
// the wrong callbacks.
std::string Alert::GenerateHandlerName() {
    for (;;) {
        // Not the engine's random source: showing a dialog must not change the game's random stream.
        static std::mt19937 names{std::random_device{}()};
        const int n = std::uniform_int_distribution<int>(0, 2147483646)(names);
        std::string name = engine::Log::FormatRuntime(HANDLER_NAME, n);
        if (!FindHandler(name)) return name;
    }
}

AlertHandler& Alert::MakeHandler(engine::GameObject& go, AlertHandler& handler) {
    // Keeps the handler through a scene change, so that a dialog still open afterwards can deliver
    // its answer.
    if (engine::SceneManager* scenes = engine::SceneManager::Current()) scenes->DontDestroyOnLoad(go);
    handlers().emplace_back(&handler);
    return handler;
}

AlertHandler* Alert::FindHandler(const std::string& name) {
    for (auto& ref : handlers()) {
        AlertHandler* h = ref.Get();
        // A handler marked for destruction may still exist for a while but must not take another
        // answer.
        if (h && !h->IsMarkedForDestroy() && h->gameObject().name == name) return h;
    }
    return nullptr;
}

int Alert::LiveHandlerCount() {
    // References to destroyed handlers are dropped first, so the size counts living ones only.
    std::erase_if(handlers(), [](const engine::Ref<AlertHandler>& r) { return r.Get() == nullptr; });
    return static_cast<int>(handlers().size());
}

void Alert::Forget(const AlertHandler& handler) {
    std::erase_if(handlers(), [&](const engine::Ref<AlertHandler>& r) {
        return r.Get() == nullptr || r.Get() == &handler;
    });
}

void Alert::DestroyHandler(AlertHandler& handler) {
    // Taken off the list before the destruction, so lookups stop finding it at once.
    Forget(handler);
    engine::Destroy(&handler.gameObject());
}

void Alert::ShowInfoAlert(const std::string& heading, const std::string& message, const std::string& button) {
    // With no callback there is no answer to deliver, so no handler is made.
    engine::PlatformServices::Dialogs().Show({heading, message, {button}, 0}, {});
}

void Alert::ShowInfoAlert(const std::string& heading, const std::string& message, const std::string& button,
                          AlertCallback callback) {
    AlertHandler& h = HandlerWith(std::move(callback));
    // Both the button and a dismissal give Success, since the message has been seen either way.
    engine::PlatformServices::Dialogs().Show({heading, message, {button}, 0},
                                             AnswerTo(h, {AlertResult::Success}, AlertResult::Success));
}

void Alert::ShowConfirmAlert(const std::string& heading, const std::string& message,
                             const std::string& cancel, const std::string& confirm, AlertCallback callback) {
    AlertHandler& h = HandlerWith(std::move(callback));
    // The results must stand in the same order as the buttons: index 0 is cancel, index 1 confirm.
    engine::PlatformServices::Dialogs().Show(
        {heading, message, {cancel, confirm}, 0},
        AnswerTo(h, {AlertResult::Cancelled, AlertResult::Success}, AlertResult::Cancelled));
}

void Alert::ShowComplexAlert(const std::string& heading, const std::string& message,
                             const std::string& cancel, const std::string& confirm,
                             const std::string& alternative, AlertCallback callback) {
    AlertHandler& h = HandlerWith(std::move(callback));
    // The buttons do not follow the parameter order: the alternative sits in the middle, so index
    // 1 gives Alternate and index 2 Success. The two lists have to be changed together.
    engine::PlatformServices::Dialogs().Show(
        {heading, message, {cancel, alternative, confirm}, 0},
        AnswerTo(h, {AlertResult::Cancelled, AlertResult::Alternate, AlertResult::Success},
                 AlertResult::Cancelled));
}

void Alert::ShowActionSheet(AlertCallback callback, const std::string& heading, const std::string& message,
                            const std::string& cancel, const std::string& confirm) {
    // Shown as an ordinary confirm dialog; only the position of the callback parameter differs.
    ShowConfirmAlert(heading, message, cancel, confirm, std::move(callback));
}

void Alert::ShowActionSheet(AlertCallback callback, const std::string& heading, const std::string& message,
                            const std::string& cancel, const std::string& confirm,
                            const std::string& alternative) {
    ShowComplexAlert(heading, message, cancel, confirm, alternative, std::move(callback));
}

void Alert::ShowEmailView(const std::string& recipient, const std::string& subject, const std::string& body) {
    engine::PlatformServices::Shell().OpenUrl(engine::MailtoUrl(recipient, subject, body));
}

void AlertHandler::RunCallbacks(AlertResult result) {
    if (!hasResponded) {
        // Set before the callbacks run, so a callback that leads back here cannot start them a
        // second time.
        hasResponded = true;
        for (const AlertCallback& c : callbacks) {
            if (c) c(result);
        }
    }
    // Checked because a callback may already have caused the handler's destruction.
    if (!IsMarkedForDestroy()) Alert::DestroyHandler(*this);
}

void AlertHandler::OnDestroy() {
    // Covers a handler destroyed without an answer; after DestroyHandler the entry is already gone
    // and this removes nothing more.
    Alert::Forget(*this);
}

int ActionSheetAlertHandler::GetResultIndex(const std::string& text) {
    int value = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number: "2" gives 2, while "2x", " 2" and an empty text give -1,
    // as does a number too large for int.
    if (ec != std::errc{} || end != text.data() + text.size()) return -1;
    return value;
}

}  // namespace sy
