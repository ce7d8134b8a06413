// A window's plate scaled by the screen's shape: the portrait factor at or below the switch, the landscape
// one above it, and turning the screen back restores the starting scale.
#include <gtest/gtest.h>

#include "economy/layout/change_scale_for_aspect_ratio.h"
#include "economy_fixture.h"
#include "engine/app/screen.h"

namespace {

using economy_test::EconomyTest;

TEST_F(EconomyTest, APlateTakesThePortraitFactorAtTheSwitchAndTurningBackRestoresIt) {
    engine::Screen::SetSize(1000, 1000);  // aspect ratio 1: exactly the switch
    engine::GameObject& go = engine::GameObject::Create("Plate");
    go.transform().localScale = {2.0f, 2.0f, 1.0f};
    auto& fit = go.AddComponent<sy::economy::ChangeScaleForAspectRatio>();
    fit.switchWhenAspectLessThan = 1.0f;
    fit.portraitScaleMult = 0.5f;
    fit.landscapeScaleMult = 1.0f;
    eng().RunFrames(1);
    EXPECT_FLOAT_EQ(go.transform().localScale.x, 1.0f) << "portrait at the switch itself";
    fit.UpdateLayout();
    EXPECT_FLOAT_EQ(go.transform().localScale.x, 1.0f) << "applying twice changes nothing";

    struct Case {
        int w, h;
        float scale;
    } turns[] = {{1600, 900, 2.0f}, {900, 1600, 1.0f}, {1600, 900, 2.0f}};
    for (const Case& c : turns) {
        engine::Screen::SetSize(c.w, c.h);
        fit.UpdateLayout();
        EXPECT_NEAR(go.transform().localScale.x, c.scale, 1e-5f) << c.w << "x" << c.h;
        EXPECT_NEAR(go.transform().localScale.z, c.scale / 2.0f, 1e-5f);
    }
}

}  // namespace
