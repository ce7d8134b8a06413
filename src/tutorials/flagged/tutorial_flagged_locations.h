#pragma once
// TutorialFlaggedLocations: gives the map locations that the map builds in code their tutorial flags. As it
// starts it finds each named location of the scene (by its data's name) and adds a TutorialFlaggedLocation
// read from the entry. A name the scene lacks is logged with the file and field and left out.
//
// Fields (World scene): "locations": entries of "location" (a city's or factory's resource name:
// "PianoWorkshop") and the fields of TutorialFlaggedObject.
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "nlohmann/json.hpp"

namespace engine {
class FieldReader;
}

namespace sy {

class TutorialFlaggedLocations : public engine::Behaviour {
  public:
    struct Entry {
        std::string location;
        nlohmann::json fields;
        std::string file;
        std::string path;
    };
    std::vector<Entry> locations;

    void Read(const engine::FieldReader& r);
    /// Adds the flagged locations; the number added.
    int Attach();

  protected:
    void Start() override { Attach(); }
};

}  // namespace sy
