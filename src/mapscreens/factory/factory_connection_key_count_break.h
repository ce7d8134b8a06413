#pragma once
// FactoryConnectionKeyCountBreak: the line of the factory connections window between the unlocked rows and
// the locked ones: it reads how many keys the factory has; at the end of the list it hides its lower rule.
#include <string>

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace sy {

class FactoryConnectionKeyCountBreak : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Text> keyCountText;
    /// A localised format with the key count as its one value.
    std::string keyCountFormat = "UI_Factory_KeysUnlocked";
    engine::Ref<engine::GameObject> hideIfAtEndOfList;
    int keyCount = 0;

    void SetKeyCount(int count);
    void SetAtListEnd();
};

}  // namespace sy
