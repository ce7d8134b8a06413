#pragma once
// Alert: the game's native dialogs (the engine's dialogs: SDL's message box on the desktop). Answers reach
// the game through callbacks on the main thread, by way of a handler object named "_AlertHandler{0}".
//
// A dialog that cannot be shown (no display) counts as dismissed: a confirmation then answers Cancelled,
// never Success, so a destructive choice (which save to keep, quitting) is never taken by itself. Only the
// recording twin's explicit test mode answers at once.
#include <string>
#include <vector>

#include "engine/object/ref.h"
#include "services/alert_handler.h"
#include "services/alert_result.h"

namespace sy {

class Alert {
  public:
    static constexpr const char* HANDLER_NAME = "_AlertHandler{0}";

    /// A message with one button and no answer.
    static void ShowInfoAlert(const std::string& heading, const std::string& message,
                              const std::string& button);
    /// The same, answering Success however the dialog is closed.
    static void ShowInfoAlert(const std::string& heading, const std::string& message,
                              const std::string& button, AlertCallback callback);
    static void ShowConfirmAlert(const std::string& heading, const std::string& message,
                                 const std::string& cancel, const std::string& confirm,
                                 AlertCallback callback);
    static void ShowComplexAlert(const std::string& heading, const std::string& message,
                                 const std::string& cancel, const std::string& confirm,
                                 const std::string& alternative, AlertCallback callback);
    static void ShowActionSheet(AlertCallback callback, const std::string& heading,
                                const std::string& message, const std::string& cancel,
                                const std::string& confirm);
    static void ShowActionSheet(AlertCallback callback, const std::string& heading,
                                const std::string& message, const std::string& cancel,
                                const std::string& confirm, const std::string& alternative);
    /// Opens the mail writer with a "mailto:" link, every part percent-encoded.
    static void ShowEmailView(const std::string& recipient, const std::string& subject,
                              const std::string& body);

    template <typename H = AlertHandler>
    static H& CreateHandler();
    static std::string GenerateHandlerName();
    static void DestroyHandler(AlertHandler& handler);
    /// The live handler of that name, or null.
    static AlertHandler* FindHandler(const std::string& name);
    static int LiveHandlerCount();

  private:
    friend class AlertHandler;
    static AlertHandler& MakeHandler(engine::GameObject& go, AlertHandler& handler);
    static void Forget(const AlertHandler& handler);
    static std::vector<engine::Ref<AlertHandler>>& handlers();
};

}  // namespace sy

#include "engine/object/game_object.h"

namespace sy {

template <typename H>
H& Alert::CreateHandler() {
    engine::GameObject& go = engine::GameObject::Create(GenerateHandlerName());
    H& h = go.AddComponent<H>();
    MakeHandler(go, h);
    return h;
}

}  // namespace sy
