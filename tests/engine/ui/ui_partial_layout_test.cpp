// A frame lays out and batches only what a change reaches, and what it leaves alone is never stale: after
// each kind of change the incremental frame's rectangles equal a whole relayout's, and a change in one
// branch runs no layout group of another and rebuilds no batch it is not in.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/drawing/draw_list.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/horizontal_or_vertical_layout_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/text/text.h"
#include "ui_test_scene.h"

namespace {

using namespace engine;
using namespace engine::ui;
using ui_test::Element;

/// A column that counts how often it places its children.
class CountingColumn final : public HorizontalOrVerticalLayoutGroup {
  public:
    int placed = 0;
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override {
        ++placed;
        SetChildrenAlongAxis(1, true);
    }
};

/// A panel holding a list that fits its rows (a row of a nested group around a label, two fixed rows),
/// and beside it a column of its own.
class UiPartialLayoutTest : public ui_test::UiTest {
  public:
    void SetUp() override {
        UiTest::SetUp();
        panel = &Element(*canvasObject, "panel", {0, 0}, {0, 1}, {400, 0}, {200, 0});
        list = &Element(panel->gameObject(), "list", {0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1});
        listGroup = &list->gameObject().AddComponent<VerticalLayoutGroup>();
        listGroup->childForceExpandHeight = false;
        listGroup->spacing = 4;
        list->gameObject().AddComponent<ContentSizeFitter>().verticalFit =
            ContentSizeFitter::FitMode::PreferredSize;
        RectTransform& row0 = Element(list->gameObject(), "row0", {0, 1}, {0, 1}, {50, 50});
        auto& nested = row0.gameObject().AddComponent<HorizontalLayoutGroup>();
        nested.childForceExpandWidth = false;
        label =
            &Element(row0.gameObject(), "label", {0, 1}, {0, 1}, {10, 10}).gameObject().AddComponent<Text>();
        label->SetText("one line");
        for (int i = 1; i <= 2; ++i) {
            RectTransform& row =
                Element(list->gameObject(), "row" + std::to_string(i), {0, 1}, {0, 1}, {50, 50});
            elements.push_back(&row.gameObject().AddComponent<LayoutElement>());
            elements.back()->preferredH = 40;
            row.gameObject().AddComponent<ui::Image>();
        }
        rows = {&row0, elements[0]->GetComponent<RectTransform>(),
                elements[1]->GetComponent<RectTransform>()};
        RectTransform& side = Element(*canvasObject, "side", {1, 0}, {1, 1}, {200, 0}, {-100, 0});
        column = &side.gameObject().AddComponent<CountingColumn>();
        for (int i = 0; i < 2; ++i)
            Element(side.gameObject(), "cell" + std::to_string(i), {0, 1}, {0, 1}, {30, 30})
                .gameObject()
                .AddComponent<ui::Image>();
        Frame();
    }
    void Frame() {
        Update();
        canvas->BuildBatches();
    }
    /// Every rectangle of the canvas: its world corners.
    std::vector<std::array<Vector3, 4>> Rectangles() const {
        std::vector<std::array<Vector3, 4>> out;
        std::function<void(Transform&)> walk = [&](Transform& t) {
            if (auto* rt = RectTransform::Find(t.gameObject())) out.push_back(rt->GetWorldCorners());
            for (Transform* c : t.children())
                walk(*c);
        };
        walk(canvasObject->transform());
        return out;
    }
    static float Height(const RectTransform& rt) { return rt.rect().height; }

