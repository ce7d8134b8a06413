// The signed-value key cues: which cue plays on each change of the value the player looks at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mapscreens/widgets/pos_neg_sfx_events.h"

namespace {

struct CueCase {
    const char* name;
    std::vector<int> values;
    /// The cues fired (stops marked "-"), in order, over the whole run.
    std::vector<std::string> cues;
};

std::vector<std::string> PlayCues(const std::vector<int>& values) {
    sy::PosNegSFXEvents events = sy::PosNegSFXEvents::FactoryKeys();
    std::vector<std::string> fired;
    events.sink = [&](const sy::SFXGroupTrigger& t) {
        fired.push_back((t.action == sy::SFXEventType::STOP_GROUP ? "-" : "") + t.groupname);
    };
    for (int v : values)
        events.SetShowingValue(v);
    return fired;
}

// The stops are left out of the expectations below, but not of the run: only the plays are compared.
std::vector<std::string> PlaysOnly(const std::vector<std::string>& cues) {
    std::vector<std::string> out;
    for (const std::string& c : cues)
        if (c.front() != '-') out.push_back(c);
    return out;
}

TEST(PosNegSFXEventsTest, EachChangePlaysTheCuesOfItsLevel) {
    const std::vector<CueCase> cases = {
        {"a level cue plays once per change to it",
         {0, 3, 3, 5, 3},
         {"Factory_Keys_3", "Factory_Keys_Bells", "Factory_Keys_Loop", "Factory_Keys_5", "Factory_Keys_Bells",
          "Factory_Keys_Loop", "Factory_Keys_3", "Factory_Keys_Bells", "Factory_Keys_Loop"}},
        {"the negative cue once per stretch of negatives",
         {-1, -2, 0, -1},
         {"Factory_Keys_Lost", "Factory_Keys_Lost"}},
        {"the max cue on every change above six",
         {8, 9, 8},
         {"Factory_Keys_Max", "Factory_Keys_Bells", "Factory_Keys_Loop", "Factory_Keys_Max",
          "Factory_Keys_Bells", "Factory_Keys_Loop", "Factory_Keys_Max", "Factory_Keys_Bells",
          "Factory_Keys_Loop"}},
        {"back to a max value after a level plays the max cue again",
         {8, 3, 8},
         {"Factory_Keys_Max", "Factory_Keys_Bells", "Factory_Keys_Loop", "Factory_Keys_3",
          "Factory_Keys_Bells", "Factory_Keys_Loop", "Factory_Keys_Max", "Factory_Keys_Bells",
          "Factory_Keys_Loop"}},
    };
    for (const CueCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlaysOnly(PlayCues(c.values)), c.cues);
    }
}

TEST(PosNegSFXEventsTest, LeavingAValueStopsItsLoops) {
    // 2 then -1: the positive loop and bells stop before the negative cue; -1 then 0 stops the negative.
    const std::vector<std::string> fired = PlayCues({2, -1, 0});
    const std::vector<std::string> expected = {
        "-Factory_Keys_Bells", "-Factory_Keys_Loop", "Factory_Keys_2",      "Factory_Keys_Bells",
        "Factory_Keys_Loop",   "-Factory_Keys_Loop", "-Factory_Keys_Bells", "-Factory_Keys_Bells",
        "-Factory_Keys_Loop",  "Factory_Keys_Lost",  "-Factory_Keys_Lost",  "-Factory_Keys_Bells",
        "-Factory_Keys_Loop"};
    EXPECT_EQ(fired, expected);
}

TEST(PosNegSFXEventsTest, TheSameValueAgainPlaysNothing) {
    EXPECT_TRUE(PlayCues({0, 0}).empty());
    EXPECT_EQ(PlayCues({4, 4}).size(), PlayCues({4}).size());
}

}  // namespace
