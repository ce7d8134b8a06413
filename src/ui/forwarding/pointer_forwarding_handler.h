#pragma once
// A receiver of forwarded pointer events: the object that hears them.
namespace engine {
class GameObject;
}

namespace sy {

class IPointerForwardingHandler {
  public:
    virtual ~IPointerForwardingHandler() = default;
    virtual engine::GameObject* GetForwardingObject() = 0;
};

}  // namespace sy
