/*
 * Turns drags and calls from code into a target scroll position, which Update then approaches a
 * little each frame until the view comes to rest on a panel. ForceRelayout gathers the panels from
 * the scroll content; adding a panel or losing one just sets a flag, and the next Update rebuilds
 * the list and jumps to a panel. The active index drives the title, while currentTabIndex_ is the
 * panel a drag is measured from. GetScrollPositionForIndex and FindNearest convert between panel
 * indices and scroll positions, so the rest of the code seldom has to care about the direction.
 */
#include "ui/tabs/custom_tab_view.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/time/time.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/horizontal_or_vertical_layout_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/text/text.h"
#include "ui/localisation/language/localised_format.h"

namespace sy {

SY_REGISTER_COMPONENT(CustomTabView);

using engine::Vector2;

// One event shared by all tab views, built on first use. It carries no argument, so a listener
// cannot tell from it which view moved.
engine::Event<>& CustomTabView::StaticOnPanelMoved() {
    static engine::Event<> event;
    return event;
}

void CustomTabView::Read(const engine::FieldReader& r) {
    r.Read("snapSpeed", snapSpeed);
    r.Read("inertiaCutoffMagnitude", inertiaCutoffMagnitude);
    r.Read("nextTabScrollAmount", nextTabScrollAmount);
    r.Read("tabTitleFormat", tabTitleFormat);
    std::string direction = "HORIZONTAL";
    r.Read("scrollDirection", direction);
    // Any text other than VERTICAL gives a horizontal view.
    scrollDirection = direction == "VERTICAL" ? ScrollDirection::VERTICAL : ScrollDirection::HORIZONTAL;
}

void CustomTabView::FindScrollArea() {
    if (!scrollArea_.IsAlive()) scrollArea_ = GetComponent<engine::ui::ScrollRect>();
}

float CustomTabView::GetScrollPositionForIndex(float index) const {
    const int n = screens();
    if (n <= 0) return 0.5f;
    // One panel has nothing to page: it sits at the start.
    const float f = n == 1 ? 0.0f : index / static_cast<float>(n - 1);
    return scrollDirection == ScrollDirection::HORIZONTAL ? f : 1.0f - f;
}

// Inverse of GetScrollPositionForIndex: with 4 panels across, position 0.4 gives 0.4 * 3 = 1.2, so
// panel 1. Down, the position is flipped first, so 1.0 is panel 0.
int CustomTabView::FindNearest(float position) const {
    const float f = scrollDirection == ScrollDirection::HORIZONTAL ? position : 1.0f - position;
    return static_cast<int>(std::nearbyint(f * static_cast<float>(screens() - 1)));
}

float CustomTabView::normalisedScrollPosition() const {
    const engine::ui::ScrollRect* s = scrollArea_.Get();
    if (!s) return 0.0f;
    return scrollDirection == ScrollDirection::HORIZONTAL ? s->horizontalNormalizedPosition()
                                                          : s->verticalNormalizedPosition();
}

void CustomTabView::setNormalisedScrollPosition(float v) {
    engine::ui::ScrollRect* s = scrollArea_.Get();
    if (!s) return;
    if (scrollDirection == ScrollDirection::HORIZONTAL) {
        s->SetHorizontalNormalizedPosition(v);
    } else {
        s->SetVerticalNormalizedPosition(v);
    }
}

// Gives -1 for a panel that is not listed. The null check matters because a dead reference in the
// list also yields null and would otherwise match.
int CustomTabView::GetIndexOfPanel(const CustomTabViewItem* panel) const {
    for (std::size_t i = 0; i < tabs.size(); ++i)
        if (panel && tabs[i].Get() == panel) return static_cast<int>(i);
    return -1;
}

void CustomTabView::BeginSnapTo(float target) {
    targetScrollPos_ = target;
    lerp_ = true;
    OnBeginSnap.Invoke();
}

void CustomTabView::ScrollToPanel(int index) {
    BeginSnapTo(GetScrollPositionForIndex(index));
}

// Clamps into the list, or stores -1 when it is empty, and then leaves before `tabs` is indexed.
// Changes the index and the title but does not scroll.
void CustomTabView::setActiveViewIndex(int index) {
    activeViewIndex_ = std::clamp(index, 0, std::max(0, screens() - 1));
    if (screens() == 0) activeViewIndex_ = -1;
    if (activeViewIndex_ < 0 || activeViewIndex_ >= screens()) return;
    const CustomTabViewItem* item = tabs[static_cast<std::size_t>(activeViewIndex_)].Get();
    if (auto* label = tabTitle.Get(); label && item)
        label->SetText(LocalisedFormat::Format(tabTitleFormat, {item->title}));
}

void CustomTabView::SnapToItem(int index) {
    setActiveViewIndex(index);
    if (scrollArea_.IsAlive()) {
        const float p = GetScrollPositionForIndex(activeViewIndex_);
        setNormalisedScrollPosition(p);
        if (auto* bar = scrollbar.Get()) bar->SetValueWithoutNotify(p);
        // Target and last-frame position both take the new value, so the next Update does not
        // report the jump as movement through OnPanelMoved.
        targetScrollPos_ = lastFrameScrollPosition_ = p;
        scrollArea_->StopMovement();
    }
    dragInit_ = true;
    lerp_ = false;
    DoOnCameToRestOnPanel(activeViewIndex_);
}

// Glides to the highest-priority panel, unless it is already active. The title changes at once,
// before the glide lands.
void CustomTabView::OnWindowShown() {
    const int best = GetHighestPriorityPanelIndex();
    if (best == activeViewIndex_) return;
    targetScrollPos_ = GetScrollPositionForIndex(best);
    lerp_ = true;
    setActiveViewIndex(best);
    OnBeginSnap.Invoke();
}

// Rebuilds the list from the panels active in the hierarchy, then jumps, which also ends a glide
// in progress. A negative index picks the highest-priority panel; since an emptied list leaves the
// active index at -1, that is also what happens when panels come back.
void CustomTabView::ForceRelayout(int index) {
    tabs.clear();
    if (auto* s = scrollArea_.Get(); s && s->content.IsAlive()) {
        for (CustomTabViewItem* item :
             s->content->gameObject().GetComponentsInChildren<CustomTabViewItem>()) {
            if (item->gameObject().activeInHierarchy()) tabs.emplace_back(item);
        }
    }
    UpdateScrollbar();
    requiresRebuild_ = false;
    if (index < 0) index = GetHighestPriorityPanelIndex();
    // A wanted title overrides the index. It is cleared only on a match, so it stays pending
    // through later rebuilds until a panel with that title is listed.
    if (!wantedTitle_.empty()) {
        for (int i = 0; i < screens(); ++i) {
            const CustomTabViewItem* item = tabs[static_cast<std::size_t>(i)].Get();
            if (item && item->title == wantedTitle_) {
                index = i;
                wantedTitle_.clear();
                break;
            }
        }
    }
    SnapToItem(index);
}

// Looks up the scroll area itself, so it also works before Start. Passing the active index keeps
// the present panel while the title is not found.
void CustomTabView::SnapToPanelTitled(std::string title) {
    wantedTitle_ = std::move(title);
    FindScrollArea();
    ForceRelayout(activeViewIndex_);
}

void CustomTabView::UpdateScrollbar() {
    auto* bar = scrollbar.Get();
    if (!bar || screens() == 0) return;
    bar->SetNumberOfSteps(0);
    bar->SetSize(1.0f / static_cast<float>(screens()));
    auto& rt = engine::ui::RectTransform::Of(bar->gameObject());
    // The bar becomes as wide as N squares of its own height: 12 high with 4 panels gives 48 wide,
    // and the size of 1/4 set above covers 12 of that.
    rt.SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal,
                                 rt.rect().height * static_cast<float>(screens()));
}

