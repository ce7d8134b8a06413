// Localisation: tables as data, the language chosen at start, switching, look-ups and duration formats.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/settings/settings.h"
#include "support/engine_fixture.h"
#include "ui/localisation/language/language_codes.h"
#include "ui/localisation/language/localisation.h"
#include "ui/localisation/language/localised_format.h"
#include "ui/localisation/language/localised_string.h"

namespace {

using namespace sy;
using L = LanguageId;

// Runs the localisation asset against small in-memory tables, then against JSON rows and the
// shipped data. The fixture installs a fresh asset as the current one, and its tests drive it
// through start-up, SetLang and the stored choice, reading results from the static look-ups, the
// settings and the captured log. Settings, the current asset and the locale variables are shared
// by the whole process, so the fixture and ScopedLocale put them back after use. The formatting,
// refresh and currency tests need no asset and call static functions directly.
std::shared_ptr<Language> Table(L id, std::initializer_list<std::pair<const char*, const char*>> rows) {
    auto t = std::make_shared<Language>();
    t->language = id;
    for (const auto& [k, v] : rows)
        t->Add(k, v);
    return t;
}

// Keeps the locale variables of the process and restores them.
class ScopedLocale {
  public:
    // Clears all three variables before setting LANG, because LC_ALL and LC_MESSAGES take
    // precedence over LANG and a value from the developer's shell would hide the one under test. A
    // null lang leaves all three unset.
    explicit ScopedLocale(const char* lang) {
        for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* old = std::getenv(v);
            // The value is copied into a string before unsetenv, since the pointer from getenv may
            // not survive a change to the environment. The optional keeps "was not set" apart from
            // "was set to empty text".
            saved_.emplace_back(v, old ? std::optional<std::string>(old) : std::nullopt);
            unsetenv(v);
        }
        if (lang) setenv("LANG", lang, 1);
    }
    ~ScopedLocale() {
        for (const auto& [k, v] : saved_) {
            if (v) {
                setenv(k.c_str(), v->c_str(), 1);
            } else {
                // A variable that did not exist is removed again; setting it to empty text would
                // leave the process different from how it was found.
                unsetenv(k.c_str());
            }
        }
    }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

class LocalisationTest : public testing_support::EngineTest {
  protected:
    // The base SetUp runs first and the base TearDown last, so the settings and the asset are only
    // touched while the base fixture is in place.
    void SetUp() override {
        EngineTest::SetUp();
        // A choice stored by an earlier test would otherwise decide the language at start-up.
        engine::Settings::Main().DeleteKey(Localisation::SELECTED_LOCALISATION);
        asset = std::make_shared<Localisation>();
        asset->enabledLanguages = {L::English, L::French, L::German};
        // English comes first because the first table is the reference for missing keys. The gaps
        // are deliberate: French lacks UI_OnlyEnglish and German lacks UI_Hello. In the duration
        // texts {0} is hours, {1} minutes, {2} seconds and {3} days, and the letters in front show
        // which text was picked.
        asset->languages.languages = {
            Table(L::English, {{"UI_OK", "OK"},
                               {"UI_Hello", "Hello {0}"},
                               {"TIME_DAYS_HOURS", "D{3} H{0}"},
                               {"TIME_DAYS_HOURS_MINS", "D{3} H{0} M{1}"},
                               {"TIME_MINUTES_SECONDS", "M{1} S{2:00}"},
                               {"TIME_HOURS_MINUTES", "H{0} M{1:00} D{3}"},
                               {"TIME_DAYS_HOURS_MINS_SECS", "D{3} H{0} M{1} S{2}"},
                               {"TIME_HOURS_MINS_SECS", "H{0} M{1} S{2}"},
                               {"UI_TIME_CLOCK_HOURS_MINS_SECS", "{0}:{1:00}:{2:00}"},
                               {"UI_OnlyEnglish", "only"}}),
            Table(L::French, {{"UI_OK", "D'accord"}, {"UI_Hello", "Bonjour {0}"}}),
            Table(L::German, {{"UI_OK", "Gut"}}),
        };
        // There is no German noun table, which lets a test switch the UI texts while the nouns
        // stay behind.
        asset->languageNouns.languages = {Table(L::English, {{"Ghent", "Ghent"}}),
                                          Table(L::French, {{"Ghent", "Gand"}})};
        Localisation::SetCurrentForTest(asset);
        changes = 0;
        // The handler ignores the language it is given and only counts, so a test can tell one
        // event from two.
        Localisation::OnLanguageDidChange().Subscribe(engine::ObjectId{}, [this](L) { ++changes; });
    }
    // The tests store languages under the shared key, so it is deleted here as well as in SetUp.
    void TearDown() override {
        Localisation::SetCurrentForTest(nullptr);
        engine::Settings::Main().DeleteKey(Localisation::SELECTED_LOCALISATION);
        EngineTest::TearDown();
    }
    std::shared_ptr<Localisation> asset;
    int changes = 0;
};

TEST_F(LocalisationTest, StartUpTakesStoredChoiceThenDeviceThenDefault) {
    // A null stored value and an empty one are separate cases: the first deletes the key, the
    // second writes empty text. Both must end up following the device.
    struct Case {
        const char* stored;  // null: nothing stored
        const char* locale;
        L expected;
    };
    const Case cases[] = {
        {nullptr, "fr_BE.UTF-8", L::French},   // device language, nothing stored
        {"de", "fr_FR.UTF-8", L::German},      // the stored choice wins
        {"", "de_DE.UTF-8", L::German},        // empty text: follow the device
        {nullptr, "C", L::English},            // no device language: the default
        {"sv", "fr_FR", L::English},           // stored language not enabled: the default
        {"x", "fr_FR", L::French},             // too short to be a language: follow the device
        {nullptr, "es_ES.UTF-8", L::English},  // device language not enabled: the default
    };
    for (const Case& c : cases) {
        // Built anew for each case, so the old locale is back before the next case sets its own.
        ScopedLocale locale(c.locale);
        if (c.stored) {
            engine::Settings::Main().SetString(Localisation::SELECTED_LOCALISATION, c.stored);
        } else {
            engine::Settings::Main().DeleteKey(Localisation::SELECTED_LOCALISATION);
        }
        // The same asset is started again each time, so the order of cases matters: the "C" case
        // follows one that ended in German, which shows that the default is really chosen and the
        // last language is not just kept.
        asset->OnInit();
        EXPECT_EQ(Localisation::GetLanguage(), c.expected)
            << (c.stored ? c.stored : "(none)") << " " << c.locale;
    }
    // The first start on a French device stores nothing.
    ScopedLocale locale("fr_FR.UTF-8");
    // French is picked from the device here, but picking it must not count as a choice by the
    // player. With the key still absent, a later start follows whatever the device then says.
    engine::Settings::Main().DeleteKey(Localisation::SELECTED_LOCALISATION);
    asset->OnInit();
    EXPECT_FALSE(engine::Settings::Main().HasKey(Localisation::SELECTED_LOCALISATION));
}

// Reading a stored code ignores the enabled list: simplified Chinese comes back although the
// fixture does not enable it. A region is dropped where it makes no difference, so "de-at" gives
// German, while "zh" and "zh-cn" give different scripts. An unrecognised code of two letters reads
// as English, but anything shorter reads as Unknown.
TEST_F(LocalisationTest, StoredCodesReadBackAsTheirLanguage) {
    const std::pair<const char*, L> cases[] = {
        {"zh-hans", L::ChineseSimplified},
        {"zh", L::ChineseTraditional},
        {"zh-cn", L::ChineseSimplified},
        {"fr", L::French},
        {"de-at", L::German},
        {"xx", L::English},
        {"e", L::Unknown},
        {"", L::Unknown},
    };
    for (const auto& [stored, language] : cases) {
        engine::Settings::Main().SetString(Localisation::SELECTED_LOCALISATION, stored);
        EXPECT_EQ(Localisation::SelectedLanguage(), language) << stored;
    }
}

TEST_F(LocalisationTest, AChosenLanguageIsStoredLosslessly) {
    // None of these needs a table or has to be enabled, since storing a choice does not switch the
    // language.
    for (L language : {L::French, L::ChineseSimplified, L::ChineseTraditional, L::English, L::Russian,
                       L::Catalan, L::Chinese}) {
        Localisation::SetSelectedLanguage(language);
        const L back = Localisation::SelectedLanguage();
        // Chinese has only the one code, which reads as the traditional script.
        EXPECT_EQ(back, language == L::Chinese ? L::ChineseTraditional : language) << LanguageName(language);
    }
    Localisation::SetSelectedLanguage(L::French);
    EXPECT_EQ(engine::Settings::Main().GetString(Localisation::SELECTED_LOCALISATION), "fr");
    Localisation::SetSelectedLanguage(L::Unknown);
    // Unknown is stored as empty text, not by deleting the key. The default "x" proves it: it
    // would come back if the key were missing.
    EXPECT_EQ(engine::Settings::Main().GetString(Localisation::SELECTED_LOCALISATION, "x"), "");
}

TEST_F(LocalisationTest, SwitchingChangesEveryTableAndRaisesTheEventOnce) {
    // ASSERT stops the test here, as every look-up below depends on the switch having worked.
    ASSERT_TRUE(asset->SetLang(L::French));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Localisation::GetString("UI_OK"), "D'accord");
    EXPECT_EQ(Localisation::GetNounString("Ghent"), "Gand");
    EXPECT_EQ(Localisation::GetLanguageCode(), "fr");
    // The same language again still raises the event.
    ASSERT_TRUE(asset->SetLang(L::French));
    EXPECT_EQ(changes, 2);
    // German has no noun table: the nouns stay French.
    ASSERT_TRUE(asset->SetLang(L::German));
    // The switch succeeds on the UI table alone, so UI texts and nouns can be in two languages at
    // once.
    EXPECT_EQ(Localisation::GetString("UI_OK"), "Gut");
    EXPECT_EQ(Localisation::GetNounString("Ghent"), "Gand");
}

