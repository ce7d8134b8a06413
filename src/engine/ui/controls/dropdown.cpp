/*
 * Runs a drop-down choice whose open list is a copy of an inactive template. Show clones the
 * template, adds a row per option, sizes and places the list, and lays a blocker over the root
 * canvas beneath it. Picking a row, clicking the blocker, cancelling or disabling the dropdown
 * leads to Hide. The open list is held in list_ and moves to closing_ while Update fades it out,
 * so a new list can open before the old one has faded.
 */
#include "engine/ui/controls/dropdown.h"

#include <algorithm>

#include "engine/assets/prefab.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/time/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown_item.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_group.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/events/base_raycaster.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

namespace engine::ui {

SY_REGISTER_COMPONENT(Dropdown);

namespace {

// The open list sorts above everything else of its canvas; its blocker just under it.
constexpr int LIST_SORTING_ORDER = 30000;

/// The child indices from `root` down to `go` (empty when `go` is not under `root`).
bool PathTo(const GameObject& root, const GameObject& go, std::vector<int>& path) {
    path.clear();
    for (const Transform* at = &go.transform(); at != &root.transform(); at = at->parent()) {
        // An object outside `root` runs out of parents here. The result must be checked, not the
        // path, which may already hold some indices. For `root` itself the loop does not run: the
        // path is empty and the result true.
        const Transform* parent = at ? at->parent() : nullptr;
        if (!parent) return false;
        const auto& kids = parent->children();
        const auto it = std::find(kids.begin(), kids.end(), at);
        path.push_back(static_cast<int>(it - kids.begin()));
    }
    // Indices were gathered upward, but Counterpart walks down: 2, 0 then means the third child
    // and its first child.
    std::reverse(path.begin(), path.end());
    return true;
}

/// Copies of an object tree keep handles to the original's objects: this finds, in `copy`, the component
/// that stands where `original` stands under `originalRoot`. Null when it lies outside that tree.
template <typename T>
T* Counterpart(const T* original, const GameObject& originalRoot, const GameObject& copy) {
    if (!original) return nullptr;
    std::vector<int> path;
    if (!PathTo(originalRoot, original->gameObject(), path)) return nullptr;
    const GameObject* at = &copy;
    for (int i : path) {
        const auto& kids = at->transform().children();
        // A copy with fewer children than the original gives null here instead of a read past the
        // end.
        if (i >= static_cast<int>(kids.size())) return nullptr;
        at = &kids[static_cast<std::size_t>(i)]->gameObject();
    }
    return at->GetComponent<T>();
}

template <typename T>
void Rebind(Ref<T>& ref, const GameObject& originalRoot, const GameObject& copy) {
    // A null handle, or one to something outside the copied tree, has no counterpart and stays as
    // it is.
    if (T* t = Counterpart(ref.Get(), originalRoot, copy)) ref = t;
}

/// Points the handles of a copied list (scroll view, rows and their toggles) at the copy's own objects.
void RebindCopy(const GameObject& original, GameObject& copy) {
    for (ScrollRect* s : copy.GetComponentsInChildren<ScrollRect>(true)) {
        Rebind(s->content, original, copy);
        Rebind(s->viewport, original, copy);
        Rebind(s->horizontalScrollbar, original, copy);
        Rebind(s->verticalScrollbar, original, copy);
    }
    for (Scrollbar* b : copy.GetComponentsInChildren<Scrollbar>(true)) {
        Rebind(b->handleRect, original, copy);
        Rebind(b->targetGraphic, original, copy);
    }
    for (DropdownItem* item : copy.GetComponentsInChildren<DropdownItem>(true)) {
        Rebind(item->text, original, copy);
        Rebind(item->image, original, copy);
        Rebind(item->rectTransform, original, copy);
        Rebind(item->toggle, original, copy);
    }
    for (Toggle* t : copy.GetComponentsInChildren<Toggle>(true)) {
        Rebind(t->targetGraphic, original, copy);
        Rebind(t->graphic, original, copy);
    }
}

template <typename T>
T& Need(GameObject& go) {
    // A component already present is reused, so opening the list again does not pile up canvases
    // on the template.
    if (T* t = go.GetComponent<T>()) return *t;
    return go.AddComponent<T>();
}

}  // namespace

// A copy takes the settings, options and value, but not the subscribers of onValueChanged nor the
// handles to list, rows and blocker: it starts closed even when the original is open.
Dropdown::Dropdown(const Dropdown& other)
    : Selectable(other),
      templateRect(other.templateRect),
      captionText(other.captionText),
      captionImage(other.captionImage),
      itemText(other.itemText),
      itemImage(other.itemImage),
      alphaFadeSpeed(other.alphaFadeSpeed),
      options_(other.options_),
      value_(other.value_) {}

Dropdown::~Dropdown() = default;

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    // Set returns early when the index stays the same, though its text may be new, hence the
    // separate refresh. With 3 new options a value of 4 becomes 2, without notification.
    Set(value_, false);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    // The value is kept. The refresh matters when the first options arrive, as index 0 then has
    // something to show.
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts)
        options_.push_back(OptionData{t, nullptr});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int v) {
    Set(v, true);
}

