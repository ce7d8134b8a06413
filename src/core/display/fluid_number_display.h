#pragma once
// FluidNumberDisplay: a shown integer that moves to a new target over one second with a square-root ease
// (fast at first, slowing towards the end). FluidNumberText drives a label through a text sink.
#include <functional>
#include <string>

namespace sy {

class FluidNumberDisplay {
  public:
    int targetValue = 0;
    int currentValue = 0;
    int lastValue = 0;
    float time = 0.0f;

    int target() const { return targetValue; }
    /// Starts a one-second count from the number shown now.
    void SetTarget(int value);
    /// The number to show.
    int value() const { return currentValue; }
    /// Shows `v` at once, with no count.
    void SetValue(int v);
    /// Advances the count by `dt` seconds; false when the shown number already equals the target.
    bool Update(float dt);
};

/// Where a counted number is shown (a text label, once the UI has text).
class INumberTextSink {
  public:
    virtual ~INumberTextSink() = default;
    virtual void SetText(const std::string& text) = 0;
};

/// A display and its label: the label is written whenever the shown number changes.
class FluidNumberText {
  public:
    explicit FluidNumberText(INumberTextSink& sink, std::function<std::string(int)> format = {});

    FluidNumberDisplay display;
    void SetTarget(int value) { display.SetTarget(value); }
    void SetValue(int value);
    /// Advances the count; writes the label when the shown number changed.
    void Update(float dt);

  private:
    void Write();
    INumberTextSink& sink_;
    std::function<std::string(int)> format_;
    int written_ = 0;
    bool hasWritten_ = false;
};

}  // namespace sy
