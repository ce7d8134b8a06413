#pragma once
// Dropdown: shows the chosen one of a list of options (text and image) in its caption; a click or submit
// opens the list, a copy of `templateRect` with one row per option (copies of the template's DropdownItem),
// the chosen row's toggle on. Picking a row sets the value and closes the list; so do a tap outside it
// (on a full-screen blocker under the list) and back. The list sorts above the rest of its canvas, opens
// upwards when it would leave the canvas at the bottom and fades in and out over `alphaFadeSpeed` seconds of
// unscaled time.
//
// `onValueChanged` is raised only when the value really changes. A subclass can change how rows, the list
// and the blocker are made (CreateItem and the others below).
#include <memory>
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/game_object.h"
#include "engine/render/assets/sprite.h"
#include "engine/ui/controls/selectable.h"

namespace engine::ui {

class Canvas;
class DropdownItem;
class Image;
class RectTransform;
class Text;
class Toggle;

class Dropdown : public Selectable,
                 public IPointerClickHandler,
                 public ISubmitHandler,
                 public ICancelHandler {
  public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    Dropdown() = default;
    Dropdown(const Dropdown& other);
    ~Dropdown() override;

    /// The list's template, kept inactive: an object holding (somewhere below it) one DropdownItem.
    Ref<RectTransform> templateRect;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    /// In the template's item: where each row shows its option.
    Ref<Text> itemText;
    Ref<Image> itemImage;
    float alphaFadeSpeed = 0.15f;
    Event<int> onValueChanged;

    const std::vector<OptionData>& options() const { return options_; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<OptionData>& options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    int value() const { return value_; }
    /// Clamped to the options; raises onValueChanged when it changes.
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    /// Shows the chosen option in the caption.
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return list_.IsAlive(); }
    /// The open list's rows (empty when closed).
    std::vector<DropdownItem*> items() const;

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    void OnCancel(BaseEventData& e) override;
    void Update() override;
    void OnDisable() override;

  protected:
    /// A row for one option: by default a copy of `itemTemplate` beside it.
    virtual DropdownItem& CreateItem(DropdownItem& itemTemplate);
    virtual void DestroyItem(DropdownItem& item);
    /// The open list: by default a copy of the template beside it.
    virtual GameObject& CreateDropdownList(GameObject& templateObject);
    virtual void DestroyDropdownList(GameObject& list);
    /// What catches a tap outside the list: by default a clear full-screen button under it.
    virtual GameObject& CreateBlocker(Canvas& rootCanvas, int listSortingOrder);
    virtual void DestroyBlocker(GameObject& blocker);

  private:
    void Set(int v, bool notify);
    void OnSelectItem(Toggle& toggle);
    /// Keeps the list inside the root canvas: flips it above the dropdown when it would leave at the bottom.
    void FlipIfOutside(RectTransform& list, Canvas& rootCanvas);

    std::vector<OptionData> options_;
    int value_ = 0;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
    std::vector<Ref<DropdownItem>> items_;
    // A closed list fading out before it goes.
    Ref<GameObject> closing_;
};

}  // namespace engine::ui
