#pragma once
// ContainerBoxView: the small UI box that stands for one reward container outside a round (the queue beside
// the XP bar, a container pack's grid). Each box template gets its own colour, so different boxes look
// different.
#include <string>

#include "engine/math/types.h"
#include "playerdata/records/other_save_records.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace sy::economy {

struct ContainerBoxView {
    /// A box for `id` under `parent`, at its centre, on `layer`, at scale `scale`.
    static engine::GameObject& Create(const RewardBoxID& id, engine::Transform& parent, engine::Vector2 size,
                                      int layer, float scale);
    /// Places a box at a point of its parent's space (boxes are anchored at their parent's centre).
    static void Place(engine::GameObject& box, const engine::Vector3& local);
    static engine::Color Colour(const std::string& templateName);
};

}  // namespace sy::economy