TEST_F(LocalisationTest, RefusedLanguagesChangeNothing) {
    ASSERT_TRUE(asset->SetLang(L::French));
    // Starts after the successful switch, so only messages about the refused languages are
    // counted.
    engine::LogCapture log;
    EXPECT_FALSE(asset->SetLang(L::Spanish));  // not enabled
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "because it hasn't been enabled"), 1);
    // Being enabled is not enough: Italian passes the first check and is still refused because no
    // UI table exists for it.
    asset->enabledLanguages.push_back(L::Italian);
    EXPECT_FALSE(asset->SetLang(L::Italian));  // enabled but without a UI table
    EXPECT_EQ(Localisation::GetLanguage(), L::French);
    // The one event comes from the switch to French; neither refusal has raised another.
    EXPECT_EQ(changes, 1);
    // Chinese maps to the simplified script, which is not enabled here.
    EXPECT_FALSE(asset->SetLang(L::Chinese));
    // The message names the mapped language, not the Chinese that was asked for.
    EXPECT_TRUE(log.Contains("Cannot set language to : ChineseSimplified"));
}

TEST_F(LocalisationTest, MissingKeysShowTheReferenceTextAndAreLoggedOnce) {
    ASSERT_TRUE(asset->SetLang(L::French));
    engine::LogCapture log;
    // Missing in French: the English text, and one warning naming the key and the language.
    EXPECT_EQ(Localisation::GetString("UI_OnlyEnglish"), "only");
    EXPECT_EQ(Localisation::GetString("UI_OnlyEnglish"), "only");
    EXPECT_EQ(LocalisedString("UI_OnlyEnglish").ToString(), "only");
    // Three reads through two routes give one warning, so GetString and LocalisedString share the
    // record of what has been reported.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "UI_OnlyEnglish"), 1);
    EXPECT_TRUE(log.Contains("'UI_OnlyEnglish' missing in French"));
    // Asked for by language, the same.
    EXPECT_EQ(Localisation::GetString(L::German, "UI_Hello"), "Hello {0}");
    // The German gap is filled from English with its placeholder still unfilled, because a look-up
    // does no formatting.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "UI_Hello"), 1);
    // Missing everywhere: the empty text, logged once too; an empty key is never reported.
    EXPECT_EQ(Localisation::GetString("UI_Nothing"), "");
    EXPECT_EQ(Localisation::GetString("UI_Nothing"), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "UI_Nothing"), 1);
    EXPECT_EQ(Localisation::GetString(""), "");
    // Nouns likewise: a noun French lacks reads English.
    asset->languageNouns.languages.front() = Table(L::English, {{"Ghent", "Ghent"}, {"Namur", "Namur"}});
    ASSERT_TRUE(asset->SetLang(L::French));
    EXPECT_EQ(Localisation::GetNounString("Ghent"), "Gand");
    // Namur exists only in the replaced English noun table, so this text can only come from the
    // fallback, while Ghent above is still found in French.
    EXPECT_EQ(Localisation::GetNounString("Namur"), "Namur");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "'Namur' missing in French"), 1);
    // Validity asks the first language, whatever is in use.
    EXPECT_TRUE(LocalisedString("UI_OnlyEnglish").IsValid());
    EXPECT_FALSE(LocalisedString("UI_Nothing").IsValid());
    EXPECT_FALSE(LocalisedString("").IsValid());
    // A language without a table, asked for by name, gives the first table's text after an error.
    EXPECT_EQ(Localisation::GetString(L::Thai, "UI_OK"), "OK");
    EXPECT_TRUE(log.Contains("Cant find language (Thai)"));
    // Asking for German by name leaves the language in use alone; French is still current here.
    EXPECT_EQ(LocalisedString("UI_OK").ToString(L::German), "Gut");
}

