#pragma once
// Holds a value and tells its owner whether an offered value replaced it, so follow-up work (a label,
// an animation) runs only on a real change.
namespace sy {

template <typename ValueType>
class GuardValue {
  public:
    explicit GuardValue(ValueType value) : value_(value) {}
    virtual ~GuardValue() = default;

    /// Stores `newValue` and returns true when it supersedes the current value.
    bool Set(const ValueType& newValue) {
        if (!IsSupercededBy(newValue)) return false;
        value_ = newValue;
        return true;
    }
    const ValueType& value() const { return value_; }

  protected:
    virtual bool IsSupercededBy(const ValueType& newValue) const { return newValue != value_; }

  private:
    ValueType value_;
};

/// A guard value that can only grow.
template <typename ValueType>
class IncrementingGuardValue : public GuardValue<ValueType> {
  public:
    using GuardValue<ValueType>::GuardValue;

  protected:
    bool IsSupercededBy(const ValueType& newValue) const override { return this->value() < newValue; }
};

}  // namespace sy
