#pragma once
// UIRootCanvas: makes its object a screen-space root canvas (with its scaler and raycaster) at an authored
// sorting order, so windows created later at run time (popups made from templates) have a canvas to live
// under. The object is found by its tag.
//
// Fields (World scene): "sortingOrder" (int).
#include "engine/assets/field_reader.h"
#include "engine/object/component.h"

namespace sy {

class UIRootCanvas : public engine::Behaviour {
  public:
    int sortingOrder = 0;

    void Read(const engine::FieldReader& r) { r.Read("sortingOrder", sortingOrder); }

  protected:
    void Awake() override;
};

}  // namespace sy
