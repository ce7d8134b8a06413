/*
 * Keeps the named game events as one macro list of name and number pairs, and expands it into one
 * 32-bit constant per pair in sy::game_event_id. Code that includes this header can expand the
 * same list with a macro of its own, for instance into an enum or a table of names, and so stays
 * in step without a second copy. For that reason the list macro stays defined, while the helper
 * that makes the constants is undefined straight after use. Two further constants stand outside
 * the list, so expanding the list does not produce them.
 */
#pragma once
// The stored numbers of the named game events, in one table. NotifyOnEvent's names are this table; the
// hooks that also pass a position, a track or a train take the numbers of the names they share from it,
// so a number kept in an asset means the same event whichever hook stores it.
#include <cstdint>

// Every name with its stored value (None, -1, stands apart).
#define SY_GAME_EVENT_NAMES(X)                     \
    X(Immediately, 9)                              \
    /* Trains. */                                  \
    X(TrainDespawned, 90)                          \
    X(TrainSpawned, 99)                            \
    X(TrainEntering, 100)                          \
    X(TrainExitCorrectTrack, 101)                  \
    X(TrainExitWrongTrack, 102)                    \
    X(TrainRestarted, 103)                         \
    X(TrainStopped, 104)                           \
    X(TrainStoppedByPlayer, 106)                   \
    X(TrainImpatienceStartMoving, 107)             \
    X(TrainHeld, 108)                              \
    X(TrainCollision, 120)                         \
    /* Carriages, connections and exit signs. */   \
    X(CarriageChangedTrack, 160)                   \
    X(CarriageEnteredTrackConnection, 161)         \
    X(CarriageExitedTrackConnection, 162)          \
    X(TrackConnectionFinalized, 200)               \
    X(TrackConnectionFinalizedCorrect, 206)        \
    X(TrackConnectionFinalizedIncorrect, 207)      \
    X(TrackLollipopSwitchedOn, 210)                \
    X(TrackLollipopSwitchedOff, 211)               \
    X(TrackLollipopSuccess, 212)                   \
    X(TrackLollipopSuccessBig, 213)                \
    X(TrackLollipopSuccessSmall, 214)              \
    X(TrackLollipopMISS, 220)                      \
    /* Pickups, boosts, end of round and stars. */ \
    X(PickedUpToken, 300)                          \
    X(UsedRocketBoost, 350)                        \
    X(RocketBoostFinished, 351)                    \
    X(RocketBoostFinishedOnAllTrains, 355)         \
    X(FinishTrainCollision, 400)                   \
    X(FinishTimeRanOut, 401)                       \
    X(FinishShiftComplete, 402)                    \
    X(OnGameStateEnterPostGame, 440)               \
    X(OnGameStateEnterRewardState, 441)            \
    X(OnGameStateEnterWaitForCrash, 442)           \
    X(OnCargoSalvaged, 480)                        \
    X(OnCarriageCargoSalvaged, 481)                \
    X(OnStarCollected, 500)                        \
    X(OnStarBarReset, 501)                         \
    X(OnStarPowerFilled, 502)                      \
    X(OnTrainDroppedStar, 550)                     \
    X(OnLastTrainsSpeedBoost, 600)                 \
    /* Touch, hover, near misses and pause. */     \
    X(OnTouchBeganOnTrain, 690)                    \
    X(TrackHover, 700)                             \
    X(TrackHoverCorrect, 701)                      \
    X(TrackHoverIncorrect, 702)                    \
    X(CollisionImminent, 800)                      \
    X(CloseCollisionSparks, 810)                   \
    X(SplashInWater, 818)                          \
    X(OnGamePaused, 900)                           \
    X(OnGameResumedFromPause, 901)                 \
    X(OnPanelSwiped, 950)                          \
    /* Objectives and reward boxes. */             \
    X(OnObjectiveOpened, 1100)                     \
    X(OnObjectiveComplete, 1101)                   \
    X(OnObjectiveRewardCollected, 1102)            \
    X(OnObjectiveFailed, 1103)                     \
    X(OnRewardBoxOpen, 1200)                       \
    X(OnRewardTileWood, 1201)                      \
    X(OnRewardTileIron, 1202)                      \
    X(OnRewardTileAlloy, 1203)                     \
    X(OnRewardTilePlatinum, 1204)                  \
    X(OnRewardTileAny, 1210)                       \
    /* Factories and cargo stacks. */              \
    X(OnMapFactoryFull, 1700)                      \
    X(OnAllMapFactoriesFull, 1701)                 \
    X(OnMapFactoryCleared, 1702)                   \
    X(OnCargoStackCleared, 1703)                   \
    X(OnAllCargoStacksCleared_Tiny, 1704)          \
    X(OnAllCargoStacksCleared_Light, 1705)         \
    X(OnAllCargoStacksCleared_Medium, 1706)        \
    X(OnAllCargoStacksCleared_Heavy, 1707)         \
    /* Network, tiles and trader. */               \
    X(OnMapPathsExtended, 2000)                    \
    X(OnLocationAddedToNetwork, 2001)              \
    X(OnLocationDisconnected, 2002)                \
    X(OnTileDrawerScroll, 2100)                    \
    X(OnTilePlaced, 2101)                          \
    X(OnTileSlideOut, 2102)                        \
    X(OnTraderTileValueIron, 2103)                 \
    X(OnTraderTileValueAlloy, 2104)                \
    X(OnTraderTileValuePlatinum, 2105)             \
    X(OnTraderTileValueAny, 2110)                  \
    X(OnTraderChangedTiles, 2120)                  \
    X(OnTileAddedToTrader, 2121)                   \
    X(OnTraderTradeBegin, 2130)                    \
    /* Shop. */                                    \
    X(OnPurchasedTiles, 2500)                      \
    X(OnPurchasedWoodTiles, 2510)                  \
    X(OnPurchasedIronTiles, 2520)                  \
    X(OnPurchasedAlloyTiles, 2530)                 \
    X(OnPurchasedPlatinumTiles, 2540)              \
    X(OnPurchasedTrain, 2600)                      \
    X(OnPurchasedTrain1, 2601)                     \
    X(OnPurchasedTrain2, 2602)                     \
    X(OnPurchasedTrain3, 2603)                     \
    X(OnPurchasedTrain4, 2604)                     \
    X(OnPurchasedCoins, 2700)                      \
    X(OnPurchasedTokens, 2800)                     \
    /* Shipments and bridges. */                   \
    X(OnSentShipmentTrain, 2900)                   \
    X(OnPlacedBridge, 3000)                        \
    X(OnPreBuildBridge, 3001)                      \
    X(OnBuiltBridge, 3002)                         \
    /* Haptics: 4000 + the feedback type. */       \
    X(OnSendHapticImpact_Light, 4000)              \
    X(OnSendHapticImpact_Medium, 4001)             \
    X(OnSendHapticImpact_Heavy, 4002)              \
    X(OnSendHapticNotification_Error, 4003)        \
    X(OnSendHapticNotification_Warning, 4004)      \
    X(OnSendHapticNotification_Success, 4005)      \
    X(OnSendHapticSelection_Changed, 4006)

