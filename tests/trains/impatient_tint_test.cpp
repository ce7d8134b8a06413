// The impatience tint: on while the train's impatience warning shows, off when it hides or the component
// goes; never on twice for one warning.
#include <gtest/gtest.h>

#include <memory>

#include "train_fixture.h"
#include "trains/components/look/train_colour_tinting.h"
#include "trains/components/look/train_impatient_colour_tint.h"
#include "trains/control/train_controller.h"
#include "trains/data/component_controller_data.h"
#include "trains/data/component_tint_data.h"

namespace {

using ImpatientTintTest = trains_testing::TrainTest;

// Everything is driven through the controller, and the result is read from the tinting component's
// list. The impatience tint only passes the signal on, so all three components must be on the
// train.
TEST_F(ImpatientTintTest, TheTintShowsWhileTheWarningDoes) {
    auto def = Definition(2);
    def->trainBuilder.components.push_back(std::make_shared<sy::ComponentControllerData>());
    def->trainBuilder.components.push_back(std::make_shared<sy::ComponentTrainColourTintingData>());
    auto tintData = std::make_shared<sy::ComponentTrainImpatientColourTintData>();
    def->trainBuilder.components.push_back(tintData);
    sy::Train& t = Spawn(def, TrackAt(TwoTracks(), 0));
    auto* controller = t.GetTrainComponent<sy::TrainController>();
    auto* tinting = t.GetTrainComponent<sy::TrainColourTinting>();
    auto* impatient = t.GetTrainComponent<sy::TrainImpatientColourTint>();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(tinting, nullptr);
    ASSERT_NE(impatient, nullptr);
    controller->DoOnImpatienceWarningChanged(true);
    // The second call repeats a warning that is already showing. It must not add a second entry,
    // because hiding the warning once has to leave the list empty.
    controller->DoOnImpatienceWarningChanged(true);
    EXPECT_EQ(tinting->tintDatas.size(), 1u);
    // Compares addresses: the tint in force is the very data object given to the builder.
    EXPECT_EQ(tinting->GetHighestPriorityTint(), tintData.get());
    controller->DoOnImpatienceWarningChanged(false);
    EXPECT_TRUE(tinting->tintDatas.empty());
    // The warning goes on again so that there is a tint to lose; otherwise the list would already
    // be empty and the last check would prove nothing.
    controller->DoOnImpatienceWarningChanged(true);
    impatient->RemoveFromTrain();
    EXPECT_TRUE(tinting->tintDatas.empty()) << "leaving the train takes the tint off";
}

}  // namespace
