#pragma once
// DecorationSet: one decoration theme (a holiday, a windy objective): for each kind of attachment point,
// the object templates that may be hung there.
//
//   {"type": "DecorationSet", "decorations": [
//      {"attachmentId": "Level_RoofRidges", "decorations": ["presentation/dressing/xmas/lights_red", ...]}]}
#include <memory>
#include <vector>

#include "engine/assets/data_asset.h"
#include "presentation/dressing/attachment.h"

namespace engine {
class Prefab;
}

namespace sy::EventDressing {

class DecorationSet : public engine::DataAsset {
  public:
    struct Entry {
        Attachment::Id attachmentId = Attachment::Id::UI_TopBadge;
        std::vector<std::shared_ptr<engine::Prefab>> decorations;
    };

    std::vector<Entry> decorations;

    void Read(const engine::FieldReader& r) override;
    /// The templates of the first entry for `attachmentId`; none when no entry has it.
    const std::vector<std::shared_ptr<engine::Prefab>>* Get(Attachment::Id attachmentId) const;
};

}  // namespace sy::EventDressing
