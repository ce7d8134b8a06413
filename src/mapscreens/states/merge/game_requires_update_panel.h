#pragma once
// GameRequiresUpdatePanel: the window of the update notice: the cloud save was written by a newer version
// of the game, which must be updated before that save can be used. Its OK button closes it.
#include <string>

#include "mapscreens/states/menu_state_panel.h"

namespace engine {
class Transform;
}

namespace sy {

class GameRequiresUpdatePanel : public MenuStatePanel {
  public:
    static GameRequiresUpdatePanel& Create(engine::Transform& canvas, const std::string& stateName);
};

}  // namespace sy
