#pragma once
// A small round scene for the touch tests: a main camera 500 units before a ground box on the background
// layer, looking at it down +z; the input manager, receiver doubles that log what they hear, and touch
// helpers in screen pixels.
#include <string>
#include <vector>

#include "engine/app/screen.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/render/view/camera.h"
#include "round/input/input_handler.h"
#include "round/input/input_manager.h"
#include "round/input/input_manager_forwarder.h"
#include "round/input/train_input_handler.h"

namespace input_test {

inline constexpr int GROUND_LAYER = 10;
inline constexpr int BUTTON_LAYER = 5;
inline constexpr double FRAME = 1.0 / 60.0;

/// Writes "<name>.<Phase>(<finger>)" for each phase; captures the finger on Began when `captures`.
class LogHandler : public engine::Behaviour, public sy::TrainInputHandler {
  public:
    std::vector<std::string>* log = nullptr;
    std::string label = "handler";
    bool captures = false;
    int heldFinger = -1;

    void TouchBegan(const sy::GameTouch& t) override {
        Write("Began", t.fingerId);
        heldFinger = t.fingerId;
        if (captures) sy::InputManager::instance()->AddHandlerForTouch(t.fingerId, this, 0);
    }
    void TouchMoved(const sy::GameTouch& t) override { Write("Moved", t.fingerId); }
    void TouchEnded(const sy::GameTouch& t) override {
        Write("Ended", t.fingerId);
        heldFinger = -1;
    }
    void TouchCancelled() override {
        Write("Cancelled", -1);
        heldFinger = -1;
    }
    bool IsHandlingInput() const override { return heldFinger >= 0; }

  private:
    void Write(const char* phase, int finger) {
        if (log) log->push_back(label + "." + phase + "(" + std::to_string(finger) + ")");
    }
};

/// Builds the scene in the running engine.
struct TouchScene {
    engine::Camera* camera = nullptr;
    engine::GameObject* ground = nullptr;
    sy::InputManager* manager = nullptr;

    void Build() {
        engine::Input::Reset();
        engine::Screen::SetSize(800, 600);
        engine::GameObject& cam = engine::GameObject::Create("Main Camera");
        cam.tag = "MainCamera";
        cam.transform().SetPosition({0.0f, 0.0f, -500.0f});
        camera = &cam.AddComponent<engine::Camera>();
        ground = &engine::GameObject::Create("Ground");
        ground->layer = GROUND_LAYER;
        auto& box = ground->AddComponent<engine::BoxCollider>();
        box.size = {600.0f, 600.0f, 1.0f};  // narrower than the view: the screen's corners miss it
        ground->AddComponent<sy::InputManagerForwarder>();
        manager = &engine::GameObject::Create("InputManager").AddComponent<sy::InputManager>();
    }

    /// The screen point of a world point.
    engine::Vector2 Screen(engine::Vector3 world) const {
        const engine::Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    /// The screen point over ground point (x, y).
    engine::Vector2 OnGround(float x, float y) const { return Screen({x, y, -0.5f}); }

    /// A box on `layer` in front of the ground at (x, y).
    engine::GameObject& Box(const std::string& name, int layer, float x, float y, float size = 10.0f) {
        engine::GameObject& go = engine::GameObject::Create(name);
        go.layer = layer;
        go.transform().SetPosition({x, y, -10.0f});
        go.AddComponent<engine::BoxCollider>().size = {size, size, 1.0f};
        return go;
    }

    LogHandler& Handler(std::vector<std::string>& log, const std::string& label, bool captures) {
        auto& h = engine::GameObject::Create(label).AddComponent<LogHandler>();
        h.log = &log;
        h.label = label;
        h.captures = captures;
        return h;
    }
};

inline void Finger(int id, engine::TouchPhase phase, engine::Vector2 at) {
    engine::Input::QueueFinger(id, phase, at);
}

}  // namespace input_test
