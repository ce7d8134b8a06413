// The colour table per destination: lookups, fallbacks and the shipped table.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/assets/resources.h"
#include "engine/render/assets/material.h"
#include "track/track_colours.h"

namespace {

using sy::Destination;
using sy::TrackColours;

// A small table for the lookup tests. The materials are listed in the opposite order to the
// colours, so a lookup that took an index from one list and used it in the other would return the
// wrong entry.
std::shared_ptr<TrackColours> Table() {
    auto t = std::make_shared<TrackColours>();
    t->trackParticleColors.emplace_back(Destination("1"), engine::Color(1, 0, 0, 1));
    t->trackParticleColors.emplace_back(Destination("2"), engine::Color(0, 0, 1, 1));
    t->exitPlatformMaterials.emplace_back(Destination("2"), std::make_shared<engine::Material>());
    t->exitPlatformMaterials.emplace_back(Destination("1"), std::make_shared<engine::Material>());
    return t;
}

TEST(TrackColours, ColourLookupTakesTheFirstEqualEntryAndTheWildcardTakesTheFirst) {
    const auto t = Table();
    EXPECT_EQ(t->GetDirectionColorForObject(Destination("2")), engine::Color(0, 0, 1, 1));
    EXPECT_EQ(t->GetDirectionColorForObject(Destination::Wildcard()), engine::Color(1, 0, 0, 1));
    // Destination 9 is not in the table, so the fallback colour (1, 0, 1) comes back. The wildcard
    // on an empty table gets the same, as there is no first entry to take.
    EXPECT_EQ(t->GetDirectionColorForObject(Destination("9")), engine::Color(1, 0, 1, 1));
    EXPECT_EQ(TrackColours().GetDirectionColorForObject(Destination::Wildcard()), engine::Color(1, 0, 1, 1));
}

TEST(TrackColours, MaterialLookupByModel) {
    const auto t = Table();
    EXPECT_EQ(t->GetMaterialForObject(TrackColours::Model::ExitPlatform, Destination("1")),
              t->exitPlatformMaterials[1].component);
    EXPECT_EQ(t->GetMaterialForObject(TrackColours::Model::ExitPlatform, Destination::Wildcard()),
              t->exitPlatformMaterials[0].component);
    EXPECT_EQ(t->GetMaterialForObject(TrackColours::Model::ExitPlatform, Destination("3")), nullptr);
    // Table fills only the exit platform materials, so this lookup finds no match and gives null.
    EXPECT_EQ(t->GetMaterialForObject(TrackColours::Model::TrackHighlight, Destination("1")), nullptr);
    // These models have no material list at all, so the lookup has to cope with a null array
    // before it searches.
    for (auto model : {TrackColours::Model::Train, TrackColours::Model::Track}) {
        EXPECT_EQ(t->GetArrayForModelType(model), nullptr);
        EXPECT_EQ(t->GetMaterialForObject(model, Destination("1")), nullptr);
    }
    // Addresses are compared, so the result must be the table's own list and not a copy.
    EXPECT_EQ(t->GetArrayForModelType(TrackColours::Model::StopGoIndicator), &t->stopGoIndicatorMaterials);
    EXPECT_EQ(t->GetArrayForModelType(TrackColours::Model::TrackArrowsHighlight),
              &t->trackArrowHighlightMaterials);
}

TEST(TrackColours, ShippedTableHasADistinctColourForEveryNumberedExit) {
    std::ifstream in(std::string(SWITCHYARD_DATA_DIR) + "/track/track_colours.json");
    ASSERT_TRUE(in) << "data/track/track_colours.json";
    std::stringstream text;
    text << in.rdbuf();
    auto t =
        std::dynamic_pointer_cast<TrackColours>(engine::Resources::ParseAsset(text.str(), "track_colours"));
    ASSERT_NE(t, nullptr);
    for (int i = 1; i <= 7; ++i) {
        const engine::Color c = t->GetDirectionColorForObject(Destination(i));
        // Two missing entries would share the fallback colour, but a single one would still pass
        // the pairwise check below, so each is compared with the fallback as well.
        EXPECT_NE(c, TrackColours::MissingColour()) << i;
        // Comparing with lower numbers only covers each pair once, 21 pairs for seven exits.
        for (int j = 1; j < i; ++j)
            EXPECT_NE(c, t->GetDirectionColorForObject(Destination(j))) << i << " " << j;
        auto plate = t->GetMaterialForObject(TrackColours::Model::ExitPlatform, Destination(i));
        ASSERT_NE(plate, nullptr) << i;
        EXPECT_EQ(plate->color(), c) << "an exit's sign has its destination's colour";
    }
}

TEST(TrackColours, MalformedEntryNamesTheField) {
    const std::string text =
        R"({"type": "TrackColours", "trackParticleColors": [{"destination": "1", "color": "red"}]})";
    try {
        engine::Resources::ParseAsset(text, "bad_colours");
        FAIL() << "a colour that is not a colour is refused";
    } catch (const engine::AssetError& e) {
        // The search is case sensitive, so neither trackParticleColors nor the asset name
        // bad_colours can satisfy it; the message has to name the field color itself.
        EXPECT_NE(std::string(e.what()).find("color"), std::string::npos) << e.what();
    }
}

}  // namespace
