// The tutorial progress record: its saved forms read and written back, the lenient reading of flags, its
// change event, the merge of two saves and the repair at load.
#include "playerdata/records/tutorial_progress_data.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "playerdata/player_progression.h"
#include "playerdata/save/player_data_store.h"
#include "save_fixture.h"

namespace {

using namespace sy;
using F = TutorialCompleteFlags;

// Goes through the record's own reader with no PlayerDataStore around it, so the tests using it
// check the record's form alone. Text that isn't JSON would fail in parse, before the record is
// touched.
TutorialProgressData ReadProgress(const std::string& json) {
    TutorialProgressData t;
    FromSaveJson(SaveJson::parse(json), t);
    return t;
}
// The result is compared character by character, so the order of the keys and the absence of
// spaces between them belong to the saved form.
std::string Write(const TutorialProgressData& t) {
    return ToSaveJson(t).dump();
}

// One saved text with the record it must become. In `names`, nullopt stands for a JSON null, which
// is a different state from an empty list.
struct ExactForm {
    const char* json;
    F flags;
    std::optional<std::vector<std::string>> names;
};

TEST(TutorialProgressSaveForm, EverySavedFormReadsAndWritesBackExactly) {
    // The number rows cover values that can't be spelled as names: 1073741825 is 2^30 + 1, and the
    // whole value goes out as one number, not as a mix of names and a remainder. The lowest 32-bit
    // value is spelled -2147483647 - 1 because 2147483648 doesn't fit an int, so a minus in front
    // of it would give a wider type.
    const ExactForm cases[] = {
        {R"({"flags":"NONE","_tutorialsCompleted":null})", F::NONE, std::nullopt},
        {R"({"flags":"NONE","_tutorialsCompleted":[]})", F::NONE, std::vector<std::string>{}},
        {R"({"flags":"GoToEditTiles","_tutorialsCompleted":["A"]})", F::GoToEditTiles,
         std::vector<std::string>{"A"}},
        {R"({"flags":"GoToEditTiles, PlacedTiles","_tutorialsCompleted":["B","A"]})",
         F::GoToEditTiles | F::PlacedTiles, std::vector<std::string>{"B", "A"}},
        {R"({"flags":"USEME_X","_tutorialsCompleted":null})", F::USEME_X, std::nullopt},
        {R"({"flags":"GoConnectFirstTrain, PlayerHasBeenWelcomed, CrashObjectivesEnabled","_tutorialsCompleted":null})",
         F::GoConnectFirstTrain | F::PlayerHasBeenWelcomed | F::CrashObjectivesEnabled, std::nullopt},
        // A bit without a name is kept as the number it was written as.
        {R"({"flags":1073741825,"_tutorialsCompleted":null})", static_cast<F>(1073741825), std::nullopt},
        {R"({"flags":-2147483648,"_tutorialsCompleted":null})", static_cast<F>(-2147483647 - 1),
         std::nullopt},
    };
    for (const ExactForm& c : cases) {
        SCOPED_TRACE(c.json);
        const TutorialProgressData t = ReadProgress(c.json);
        EXPECT_EQ(t.tutorialFlags, c.flags);
        // Comparing the optionals keeps null and [] apart, and the vectors compare in order:
        // ["B","A"] has to stay unsorted.
        EXPECT_EQ(t._tutorialsCompleted, c.names);
        // Writes the record that was just read, so a detail lost in either direction shows up as a
        // difference from the input text.
        EXPECT_EQ(Write(t), c.json);
    }
}

// `flags` is raw JSON spliced into the record's text, so strings carry their own quotes. `warns`
// says whether the log must mention the member.
struct LenientForm {
    const char* flags;  // the JSON of "flags"
    F expected;
    bool warns;
};

TEST(TutorialProgressSaveForm, FlagsAreReadLenientlySoABadFlagNeverCostsTheSave) {
    // Whole numbers count in each spelling tried (9, "9", 9.0), while 9.5 has a fraction and
    // 99999999999 is beyond the 32-bit limit of 2147483647, so both give NONE with a warning. An
    // unknown name loses just itself; a value of the wrong kind loses the whole set. Null and
    // empty text mean no flags and pass quietly.
    const LenientForm cases[] = {
        {R"("PlacedTiles, GoToEditTiles")", F::GoToEditTiles | F::PlacedTiles, false},   // any order
        {R"("PlacedTiles,GoToEditTiles ,")", F::GoToEditTiles | F::PlacedTiles, false},  // any spacing
        {R"(9)", F::GoToEditTiles | F::PlacedTiles, false},                              // a number
        {R"("9")", F::GoToEditTiles | F::PlacedTiles, false},                            // a number as text
        {R"(9.0)", F::GoToEditTiles | F::PlacedTiles, false},
        {R"(null)", F::NONE, false},
        {R"("")", F::NONE, false},
        {R"("PlacedTiles, OldRenamedFlag")", F::PlacedTiles, true},  // unknown name: warned and ignored
        {R"("placedtiles")", F::NONE, true},                         // names are exact
        {R"(true)", F::NONE, true},
        {R"({"a":1})", F::NONE, true},
        {R"(9.5)", F::NONE, true},
        {R"(99999999999)", F::NONE, true},
    };
    for (const LenientForm& c : cases) {
        SCOPED_TRACE(c.flags);
        // Created inside the loop so that a warning from an earlier row can't satisfy this one.
        engine::LogCapture log;
        // The list comes after the flags in the text, so finding "Kept" afterwards shows that
        // reading went on past a bad flag value.
        const TutorialProgressData t =
            ReadProgress(std::string(R"({"flags":)") + c.flags + R"(,"_tutorialsCompleted":["Kept"]})");
        EXPECT_EQ(t.tutorialFlags, c.expected);
        EXPECT_EQ(t._tutorialsCompleted, (std::vector<std::string>{"Kept"}));
        // Compares against the expected bool, so a warning for an acceptable spelling fails just
        // as a missing one does.
        EXPECT_EQ(log.Contains("tutorialProgress.flags"), c.warns);
    }
}

TEST(TutorialProgressSaveForm, AWholeSaveWithAnUnknownFlagStillLoads) {
    save_test::SaveEnvironment env;
    engine::LogCapture log;
    PlayerDataStore save = save_test::MakePopulatedSave();
    std::string json = save.ToJSON();
    // Must match the text the populated save writes. The assertion below guards the edit: with
    // npos as position, replace would throw instead of giving a readable failure.
    const std::string form = R"("flags":"PlacedTiles, HasCompletedTileTrade")";
    ASSERT_NE(json.find(form), std::string::npos);
    json.replace(json.find(form), form.size(), R"("flags":"PlacedTiles, FlagOfAFutureBuild")");
    PlayerDataStore::LoadResult read = PlayerDataStore::LoadWithOutcome(json);
    ASSERT_EQ(read.outcome, SaveLoadOutcome::Loaded) << read.error;
    // The edit overwrote the name HasCompletedTileTrade, so that flag is gone and PlacedTiles,
    // from the same string, remains.
    EXPECT_EQ(read.store.tutorialProgress.tutorialFlags, F::PlacedTiles);
    // A value outside the tutorial record, checked to show that the rest of the save came through.
    EXPECT_EQ(read.store.totalTrains, save.totalTrains);
    EXPECT_TRUE(log.Contains("unknown tutorial flag 'FlagOfAFutureBuild' ignored"));
}

TEST(TutorialProgressSaveForm, ACompletedEntryThatIsNoNameIsDroppedAndTheRestKept) {
    save_test::SaveEnvironment env;
    engine::LogCapture log;
    PlayerDataStore save = save_test::MakePopulatedSave();
    save.tutorialProgress._tutorialsCompleted = std::vector<std::string>{"First", "Second"};
    std::string json = save.ToJSON();
    const std::string form = R"("_tutorialsCompleted":["First","Second"])";
    ASSERT_NE(json.find(form), std::string::npos) << json;
    // Puts a number, an object and a null at indices 1, 2 and 3, between the two real names.
    json.replace(json.find(form), form.size(), R"("_tutorialsCompleted":["First",7,{"x":1},null,"Second"])");
    PlayerDataStore::LoadResult read = PlayerDataStore::LoadWithOutcome(json);
    ASSERT_EQ(read.outcome, SaveLoadOutcome::Loaded) << read.error;
    EXPECT_EQ(read.store.tutorialProgress._tutorialsCompleted, (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(read.store.totalTrains, save.totalTrains);
    EXPECT_TRUE(log.Contains("'tutorialProgress._tutorialsCompleted[1]': number is not a tutorial name"));
    // The index counts positions in the saved array, not in the list being built: the null is
    // reported as [3] although just "First" had been kept by then.
    EXPECT_TRUE(log.Contains("'tutorialProgress._tutorialsCompleted[3]': null is not a tutorial name"));
    // A list that is not a list still makes the save unreadable, as any member of the wrong kind does.
    json.replace(json.find(R"(["First",7,{"x":1},null,"Second"])"), 33, R"("First")");
    // After the edit the member is the string "First" where a list or null belongs. The 33 in the
    // edit is the length of the list text it replaces and has to change along with that text.
    EXPECT_EQ(PlayerDataStore::LoadWithOutcome(json).outcome, SaveLoadOutcome::Unreadable);
}

// The two inputs of a merge, then the expected result in `flags` and `names`.
struct MergeCase {
    const char* name;
    F localFlags;
    std::optional<std::vector<std::string>> local;
    F serverFlags;
    std::optional<std::vector<std::string>> server;
    F flags;
    std::optional<std::vector<std::string>> names;
};

TEST(TutorialProgressMerge, FlagsAreOrdAndNamesJoinedOnceLocalFirst) {
    using V = std::vector<std::string>;
    // Names are taken from local first, then server, each on its first appearance: A,B with B,C
    // gives A,B,C, and A,A,B with B,A gives A,B. The result has no list at all just when neither
    // side has one; a single side's list is taken over.
    const MergeCase cases[] = {
        {"both sides", F::GoToEditTiles, V{"A", "B"}, F::PlacedTiles, V{"B", "C"},
         F::GoToEditTiles | F::PlacedTiles, V{"A", "B", "C"}},
        {"local only", F::NONE, V{"A"}, F::NONE, std::nullopt, F::NONE, V{"A"}},
        {"server only", F::NONE, std::nullopt, F::ShowTileShop, V{"C"}, F::ShowTileShop, V{"C"}},
        {"neither completed any", F::GoToEditTiles, std::nullopt, F::NONE, std::nullopt, F::GoToEditTiles,
         std::nullopt},
        {"duplicates collapse", F::NONE, V{"A", "A", "B"}, F::NONE, V{"B", "A"}, F::NONE, V{"A", "B"}},
        {"server order follows", F::NONE, V{}, F::NONE, V{"C", "B"}, F::NONE, V{"C", "B"}},
    };
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.name);
        TutorialProgressData local{c.localFlags, c.local};
        TutorialProgressData server{c.serverFlags, c.server};
        // The result goes into a third record that starts out empty, so what it holds afterwards
        // came from the two arguments.
        TutorialProgressData merged;
        merged.Merge(local, server);
        EXPECT_EQ(merged.tutorialFlags, c.flags);
        EXPECT_EQ(merged._tutorialsCompleted, c.names);
    }
}

TEST(TutorialProgressData, TheCompletionTestNeedsTheNameAndEveryFlag) {
    TutorialProgressData t;
    t.MarkTutorialAsComplete("A");
    t.MarkTutorialAsComplete("A");  // a replay records nothing new
    // The first mark also creates the list, which is absent in a new record; the dereference
    // relies on that.
    EXPECT_EQ(*t._tutorialsCompleted, std::vector<std::string>{"A"});
    EXPECT_FALSE(t.IsTutorialComplete("A", F::GoToEditTiles));
    t.SetFlag(F::GoToEditTiles | F::PlacedTiles, true);
    EXPECT_TRUE(t.IsTutorialComplete("A", F::GoToEditTiles));
    // NONE asks for no flag, so this fails on the missing name alone.
    EXPECT_FALSE(t.IsTutorialComplete("B", F::NONE));
    t.SetFlag(F::GoToEditTiles, false);  // cleared later: no longer completed, can be queued again
    EXPECT_FALSE(t.IsTutorialComplete("A", F::GoToEditTiles));
    EXPECT_TRUE(t.IsSet(F::PlacedTiles));
    // A query for NONE has no bit that could be missing, so it holds whatever the record contains.
    EXPECT_TRUE(t.IsSet(F::NONE));
    EXPECT_EQ(t.ToString(), "[TutorialProgressData:[A]]");
    // NONE is part of the expected text even when other flags are set, and a comma follows each
    // name, the last one included.
    EXPECT_EQ(TutorialCompleteFlagsUtils::ToHumanString(F::GoToEditTiles | F::PlacedTiles),
              "[NONE,GoToEditTiles,PlacedTiles,]");
}

// Gives each test a live PlayerProgression, whose active save holds the record that announces its
// changes, and collects those announcements in `events`.
class ActiveTutorialProgress : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // An optional, so that the environment can be built after the engine is up and released
        // after the engine is down, an order that a plain member could not give.
        env.emplace();
        progression = &engine::GameObject::Create("PlayerProgression").AddComponent<PlayerProgression>();
        // Subscribed after the component is added, so anything announced while it comes up is not
        // in `events`. The handler captures `this`, so TearDown drops the subscription before the
        // fixture goes.
        changed = TutorialProgressData::OnTutorialProgressDataChanged.Subscribe(
            [this](TutorialProgressData& t, F before) {
                events.push_back({&t, before});
            });
    }
    void TearDown() override {
        // The catalogue is static and would otherwise carry over into the next test.
        TutorialProgressData::SetTutorialCatalogue(nullptr);
        changed.Reset();
        engine::DestroyImmediate(&progression->gameObject());
        EngineTest::TearDown();
        env.reset();
    }
    // Looked up anew on each call, because SetActivePlayerData can replace the save that a kept
    // reference would point into.
    TutorialProgressData& Active() { return progression->activePlayerData()->tutorialProgress; }

    std::optional<save_test::SaveEnvironment> env;
    PlayerProgression* progression = nullptr;
    // Each entry is the announcing record's address and its flags before the change.
    std::vector<std::pair<TutorialProgressData*, F>> events;
    engine::Subscription changed;
};