// The panel is reparented at once but joins `tabs` at the next rebuild, so its index is not
// available straight after this call.
void CustomTabView::AddCustomTabViewItem(CustomTabViewItem& panel) {
    FindScrollArea();
    if (auto* s = scrollArea_.Get(); s && s->content.IsAlive())
        panel.transform().SetParent(&s->content->transform(), false);
    if (auto* element = panel.GetComponent<engine::ui::LayoutElement>())
        element->minW = engine::ui::RectTransform::Of(gameObject()).rect().width;
    requiresRebuild_ = true;
}

void CustomTabView::DestroyTabs() {
    for (auto& t : tabs)
        if (auto* item = t.Get()) engine::Destroy(&item->gameObject());
    tabs.clear();
}

int CustomTabView::GetHighestPriorityPanelIndex() const {
    int best = 0;
    TabPriority bestPriority = TabPriority::LOWEST;
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const CustomTabViewItem* item = tabs[i].Get();
        // The strict comparison gives ties to the earliest panel. An empty list, or one with
        // nothing above LOWEST, gives 0.
        if (item && item->priority > bestPriority) {
            bestPriority = item->priority;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// A panel counts as visible within 0.98 of a panel step from its resting place: with 3 panels,
// panel 1 is visible between 0.01 and 0.99. The small margin keeps a neighbour from counting when
// the view rests almost exactly on a panel.
bool CustomTabView::IsPanelVisible(int index) const {
    const float a = GetScrollPositionForIndex(static_cast<float>(index) - 0.98f);
    const float b = GetScrollPositionForIndex(static_cast<float>(index) + 0.98f);
    const float p = normalisedScrollPosition();
    return std::min(a, b) < p && p < std::max(a, b);
}

// Turns a change of scroll position into an index step. Down the page the position falls as the
// index rises, so the sign flips. Zero is treated like a negative direction.
int CustomTabView::GetNextTabIndex(float direction) const {
    const int step = direction > 0.0f ? 1 : -1;
    return scrollDirection == ScrollDirection::HORIZONTAL ? step : -step;
}

int CustomTabView::GetNextTabIndex(int current, float direction) const {
    return std::clamp(current + GetNextTabIndex(direction), 0, std::max(0, screens() - 1));
}

// The panel told of the focus is clamped into the list, but OnFocusedPanel passes the index as
// given, which is -1 after a jump in an empty list.
void CustomTabView::DoOnCameToRestOnPanel(int index) {
    if (screens() > 0) {
        if (auto* item = tabs[static_cast<std::size_t>(std::clamp(index, 0, screens() - 1))].Get())
            item->OnEnterFocus();
    }
    OnFocusedPanel.Invoke(index);
}

void CustomTabView::Start() {
    FindScrollArea();
    if (auto* s = scrollArea_.Get()) s->inertia = true;
    // Collecting the panels is left to the first Update.
    requiresRebuild_ = true;
}

void CustomTabView::CheckDominantPanel() {
    const float p = normalisedScrollPosition();
    for (int i = 0; i < screens(); ++i) {
        // Bands of 0.48 either side leave a narrow gap between neighbours: with 3 panels, panel 0
        // ends at 0.24 and panel 1 begins at 0.26. Inside the gap the old panel stays dominant, so
        // jitter around the halfway point does not raise the event repeatedly.
        const float a = GetScrollPositionForIndex(static_cast<float>(i) - 0.48f);
        const float b = GetScrollPositionForIndex(static_cast<float>(i) + 0.48f);
        if (std::min(a, b) < p && p < std::max(a, b) && i != dominantIndex_) {
            StaticOnPanelMoved().Invoke();
            dominantIndex_ = i;
        }
    }
}

void CustomTabView::Update() {
    CheckDominantPanel();
    for (const auto& t : tabs) {
        if (!t.IsAlive() || t->gameObject().IsMarkedForDestroy()) requiresRebuild_ = true;
    }
    // Comes before the glide step because the rebuild clears lerp_ and moves the view; the glide
    // must not go on with a target worked out for the old panel count.
    if (requiresRebuild_) ForceRelayout(activeViewIndex_);
    if (lerp_) {
        // Covers a share of the remaining distance: speed 10 and a 0.02 s frame give a fifth. The
        // clamp stops a long frame from overshooting the target. As the approach only gets ever
        // closer, the 0.001 tolerance below is what ends it.
        const float factor = std::clamp(snapSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
        const float now = normalisedScrollPosition();
        const float next = now + (targetScrollPos_ - now) * factor;
        setNormalisedScrollPosition(next);
        if (std::abs(next - targetScrollPos_) < 0.001f) {
            lerp_ = false;
            currentTabIndex_ = FindNearest(normalisedScrollPosition());
            setActiveViewIndex(currentTabIndex_);
            DoOnCameToRestOnPanel(activeViewIndex_);
        }
    }
    const float p = normalisedScrollPosition();
    if (auto* bar = scrollbar.Get()) bar->SetValueWithoutNotify(p);
    if (std::abs(p - lastFrameScrollPosition_) > 1e-6f) OnPanelMoved.Invoke();
    lastFrameScrollPosition_ = p;
}

void CustomTabView::OnBeginDrag(engine::ui::PointerEventData&) {
    OnStartedDragging.Invoke();
}

void CustomTabView::OnDrag(engine::ui::PointerEventData&) {
    // Only the first move of a drag records the starting panel, which OnEndDrag needs to recognise
    // a flick; OnEndDrag sets the flag again for the next drag.
    if (dragInit_) {
        dragStartNearest_ = FindNearest(normalisedScrollPosition());
        setActiveViewIndex(dragStartNearest_);
        dragInit_ = false;
    }
    // Cleared on every move so that a running glide does not pull against the finger.
    lerp_ = false;
}

void CustomTabView::OnEndDrag(engine::ui::PointerEventData&) {
    const int n = screens();
    const float position = normalisedScrollPosition();
    int a = FindNearest(position);
    const Vector2 velocity = scrollArea_.IsAlive() ? scrollArea_->velocity() : Vector2(0.0f);
    if (a == dragStartNearest_ &&
        velocity.x * velocity.x + velocity.y * velocity.y > inertiaCutoffMagnitude) {
        // A flick: one panel on, against the content's motion (content moving left shows the next panel).
        const float v = scrollDirection == ScrollDirection::HORIZONTAL ? velocity.x : velocity.y;
        if (v < 1.0f) {
            a = dragStartNearest_ + 1;
        } else if (v > 1.0f) {
            a = dragStartNearest_ - 1;
        }
        a = std::clamp(a, 0, std::max(0, n - 1));
    }
    // With 3 panels, current panel 0 and a release at 0.1, the nearest is still 0, but 0.1 is 0.2
    // of the 0.5 step to panel 1. That exceeds the default 0.15, so the glide goes to panel 1. At
    // or beyond either end no glide starts and the rest is reported at once.
    if (position > 0.0f && position < 1.0f) {
        targetScrollPos_ = GetScrollPositionForIndex(a);
        const float c = GetScrollPositionForIndex(currentTabIndex_);
        const float s = n < 2 ? 0.0f : 1.0f / static_cast<float>(n - 1);
        int aimed = a;
        // The neighbour test applies only when the chosen panel is at most one step from the
        // current one; a longer drag keeps its nearest panel.
        if (std::abs(GetScrollPositionForIndex(a) - c) <= s + 1e-6f) {
            const int b = GetNextTabIndex(currentTabIndex_, position - c);
            const float span = std::abs(GetScrollPositionForIndex(b) - c);
            // The span is 0 when clamping returns the current panel itself, so this check also
            // prevents a division by zero.
            if (span > 0.0f && std::abs((position - c) / span) > nextTabScrollAmount) {
                targetScrollPos_ = GetScrollPositionForIndex(b);
                aimed = b;
            }
        }
        currentTabIndex_ = aimed;
        lerp_ = true;
        OnBeginSnap.Invoke();
    } else {
        DoOnCameToRestOnPanel(a);
    }
    setActiveViewIndex(a);
    dragInit_ = true;
}

engine::ui::HorizontalLayoutGroup& CustomTabView::LayOutPagesInRow(engine::ui::ScrollRect& scroll,
                                                                   engine::ui::RectTransform& content) {
    auto& row = content.gameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
    row.childForceExpandWidth = false;
    row.childForceExpandHeight = false;
    auto& fit = content.gameObject().AddComponent<engine::ui::ContentSizeFitter>();
    // Fits to minimum sizes, which is where panels put their page size: three pages with a minimum
    // width of 476 need a strip 1428 wide, before any spacing.
    fit.horizontalFit = engine::ui::ContentSizeFitter::FitMode::MinSize;
    fit.verticalFit = engine::ui::ContentSizeFitter::FitMode::MinSize;
    scroll.content = &content;
    return row;
}

}  // namespace sy
