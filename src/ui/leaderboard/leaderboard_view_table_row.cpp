/*
 * Fills one leaderboard row, with texts and background tint set by SetScore and the picture by
 * SetPic. The two share no state, so they can be called in either order; rowTint has to be set
 * before SetScore to show.
 */
#include "ui/leaderboard/leaderboard_view_table_row.h"

#include "engine/assets/type_registry.h"
#include "engine/math/random.h"
#include "engine/ui/graphics/image.h"

namespace sy {

SY_REGISTER_COMPONENT(LeaderboardViewTableRow);

std::vector<engine::Color> LeaderboardViewTableRow::DefaultColours() {
    return {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1},
            {0, 1, 1, 1}, {1, 0, 1, 1}, {1, 0.9215686f, 0.0156863f, 1}};
}

void LeaderboardViewTableRow::SetScore(const std::string& name, std::int64_t score, std::int64_t rank) {
    labels.SetText({FormatArg(name), FormatArg(score), FormatArg(rank)});
    if (engine::ui::Image* image = background.Get()) image->SetColor(rowTint);
}

void LeaderboardViewTableRow::SetPic(std::shared_ptr<engine::Sprite> picture) {
    engine::ui::Image* image = profileImage.Get();
    if (!image) return;
    if (picture) {
        image->SetSprite(std::move(picture));
        // White clears a random colour left by an earlier default picture.
        image->SetColor(engine::Color(1, 1, 1, 1));
        return;
    }
    image->SetSprite(defaultProfileImage);
    if (!randomColours.empty()) {
        // Relies on an exclusive upper bound: six colours must give 0 to 5. An empty list leaves
        // the image's colour as it was.
        const int pick = engine::Random::Range(0, static_cast<int>(randomColours.size()));
        image->SetColor(randomColours[static_cast<std::size_t>(pick)]);
    }
}

}  // namespace sy
