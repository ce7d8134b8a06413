/*
 * Builds one save whose contents follow from fixed values and the two sizes, starting from a new
 * player and filling its parts one after another. Named parts are fetched through the store's
 * getters, which return references, so what is assigned to them lands in the save itself. Inside
 * the loops the values depend on the index, so entries differ and flags take both states. The
 * values are also picked to be awkward to store: negative numbers, fractions, combined flags,
 * escapes and nested records.
 */
#include "save_fixture.h"

namespace save_test {

using namespace sy;

PlayerDataStore MakePopulatedSave(int cities, int tiles) {
    PlayerDataStore save = PlayerDataStore::CreateNewPlayer();
    save.isNewPlayer = false;
    save.lastPlayedLocation = {4, 7};
    save.totalTrains = 1234;
    save.lastPlayedBuildVersion = "19.1";
    save.buildVersionOfFirstInstall = "1.14.2";
    save.lastUsedPlayfabDeviceID = "device-1234";
    save.platform = RuntimePlatform::Android;
    save.SetBalance("Coins", 500);
    save.SetBalance("Tokens", 12);
    for (int i = 0; i < cities; ++i) {
        // Each name gives one new entry, and the crash test relies on this: 5 cities must read
        // back as 5 entries in levelProgress. The first is called Mons because the factory's route
        // and key below use that name.
        LevelProgress& city =
            save.GetLocationProgressFromCityName(i == 0 ? "Mons" : "City_" + std::to_string(i));
        city.totalTrains = 10 + i;
        city.totalFreightDelivered = 200 + i;
        city.roundsPlayed = 3 + i;
        city.totalCoinsEarned = 75 * i;
        city.playableCargo.push_back({Cargo{{"CARGO_COAL"}}});
        city.collectableCargo.cargoList.push_back({Cargo{{"CARGO_WOOD"}}, 4});
        // Cities 0, 2, 4 and so on are connected, the others are not.
        city.isConnected = i % 2 == 0;
        city.isDiscovered = true;
        // The levels must exist before they are indexed. Only the first of the three is then
        // marked complete.
        LevelProgress::PopulateCityLevels(city.cityLevels, 3);
        city.cityLevels[0].complete = true;
        city.cityLevels[0].bestStarsCollectedPercent = 100;
        city.objectiveProgress.compressedCompletedObjectives = {"1A", "2B"};
        city.objectiveProgress.objectives["3C"] = {
            ObjectiveProgress::State::INPROGRESS, 5, 0, 2, true, false};
        city.selectedCityLevel = 1;
    }
    FactoryProgressData& factory = save.GetLocationProgressFromFactoryName("Factory_Steel");
    factory.isConnectedToNetwork = true;
    factory.collectableCargo.cargoList.push_back({Cargo{{"CARGO_STEEL"}}, 9});
    // The route is kept as a JSON object and holds a text, a whole number and a fraction, so each
    // kind has to survive a round trip.
    factory.routes.push_back({SaveJson::parse(R"({"city":"Mons","slot":2,"speed":0.5})")});
    factory.maximumConnectionsMade = 2;
    factory.keys["Mons"] = 3;
    save.playerHighscores.GetTable("NetworkRating").InsertScore(900);
    save.playerHighscores.GetTable("NetworkRating").InsertScore(500);
    save.shipmentTrains.trains.push_back({SaveJson::parse(R"({"id":"steam","owned":true})")});
    save.GetRiggedBagPull("GachaBag").indiciesPulled = {0, 3, 1};
    save.GetShuffleBagSavedData("Weightings_Basic").bagmap["Wood"]["Tile_Straight"] = 2;
    save.objectiveProgress.objectives["7F"] = {ObjectiveProgress::State::COMPLETE, 1, 2, 0, false, false};
    save.tileTraderSaveData.generatedData = 20240314;
    save.tileTraderSaveData.ironTiles =
        std::vector<SimpleTileDefinition>{{{{CompassDirection::NORTH, CompassDirection::SOUTH}}}};
    // Two flags are joined, so the stored value matches no single flag.
    save.tutorialProgress.tutorialFlags =
        sy::TutorialCompleteFlags::PlacedTiles | sy::TutorialCompleteFlags::HasCompletedTileTrade;
    save.tutorialProgress.tutorialsCompleted().push_back("Tute_Intro");
    for (int i = 0; i < tiles; ++i) {
        TileDefinition tile;
        tile.connections = {{CompassDirection::NORTH, CompassDirection::SOUTH},
                            {CompassDirection::EAST, CompassDirection::WEST}};
        // Tiles 0, 3, 6 and so on are off the map and have a count of 3; the rest are on the map
        // with a count of 1. With the default of 5 tiles, 0 and 3 are off.
        tile.isOnMap = i % 3 != 0;
        // Rows are 40 wide, so tile 45 lies at (5, 1) and no two tiles share a coordinate.
        tile.placedCoordinate = {i % 40, i / 40};
        tile.tileValue = static_cast<TileValue>(i % 4);
        tile.attachmentName = i % 5 == 0 ? "Station" : "";
        tile.count = tile.isOnMap ? 1 : 3;
        save.tiles.push_back(tile);
    }
    save.dailyProgress.dayNumber = 12;
    save.dailyProgress.daysSinceInstall = 30;
    // One seed is negative, so the sign has to be kept.
    save.playerSeeds.SetValue(RandomSeeds::Keys::GachaBag, -12345);
    save.playerSeeds.SetValue(RandomSeeds::Keys::GachaTile, 987654);
    save.queuedContainerRewards.queuedContainerNames.push_back(
        {"RewardBox_Gold", Cargo{{"CARGO_CONTAINER"}}});
    save.objSaveData.objectives.push_back({{3, 12}, true});
    save.objSaveData.nextLocation = ObjectiveNextLocation{{5, 6}};
    // Unlike the objective above, this one also carries a date and a nested progress record.
    save.GetCustomObjectivesSaveData("Christmas")
        .objectives.push_back({{2, 2}, false, FIXED_NOW, ObjectiveProgress{}});
    save.cosmeticsData.currentSelectedSkin = TrainCosmeticSkin::AeroTrains;
    save.RecordGachaItemPulled("gacha_tile_1");
    save.GetIAPTransactionCounter("starter_pack").SetValue(1);
    save.gachaPityCounter["pity_a"] = 4;
    // Mixes characters that the writer must escape: a two-byte and a four-byte character, an
    // opening angle bracket, quotes, a backslash, a line break and a tab.
    save.SetString("Greeting", "Caf\xC3\xA9 <b>\"Bahnhof\"</b>\\\n\t\xF0\x9F\x9A\x82");
    save.SetInt(PlayerDataStore::IntKeys::NEGATIVE_PREVENT_CRASHES_REMAINING, -3);
    // 0.1 has no exact binary form and must still come out short, while 2.0 must keep its decimal
    // point to stay recognisable as a float.
    save.SetFloat("Volume", 0.1f);
    save.SetFloat("Whole", 2.0f);
    save.SetBool("SeenIntro", true);
    save.SetTimeStamp("SaveTileUTC", FIXED_NOW);
    // The bridge covers two neighbouring cells, (4, 7) and (5, 7), each open to west and east.
    save.GetBuiltBridges().bridges().push_back({{{{4, 7}, {CompassDirection::WEST, CompassDirection::EAST}},
                                                 {{5, 7}, {CompassDirection::WEST, CompassDirection::EAST}}},
                                                TileValue::Alloy,
                                                "Bridge_Stone"});
    save.abGroup = ABGroup::PreventCrashes_B;
    save.consentLog.GrantConsent();
    return save;
}

}  // namespace save_test