TEST_F(LocalisationTest, KeyTypesCompareByKey) {
    EXPECT_EQ(LocalisedString("UI_OK"), LocalisedString("UI_OK"));
    EXPECT_FALSE(LocalisedString("UI_OK") == LocalisedString("UI_Cancel"));
    // The hash must agree with equality, which looks at the key alone, for the type to work in
    // hashed containers.
    EXPECT_EQ(std::hash<LocalisedString>()(LocalisedString("a")), std::hash<std::string>()("a"));
    ASSERT_TRUE(asset->SetLang(L::English));
    EXPECT_EQ(LocalisedNounString("Ghent").ToString(), "Ghent");
}

TEST(LocalisedFormatTest, FillsPlaceholdersOrShowsTheRawText) {
    struct Case {
        const char* text;
        std::vector<FormatArg> args;
        const char* expected;
        // True where the text cannot be filled and an error is expected.
        bool logged;
    };
    // A failing text comes back whole, never half filled: "{0} of {1}" with only 3 stays as it is
    // instead of becoming "3 of ". Surplus arguments are harmless. Both "00" and "D2" pad to two
    // digits, so 5 and 7 give "05:07".
    const Case cases[] = {
        {"Hello {0}", {"Ann"}, "Hello Ann", false},
        {"{1}-{0}-{1}", {1, 2}, "2-1-2", false},
        {"{0:00}:{1:D2}", {5, 7}, "05:07", false},
        {"{{literal}} {0}", {3}, "{literal} 3", false},
        {"{0} of {1}", {3}, "{0} of {1}", true},  // more placeholders than arguments
        {"stray } brace", {}, "stray } brace", true},
        {"open { brace", {}, "open { brace", true},
        {"{x}", {1}, "{x}", true},
        {"{0:zz}", {1}, "{0:zz}", true},
        {"no placeholders", {1, 2}, "no placeholders", false},
    };
    for (const Case& c : cases) {
        // One capture per case, so an error from an earlier text cannot count for a later one.
        engine::LogCapture log;
        EXPECT_EQ(LocalisedFormat::Format(c.text, c.args), c.expected) << c.text;
        EXPECT_EQ(log.Count(engine::LogLevel::Error) > 0, c.logged) << c.text;
    }
}