    RectTransform* panel = nullptr;
    RectTransform* list = nullptr;
    VerticalLayoutGroup* listGroup = nullptr;
    Text* label = nullptr;
    std::vector<LayoutElement*> elements;
    std::vector<RectTransform*> rows;
    CountingColumn* column = nullptr;
};

struct Case {
    const char* what;
    std::function<void(UiPartialLayoutTest&)> change;
    /// What the change must have done to the layout (so a test that changed nothing cannot pass).
    std::function<bool(UiPartialLayoutTest&, float listHeightBefore)> took;
};

TEST_F(UiPartialLayoutTest, EveryChangeIsLaidOutAsAWholeRelayoutWouldLayItOut) {
    const std::vector<Case> cases = {
        {"a label in a nested group grows", [](auto& t) { t.label->SetText("three\nlines\nnow"); },
         [](auto& t, float before) { return Height(*t.list) > before + 20; }},
        {"a row is switched off", [](auto& t) { t.rows[1]->gameObject().SetActive(false); },
         [](auto& t, float before) { return Height(*t.list) < before - 40; }},
        {"a row is switched on again", [](auto& t) { t.rows[1]->gameObject().SetActive(true); },
         [](auto& t, float before) { return Height(*t.list) > before + 40; }},
        {"a layout element is disabled", [](auto& t) { t.elements[0]->SetEnabled(false); },
         [](auto& t, float before) { return Height(*t.list) < before - 30; }},
        {"a layout element's field", [](auto& t) { t.elements[1]->preferredH = 90; },
         [](auto& t, float before) { return Height(*t.list) > before + 40; }},
        {"a group's padding", [](auto& t) { t.listGroup->padding.top = 12; },
         [](auto& t, float before) { return Height(*t.list) > before + 10; }},
        {"the parent is resized",
         [](auto& t) {
             t.panel->SetSizeDelta({520, 0});
         },
         [](auto& t, float) { return std::abs(t.rows[2]->rect().width - 520.0f) < 1e-3f; }},
        {"a label shrinks back", [](auto& t) { t.label->SetText("x"); },
         [](auto& t, float before) { return Height(*t.list) < before - 20; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float before = Height(*list);
        c.change(*this);
        Frame();
        EXPECT_TRUE(c.took(*this, before)) << "list height " << before << " -> " << Height(*list);
        const auto incremental = Rectangles();
        LayoutRebuilder::MarkLayoutForRebuild();
        Frame();
        const auto whole = Rectangles();
        ASSERT_EQ(incremental.size(), whole.size());
        for (std::size_t i = 0; i < whole.size(); ++i)
            for (int k = 0; k < 4; ++k)
                EXPECT_NEAR(glm::distance(incremental[i][k], whole[i][k]), 0.0f, 1e-3f) << "rectangle " << i;
        EXPECT_EQ(LayoutRebuilder::pendingCount(), 0u);
    }
}

TEST_F(UiPartialLayoutTest, ALabelsChangeRunsOnlyTheGroupsItReaches) {
    const int sidePlaced = column->placed;
    const auto passes = canvas->layoutPassCount();
    label->SetText("longer than before");
    Frame();
    EXPECT_EQ(canvas->layoutPassCount(), passes + 1);
    EXPECT_EQ(column->placed, sidePlaced) << "the column beside the list is not laid out again";
    // A size set from outside the column reaches it.
    column->GetComponent<RectTransform>()->SetSizeDelta({240, 0});
    Frame();
    EXPECT_EQ(column->placed, sidePlaced + 1);
    // And nothing at all runs on a frame without changes.
    Frame();
    EXPECT_EQ(column->placed, sidePlaced + 1);
    EXPECT_EQ(canvas->layoutPassCount(), passes + 2);
}

TEST_F(UiPartialLayoutTest, AChangedGraphicRebuildsOnlyTheBatchItSitsIn) {
    // The side column's cells draw with a material of their own: a batch of theirs after the list's.
    auto own = std::make_shared<Material>("UI/Default");
    for (Transform* cell : column->transform().children())
        cell->gameObject().GetComponent<ui::Image>()->SetMaterial(own);
    Frame();
    ASSERT_EQ(canvas->batchCount(), 2);
    const auto meshVersions = [&] {
        DrawList drawn;
        canvas->AddBatches(drawn);
        std::vector<std::uint64_t> v;
        for (const DrawItem& item : drawn.items())
            v.push_back(item.mesh->version());
        return v;
    };
    const auto before = meshVersions();
    const auto builds = canvas->batchRebuildCount();
    column->transform().GetChild(1)->gameObject().GetComponent<ui::Image>()->SetTint(Color(1, 0, 0, 1));
    Frame();
    const auto after = meshVersions();
    EXPECT_EQ(canvas->batchRebuildCount(), builds + 1);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0], before[0]) << "the list's batch is kept";
    EXPECT_NE(after[1], before[1]) << "the column's batch is made again";
    // A move set straight on a Transform is seen too, and rebuilds the batch it moves in.
    rows[2]->transform().localScale = Vector3(1.5f, 1.5f, 1.0f);
    Frame();
    const auto moved = meshVersions();
    EXPECT_NE(moved[0], after[0]);
    EXPECT_EQ(moved[1], after[1]);
}

}  // namespace
