#pragma once
// LeaderboardViewTableRow: one line of a leaderboard list: its labels take the player's name, the score
// and the rank ({0}, {1}, {2} of each label's format); its picture shows the player's picture or, without
// one, the default picture in one of the row's random colours. The row's own background takes the tint
// its table gives it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "ui/labels/ui_format_label.h"

namespace engine {
class Sprite;
namespace ui {
class Image;
}
}  // namespace engine

namespace sy {

class LeaderboardViewTableRow : public engine::Behaviour {
  public:
    UIFormatMultiLabel labels;
    engine::Ref<engine::ui::Image> profileImage;
    std::shared_ptr<engine::Sprite> defaultProfileImage;
    std::vector<engine::Color> randomColours = DefaultColours();
    /// The row's own background, tinted by SetScore with `rowTint`.
    engine::Ref<engine::ui::Image> background;
    engine::Color rowTint{1.0f, 1.0f, 1.0f, 1.0f};

    /// Red, green, blue, cyan, magenta and yellow.
    static std::vector<engine::Color> DefaultColours();

    void SetScore(const std::string& name, std::int64_t score, std::int64_t rank);
    /// The player's picture; none (or one not loaded) shows the default one in a random colour.
    void SetPic(std::shared_ptr<engine::Sprite> picture);
};

}  // namespace sy
