#pragma once
// MergeScreens: the World scene's save windows over the map: the merge window and the update notice, each
// following its state (the merge runner's and the update notice runner's), on a canvas of their own above
// the map's other screens.
//
// Fields (World scene): "mergeState", "updateState": the two states' names.
#include <string>

#include "engine/assets/field_reader.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace sy {

class MergeUserProfilesPanel;
class GameRequiresUpdatePanel;

class MergeScreens : public engine::Behaviour {
  public:
    static constexpr int SORTING_ORDER = 40;

    MergeScreens() = default;
    MergeScreens(const MergeScreens& other)
        : Behaviour(other), mergeState(other.mergeState), updateState(other.updateState) {}

    std::string mergeState = "MergeUserProfiles";
    std::string updateState = "GameRequiresUpdate";

    void Read(const engine::FieldReader& r);

    MergeUserProfilesPanel* mergeWindow() const { return merge_.Get(); }
    GameRequiresUpdatePanel* updateWindow() const { return update_.Get(); }

  protected:
    void Awake() override;

  private:
    engine::Ref<MergeUserProfilesPanel> merge_;
    engine::Ref<GameRequiresUpdatePanel> update_;
};

}  // namespace sy