TEST_F(LocalisationTest, DurationFormatsPickTheirTextByThreshold) {
    ASSERT_TRUE(asset->SetLang(L::English));
    struct Case {
        // A function pointer lets one table cover all the duration formats.
        std::string (*format)(Duration);
        Duration d;
        const char* expected;
    };
    const auto H = [](double h, double m = 0, double s = 0) { return Duration::FromHMS(h, m, s); };
    // Apart from the clock, the formats split off whole days: 30 h 5 min 7 s becomes D1 H6 M5 S7.
    // The clock passes the total hours on and shows 30:05:07. The limits are tested on both sides:
    // at 25 h the minutes disappear from GetFormattedTime, and GetFormattedTimeHoursMinutes leaves
    // its hour text only after 24 h, so one extra second changes H0 M00 D1 into D1 H0 M0.
    const Case cases[] = {
        {&Localisation::GetFormattedTime, H(24, 30), "D1 H0 M30"},  // 24 <= hours < 25
        {&Localisation::GetFormattedTime, H(25), "D1 H1"},          // from 25 h on
        {&Localisation::GetFormattedTime, H(0, 59, 59), "M59 S59"},
        {&Localisation::GetFormattedTime, H(1), "H1 M00 D0"},  // exactly 60 min
        {&Localisation::GetFormattedTime, H(0, 0, 5), "M0 S05"},
        {&Localisation::GetFormattedTimeHoursMinutes, H(24), "H0 M00 D1"},  // strict > 24
        {&Localisation::GetFormattedTimeHoursMinutes, H(24, 0, 1), "D1 H0 M0"},
        {&Localisation::GetFormattedTimeDaysHoursMinsSeconds, H(30, 5, 7), "D1 H6 M5 S7"},
        {&Localisation::GetFormattedTimeDaysHoursMinsSeconds, H(0, 10, 4), "M10 S04"},
        {&Localisation::GetFormattedTimeDaysHoursMinsSeconds, H(2, 10, 4), "H2 M10 S4"},
        {&Localisation::GetClockFormattedTimeHoursMinutesSeconds, H(30, 5, 7), "30:05:07"},
        {&Localisation::GetClockFormattedTimeHoursMinutesSeconds, H(3, 5, 7), "3:05:07"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.format(c.d), c.expected) << c.d.totalSeconds;
}

TEST(DurationRefreshTest, RebuildsOnlyWhenTheShownPartsChange) {
    const auto H = [](double h, double m, double s) { return Duration::FromHMS(h, m, s); };
    // At two hours the text has no seconds, so going from 5 to 4 changes nothing on screen. Below
    // an hour, as in the next line, the seconds are shown and the same step needs a new text.
    EXPECT_FALSE(Localisation::NeedNewFormattedtime(H(2, 10, 5), H(2, 10, 4)));
    EXPECT_TRUE(Localisation::NeedNewFormattedtime(H(0, 10, 5), H(0, 10, 4)));
    EXPECT_TRUE(Localisation::NeedNewFormattedtime(H(2, 10, 5), H(2, 9, 5)));
    // Two equal durations of zero still ask for a new text.
    EXPECT_TRUE(Localisation::NeedNewFormattedTimeForHoursMinutesSeconds(H(0, 0, 0), H(0, 0, 0)));
    EXPECT_FALSE(Localisation::NeedNewFormattedTimeForHoursMinutesSeconds(H(1, 0, 0), H(25, 0, 0)));
    EXPECT_TRUE(Localisation::NeedNewFormattedTimeForHoursMinutesSeconds(H(1, 0, 1), H(1, 0, 0)));
}

TEST(DebugCurrencyTest, SampleTexts) {
    EXPECT_EQ(Localisation::GetDebugCurrencyTest(Localisation::Currency::USD), "$0.99");
    // A value outside the enum falls back to the dollar sample.
    EXPECT_EQ(Localisation::GetDebugCurrencyTest(static_cast<Localisation::Currency>(40)), "$0.99");
    EXPECT_EQ(Localisation::GetDebugCurrencyTest(Localisation::Currency::INR), "₹ 55");
    // The trailing space is part of the sample text.
    EXPECT_EQ(Localisation::GetDebugCurrencyTest(Localisation::Currency::ZAR), "R7.99 ");
}

// Loading a single Language needs no current Localisation, so this fixture adds nothing to the
// base one.
class LanguageFileTest : public testing_support::EngineTest {};

TEST_F(LanguageFileTest, BadRowsAreReportedWithFileAndRowAndLeftOut) {
    // Rows are counted from 1 in the messages: UI_B without a text is row 2, the repeated UI_A row
    // 3, the numeric key row 4, the empty key row 5 and the duration row 6. UI_C comes last to
    // show that reading goes on after bad rows.
    data().Write("localisation/t.json", R"({"type": "Language", "language": "French", "rows": [
        ["UI_A", "a"], ["UI_B"], ["UI_A", "again"], [1, "x"], ["", "y"], ["TIME_HOURS_MINS_SECS", "{0}{3}"],
        ["UI_C", "c"]]})");
    // Must exist before the load, because the rows are reported while the file is read.
    engine::LogCapture log;
    auto table = engine::Resources::Load<Language>("localisation/t");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->language, L::French);
    EXPECT_EQ(table->Count(), 2u);  // UI_A and UI_C: the malformed duration is reported and left out
    // The first definition of a repeated key wins; "again" is dropped.
    EXPECT_EQ(table->GetValue("UI_A"), "a");
    EXPECT_EQ(table->GetValue("UI_C"), "c");
    EXPECT_TRUE(log.Contains("row 2"));
    EXPECT_TRUE(log.Contains("row 3: key 'UI_A' already defined"));
    EXPECT_TRUE(log.Contains("row 4"));
    EXPECT_TRUE(log.Contains("row 5: empty key"));
    EXPECT_TRUE(log.Contains("row 6: text of 'TIME_HOURS_MINS_SECS' is malformed"));
    EXPECT_FALSE(table->HasKey("TIME_HOURS_MINS_SECS"));
    EXPECT_TRUE(log.Contains("t.json"));
}

