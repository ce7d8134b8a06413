#pragma once
// FactoryConnectionsScreen: the World scene's canvas of the factory connections window, which shows while
// the port view state is active (a factory has the edit mode's focus). It hands the window the map camera
// of its scene.
//
// Fields (World scene): "portViewState": the port view state's name.
#include <string>

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class FieldReader;
}

namespace sy {

class FactoryConnectionsWindow;

class FactoryConnectionsScreen : public engine::Behaviour {
  public:
    static constexpr int SORTING_ORDER = 22;

    FactoryConnectionsScreen() = default;
    FactoryConnectionsScreen(const FactoryConnectionsScreen& other)
        : Behaviour(other), portViewState(other.portViewState) {}

    std::string portViewState = "PortConnections";
    void Read(const engine::FieldReader& r);
    FactoryConnectionsWindow* window() const { return window_.Get(); }

  protected:
    void Awake() override;

  private:
    engine::Ref<FactoryConnectionsWindow> window_;
};

}  // namespace sy
