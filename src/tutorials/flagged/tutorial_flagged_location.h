#pragma once
// TutorialFlaggedLocation: a map location that is enabled only while its flags allow (and disabled, so
// the network passes it by, while they do not). The object it sits on stays active, so it follows the
// flags all the time.
//
// Fields: those of TutorialFlaggedObject; the location is the object's own, else the first among its
// children.
#include "engine/object/ref.h"
#include "tutorials/flagged/tutorial_flagged_object.h"

namespace sy {

class MapTileLocation;

class TutorialFlaggedLocation : public TutorialFlaggedObject {
  public:
    engine::Ref<MapTileLocation> location;

    TutorialFlaggedLocation() = default;
    TutorialFlaggedLocation(const TutorialFlaggedLocation& other)
        : TutorialFlaggedObject(other), location(other.location) {}

    using TutorialFlaggedObject::Read;

  protected:
    void Start() override;
    void DidShow() override;
    void DidHide() override;
};

}  // namespace sy
