// Containers claimed in a round: recorded in the save when claimed, handed over in the claim state one
// after another with a save each (to the round's row beside its XP bar), the claim state popped once; a
// refused push is asked again.
#include <gtest/gtest.h>

#include "economy/shop/queued_container_display.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "engine/ui/core/rect_transform.h"
#include "round/assembly/round_context.h"
#include "round/cargo/container_cargo_object.h"
#include "round/states/game_state_manager.h"
#include "round_screens_fixture.h"

namespace {

using namespace roundscreens_test;
using sy::PostGameClaimContainers;

// Drives PostGameClaimContainers through the round's state manager. ClaimContainer writes the box
// into the saved queue at once and asks for the claim state; inside that state the boxes are
// handed over one by one, each with a call to requestSave, and then the state is popped. State
// changes take effect on a later frame, so the tests step frames between asking and checking. The
// last test plays the opening, which takes a container off that same saved queue.
sy::RewardBoxID Box(const std::string& name) {
    sy::RewardBoxID id;
    id.rewardName = name;
    id.cargoType = sy::cargo::Make("Cargo_Container");
    return id;
}

class ClaimContainersTest : public RoundScreensTest {
  protected:
    void SetUp() override {
        RoundScreensTest::SetUp();
        engine::GameObject& go = engine::GameObject::Create("Claims");
        claims = &go.AddComponent<PostGameClaimContainers>();
        // Stands in for the real save: each call notes how long the saved queue was and the frame
        // it came in, which gives both the number of saves and the gap between them.
        claims->requestSave = [this] {
            saved.push_back(save().QueuedRewards().queuedContainerNames.size());
            handedAt.push_back(engine::Time::frameCount());
        };
        BeginInGame();
        // The claim state is pushed on top of the cargo count, so the count is the state each test
        // expects to be back in after the pop.
        gsm->ChangeState(GameState::CargoCountScreen);
        Frame();
    }
    std::vector<std::string> SavedQueue() {
        std::vector<std::string> names;
        for (const sy::RewardBoxID& id : save().QueuedRewards().queuedContainerNames)
            names.push_back(id.rewardName);
        return names;
    }

    PostGameClaimContainers* claims = nullptr;
    std::vector<std::size_t> saved;
    // Frame numbers, not seconds; multiply a difference by FRAME to get time.
    std::vector<std::int64_t> handedAt;
};

TEST_F(ClaimContainersTest, OneClaimIsHandedOverWithOneSaveAndPopsItsState) {
    PostGameClaimContainers::ClaimContainer(Box("Gold"));
    // Checked before any frame has run: the record must not depend on the claim state being
    // entered.
    EXPECT_EQ(SavedQueue(), (std::vector<std::string>{"Gold"})) << "in the save from the claim";
    Frame();
    EXPECT_EQ(claims->containersHandedOver(), 1);
    EXPECT_EQ(saved.size(), 1u);
    // The handover and the return to the count do not share a frame, so one more is needed before
    // the state is read.
    Frame();
    EXPECT_EQ(gsm->CurrentState(), GameState::CargoCountScreen);
    EXPECT_EQ(walked,
              (std::vector<GameState>{GameState::Game, GameState::CargoCountScreen,
                                      GameState::PostGameClaimRoundContainers, GameState::CargoCountScreen}));
}

TEST_F(ClaimContainersTest, TwoClaimsInOneFrameAreHandedOverInOrderWithASaveEach) {
    engine::LogCapture log;
    PostGameClaimContainers::ClaimContainer(Box("Gold"));
    PostGameClaimContainers::ClaimContainer(Box("Silver"));  // its push is refused: one is pending
    EXPECT_TRUE(log.Contains("newStatePush")) << "the state manager's refusal";
    EXPECT_EQ(SavedQueue(), (std::vector<std::string>{"Gold", "Silver"}));
    Frame();
    EXPECT_EQ(claims->containersHandedOver(), 1);
    // The first box goes out on entry. A quarter of a second later the gap is still running;
    // another 0.35 s brings the total to 0.6 s, past the half second.
    Seconds(0.25);
    EXPECT_EQ(claims->containersHandedOver(), 1) << "half a second between containers";
    Seconds(0.35);
    EXPECT_EQ(claims->containersHandedOver(), 2);
    // Has to stop the test when it does not hold, because the next line indexes the second entry.
    ASSERT_EQ(handedAt.size(), 2u);
    // Frame numbers turned into seconds; the two frames of tolerance absorb the rounding of the
    // gap to whole frames.
    EXPECT_NEAR(static_cast<double>(handedAt[1] - handedAt[0]) * FRAME, 0.5, 2 * FRAME);
    Frame(2);
    EXPECT_EQ(saved.size(), 2u) << "one save per container";
    EXPECT_EQ(SavedQueue(), (std::vector<std::string>{"Gold", "Silver"})) << "in claim order, each once";
    EXPECT_EQ(gsm->CurrentState(), GameState::CargoCountScreen);
    // Counts how often the claim state was entered: the refused push of the second claim must not
    // be replayed once the first visit has served both boxes.
    int claimStates = 0;
    for (GameState s : walked)
        claimStates += s == GameState::PostGameClaimRoundContainers ? 1 : 0;
    EXPECT_EQ(claimStates, 1) << "entered and popped once";
    EXPECT_TRUE(PostGameClaimContainers::queuedContainersToOpen().empty());
}

TEST_F(ClaimContainersTest, APushRefusedByAnotherChangeIsAskedAgainLater) {
    // Only one state change can be pending, so this push makes the claim's own push, asked for in
    // the same frame, the refused one.
    gsm->PushState(GameState::Pause);  // another change takes this frame
    PostGameClaimContainers::ClaimContainer(Box("Bronze"));
    Frame();
    gsm->PopState();  // back to the count
    // Enough frames for the pop to take effect, for the claim state to be asked for again and for
    // the box to be handed over.
    Frame(2);
    EXPECT_EQ(claims->containersHandedOver(), 1);
    Frame(2);
    EXPECT_EQ(gsm->CurrentState(), GameState::CargoCountScreen);
    // Asking again repeats the push, not the record: the box was saved by the claim and must still
    // be there just once.
    EXPECT_EQ(SavedQueue(), (std::vector<std::string>{"Bronze"}));
}

TEST_F(ClaimContainersTest, AClaimedContainerFliesIntoTheRoundsRowOnce) {
    engine::GameObject& rowObject = engine::GameObject::Create("Row", &MakeCanvas(1280, 720).transform());
    engine::ui::RectTransform::Of(rowObject);
    auto& row = rowObject.AddComponent<sy::economy::QueuedContainerDisplay>();
    // The claims component is never given the row; it reaches it through the round's context, so
    // this must be set before the claim.
    sy::RoundContext::On(*round).SetContainerRow(&row);
    Frame();  // the row has started, with nothing saved yet
    // Claimed only after the row has started on an empty queue, so the one box it shows comes from
    // the handover and not from what it read at its start.
    PostGameClaimContainers::ClaimContainer(Box("Gold"));
    Frame(2);
    EXPECT_EQ(claims->containersHandedOver(), 1);
    EXPECT_EQ(row.boxesBeingDisplayed(), 1) << "the round's row shows the claimed container";
    EXPECT_EQ(SavedQueue(), (std::vector<std::string>{"Gold"})) << "recorded once, by the claim";
}

TEST_F(ClaimContainersTest, EnteringWithNothingQueuedIsLoggedAndEndsNextFrame) {
    engine::LogCapture log;
    // Pushed directly, without ClaimContainer, which is how the state comes to be entered with an
    // empty queue.
    gsm->PushState(GameState::PostGameClaimRoundContainers);
    Frame();
    // Matched letter by letter against the logged message, so the two have to change together.
    EXPECT_TRUE(log.Contains("Entereed container state with no containers to open!"));
    Frame(2);
    EXPECT_EQ(gsm->CurrentState(), GameState::CargoCountScreen);
    EXPECT_EQ(claims->containersHandedOver(), 0);
}

}  // namespace