TEST_F(LanguageFileTest, RowsReportedAsMalformedAreNeverUsedAndWidthsAndLengthsAreCapped) {
    const std::string wide = std::string(40, '0');
    // One byte over the limit, the shortest text that must be refused.
    const std::string longText(Language::MAX_TEXT_BYTES + 1, 'x');
    // The raw string is closed and reopened around the two generated texts. UI_PAD and UI_OK are
    // valid rows that must survive next to the refused ones.
    data().Write("localisation/caps.json", R"({"type": "Language", "language": "English", "rows": [
        ["UI_WIDE", "{0:>2000000000}"], ["UI_ZEROS", "{0:)" +
                                               wide + R"(}"], ["UI_LONG", ")" + longText +
                                               R"("], ["UI_PAD", "{0:00000}"], ["UI_OK", "{0} coins"]]})");
    engine::LogCapture log;
    auto table = engine::Resources::Load<Language>("localisation/caps");
    ASSERT_TRUE(table);
    for (const char* key : {"UI_WIDE", "UI_ZEROS", "UI_LONG"}) {
        EXPECT_FALSE(table->HasKey(key)) << key;
        EXPECT_TRUE(log.Contains(std::string("text of '") + key + "' is malformed")) << key;
    }
    // Five zeros are within the cap, so 7 is padded to five digits.
    EXPECT_EQ(LocalisedFormat::Format(table->GetValue("UI_PAD"), {7}), "00007");
    EXPECT_EQ(LocalisedFormat::Format(table->GetValue("UI_OK"), {7}), "7 coins");
    // Formatting itself refuses a padding past the cap, whatever the text came from.
    EXPECT_EQ(LocalisedFormat::Format("{0:" + wide + "}", {7}), "{0:" + wide + "}");
}

