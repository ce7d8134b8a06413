#pragma once
// CursorClicking: in a developer build, shows the mouse pointer pressed while a finger or the left mouse
// button is down and raised otherwise, so screen recordings of the game show every click. It is one
// long-lived object, made from its template ("presentation/CursorClicking") after the first scene loads
// when the build is a developer build with a window, and only when none exists yet.
//
// Authored fields: "upCursor", "downCursor" (PNG files under the data folder), "hotspot" ([x, y] pixels
// from the pictures' top left).
#include <memory>
#include <string>

#include "engine/math/types.h"
#include "engine/object/component.h"

namespace engine {
class FieldReader;
struct Image;
}  // namespace engine

namespace sy {

class CursorClicking : public engine::Behaviour {
  public:
    static constexpr const char* TEMPLATE = "presentation/CursorClicking";

    std::shared_ptr<const engine::Image> upCursor;
    std::shared_ptr<const engine::Image> downCursor;
    engine::Vector2 hotspot{0.0f};

    CursorClicking() = default;
    CursorClicking(const CursorClicking& other)
        : Behaviour(other), upCursor(other.upCursor), downCursor(other.downCursor), hotspot(other.hotspot) {}

    /// A picture that cannot be read is logged with the file and field, and the system's arrow is kept.
    void Read(const engine::FieldReader& r);
    /// The one in the scenes, made from its template and kept across scenes when there is none; null
    /// when the template is missing.
    static CursorClicking* FindOrCreate();
    /// In a developer build with a window, the one in the scenes (FindOrCreate); nothing otherwise. The
    /// game's assembly calls it once the first scene has loaded.
    static void ShowInDeveloperBuild();

    void Update() override;
    void OnDestroy() override;

  private:
    static std::shared_ptr<const engine::Image> ReadCursor(const engine::FieldReader& r, const char* field);
};

}  // namespace sy