namespace sy::game_event_id {

// Turns one pair into one definition: X(TrainHeld, 108) becomes an inline constexpr std::int32_t
// named TrainHeld with the value 108. Being inline, it is one and the same constant in every
// source file that includes the header; being constexpr, it can serve as an enum value or a case
// label. The semicolon belongs in this macro because the list puts nothing but space between its
// entries. Inside the list, notes must be block comments: the lines are joined by backslashes, so
// a line comment would swallow the entries after it.
#define SY_GAME_EVENT_ID_CONSTANT(name, value) inline constexpr std::int32_t name = value;
// A name listed twice stops the build here as a redefinition, but two names with the same number
// pass unnoticed, so compare a new number with the list and with the two constants below. The
// values are written out, not counted, so entries can be reordered or added without changing the
// others. A number already kept in assets must stay with its event: if PickedUpToken moved from
// 300 to 301, an asset holding 300 would no longer mean it.
SY_GAME_EVENT_NAMES(SY_GAME_EVENT_ID_CONSTANT)
#undef SY_GAME_EVENT_ID_CONSTANT

/// Numbers only the hooks that pass a train, a position or a track store (NotifyOnEvent has no such name).
inline constexpr std::int32_t TrainBecameLate = 105;
// Both numbers here are taken although the list does not show them: 105 falls between TrainStopped
// (104) and TrainStoppedByPlayer (106), and 201 between TrackConnectionFinalized (200) and
// TrackConnectionFinalizedCorrect (206). A list entry given 201 would still compile, but a stored
// 201 could then stand for two events. Moving either constant into the list would add its name to
// everything built by expanding the list, NotifyOnEvent's names included.
inline constexpr std::int32_t TrackConnectionFinalizedFrom = 201;

}  // namespace sy::game_event_id
