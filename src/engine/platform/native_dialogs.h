#pragma once
// Native dialogs: a message with up to three buttons that answers with the index of the button chosen.
// The desktop form is SDL's message box (or, where the system cannot show one, a fallback such as the
// game's own window); the recording twin keeps each request and answers only when a test says so (or at
// once, when a test asks for that explicitly).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct DialogRequest {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;  // shown left to right
    /// The answer when the dialog is closed without a button (or cannot be shown at all).
    int dismissAnswer = -1;
};

class NativeDialogs {
  public:
    using Answer = std::function<void(int buttonIndex)>;
    virtual ~NativeDialogs() = default;
    /// Shows the dialog; `answer` is called once, on the main thread, with the chosen button's index
    /// or `dismissAnswer`.
    virtual void Show(const DialogRequest& request, Answer answer) = 0;
};

/// SDL's modal message box. Without a window the answer is `dismissAnswer` at once; with a window whose
/// system cannot show the box (no message-box support there), the fallback shows it when there is one.
class SdlNativeDialogs final : public NativeDialogs {
  public:
    explicit SdlNativeDialogs(std::shared_ptr<NativeDialogs> fallback = nullptr)
        : fallback_(std::move(fallback)) {}
    void Show(const DialogRequest& request, Answer answer) override;

  private:
    std::shared_ptr<NativeDialogs> fallback_;
};

class RecordingNativeDialogs final : public NativeDialogs {
  public:
    void Show(const DialogRequest& request, Answer answer) override;
    const std::vector<DialogRequest>& Requests() const { return requests_; }
    /// Dialogs shown and not yet answered.
    int Pending() const;
    /// Answers the oldest unanswered dialog; false when there is none.
    bool AnswerNext(int buttonIndex);
    /// Test mode: answer every later dialog at once with this button (nothing: wait for AnswerNext).
    void SetImmediateAnswer(std::optional<int> buttonIndex) { immediate_ = buttonIndex; }

  private:
    std::vector<DialogRequest> requests_;
    std::vector<Answer> waiting_;
    std::optional<int> immediate_;
};

}  // namespace engine
