#include "engine/ui/layout/layout_rebuilder.h"

#include <vector>

#include "engine/ui/layout/layout_tracker.h"

namespace engine::ui {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    // A list of its own: a layout part may force a pass of its own subtree from inside another pass.
    std::vector<LayoutTracker::Node> nodes;
    LayoutTracker::Collect(root, nodes);
    LayoutTracker::Run(nodes);
}

}  // namespace engine::ui
