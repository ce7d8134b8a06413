#pragma once
// TutorialFlaggedButtons: gives the buttons that the map's screens build in code their tutorial flags. As
// it starts it finds each named button object of the scene and adds a TutorialFlaggedButton read from the
// entry; a two-tone button flashes while highlighted. A name the scene lacks is logged with the file and
// field and left out.
//
// Fields (World scene): "buttons": entries of "object" (the button object's name), "type" (the flagged
// button's kind: "TutorialFlaggedButton", the default, "TutorialFlaggedCurrencyButton" or
// "EnterLayoutModeButton") and that kind's fields.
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
        /// "TutorialFlaggedButton", "TutorialFlaggedCurrencyButton" for a currency button, or
        /// "EnterLayoutModeButton" for the map editor's way in.
        std::string type;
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
