#pragma once
// ABModifiedShowPurchasePanel: on a shop's purchase panel, shows the panel only to players of its A/B group
// (the panel asks CanShow whenever it decides whether to show).
#include "playerdata/ab/ab_testing_controller.h"

namespace engine {
class FieldReader;
}

namespace sy::economy {

class ABModifiedShowPurchasePanel : public ABModifiedObject {
  public:
    bool CanShow() const { return IsGroupEnabled(); }
    /// The group fields.
    void Read(const engine::FieldReader& r) { ReadGroup(r); }

  protected:
    void ModifyObject(bool) override {}
};

}  // namespace sy::economy
