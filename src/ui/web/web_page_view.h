#pragma once
// WebPageView: the platform's view of a web page beside a panel of the UI. It loads an address, is shown
// or hidden, takes an alpha and follows the panel's rectangle, and reports the page's start, finish (with
// the answer's status) and errors. The desktop form hands the page to the user's browser; the recording
// form keeps the calls and lets tests raise the page's events.
#include <string>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"

namespace sy {

class WebPageView : public engine::Behaviour {
  public:
    engine::Event<const std::string&> OnPageStarted;
    engine::Event<int, const std::string&> OnPageFinished;       // status, address
    engine::Event<int, const std::string&> OnPageErrorReceived;  // code, message
    engine::Event<int> OnKeyCode;                                // a key pressed on the page (platform code)

    virtual void Load(const std::string& url) = 0;
    virtual void Stop() = 0;
    virtual void Show() = 0;  // without a transition
    virtual void Hide() = 0;
    virtual void SetAlpha(float alpha) { alpha_ = alpha; }
    float alpha() const { return alpha_; }
    /// The panel's rectangle in screen pixels, this frame.
    virtual void UpdateFrame(const engine::Rect& screenRect) { frame_ = screenRect; }
    const engine::Rect& frame() const { return frame_; }
    bool shown() const { return shown_; }

  protected:
    bool shown_ = false;

  private:
    float alpha_ = 0.0f;
    engine::Rect frame_{};
};

/// Keeps every call; a test raises the page's events itself.
class RecordingWebPageView : public WebPageView {
  public:
    void Load(const std::string& url) override { loads.push_back(url); }
    void Stop() override { ++stops; }
    void Show() override {
        shown_ = true;
        ++shows;
    }
    void Hide() override {
        shown_ = false;
        ++hides;
    }

    std::vector<std::string> loads;
    int stops = 0, shows = 0, hides = 0;
};

}  // namespace sy
