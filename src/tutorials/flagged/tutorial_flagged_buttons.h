#pragma once
// TutorialFlaggedButtons: gives the buttons that the map's screens build in code their tutorial flags. As
// it starts it finds each named button object of the scene and adds a TutorialFlaggedButton read from the
// entry; a two-tone button flashes while highlighted. A name the scene lacks is logged with the file and
// field and left out.
//
// Fields (World scene): "buttons": entries of "object" (the button object's name), "kind" ("button", or
// "currency" for a TutorialFlaggedCurrencyButton) and the fields of that kind.
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "nlohmann/json.hpp"

namespace engine {
class FieldReader;
}

namespace sy {

class TutorialFlaggedButtons : public engine::Behaviour {
  public:
    struct Entry {
        std::string object;
        bool currency = false;
        nlohmann::json fields;
        std::string file;
        std::string path;
    };
    std::vector<Entry> buttons;

    void Read(const engine::FieldReader& r);
    /// Adds the flagged buttons; the number added.
    int Attach();

  protected:
    void Start() override { Attach(); }
};

}  // namespace sy
