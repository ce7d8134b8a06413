#pragma once
// The float comparers of the train's nearest and farthest track searches: a candidate is kept when the
// comparer ranks it above the best so far.
namespace sy {

/// Compare(a, b) is b compared with a: a smaller a ranks higher.
struct TrainComparerMin {
    int Compare(float a, float b) const { return b < a ? -1 : (a < b ? 1 : 0); }
};

/// Compare(a, b) is a compared with b: a larger a ranks higher.
struct TrainComparerMax {
    int Compare(float a, float b) const { return a < b ? -1 : (b < a ? 1 : 0); }
};

}  // namespace sy
