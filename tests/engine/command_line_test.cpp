/*
 * Checks how the program's arguments become a CommandLine, and what the error text says when they
 * are refused. Most tests pass a list of words through the Parse helper, which makes an argv of
 * them, and then look at the result, the filled struct and the message. Folder checks and the
 * choice of a seed are separate steps that work on a CommandLine afterwards, so they are called
 * directly.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/app/command_line.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// Puts a program name in front, as argv[0] would hold. The pointers borrow from args, which lives
// until the call has returned.
bool Parse(const std::vector<std::string>& args, CommandLine& out, std::string& error) {
    std::vector<const char*> argv = {"switchyard"};
    for (const std::string& a : args)
        argv.push_back(a.c_str());
    return ParseCommandLine(static_cast<int>(argv.size()), argv.data(), out, error);
}

}  // namespace

TEST(CommandLine, NumbersThatAreNoTimeAreRejected) {
    // Each of these made a headless run that never ended.
    const std::vector<std::vector<std::string>> cases = {
        {"--seconds", "nan"}, {"--seconds", "inf"},  {"--seconds", "-inf"},  {"--seconds", "1e400"},
        {"--seconds", "NAN"}, {"--fixed-dt", "nan"}, {"--fixed-dt", "inf"},  {"--fixed-dt", "-nan"},
        {"--seconds", "-1"},  {"--fixed-dt", "0"},   {"--seconds", "12abc"}, {"--seconds", ""},
    };
    // Besides the values that are not finite, 1e400 is too large for a double, "12abc" has text
    // after its number, and a step of 0 would never advance time. The message must name the option
    // at fault.
    for (const auto& args : cases) {
        CommandLine cl;
        std::string error;
        EXPECT_FALSE(Parse(args, cl, error)) << args[0] << " " << args[1];
        EXPECT_NE(error.find(args[0]), std::string::npos) << error;
    }
}

TEST(CommandLine, FiniteTimesAreKept) {
    CommandLine cl;
    std::string error;
    ASSERT_TRUE(Parse({"--seconds", "2.5", "--fixed-dt", "0.02"}, cl, error)) << error;
    // The run length is optional, hence the dereference; the fixed step is a plain number.
    EXPECT_DOUBLE_EQ(*cl.seconds, 2.5);
    EXPECT_DOUBLE_EQ(cl.fixedDt, 0.02);
}

TEST(CommandLine, TheDataFolderMustExist) {
    testing_support::TempDir dir;
    const std::string file = dir.Write("a-file.txt", "x").string();
    struct Case {
        std::string data;
        bool ok;
        const char* says;
    };
    // An empty name means that no folder was asked for, and passes. The last row exists on disk
    // but is a file, so existence alone is not enough.
    const Case cases[] = {
        {"", true, ""},
        {dir.path().string(), true, ""},
        {(dir.path() / "nowhere").string(), false, "does not exist"},
        {file, false, "is not a folder"},
    };
    for (const Case& c : cases) {
        CommandLine cl;
        // Set directly, without parsing, because the path check is a call of its own.
        cl.dataDir = c.data;
        std::string error;
        EXPECT_EQ(CheckCommandLinePaths(cl, error), c.ok) << c.data;
        // Searching for an empty string succeeds at position 0, so for the accepted rows this
        // holds whatever the message is.
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

TEST(CommandLine, ScriptedAdvertsTakeOneOfTheirAnswers) {
    struct Case {
        const char* word;
        std::optional<AdvertResult> answer;
    };
    // The words are matched with their case, so "Finish" is refused just like an empty word.
    const Case cases[] = {{"finish", AdvertResult::Finished},
                          {"skip", AdvertResult::Skipped},
                          {"fail", AdvertResult::Failed},
                          {"Finish", std::nullopt},
                          {"", std::nullopt}};
    for (const Case& c : cases) {
        CommandLine cl;
        std::string error;
        EXPECT_EQ(Parse({"--adverts", c.word}, cl, error), c.answer.has_value()) << c.word;
        // Also checked for refused words: the field must stay empty and not take a default answer.
        EXPECT_EQ(cl.adverts, c.answer) << c.word;
        if (!c.answer) {
            EXPECT_NE(error.find("--adverts"), std::string::npos) << error;
        }
    }
    CommandLine none;
    std::string error;
    ASSERT_TRUE(Parse({}, none, error));
    EXPECT_FALSE(none.adverts) << "the desktop's own adverts unless asked";
    EXPECT_NE(HelpText().find("--adverts"), std::string::npos);
}

TEST(CommandLine, ABackendAccountKeyShorterThanSixteenIsRefusedWithoutEchoingIt) {
    const std::string shortKey = "secret-fifteen!";
    // Pins the key at one below the limit, so that adding a single character below reaches exactly
    // 16 and is accepted.
    ASSERT_EQ(shortKey.size(), 15u);
    CommandLine cl;
    std::string error;
    EXPECT_FALSE(Parse({"--backend-account", shortKey}, cl, error));
    EXPECT_NE(error.find("--backend-account"), std::string::npos) << error;
    EXPECT_NE(error.find("16 characters"), std::string::npos) << error;
    EXPECT_EQ(error.find(shortKey), std::string::npos) << "the key is a secret: " << error;
    EXPECT_FALSE(Parse({"--backend-account", ""}, cl, error));

    CommandLine ok;
    ASSERT_TRUE(Parse({"--backend-account", shortKey + "x"}, ok, error)) << error;
    EXPECT_EQ(ok.backendAccount, shortKey + "x");
}

TEST(CommandLine, SeedRepeatsWhenGivenAndIsDrawnFreshOtherwise) {
    CommandLine seeded;
    std::string error;
    ASSERT_TRUE(Parse({"--seed", "42"}, seeded, error));
    // Asked twice, to show that a given seed is returned as it is and not used up by the first
    // call.
    EXPECT_EQ(StartSeed(seeded), 42);
    EXPECT_EQ(StartSeed(seeded), 42);

    // Two installs must not share one seed: a handful of fresh draws are not all the same.
    CommandLine unseeded;
    ASSERT_TRUE(Parse({}, unseeded, error));
    std::set<int> drawn;
    for (int i = 0; i < 8; ++i)
        drawn.insert(StartSeed(unseeded));
    // Repeats among the eight draws are allowed; the test fails only if all of them are equal.
    EXPECT_GT(drawn.size(), 1u);
}
