#pragma once
// AlertHandler: the short-lived object that waits for one native alert's answer, found by its unique
// name, and is destroyed by the answer. ActionSheetAlertHandler takes the answer as a button index text.
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "services/alert_result.h"

namespace sy {

class AlertHandler : public engine::Behaviour {
  public:
    std::vector<AlertCallback> callbacks;
    bool hasResponded = false;

    /// Calls the callbacks once (a second answer is dropped), then removes and destroys the handler.
    void RunCallbacks(AlertResult result);
    void HandleCallbackSuccess() { RunCallbacks(AlertResult::Success); }
    void HandleCallbackCancel() { RunCallbacks(AlertResult::Cancelled); }
    void HandleCallbackAlt() { RunCallbacks(AlertResult::Alternate); }

  protected:
    void OnDestroy() override;
};

class ActionSheetAlertHandler : public AlertHandler {
  public:
    /// The button index in a text ("2" is 2), −1 when it is not a number.
    static int GetResultIndex(const std::string& text);
};

}  // namespace sy