// The shipped tables load cleanly, and English holds every key any other language has.
TEST(ShippedTablesTest, LoadWithoutErrorsAndEnglishIsComplete) {
    engine::EngineConfig config;
    config.dataDir = SWITCHYARD_DATA_DIR;
    engine::Engine eng(config);
    // Starts after the engine is up, so only errors from loading the asset are counted.
    engine::LogCapture log;
    auto loc = engine::Resources::Load<Localisation>(Localisation::kResourceName);
    ASSERT_TRUE(loc);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // ASSERT guards the front() below, which is undefined on an empty vector.
    ASSERT_FALSE(loc->languages.languages.empty());
    const Language& english = *loc->languages.languages.front();
    EXPECT_EQ(english.language, L::English);
    for (const auto& table : loc->languages.languages) {
        // A key that English lacked would have no reference text to fall back on in the other
        // languages.
        for (const std::string& key : table->Keys())
            EXPECT_TRUE(english.HasKey(key)) << key;
        EXPECT_TRUE(loc->GetIcon(table->language)) << LanguageName(table->language);
    }
    for (const char* key :
         {"ENDGAME", "UI_Settings_Title", "UI_Settings_Language", "UI_Close", "TIME_DAYS_HOURS"}) {
        // These keys must be present in each table itself; the English fallback does not count
        // here.
        for (const auto& table : loc->languages.languages)
            EXPECT_TRUE(table->HasKey(key)) << key;
    }
}

}  // namespace