TEST_F(ActiveTutorialProgress, ChangesAreAnnouncedOnlyForTheActiveSavesRecord) {
    Active().AddFlag(F::GoToEditTiles);
    Active().AddFlag(F::GoToEditTiles);  // nothing new, still announced
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], (std::pair{&Active(), F::NONE}));
    EXPECT_EQ(events[1], (std::pair{&Active(), F::GoToEditTiles}));

    // A record outside the active save: its change must leave the count at 2.
    TutorialProgressData loading;
    loading.SetFlag(F::PlacedTiles, true);
    EXPECT_EQ(events.size(), 2u);

    PlayerDataStore server = PlayerDataStore::CreateNewPlayer();
    // Written straight to the field, so the third event below can come just from the switch of
    // saves.
    server.tutorialProgress.tutorialFlags = F::PlacedTiles;
    progression->SetActivePlayerData(std::move(server));
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2], (std::pair{&Active(), F::GoToEditTiles}));  // the replaced save's flags
    EXPECT_EQ(Active().tutorialFlags, F::PlacedTiles);
}

TEST_F(ActiveTutorialProgress, TheRepairAtLoadSetsTheMissingFlagsOfListedTutorials) {
    engine::LogCapture log;
    // Has to be in place before Load, which looks up there what flags each completed tutorial
    // should have set.
    TutorialProgressData::SetTutorialCatalogue([] {
        return std::vector<TutorialProgressData::CompletionFlags>{
            {"Listed", F::GoToEditTiles | F::PlacedTiles},
            {"NotListed", F::ShowTileShop},
            {"Whole", F::PlacedTiles}};
    });
    PlayerDataStore save;
    save.savedVersion = PlayerDataStore::VERSION;
    save.tutorialProgress.tutorialFlags = F::PlacedTiles;
    save.tutorialProgress.tutorialsCompleted() = {"Gone", "Listed", "Whole"};
    const PlayerDataStore read = PlayerDataStore::Load(save.ToJSON());
    // The save starts with PlacedTiles. "Listed" also needs GoToEditTiles, which is added with one
    // warning; "Whole" already has its flag and stays quiet. ShowTileShop isn't set because
    // "NotListed" was never completed, and "Gone", unknown to the catalogue, keeps its place in
    // the list.
    EXPECT_EQ(read.tutorialProgress.tutorialFlags, F::GoToEditTiles | F::PlacedTiles);
    EXPECT_EQ(*read.tutorialProgress._tutorialsCompleted,
              (std::vector<std::string>{"Gone", "Listed", "Whole"}));
    EXPECT_EQ(
        log.Count(engine::LogLevel::Warning, "Tutorial 'Listed' was completed but did not have flags set!"),
        1);
    EXPECT_FALSE(log.Contains("'Whole'"));
    EXPECT_TRUE(events.empty());  // not the active save's record while loading
}

}  // namespace