void Dropdown::SetValueWithoutNotify(int v) {
    Set(v, false);
}

void Dropdown::Set(int v, bool notify) {
    // Without options the upper bound would be -1, below the lower one, which std::clamp does not
    // allow; the value is 0 then.
    const int clamped = options_.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
    if (clamped == value_) return;
    value_ = clamped;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    const OptionData* shown = value_ < static_cast<int>(options_.size()) ? &options_[value_] : nullptr;
    if (Text* t = captionText.Get()) t->SetText(shown ? shown->text : std::string());
    if (Image* img = captionImage.Get()) {
        img->SetSprite(shown ? shown->image : nullptr);
        img->SetEnabled(shown && shown->image);
    }
}

std::vector<DropdownItem*> Dropdown::items() const {
    std::vector<DropdownItem*> out;
    for (const Ref<DropdownItem>& r : items_) {
        if (DropdownItem* item = r.Get()) out.push_back(item);
    }
    return out;
}

void Dropdown::Show() {
    // An open list makes this a no-op, so a second click cannot stack another one. A list that is
    // still fading does not block; it is destroyed further down.
    if (!isActiveAndEnabled() || !IsInteractable() || list_.IsAlive()) return;
    RectTransform* tpl = templateRect.Get();
    Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    if (!tpl || !canvas) {
        Log::Error(&gameObject(), "Dropdown '{0}' cannot open: {1}", gameObject().name,
                   tpl ? "it is not under a canvas" : "it has no list template");
        return;
    }
    Canvas& rootCanvas = canvas->rootCanvas();
    GameObject& tplObject = tpl->gameObject();
    DropdownItem* itemTemplate = tplObject.GetComponentInChildren<DropdownItem>(true);
    if (!itemTemplate || !itemTemplate->GetComponent<Toggle>()) {
        Log::Error(&gameObject(), "Dropdown '{0}': its template '{1}' holds no item with a toggle",
                   gameObject().name, tplObject.name);
        return;
    }
    if (GameObject* old = closing_.Get()) DestroyDropdownList(*old);

    // The template's item tells each row where its text and image are; the template sorts on its own.
    itemTemplate->text = itemText;
    itemTemplate->image = itemImage;
    itemTemplate->toggle = itemTemplate->GetComponent<Toggle>();
    itemTemplate->rectTransform = &RectTransform::Of(itemTemplate->gameObject());
    Canvas& listCanvas = Need<Canvas>(tplObject);
    listCanvas.overrideSorting = true;
    listCanvas.sortingOrder = LIST_SORTING_ORDER;
    Need<GraphicRaycaster>(tplObject);
    Need<CanvasGroup>(tplObject);

    // Copies made of inactive objects wake only once their handles point at their own parts.
    tplObject.SetActive(false);
    GameObject& list = CreateDropdownList(tplObject);
    list.name = "Dropdown List";
    list.SetActive(true);
    // Stored before the layout check below, so that Hide can find and remove the list if that
    // check fails.
    list_ = &list;
    RectTransform& listRect = RectTransform::Of(list);
    DropdownItem* rowTemplate = Counterpart(itemTemplate, tplObject, list);
    RectTransform* content = rowTemplate ? rowTemplate->rectTransform->parentRect() : nullptr;
    if (!content) {
        Log::Error(&gameObject(), "Dropdown '{0}': the list's item has no parent rectangle",
                   gameObject().name);
        Hide();
        return;
    }

    RectTransform& rowRect = *rowTemplate->rectTransform;
    const Rect contentBox = content->rect();
    const Rect rowBox = rowRect.rect();
    const Vector2 rowLocal(rowRect.transform().localPosition);
    // The offsets are the gaps between the row's corners and the content's, in the content's
    // space. With a content from y = -28 to 0 and a 20-high row centred at -14, they are -10 + 28
    // - 14 = 4 and 10 - 0 - 14 = -4: a margin of 4 below and above.
    const Vector2 offsetMin =
        Vector2(rowBox.xMin(), rowBox.yMin()) - Vector2(contentBox.xMin(), contentBox.yMin()) + rowLocal;
    const Vector2 offsetMax =
        Vector2(rowBox.xMax(), rowBox.yMax()) - Vector2(contentBox.xMax(), contentBox.yMax()) + rowLocal;
    const float rowHeight = rowBox.height;

    // The list's own item is only the pattern for the rows and stays hidden among them.
    rowTemplate->gameObject().SetActive(false);
    items_.clear();
    for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
        DropdownItem& item = CreateItem(*rowTemplate);
        item.gameObject().SetActive(true);
        item.gameObject().name = "Item " + std::to_string(i) + ": " + options_[i].text;
        Toggle* toggle = item.toggle.Get();
        if (toggle) toggle->SetIsOnWithoutNotify(i == value_);
        if (Text* t = item.text.Get()) t->SetText(options_[i].text);
        if (Image* img = item.image.Get()) {
            img->SetSprite(options_[i].image);
            img->SetEnabled(options_[i].image != nullptr);
        }
        if (toggle) {
            toggle->onValueChanged.Subscribe(list.id(), [this, toggle](bool) { OnSelectItem(*toggle); });
            if (i == value_) toggle->Select();
        }
        items_.emplace_back(&item);
    }

    // The content holds every row; the list shrinks to it when the rows need less than its height.
    const int n = static_cast<int>(items_.size());
    // Three rows of 20 with margins of 4 make the content 60 + 4 + 4 = 68 high. A list 150 high
    // then has 82 to spare and shrinks to 68; when the rows need more than 150 it keeps its
    // height.
    content->SetSizeDelta(Vector2(content->sizeDelta().x, rowHeight * n + offsetMin.y - offsetMax.y));
    const float extra = listRect.rect().height - content->rect().height;
    if (extra > 0.0f) listRect.SetSizeDelta(Vector2(listRect.sizeDelta().x, listRect.sizeDelta().y - extra));
    // Tested after shrinking, since only the final height tells whether the list leaves the
    // canvas.
    FlipIfOutside(listRect, rootCanvas);
    for (int i = 0; i < n; ++i) {
        RectTransform& r = *items_[static_cast<std::size_t>(i)]->rectTransform;
        // Rows are placed from the content's bottom edge upward, with option 0 on top: of 3 rows
        // with pivot 0.5, row 0 lies at 4 + 40 + 10 = 54 and row 2 at 4 + 0 + 10 = 14.
        r.SetAnchors(Vector2(r.anchorMin().x, 0.0f), Vector2(r.anchorMax().x, 0.0f));
        r.SetAnchoredPosition(
            Vector2(r.anchoredPosition().x, offsetMin.y + rowHeight * (n - 1 - i) + rowHeight * r.pivot().y));
        r.SetSizeDelta(Vector2(r.sizeDelta().x, rowHeight));
    }

    if (auto* group = list.GetComponent<CanvasGroup>()) group->alpha = alphaFadeSpeed > 0.0f ? 0.0f : 1.0f;
    blocker_ = &CreateBlocker(rootCanvas, LIST_SORTING_ORDER);
}

