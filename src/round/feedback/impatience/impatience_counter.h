#pragma once
// ImpatienceCounter: the stopped-time count of one train, with the rules that turn it into a warning and
// a restart. It holds no references: each step is told whether the train moves, whether the player holds
// it and the stopping limit M that applies now; the warning point is W = M - the warning time.
//
// A moving train drains its count (first lowered to M); a stop starts at most at W, so a train never starts
// a stop already inside its warning; a held train is kept at or below W, so it warns but never restarts;
// the count runs out when it is strictly above M.
namespace sy {

class ImpatienceCounter {
  public:
    struct Step {
        bool warningBegan = false;  // the count passed W in this step and no warning was showing
        bool ranOut = false;        // the count passed M: the train restarts (the count is then 0)
    };

    float warningTime = 0.0f;
    float drainPerSecond = 0.0f;

    /// One update of `dt` seconds with the stopping limit `maxStop` (M).
    Step Update(float dt, bool moving, bool held, float maxStop);
    /// A caught impatience: the count jumps to at least the warning point of `maxStop`.
    void JumpToWarning(float maxStop);

    float timeSpentStopped() const { return timeSpentStopped_; }
    bool showingWarning() const { return showingWarning_; }
    void SetShowingWarning(bool on) { showingWarning_ = on; }

  private:
    float timeSpentStopped_ = 0.0f;
    bool showingWarning_ = false;
    bool trainWasStopped_ = false;
};

}  // namespace sy