#include "objectives/rewards/center_container_for_opening.h"
#include "trains/carriage/carriage.h"

namespace {

// A behaviour for the routine to run on; it also owns the centring object, which therefore lives
// as long as the routine's host.
class Opener : public engine::Behaviour {
  public:
    sy::CenterContainerForOpening centring;
};

// The container starts 120 units right of its parent's centre. After 0.5 s it must be under way
// but not opened, and by 1.1 s it has arrived, been opened once and been removed.
TEST_F(ClaimContainersTest, OpeningAContainerGlidesItToTheCentreAndTakesItOffTheSavedQueue) {
    engine::GameObject& parent = engine::GameObject::Create("Centre");
    engine::GameObject& go = engine::GameObject::Create("Container", &parent.transform());
    go.transform().localPosition = {120.0f, -40.0f, 0.0f};
    auto& container = go.AddComponent<sy::ContainerCargoObject>();
    container.cargo = sy::cargo::Make("Cargo_Container");
    // The queue entry is built from the container itself, after its cargo is set, so that opening
    // can find the matching entry; Gold behind it shows that the others stay.
    save().QueuedRewards().queuedContainerNames.push_back(container.GetBoxID());
    save().QueuedRewards().queuedContainerNames.push_back(Box("Gold"));
    Opener& opener = engine::GameObject::Create("Opener").AddComponent<Opener>();
    int opened = 0;
    // Starts at a value that cannot pass for the centre, so the later check holds only if the
    // callback really ran with the container still alive.
    float arrivedAtX = -1.0f;
    // The container is destroyed at the end of the routine. This reference then reads as null,
    // while the plain reference above must not be used once the opening is over.
    const engine::Ref<engine::GameObject> held(&go);
    engine::LogCapture log;
    engine::StartRoutine(opener,
                         opener.centring.CenterContainer(container, [&](sy::objectives::RewardBox* box) {
                             EXPECT_EQ(box, nullptr) << "this container has no box template";
                             if (engine::GameObject* c = held.Get())
                                 arrivedAtX = c->transform().localPosition.x;
                             ++opened;
                         }));
    Seconds(0.5);
    EXPECT_EQ(opened, 0);
    EXPECT_LT(go.transform().localPosition.x, 120.0f);
    Seconds(0.6);
    EXPECT_EQ(opened, 1);
    EXPECT_NEAR(arrivedAtX, 0.0f, 1e-3f);
    EXPECT_EQ(SavedQueue(), (std::vector<std::string>{"Gold"}))
        << "only the opened container leaves the queue";
    EXPECT_FALSE(held.Get()) << "without a pool the container goes for good";
}

}  // namespace
