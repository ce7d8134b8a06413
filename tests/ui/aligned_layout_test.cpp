// The right-aligned horizontal layout group mirrors the standard positions and sizes its children.
#include <gtest/gtest.h>

#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/ui_test_scene.h"
#include "ui/layout/horizontal_aligned_layout_group.h"

namespace {

using sy::HorizontalAlignedLayoutGroup;

// Lays out three cells in a 400 wide row, once per alignment, and compares each cell's left edge
// and size with fixed numbers. The cells ask for their size through LayoutElement, and a forced
// rebuild applies the layout at once, without running a frame.
class AlignedLayoutTest : public ui_test::UiTest {};

TEST_F(AlignedLayoutTest, RightAlignmentMirrorsTheStandardPositions) {
    struct Case {
        HorizontalAlignedLayoutGroup::Alignment alignment;
        float left[3];
    };
    // Right starts at the far edge: 400 - 100 = 300, then 300 - 10 - 100 = 190, then 80. Left
    // counts up by 100 + 10. The first child is therefore the rightmost one under Right.
    const Case cases[] = {{HorizontalAlignedLayoutGroup::Alignment::Right, {300, 190, 80}},
                          {HorizontalAlignedLayoutGroup::Alignment::Left, {0, 110, 220}}};
    for (const Case& c : cases) {
        auto& rt = ui_test::Element(*canvasObject, "Row", {0, 0}, {0, 0}, {400, 100});
        auto& group = rt.gameObject().AddComponent<HorizontalAlignedLayoutGroup>();
        group.childAlignmentPosition = c.alignment;
        // The cells and gaps take 320 of 400; without forced expansion the spare 80 is not shared
        // out, and the widths stay at 100.
        group.childForceExpandWidth = false;
        group.childForceExpandHeight = false;
        group.spacing = 10;
        std::vector<engine::ui::RectTransform*> kids;
        for (int i = 0; i < 3; ++i) {
            auto& kid =
                ui_test::Element(rt.gameObject(), "Cell" + std::to_string(i), {0, 0}, {0, 0}, {10, 10});
            auto& e = kid.gameObject().AddComponent<engine::ui::LayoutElement>();
            e.preferredW = 100;
            e.preferredH = 40;
            kids.push_back(&kid);
        }
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
        for (int i = 0; i < 3; ++i) {
            const auto* k = kids[static_cast<std::size_t>(i)];
            // Subtracting the pivot's share of the width turns the pivot position into the left
            // edge, so the check does not depend on the pivot.
            EXPECT_NEAR(k->anchoredPosition().x - k->size().x * k->pivot().x, c.left[i], 1e-3f) << i;
            EXPECT_NEAR(k->size().x, 100, 1e-3f);
            EXPECT_NEAR(k->size().y, 40, 1e-3f);  // the inner height kept to its preferred height
        }
        engine::DestroyImmediate(&rt.gameObject());
    }
}

}  // namespace
