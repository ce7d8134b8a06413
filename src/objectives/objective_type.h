#pragma once
// ObjectiveType: the kinds of objective with their fixed stored values (1 to 501). Their names are also the
// localisation keys of the kinds' default descriptions. ObjectiveDifficulty: the lowest city level at
// which an objective's round may be played.
#include <optional>
#include <string_view>

namespace sy::objectives {

#define SY_OBJECTIVE_TYPES(X)                       \
    X(DELIVER_X_TRAINS_IN_ROUND, 1)                 \
    X(DELIVER_TOTAL_X_TRAINS, 2)                    \
    X(DELIVER_TOTAL_X_FREIGHT, 4)                   \
    X(DELIVER_ALL_TRAINS_SUCCESSFULLY, 5)           \
    X(DELIVER_ALL_TRAINS_UNSUCCESSFULLY, 6)         \
    X(DELIVER_X_SPECIAL_TRAINS_IN_ROUND, 7)         \
    X(DELIVER_TOTAL_X_SPECIAL_TRAINS, 8)            \
    X(COLLECT_X_STARS_IN_ROUND, 10)                 \
    X(COLLECT_X_TOTAL_STARS, 11)                    \
    X(COLLECT_ALL_STARS_IN_ROUND, 12)               \
    X(COLLECT_ZERO_STARS_IN_ROUND_MIN_X_TRAINS, 13) \
    X(ACHIEVE_100_PERCENT_STAR_LEVEL_X_, 16)        \
    X(SCORE_X_IN_ROUND, 20)                         \
    X(FINISH_FULL_DAY, 30)                          \
    X(EARN_X_COINS_FROM_GAMESTART, 40)              \
    X(EARN_X_COINS_IN_ROUND, 41)                    \
    X(EARN_X_TOTAL_COINS, 42)                       \
    X(CONNECT_TO_C_, 50)                            \
    X(CONNECT_WITH_X_TILES_TO_C_, 51)               \
    X(CONNECT_X_DIRECT, 52)                         \
    X(CONNECT_X_DIRECT_CITYLEVEL_Y_, 53)            \
    X(RECEIVE_X_TOTAL_FREIGHT, 100)                 \
    X(RECEIVE_X_TOTAL_FREIGHT_FROM_C_, 101)         \
    X(DISPATCH_X_TOTAL_FREIGHT, 110)                \
    X(DISPATCH_X_TOTAL_FREIGHT_TO_C_, 111)          \
    X(SMASH_X_PERCENT_OF_TARGETS_IN_ROUND, 120)     \
    X(SMASH_X_TARGETS_IN_ROUND, 121)                \
    X(SMASH_X_TARGETS_TOTAL, 122)                   \
    X(NEAR_MISS_X_TIMES_IN_ROUND, 123)              \
    X(NEAR_MISS_X_TIMES_TOTAL, 124)                 \
    X(NEAR_MISS_X_TIMES_ANYWHERE_TOTAL, 125)        \
    X(PASS_THROUGH_TRIGGER_X_TIMES_IN_ROUND, 126)   \
    X(PASS_THROUGH_TRIGGER_X_TIMES_TOTAL, 127)      \
    X(USE_BOOST_X_TIMES_IN_ROUND, 130)              \
    X(USE_BOOST_X_TIMES, 131)                       \
    X(CRASH_X_TRAINS_IN_ROUND, 140)                 \
    X(CRASH_X_CARRIAGES_INTO_AREA_IN_ROUND, 141)    \
    X(TUTORIAL_IS_COMPLETED, 150)                   \
    X(TUTORIAL_GOAL_IS_COMPLETED, 155)              \
    X(GBL_SHIP_FROM_C1_TO_C2, 200)                  \
    X(GBL_DISPATCH_FROM_C1_TO_C2, 201)              \
    X(GBL_DISPATCH_TO_C_, 202)                      \
    X(GBL_HURRY_SHIPMENT, 230)                      \
    X(GBL_BUY_FRIEGHT_TRAIN, 231)                   \
    X(GBL_BUY_TILE_PACK, 232)                       \
    X(GBL_SCORE_X_IN_C_IN_ROUND, 300)               \
    X(GBL_CONNECT_C_TO_NETWORK, 320)                \
    X(GBL_CONNECT_X_CITIES_IN_NETWORK, 321)         \
    X(GBL_CONNECT_X_FACTORIES_IN_NETWORK, 322)      \
    X(GBL_CONNECT_X_LOCATIONS_IN_NETWORK, 323)      \
    X(GBL_HAVE_COMPLETED_OBJECTIVE_ID_X_, 500)      \
    X(GBL_HAVE_REWARDED_OBJECTIVE_ID_X_, 501)

enum class ObjectiveType : int {
#define SY_OBJECTIVE_TYPE_ENUM(name, value) name = value,
    SY_OBJECTIVE_TYPES(SY_OBJECTIVE_TYPE_ENUM)
#undef SY_OBJECTIVE_TYPE_ENUM
};

/// The member's name ("SCORE_X_IN_ROUND"); empty for a value that is not a member.
std::string_view Name(ObjectiveType type);
/// The member named `name`, letter case ignored (the older spelling "RECIEVE_…" of the two receive kinds
/// too); none when no member has the name.
std::optional<ObjectiveType> ParseObjectiveType(std::string_view name);
/// Whether `value` is a member's stored value.
bool IsObjectiveType(int value);

enum class ObjectiveDifficulty : int { Normal = 0, Hard = 1, Chaos = 2, ChaosPlus = 3 };

std::optional<ObjectiveDifficulty> ParseObjectiveDifficulty(std::string_view name);

struct ObjectiveDifficultyUtils {
    /// The value one below, without a lower bound (Normal gives -1).
    static int Prev(ObjectiveDifficulty difficulty) { return static_cast<int>(difficulty) - 1; }
};

/// When an objective's tutorial is queued.
enum class TutorialOrder : int {
    MAP_PRE_OBJECTIVE = 0,
    MAP_PRE_REWARD = 1,
    MAP_POST_REWARD = 2,
    GAME_PRE_GAME_ROUND = 3
};

std::optional<TutorialOrder> ParseTutorialOrder(std::string_view name);

}  // namespace sy::objectives
