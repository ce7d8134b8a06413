// The coin over a factory with cargo to bank, the way a chain of clearings picks its next factory, the
// focus after a clearing, a hard press, the inspect framing, the spacing of one-off map trains and the
// transient factory's cells.
#include <gtest/gtest.h>

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/app/screen.h"
#include "engine/assets/field_reader.h"
#include "engine/object/transform.h"
#include "round/cargo/cargo.h"
#include "shipment_fixture.h"
#include "shipments/map/city_cargo_bank_bubble.h"
#include "shipments/map/factory_map_services.h"
#include "shipments/map/world_map_factories.h"
#include "shipments/maptrains/world_map_shipment_train.h"
#include "shipments/remote/factory_location_transient.h"

namespace shipment_test {
namespace {

// Drives factories on a map through their coin, clearing, focus and inspect behaviour, then checks
// the spacing of one-off trains and the cells read for a transient factory. The factory tests
// deliver cargo straight to the factory's data, trigger an action, and step the engine by this
// fixed frame time where the result takes several frames. The player's focus and camera are played
// by the fixture's hooks, whose lambdas write to locals that the test then reads. A coin is
// brought up to date by UpdateBankBubble, so tests that look at one call it after changing cargo
// or connection.
constexpr double FRAME = 0.01;

class BankBubbleTest : public FactoryMapTest {
  protected:
    /// A factory with its looks, connected (or not) to the network.
    MapLocationFactory& Works(const std::string& name, MapCoord at, bool connected = true) {
        // The looks must be built before Bubble is used, because Bubble dereferences the factory's
        // bankBubble without a check.
        MapLocationFactory& f = Factory(name, at);
        WorldMapFactories::BuildFactoryLooks(f);
        f.factoryData->SetConnectedToNetwork(connected);
        return f;
    }
    static CityCargoBankBubble& Bubble(MapLocationFactory& f) { return *f.bankBubble.Get(); }
    static bool Shown(MapLocationFactory& f) { return Bubble(f).gameObject().activeSelf(); }
    /// Runs frames until the factory's clearing has ended (or a limit).
    void RunClearing(MapLocationFactory& f) {
        // Waits for the blocks as well as the clearing itself. The limit is 400 × 0.01 = 4 s of
        // engine time, and reaching it raises no failure here, so the caller's own checks must
        // notice a clearing that hangs.
        for (int i = 0; i < 400 && (f.IsClearing() || f.clearingBlocksSet()); ++i)
            eng().Frame(FRAME);
    }
};

TEST_F(BankBubbleTest, TheCoinShowsOnlyForAConnectedFactoryWithEnoughCargo) {
    MapLocationFactory& f = Works("Works", {10, 10});
    f.UpdateBankBubble();
    EXPECT_FALSE(Shown(f));  // no cargo

    f.factoryData->DeliverCargo(cargo::Make("CARGO_COAL"), 2);
    Bubble(f).minimumAmountToDisplay = 3;
    f.UpdateBankBubble();
    EXPECT_FALSE(Shown(f));  // below the bubble's minimum

    // 2 coal and 1 wood reach the minimum of 3, though neither does alone.
    f.factoryData->DeliverCargo(cargo::Make("CARGO_WOOD"), 1);  // the minimum counts all cargo together
    f.UpdateBankBubble();
    EXPECT_TRUE(Shown(f));

    // The 3 units are still waiting, so the lost connection alone takes the coin away.
    f.factoryData->SetConnectedToNetwork(false);
    f.UpdateBankBubble();
    EXPECT_FALSE(Shown(f));
}

TEST_F(BankBubbleTest, TheCoinGrowsWithTheFullestStackAndWearsItsRimWhenFull) {
    MapLocationFactory& f = Works("Works", {10, 10});
    const int capacity = f.factoryData->GetMaxStackHeight(cargo::Make("CARGO_COAL"));
    // More than 10 makes half the capacity at least 5, which keeps coal ahead of the 3 wood
    // delivered below.
    ASSERT_GT(capacity, 10);
    f.factoryData->DeliverCargo(cargo::Make("CARGO_WOOD"), 3);
    f.factoryData->DeliverCargo(cargo::Make("CARGO_COAL"), capacity / 2);
    f.UpdateBankBubble();
    // The wood leaves the result alone: with a capacity of 20 it would be 10 / 20 = 0.5, not 13 /
    // 20.
    EXPECT_NEAR(Bubble(f).fullness(), static_cast<float>(capacity / 2) / capacity, 1e-4);
    EXPECT_FALSE(Bubble(f).isShowingFull());

    // This comes on top of the half already there, so more is delivered than the stack holds and
    // fullness must still stop at 1.
    f.factoryData->DeliverCargo(cargo::Make("CARGO_COAL"), capacity);
    f.UpdateBankBubble();
    EXPECT_FLOAT_EQ(Bubble(f).fullness(), 1.0f);
    EXPECT_TRUE(Bubble(f).isShowingFull());
}

TEST_F(BankBubbleTest, ClearingTheFactoryPutsTheCoinAway) {
    MapLocationFactory& f = Works("Works", {10, 10});
    f.factoryData->DeliverCargo(cargo::Make("CARGO_COAL"), 8);
    f.UpdateBankBubble();
    ASSERT_TRUE(Shown(f));
    ASSERT_TRUE(f.AttemptClearFactory());
    RunClearing(f);
    EXPECT_FALSE(Shown(f));
}

TEST_F(BankBubbleTest, TheNextBestFactoryIsTheNearestOtherOneStillShowingItsCoin) {
    MapLocationFactory& here = Works("Here", {10, 10});
    MapLocationFactory& near = Works("Near", {12, 10});
    MapLocationFactory& far = Works("Far", {18, 18});
    // One cell from Here, it is closer than Near at two cells, so it would win if the connection
    // were not considered.
    MapLocationFactory& nearButOff = Works("Off", {10, 11}, false);
    for (MapLocationFactory* f : {&near, &far, &nearButOff})
        f->factoryData->DeliverCargo(cargo::Make("CARGO_COAL"), 5);

    EXPECT_EQ(MapLocationFactory::GetNextBestFactory(nullptr), nullptr);
    EXPECT_EQ(MapLocationFactory::GetNextBestFactory(&here), &near);
    // With its cargo banked Near drops out, and the choice falls to Far although it is much
    // further off.
    near.factoryData->BankWaitingCargo();
    EXPECT_EQ(MapLocationFactory::GetNextBestFactory(&here), &far);
    // A factory that still has cargo to bank is its own next stop.
    here.factoryData->DeliverCargo(cargo::Make("CARGO_COAL"), 5);
    EXPECT_EQ(MapLocationFactory::GetNextBestFactory(&here), nullptr);
}

TEST_F(BankBubbleTest, AfterAClearingTheFocusStaysOnlyWhileAnotherFactoryWaits) {
    struct Case {
        bool otherWaits;
        bool autoClearing;
        bool focusCleared;
    };
    // With nothing waiting elsewhere the focus goes. Cargo at the other factory keeps it, and so
    // does a running auto clear even when nothing else waits.
    for (const Case c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        SCOPED_TRACE(testing::Message() << "other waits " << c.otherWaits << ", auto " << c.autoClearing);
        MapLocationFactory& f = Works("Works", {10, 10});
        MapLocationFactory& other = Works("Other", {14, 10});
        f.unFocusAfterClear = true;
        f.factoryData->DeliverCargo(cargo::Make("CARGO_COAL"), 8);
        if (c.otherWaits) other.factoryData->DeliverCargo(cargo::Make("CARGO_COAL"), 8);
        MapTileLocation* focused = &f;
        FactoryMapHooks& h = hooks();
        // These lambdas hold references to this round's locals, which is why the hooks are emptied
        // before the round ends.
        h.focusedLocation = [&] { return focused; };
        h.clearFocus = [&] { focused = nullptr; };
        h.isAutoClearing = [&] { return c.autoClearing; };
        ASSERT_TRUE(f.AttemptClearFactory());
        RunClearing(f);
        EXPECT_EQ(focused == nullptr, c.focusCleared);
        h.focusedLocation = nullptr;
        h.clearFocus = nullptr;
        h.isAutoClearing = nullptr;
        // The next case builds both factories again under the same names and on the same cells, so
        // these must be gone at once.
        engine::DestroyImmediate(&f.gameObject());
        engine::DestroyImmediate(&other.gameObject());
    }
}

TEST_F(BankBubbleTest, TheEndOfAChainOfClearingsDropsTheFocusOrRefreshesTheButton) {
    MapLocationFactory& f = Works("Works", {10, 10});
    eng().Frame(FRAME);  // the factory's first frame subscribes it
    MapTileLocation* focused = &f;
    hooks().focusedLocation = [&] { return focused; };
    hooks().clearFocus = [&] { focused = nullptr; };

    f.unFocusAfterClear = false;
    hooks().autoClearFinished.Invoke();
    EXPECT_EQ(focused, &f);
    // The factory keeps the focus here, so its button is refreshed instead.
    EXPECT_EQ(f.activeButtonType(), MapLocationFactory::ActiveButtonType::CLAIM);

    f.unFocusAfterClear = true;
    hooks().autoClearFinished.Invoke();
    EXPECT_EQ(focused, nullptr);
}

TEST_F(BankBubbleTest, AFullPressGoesToTheFactoryAndClearsIt) {
    MapLocationFactory& f = Works("Works", {10, 10});
    f.factoryData->DeliverCargo(cargo::Make("CARGO_COAL"), 8);
    int wentTo = 0;
    // A visit to any other location adds 100, so a wrong target cannot pass for the single
    // expected visit.
    hooks().goToLocation = [&](MapTileLocation& l) { wentTo += &l == &f ? 1 : 100; };

    // A press of 0.6 is not a full one and must neither move the view nor start a clearing.
    f.OnPointerPressWithPressure(0.6f);
    EXPECT_EQ(wentTo, 0);
    EXPECT_FALSE(f.IsClearing());

    f.OnPointerPressWithPressure(1.0f);
    EXPECT_EQ(wentTo, 1);
    EXPECT_TRUE(f.IsClearing());
    f.OnPointerPressWithPressure(1.0f);  // the press held on: one clearing only
    EXPECT_EQ(wentTo, 1);
    RunClearing(f);
    EXPECT_EQ(f.factoryData->WaitingUnits(cargo::Make("CARGO_COAL")), 0);
}

TEST_F(BankBubbleTest, AnInspectTapOpensTheDrawerAndFramesTheFactoryAFrameLater) {
    MapLocationFactory& f = Works("Works", {10, 10});
    eng().Frame(FRAME);
    int drawerOpened = 0;
    f.openTileDrawer = [&] { ++drawerOpened; };
    f.conditionToEnableInspectButton = [] { return true; };
    f.viewportPosToInspect.portrait = {0.5f, 0.8f};
    f.zoomLevelToInspect = 2;
    MapTileLocation* focused = &f;
    hooks().focusedLocation = [&] { return focused; };
    std::optional<engine::Vector2> framedAt;
    int zoom = -1;
    hooks().goToLocationFramed = [&](MapTileLocation& l, engine::Vector2 at, int z) {
        EXPECT_EQ(&l, &f);
        framedAt = at;
        zoom = z;
    };
    const int width = engine::Screen::width(), height = engine::Screen::height();
    // The upright size makes the portrait position apply, hence the 0.8 expected below. The
    // earlier size is put back at the end because the screen is shared by all tests in the
    // process.
    engine::Screen::SetSize(720, 1280);  // a phone held upright

    ASSERT_TRUE(f.HandleClickOnLocation());
    EXPECT_EQ(drawerOpened, 1);
    EXPECT_TRUE(MapLocationFactory::IsZoomingToFactory());
    // The drawer opens within the click, but the framing waits for the next frame. Until then the
    // zooming flag, which belongs to the class and not to one factory, stays set.
    EXPECT_FALSE(framedAt);
    eng().Frame(FRAME);
    EXPECT_FALSE(MapLocationFactory::IsZoomingToFactory());
    ASSERT_TRUE(framedAt);
    EXPECT_FLOAT_EQ(framedAt->y, 0.8f);
    EXPECT_EQ(zoom, 2);
    engine::Screen::SetSize(width, height);
}

TEST_F(BankBubbleTest, AOneOffTrainTooNearAnEarlierOneCreepsForwardThenEasesBack) {
    auto& first = engine::GameObject::Create("First").AddComponent<WorldMapShipmentTrain>();
    auto& second = engine::GameObject::Create("Second").AddComponent<WorldMapShipmentTrain>();
    first.transform().SetPosition({0.0f, 0.0f, 0.0f});
    second.transform().SetPosition({0.5f, 0.0f, 0.0f});

    second.FixPosition({}, 0.1f);  // nothing placed before it
    EXPECT_FLOAT_EQ(second.moveForwardByX(), 0.0f);
    second.FixPosition({&first}, 0.1f);  // (1.5 - 0.5) x 0.1 s x 0.1
    EXPECT_NEAR(second.moveForwardByX(), 0.01f, 1e-6);
    // The push adds up, and the gap is still taken as 0.5. Had the first push already widened it
    // to 0.51, this step would be 0.0099 and the sum would miss 0.02.
    second.FixPosition({&first}, 0.1f);
    EXPECT_NEAR(second.moveForwardByX(), 0.02f, 1e-6);

    second.transform().SetPosition({3.0f, 0.0f, 0.0f});  // apart now: a tenth of the push goes a frame
    second.FixPosition({&first}, 0.1f);
    // 0.02 less a tenth of itself, 0.002, leaves 0.018, so the train glides back instead of
    // jumping.
    EXPECT_NEAR(second.moveForwardByX(), 0.018f, 1e-6);
}

TEST(FactoryLocationTransientTest, ReadsItsCellsAndPicksAmongThem) {
    FactoryLocationTransient data;
    EXPECT_EQ(data.GetNewTempCoordinate(), (MapCoord{0, 0}));  // none listed

    const nlohmann::json j = {{"allowedRandomCoordinates", {{{"c", 3}, {"r", 4}}, {{"c", 9}, {"r", 1}}}}};
    data.Read(engine::FieldReader(j, "Transient.json"));
    ASSERT_EQ(data.allowedRandomCoordinates.size(), 2u);
    bool saw[2] = {false, false};
    // The pick is random, so it is repeated: if both cells are equally likely, the chance that 100
    // draws miss one of them is negligible.
    for (int i = 0; i < 100; ++i) {
        const MapCoord c = data.GetNewTempCoordinate();
        ASSERT_TRUE(c == (MapCoord{3, 4}) || c == (MapCoord{9, 1}));
        saw[c.c == 3 ? 0 : 1] = true;
    }
    EXPECT_TRUE(saw[0] && saw[1]);

    // A negative column must make the read throw, and the message must name the field so that the
    // faulty entry can be found in the data.
    const nlohmann::json bad = {{"allowedRandomCoordinates", {{{"c", -1}, {"r", 4}}}}};
    try {
        data.Read(engine::FieldReader(bad, "Transient.json"));
        ADD_FAILURE() << "a cell off the grid was read";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("allowedRandomCoordinates"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace shipment_test
