#pragma once
// CustomTabView: pages a scroll view between panels of equal size laid side by side (or one above the
// other). When a drag ends the view glides to a panel: a neighbour once the drag passed
// nextTabScrollAmount of the way to it, or one panel on for a fast flick; code can glide or jump to a
// panel. The view opens on its highest-priority panel and shows the active panel's title.
//
// Panel i (it may be fractional) sits at the normalised scroll position p(i) = i / (N - 1) across, or
// 1 - i / (N - 1) down; with no panels at all that is 0.5, and a single panel sits at 0.
#include <string>
#include <vector>

#include "engine/assets/field_reader.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/text/text.h"
#include "ui/tabs/custom_tab_view_item.h"

namespace engine {
class FieldReader;
namespace ui {
class HorizontalLayoutGroup;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace sy {

class CustomTabView : public engine::Behaviour,
                      public engine::ui::IBeginDragHandler,
                      public engine::ui::IDragHandler,
                      public engine::ui::IEndDragHandler {
  public:
    enum class ScrollDirection { HORIZONTAL = 0, VERTICAL = 1 };

    float snapSpeed = 10.0f;
    /// Squared speed above which a drag ending on its starting panel still moves one on (800 units/s).
    float inertiaCutoffMagnitude = 640000.0f;
    std::vector<engine::Ref<CustomTabViewItem>> tabs;
    engine::Ref<engine::ui::Scrollbar> scrollbar;
    /// The label of the active panel's title, and its format ({0} is the title).
    engine::Ref<engine::ui::Text> tabTitle;
    std::string tabTitleFormat = "{0}";
    ScrollDirection scrollDirection = ScrollDirection::HORIZONTAL;
    float nextTabScrollAmount = 0.15f;

    engine::Event<int> OnFocusedPanel;
    engine::Event<> OnStartedDragging;
    engine::Event<> OnPanelMoved;
    engine::Event<> OnBeginSnap;
    /// The panel nearest the position changed, in any tab view.
    static engine::Event<>& StaticOnPanelMoved();

    engine::ui::ScrollRect* scrollArea() const { return scrollArea_.Get(); }
    void setScrollArea(engine::ui::ScrollRect* s) { scrollArea_ = s; }

    /// Makes `content` the scroll view's strip of pages: its pages side by side at their own sizes, the
    /// strip as large as they are. Answers the strip's row.
    static engine::ui::HorizontalLayoutGroup& LayOutPagesInRow(engine::ui::ScrollRect& scroll,
                                                               engine::ui::RectTransform& content);

    float GetScrollPositionForIndex(float index) const;
    float GetScrollPositionForIndex(int index) const {
        return GetScrollPositionForIndex(static_cast<float>(index));
    }
    int GetIndexOfPanel(const CustomTabViewItem* panel) const;
    void ScrollToPanel(int index);
    void ScrollToPanel(const CustomTabViewItem* panel) { ScrollToPanel(GetIndexOfPanel(panel)); }
    void SnapToItem(int index);
    /// Jumps to the panel of that title, now when it is in the list, else as soon as it joins it (pages
    /// made from templates when a window first shows join a frame later).
    void SnapToPanelTitled(std::string title);
    void OnWindowShown();
    void Rebuild() { requiresRebuild_ = true; }
    void ForceRelayout(int index);
    void AddCustomTabViewItem(CustomTabViewItem& panel);
    void DestroyTabs();
    int GetHighestPriorityPanelIndex() const;
    bool IsPanelVisible(int index) const;
    bool IsPanelVisible(const CustomTabViewItem* panel) const {
        return IsPanelVisible(GetIndexOfPanel(panel));
    }
    int GetNextTabIndex(int current, float direction) const;
    int GetNextTabIndex(float direction) const;

    int activeViewIndex() const { return activeViewIndex_; }
    void setActiveViewIndex(int index);
    int LastViewIndex() const { return screens() - 1; }
    int screens() const { return static_cast<int>(tabs.size()); }
    int currentTabIndex() const { return currentTabIndex_; }
    bool snapping() const { return lerp_; }
    float targetScrollPos() const { return targetScrollPos_; }
    float normalisedScrollPosition() const;
    void setNormalisedScrollPosition(float v);
    /// The nearest panel to a position (halves go to the even neighbour; not clamped).
    int FindNearest(float position) const;

    void Start() override;
    void Update() override;
    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;

    void Read(const engine::FieldReader& r);

  private:
    void FindScrollArea();
    void CheckDominantPanel();
    void DoOnCameToRestOnPanel(int index);
    void UpdateScrollbar();
    void BeginSnapTo(float target);

    engine::Ref<engine::ui::ScrollRect> scrollArea_;
    bool lerp_ = false;
    float targetScrollPos_ = 0.0f;
    bool dragInit_ = true;
    int dragStartNearest_ = 0;
    std::string wantedTitle_;
    int currentTabIndex_ = 0;
    float lastFrameScrollPosition_ = 0.0f;
    int dominantIndex_ = 0;
    bool requiresRebuild_ = false;
    int activeViewIndex_ = 0;
};

}  // namespace sy
