#pragma once
// What spawn tuning reads of the running round: the active difficulty (the round's LevelDifficulty) and the
// share of the round's unextended time that has passed (the game timer). Each owner registers itself while
// it stands for the round; with nothing registered the spawn data falls back as its comments say.
namespace sy {

class IRoundDifficulty {
  public:
    virtual ~IRoundDifficulty() = default;
    /// The round's active difficulty, within the spawn data's accepted efficiency range.
    virtual float ActiveDifficulty() const = 0;

    static IRoundDifficulty* Current() { return current_; }
    /// Registers `source` (null to clear), replacing any earlier one.
    static void SetCurrent(IRoundDifficulty* source) { current_ = source; }
    /// Clears the registration when it is still `source`.
    static void Clear(const IRoundDifficulty* source) {
        if (current_ == source) current_ = nullptr;
    }

  private:
    static inline IRoundDifficulty* current_ = nullptr;
};

class IRoundProgress {
  public:
    virtual ~IRoundProgress() = default;
    /// The share (0 to 1) of the round's unextended time that has passed.
    virtual float PercentOfRoundPassed() const = 0;

    static IRoundProgress* Current() { return current_; }
    static void SetCurrent(IRoundProgress* source) { current_ = source; }
    static void Clear(const IRoundProgress* source) {
        if (current_ == source) current_ = nullptr;
    }

  private:
    static inline IRoundProgress* current_ = nullptr;
};

}  // namespace sy
