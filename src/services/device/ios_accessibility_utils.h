#pragma once
// IOSAccessibilityUtils: the iPhone's reduce-motion switch, which this build never sees on.
namespace sy {

struct IOSAccessibilityUtils {
    static bool IsReduceMotionEnabled() { return false; }
};

}  // namespace sy