void Dropdown::FlipIfOutside(RectTransform& list, Canvas& rootCanvas) {
    const RectTransform& canvasRect = rootCanvas.rectTransform();
    const Rect box = canvasRect.rect();
    const Matrix4x4 toCanvas = canvasRect.transform().worldToLocalMatrix();
    for (const Vector3& corner : list.GetWorldCorners()) {
        const Vector3 p(toCanvas * Vector4(corner, 1.0f));
        // Half a unit of tolerance keeps rounding from flipping a list that just fits. Only the
        // canvas's bottom edge is tested, and one corner below it is enough.
        if (p.y < box.yMin() - 0.5f) {
            // Mirror the list about the dropdown's middle: above it instead of below.
            list.SetAnchors(Vector2(list.anchorMin().x, 1.0f - list.anchorMax().y),
                            Vector2(list.anchorMax().x, 1.0f - list.anchorMin().y));
            // Anchors at y = 0, pivot 1 and offset 2 turn into anchors at 1, pivot 0 and offset
            // -2: the list stands on the dropdown's top edge with the same overlap.
            list.SetPivot(Vector2(list.pivot().x, 1.0f - list.pivot().y));
            list.SetAnchoredPosition(Vector2(list.anchoredPosition().x, -list.anchoredPosition().y));
            return;
        }
    }
}

void Dropdown::OnSelectItem(Toggle& toggle) {
    // A tap on the row already chosen switches its toggle off: it stays on, as the choice.
    if (!toggle.isOn()) toggle.SetIsOnWithoutNotify(true);
    const auto all = items();
    for (int i = 0; i < static_cast<int>(all.size()); ++i) {
        if (all[static_cast<std::size_t>(i)]->toggle.Get() == &toggle) {
            // SetValue notifies only when the index differs, while the Hide below closes the list
            // either way.
            SetValue(i);
            break;
        }
    }
    Hide();
}

