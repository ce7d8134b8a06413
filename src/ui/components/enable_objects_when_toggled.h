#pragma once
// EnableObjectsWhenToggled: shows objects by the state of the toggle on its object: each listed object is
// active exactly while the toggle is interactable and its `enable` matches the toggle's on state, so a
// toggle that cannot be used hides every listed object. It follows the toggle's value and the two-tone
// toggles' change of interactability, and refreshes whenever it is enabled.
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/controls/toggle.h"

namespace engine {
class FieldReader;
}

namespace sy {

class EnableObjectsWhenToggled : public engine::Behaviour {
  public:
    struct EnableWhenOn {
        bool enable = true;
        engine::Ref<engine::GameObject> obj;
    };
    std::vector<EnableWhenOn> objects;

    EnableObjectsWhenToggled() = default;
    /// A copy has the entries and no listeners: it finds its own toggle.
    EnableObjectsWhenToggled(const EnableObjectsWhenToggled& other)
        : Behaviour(other), objects(other.objects) {}

    void Refresh();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    void Listen();
    engine::Ref<engine::ui::Toggle> toggle_;
    engine::Subscription value_, interactable_;
};

}  // namespace sy
