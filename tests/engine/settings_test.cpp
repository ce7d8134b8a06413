/*
 * Checks the settings store against real files: typed values, exact round trips, saving with a
 * backup, and recovery from missing, cut or malformed files. A store learns its file through Load,
 * and Save then writes there, keeping the previous file beside it as .bak. A file that cannot be
 * read is moved aside under a .corrupt name and the backup is tried in its place. Most tests write
 * raw text or save through one store, then load it into a fresh one, so that results come from
 * disk and not from memory. LogCapture counts the messages each path should give.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

#include "engine/log/log.h"
#include "engine/settings/settings.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Gives each test its own folder, named from the process id and the test name so that parallel
// runs do not meet. Only the path is made here: the folder does not exist until Write or Save
// creates it, which the first-start test relies on.
class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder =
            fs::temp_directory_path() / ("sy-settings-" + std::to_string(::getpid()) + "-" + info->name());
        // Clears anything left by a run that ended before TearDown under the same process id.
        fs::remove_all(folder);
        file = Settings::FileIn(folder);
        // The broken files below log many errors on purpose; the captures check them.
        Log::SetStderrEnabled(false);
    }
    void TearDown() override {
        Log::SetStderrEnabled(true);
        fs::remove_all(folder);
    }

    // Reads in binary so that comparisons are byte for byte. A missing file also reads as an empty
    // string, so use fs::exists where presence matters.
    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Creates the folder if needed. The stream is a temporary that closes at the end of the
    // statement, so the text is on disk before the next Load.
    static void Write(const fs::path& p, const std::string& text) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    // Appends to the whole name and does not replace the extension: ".bak" gives
    // settings.json.bak.
    fs::path Sibling(const char* suffix) const { return fs::path(file.string() + suffix); }

    fs::path folder;
    fs::path file;
};

// Builds a float from its exact bits, for values such as a NaN with a payload that no plain
// literal gives.
float FloatFromBits(std::uint32_t bits) {
    return std::bit_cast<float>(bits);
}

}  // namespace

TEST_F(SettingsTest, MissingFileIsAQuietFirstStart) {
    LogCapture log;
    Settings s;
    EXPECT_TRUE(s.Load(file));
    EXPECT_FALSE(s.HasKey("anything"));
    // No file and no backup is a normal start, so not even a warning is logged.
    EXPECT_EQ(log.Entries().size(), 0u);
    s.SetInt("k", 1);
    EXPECT_TRUE(s.Save());  // creates the folder
    EXPECT_TRUE(fs::exists(file));
}

TEST_F(SettingsTest, GettersFallBackForMissingKeysAndOtherTypes) {
    Settings s;
    s.SetFloat("f", 2.5f);
    s.SetInt("i", 3);
    s.SetBool("b", true);
    EXPECT_TRUE(s.HasKey("f"));
    // A float is not cut down to an int: 2.5 gives the fallback -1, not 2.
    EXPECT_EQ(s.GetInt("f", -1), -1);
    EXPECT_EQ(s.GetString("i", "none"), "none");
    EXPECT_EQ(s.GetFloat("i", 9.0f), 9.0f);
    // Not even a widening that would lose nothing is made: an int read as int64 gives the
    // fallback.
    EXPECT_EQ(s.GetInt64("i", 5), 5);
    EXPECT_EQ(s.GetInt("missing", 7), 7);
    EXPECT_TRUE(s.GetBool("b"));
    // A bool, however, does read as an int, with true as 1.
    EXPECT_EQ(s.GetInt("b"), 1);
    s.SetString("i", "now text");  // a key takes the type of its last value
    EXPECT_EQ(s.GetString("i"), "now text");
    s.DeleteKey("f");
    EXPECT_FALSE(s.HasKey("f"));
    s.DeleteAll();
    EXPECT_FALSE(s.HasKey("i"));
}

TEST_F(SettingsTest, EveryTypeRoundTripsExactly) {
    // Values that a decimal text form easily loses: negative zero, the smallest subnormal (1e-45f
    // rounds to it), the infinities and a NaN. 16777217 is 2^24 + 1, which a float cannot hold, so
    // it is already 16777216 before it is stored.
    const float floats[] = {0.1f,
                            -0.0f,
                            1e-45f,
                            std::numeric_limits<float>::max(),
                            16777217.0f,
                            3.14159274f,
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            FloatFromBits(0x7FC00001u)};  // a NaN with a payload
    // The string with a NUL needs its length given, 3 + 1 + 6 = 10, or it would stop at the NUL.
    // The last one looks like the file's own typed entries and must still come back as text.
    const std::string strings[] = {"",
                                   "plain",
                                   "quote \" and \\ back",
                                   "line\nbreak\ttab",
                                   "Zürich 東京 🚂",
                                   std::string("nul\0inside", 10),
                                   "{\"int\": 3}"};
    {
        // This store goes out of scope before the reading starts, so the values below can only
        // come from the file.
        Settings s;
        ASSERT_TRUE(s.Load(file));
        s.SetInt("int.min", std::numeric_limits<int>::min());
        s.SetInt("int.max", std::numeric_limits<int>::max());
        s.SetInt("int.zero", 0);
        s.SetInt64("long.min", std::numeric_limits<std::int64_t>::min());
        s.SetInt64("long.max", std::numeric_limits<std::int64_t>::max());
        s.SetBool("bool", false);
        for (std::size_t i = 0; i < std::size(floats); ++i)
            s.SetFloat("float." + std::to_string(i), floats[i]);
        for (std::size_t i = 0; i < std::size(strings); ++i)
            s.SetString("string." + std::to_string(i), strings[i]);
        // An empty key is a valid key, distinct from having no key.
        s.SetString("", "empty key");
        ASSERT_TRUE(s.Save());
    }
    LogCapture log;
    Settings s;
    ASSERT_TRUE(s.Load(file));
    EXPECT_EQ(log.Entries().size(), 0u);
    // The fallbacks passed in these checks differ from the stored values, so a key lost on the way
    // would show.
    EXPECT_EQ(s.GetInt("int.min", 1), std::numeric_limits<int>::min());
    EXPECT_EQ(s.GetInt("int.max"), std::numeric_limits<int>::max());
    EXPECT_TRUE(s.HasKey("int.zero"));
    EXPECT_EQ(s.GetInt("int.zero", 1), 0);
    EXPECT_EQ(s.GetInt64("long.min"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(s.GetInt64("long.max"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(s.GetInt("long.max", -1), -1);  // an int64 stays an int64
    EXPECT_FALSE(s.GetBool("bool", true));
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        const std::string key = "float." + std::to_string(i);
        // Compares bits because == would fail for the NaN and would take -0.0 for 0.0.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(s.GetFloat(key, 42.0f)),
                  std::bit_cast<std::uint32_t>(floats[i]))
            << key;
        EXPECT_EQ(s.GetInt(key, -1), -1) << key;  // a float stays a float
    }
    for (std::size_t i = 0; i < std::size(strings); ++i)
        EXPECT_EQ(s.GetString("string." + std::to_string(i)), strings[i]);
    EXPECT_EQ(s.GetString(""), "empty key");
}

TEST_F(SettingsTest, SavingKeepsThePreviousFileAsBackup) {
    Settings s;
    s.Load(file);
    s.SetInt("version", 1);
    ASSERT_TRUE(s.Save());
    // The first save has no previous file to keep.
    EXPECT_FALSE(fs::exists(Sibling(".bak")));
    const std::string first = Read(file);
    s.SetInt("version", 2);
    ASSERT_TRUE(s.Save());
    // The backup is the version 1 file byte for byte, not a fresh write of its values.
    EXPECT_EQ(Read(Sibling(".bak")), first);
    EXPECT_FALSE(fs::exists(Sibling(".tmp")));
    EXPECT_FALSE(fs::exists(Sibling(".bak.tmp")));
    Settings again;
    ASSERT_TRUE(again.Load(file));
    EXPECT_EQ(again.GetInt("version"), 2);
}

TEST_F(SettingsTest, InterruptedSaveLeavesThePreviousFileIntact) {
    // Both steps come before the new file takes the real name, so stopping at either must leave
    // the old content in place.
    for (const auto step : {settings_file::SaveStep::TempWritten, settings_file::SaveStep::BackupKept}) {
        fs::remove_all(folder);
        Settings s;
        s.Load(file);
        s.SetString("name", "before");
        ASSERT_TRUE(s.Save());
        const std::string before = Read(file);

        s.SetString("name", "after");
        // Makes Save stop after the given step and report false, standing in for a crash at that
        // point.
        s.StopSavesAfterForTest(step);
        EXPECT_FALSE(s.Save());
        EXPECT_TRUE(fs::exists(Sibling(".tmp")));  // the stray temp a crash leaves
        EXPECT_EQ(Read(file), before);

        LogCapture log;
        Settings reloaded;
        // A stray temp file is ignored: the load succeeds and logs no error, since the real file
        // is whole.
        EXPECT_TRUE(reloaded.Load(file));
        EXPECT_EQ(reloaded.GetString("name"), "before");
        EXPECT_EQ(log.Count(LogLevel::Error), 0);

        // The next whole save writes over the stray temp.
        reloaded.SetString("name", "later");
        ASSERT_TRUE(reloaded.Save());
        EXPECT_FALSE(fs::exists(Sibling(".tmp")));
        Settings last;
        last.Load(file);
        EXPECT_EQ(last.GetString("name"), "later");
    }
}

// A file cut short at every byte: never a crash, always an error naming the file, the cut file kept as
// .corrupt, and the values from the backup when there is one, else none.
TEST_F(SettingsTest, TruncatedFilesAreSetAsideAndRecovered) {
    Settings writer;
    writer.Load(file);
    writer.SetInt("runs", 12);
    writer.SetFloat("volume", 0.8f);
    writer.SetString("language", "fr");
    writer.SetInt64("installed", 1700000000123);
    ASSERT_TRUE(writer.Save());
    const std::string full = Read(file);
    // Whatever follows the last brace is only trailing space, so the loop stops at the prefix that
    // lacks just that brace.
    const std::size_t complete = full.rfind('}') + 1;  // any longer prefix is the whole document
    // Holds 5 for "runs" where the saved file has 12, so the value read tells which file it came
    // from.
    const std::string backup = "{\"runs\": {\"int\": 5}}";

    for (const bool withBackup : {false, true}) {
        // Starts at 0: an empty file counts as broken, unlike a missing one.
        for (std::size_t n = 0; n < complete; ++n) {
            SCOPED_TRACE(testing::Message() << "prefix " << n << (withBackup ? " with backup" : ""));
            fs::remove_all(folder);
            Write(file, full.substr(0, n));
            if (withBackup) Write(Sibling(".bak"), backup);

            LogCapture log;
            Settings s;
            // False even when the backup supplies the values, so a caller can tell that the main
            // file was bad.
            EXPECT_FALSE(s.Load(file));
            EXPECT_GE(log.Count(LogLevel::Error, file.string()), 1);
            EXPECT_FALSE(fs::exists(file));
            EXPECT_EQ(Read(Sibling(".corrupt")), full.substr(0, n));
            // Longer prefixes contain whole entries, yet none of them may be kept: a file is taken
            // entirely or not at all.
            EXPECT_FALSE(s.HasKey("volume"));
            EXPECT_FALSE(s.HasKey("language"));
            EXPECT_EQ(s.GetInt("runs", -1), withBackup ? 5 : -1);
        }
    }
}

TEST_F(SettingsTest, MalformedContentIsUnreadable) {
    // Each text breaks one rule of the format, where a value is an object with a single known type
    // name. The numbers sit just past their limits: 2147483648 is 2^31, one more than an int
    // holds, and 18446744073709551615 is 2^64 - 1, which would turn into -1 if it were cast to a
    // signed type.
    const char* cases[] = {
        "[1, 2]",                                    // not an object
        R"({"k": 3})",                               // untyped value
        R"({"k": {"int": 3, "float": 2}})",          // two types
        R"({"k": {"colour": "red"}})",               // unknown type
        R"({"k": {"int": 2147483648}})",             // beyond 32 bits
        R"({"k": {"int": 1.5}})",                    // not whole
        R"({"k": {"string": 4}})",                   // wrong value for its type
        R"({"k": {"float": "0.5"}})",                //
        R"({"k": {"float": 1e300}})",                // beyond float range
        R"({"k": {"long": 18446744073709551615}})",  // beyond int64
        R"({"k": {"floatBits": -1}})",               //
        "\xff\xfe{}",                                // not text
        R"({"k": {"float": 1e400}})",                // beyond double range: the parser's own error
        R"({"k": {"int": 1}, "x": -1e400})",         //
        R"({"k": {"int": 18446744073709551615}})",   // unsigned: not -1
        R"({"k": {"int": 1}, "x": [1e999999]})",     //
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        fs::remove_all(folder);
        Write(file, text);
        LogCapture log;
        Settings s;
        EXPECT_FALSE(s.Load(file));
        // Exactly one error: there is no backup here, and its absence is not reported as a second
        // one.
        EXPECT_EQ(log.Count(LogLevel::Error, file.string()), 1);
        // Some cases have a good "k" beside a bad "x"; the good entry is dropped with the rest.
        EXPECT_FALSE(s.HasKey("k"));
        EXPECT_TRUE(fs::exists(Sibling(".corrupt")));
    }
}

TEST_F(SettingsTest, AnOlderCorruptFileIsNotOverwritten) {
    Write(Sibling(".corrupt"), "older");
    Write(file, "{broken");
    Settings s;
    LogCapture log;
    EXPECT_FALSE(s.Load(file));
    // The plain .corrupt name is taken, so the new broken file has to go under a longer one.
    EXPECT_EQ(Read(Sibling(".corrupt")), "older");
    int stamped = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // A match at position 0 means that the name starts with this prefix; the final dot leaves
        // out the older plain .corrupt file.
        if (name.rfind("settings.json.corrupt.", 0) == 0) {
            ++stamped;
            EXPECT_EQ(Read(entry.path()), "{broken");
            EXPECT_TRUE(log.Contains(name)) << "the error names where the file went";
        }
    }
    EXPECT_EQ(stamped, 1);

    // A second broken file in the same second still gets a name of its own.
    Write(file, "{broken again");
    // The same store can load again after a failure.
    EXPECT_FALSE(s.Load(file));
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        count += entry.path().filename().string().find(".corrupt") != std::string::npos;
    // The older file plus the two set aside in this test.
    EXPECT_EQ(count, 3);
}

TEST_F(SettingsTest, BrokenBackupToo) {
    Write(file, "{");
    Write(Sibling(".bak"), "also broken");
    LogCapture log;
    Settings s;
    EXPECT_FALSE(s.Load(file));
    // Counting by the file's path finds both messages, because the backup's path begins with it.
    EXPECT_EQ(log.Count(LogLevel::Error, file.string()), 2);  // the file and its backup
    EXPECT_FALSE(s.HasKey("runs"));

    // Saving afterwards gives a good file again and leaves the backup alone (there was no good file to keep).
    s.SetInt("runs", 1);
    ASSERT_TRUE(s.Save());
    Settings again;
    EXPECT_TRUE(again.Load(file));
    EXPECT_EQ(again.GetInt("runs"), 1);
}

TEST_F(SettingsTest, AFolderInPlaceOfTheFileIsNamedAsOne) {
    // Creates a folder under the settings file's own name, with something in it, so it cannot
    // simply be replaced by a file.
    fs::create_directories(file / "inside");
    Write(Sibling(".bak"), R"({"runs": {"int": 4}})");
    LogCapture log;
    Settings s;
    EXPECT_FALSE(s.Load(file));
    EXPECT_EQ(s.GetInt("runs"), 4);  // the backup is used
    EXPECT_EQ(log.Count(LogLevel::Error, "a folder, not a file"), 1);
    // The folder is recognised as such before any attempt to parse it.
    EXPECT_FALSE(log.Contains("parse error"));
    s.SetInt("runs", 5);
    // Saving works again because the folder no longer holds the name.
    ASSERT_TRUE(s.Save());
    EXPECT_TRUE(fs::is_regular_file(file));
}

TEST_F(SettingsTest, MissingFileWithABackupUsesTheBackup) {
    Write(Sibling(".bak"), R"({"runs": {"int": 4}})");
    LogCapture log;
    Settings s;
    // True here, unlike for a broken file: nothing was unreadable, so the use of the backup is
    // only a warning.
    EXPECT_TRUE(s.Load(file));
    EXPECT_EQ(s.GetInt("runs"), 4);
    EXPECT_EQ(log.Count(LogLevel::Warning, file.string()), 1);
}

TEST_F(SettingsTest, SaveWithoutAFileIsAnError) {
    LogCapture log;
    Settings s;
    s.SetInt("k", 1);
    // No Load has given this store a file, so Save has nowhere to write and must say so.
    EXPECT_FALSE(s.Save());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(SettingsTest, MainStoreIsOneInstance) {
    EXPECT_EQ(&Settings::Main(), &Settings::Main());
}

// Changes the environment of the whole process, so the old values are put back at the end. The
// checks are EXPECT, which carry on after a failure, so the restoring code is still reached.
TEST(SettingsFolder, FollowsXdgDataHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // Copied into a string because a later setenv may invalidate the pointer that getenv returned.
    // The optional keeps "not set" apart from "set but empty".
    const std::optional<std::string> savedXdg = oldXdg ? std::optional<std::string>(oldXdg) : std::nullopt;
    const char* oldHome = std::getenv("HOME");
    const std::optional<std::string> savedHome = oldHome ? std::optional<std::string>(oldHome) : std::nullopt;

    ::setenv("XDG_DATA_HOME", "/data/xdg", 1);
    // An absolute XDG_DATA_HOME is used as it is, and HOME plays no part.
    EXPECT_EQ(Settings::DefaultFolder(), fs::path("/data/xdg/switchyard"));
    ::setenv("HOME", "/home/ada", 1);
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    // The XDG rules say to ignore a relative path, so the folder falls back to .local/share under
    // HOME.
    EXPECT_EQ(Settings::DefaultFolder(), fs::path("/home/ada/.local/share/switchyard"));
    ::unsetenv("XDG_DATA_HOME");
    // An unset variable gives the same fallback as a relative one.
    EXPECT_EQ(Settings::DefaultFolder(), fs::path("/home/ada/.local/share/switchyard"));
    EXPECT_EQ(Settings::FileIn("/save"), fs::path("/save/settings.json"));

    // A variable that was not set before is removed again, not left as an empty string.
    if (savedXdg)
        ::setenv("XDG_DATA_HOME", savedXdg->c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    if (savedHome)
        ::setenv("HOME", savedHome->c_str(), 1);
    else
        ::unsetenv("HOME");
}