void Dropdown::Hide() {
    if (GameObject* list = list_.Get()) {
        for (DropdownItem* item : items())
            DestroyItem(*item);
        if (auto* group = list->GetComponent<CanvasGroup>()) {
            // A fading list must take no more clicks, as its rows are already dropped from items_.
            group->interactable = false;
            group->blocksRaycasts = false;
        }
        // One list fades at a time, so an earlier one goes at once. closing_ is set before the
        // immediate destruction because DestroyDropdownList clears it.
        if (GameObject* old = closing_.Get()) DestroyDropdownList(*old);
        closing_ = list;
        if (alphaFadeSpeed <= 0.0f) DestroyDropdownList(*list);
    }
    // From here on the steps run without an open list too; a cancel on a closed dropdown just
    // selects it again.
    list_ = nullptr;
    items_.clear();
    if (GameObject* b = blocker_.Get()) DestroyBlocker(*b);
    blocker_ = nullptr;
    if (isActiveAndEnabled() && IsInteractable()) Select();
}

void Dropdown::Update() {
    Selectable::Update();
    // alphaFadeSpeed acts as a duration in seconds: 0.2 with a frame of 0.05 gives a step of 0.25,
    // so a full fade takes four frames. Zero or less completes it in one step. Unscaled time keeps
    // the fade going while game time is slowed or stopped.
    const float step = alphaFadeSpeed > 0.0f ? Time::unscaledDeltaTime() / alphaFadeSpeed : 1.0f;
    if (GameObject* list = list_.Get()) {
        if (auto* g = list->GetComponent<CanvasGroup>()) g->alpha = std::min(1.0f, g->alpha + step);
    }
    if (GameObject* list = closing_.Get()) {
        auto* g = list->GetComponent<CanvasGroup>();
        if (g) g->alpha = std::max(0.0f, g->alpha - step);
        if (!g || g->alpha <= 0.0f) DestroyDropdownList(*list);
    }
}

void Dropdown::OnDisable() {
    Hide();
    // Hide may have only started a fade, which needs Update to finish, so the list is destroyed
    // here without waiting.
    if (GameObject* list = closing_.Get()) DestroyDropdownList(*list);
    Selectable::OnDisable();
}

void Dropdown::OnPointerClick(PointerEventData&) {
    Show();
}

void Dropdown::OnSubmit(BaseEventData&) {
    Show();
}

void Dropdown::OnCancel(BaseEventData&) {
    Hide();
}

DropdownItem& Dropdown::CreateItem(DropdownItem& itemTemplate) {
    GameObject& made = Instantiate(itemTemplate.gameObject(), itemTemplate.transform().parent());
    // The row is copied from the list's item, whose handles already point into the list, so paths
    // are taken from that item and not from the template.
    RebindCopy(itemTemplate.gameObject(), made);
    return *made.GetComponent<DropdownItem>();
}

// Does nothing, because rows are children of the list and go with it.
void Dropdown::DestroyItem(DropdownItem&) {}

GameObject& Dropdown::CreateDropdownList(GameObject& templateObject) {
    GameObject& made = Instantiate(templateObject, templateObject.transform().parent());
    RebindCopy(templateObject, made);
    return made;
}

void Dropdown::DestroyDropdownList(GameObject& list) {
    if (closing_.Get() == &list) closing_ = nullptr;
    Destroy(list);
}

GameObject& Dropdown::CreateBlocker(Canvas& rootCanvas, int listSortingOrder) {
    GameObject& blocker = GameObject::Create("Blocker", &rootCanvas.transform());
    blocker.layer = UI_LAYER;
    RectTransform::Of(blocker).StretchToParent();
    Canvas& c = blocker.AddComponent<Canvas>();
    c.overrideSorting = true;
    // One below the list, so rows get their clicks first and clicks elsewhere on the canvas reach
    // the blocker. Its image is fully transparent, but gives the raycaster something to hit.
    c.sortingOrder = listSortingOrder - 1;
    blocker.AddComponent<GraphicRaycaster>();
    blocker.AddComponent<Image>().SetColor(Color(0.0f, 0.0f, 0.0f, 0.0f));
    Button& b = blocker.AddComponent<Button>();
    b.transition = Transition::None;
    b.onClick.Subscribe(blocker.id(), [this] { Hide(); });
    return blocker;
}

void Dropdown::DestroyBlocker(GameObject& blocker) {
    Destroy(blocker);
}

}  // namespace engine::ui
