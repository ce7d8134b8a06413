#pragma once
// Localisation: the one data asset ("localisation/Localisation") that holds every language table: the UI
// texts and the nouns, one table per language, plus the icon entry of each language. When it is first
// loaded (at boot, by the persistent-objects resource) it chooses the language in use: the player's stored
// choice, else the device language, else the default. SetLang switches every table and raises
// OnLanguageDidChange so that every shown text refreshes.
//
// The static members act on the loaded asset; tests may put an asset of their own in its place.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/singletons/singleton_scriptable_object.h"
#include "engine/assets/field_reader.h"
#include "engine/event/event.h"
#include "ui/localisation/language/duration.h"
#include "ui/localisation/language/language_table.h"
#include "ui/localisation/language/localised_format.h"

namespace sy {

class LocalisedMeshes;

/// One language's entry in the language list.
struct LanguageIcon {
    std::string languageCode;
    std::string localName;  // the language's name in that language
    std::string icon;       // sprite name; empty for none
    LanguageId language = LanguageId::Unknown;
};

class Localisation : public SingletonScriptableObject<Localisation> {
  public:
    static constexpr const char* kResourceName = "localisation/Localisation";
    static constexpr const char* SELECTED_LOCALISATION = "SELECTED_LOCALISATION";
    static constexpr const char* TIME_DAYS_HOURS = "TIME_DAYS_HOURS";
    static constexpr const char* TIME_DAYS_HOURS_MINS = "TIME_DAYS_HOURS_MINS";
    static constexpr const char* TIME_MINTUES_SECONDS = "TIME_MINUTES_SECONDS";
    static constexpr const char* TIME_HOURS_MINUTES = "TIME_HOURS_MINUTES";
    static constexpr const char* TIME_DAYS_HOURS_MINS_SECS = "TIME_DAYS_HOURS_MINS_SECS";
    static constexpr const char* TIME_HOURS_MINS_SECS = "TIME_HOURS_MINS_SECS";
    static constexpr const char* UI_TIME_CLOCK_HOURS_MINS_SECS = "UI_TIME_CLOCK_HOURS_MINS_SECS";

    enum class Currency : int {
        USD,
        MXD,
        CAD,
        GBP,
        EUR,
        SEK,
        NOK,
        DKK,
        AUD,
        NZD,
        CNY,
        JPY,
        HKD,
        SGD,
        TWD,
        INR,
        IDR,
        ILS,
        RUB,
        SAR,
        ZAR,
        TRL,
        AED,
        PHP,
        KRW,
        THD,
        VND,
    };

    std::vector<LanguageId> enabledLanguages;
    LanguageId defaultLanguage = LanguageId::English;
    Currency debugCurrency = Currency::USD;
    LanguageTable languages;      // the UI texts
    LanguageTable languageNouns;  // place and cargo names
    /// The 3D text mesh tables; each follows every language switch. Authored: "localisedMeshTables" (paths).
    std::vector<std::shared_ptr<LocalisedMeshes>> localisedMeshTables;
    std::vector<LanguageIcon> icons;

    /// Raised by every successful SetLang, with GetCurrentLanguage.
    static engine::Event<LanguageId>& OnLanguageDidChange();

    /// Authored: "enabledLanguages" and "defaultLanguage" (names), "languages" and "languageNouns"
    /// (resource paths of Language tables), "icons" ([{languageCode, localName, icon, language}]).
    void Read(const engine::FieldReader& r) override;

    /// The start-up choice (stored choice, else device language, else the default).
    void OnInit() override;
    /// Switches every table; false when the language is not enabled or has no UI table.
    bool SetLang(LanguageId language);
    bool IsLangEnabled(LanguageId language) const;
    const LanguageIcon* GetIcon(LanguageId language) const;
    const std::string& Get(std::string_view key) const { return languages.Get(key); }
    const std::string& Get(LanguageId language, std::string_view key) const {
        return languages.Get(language, key);
    }
    const std::string& GetNoun(std::string_view key) const { return languageNouns.Get(key); }

    /// The asset the static members use: a test's own one when set, else the loaded singleton.
    static Localisation* Current();
    /// Puts `asset` in place of the loaded singleton (null: back to the singleton) and clears the event.
    static void SetCurrentForTest(std::shared_ptr<Localisation> asset);

    /// The stored choice: Unknown when nothing (or the empty text) is stored.
    static LanguageId SelectedLanguage();
    /// Stores the choice losslessly (the empty text for Unknown). Does not switch the tables.
    static void SetSelectedLanguage(LanguageId language);
    /// The stored choice, else the device language.
    static LanguageId GetCurrentLanguage();
    /// The language of the UI table in use.
    static LanguageId GetLanguage();
    static std::string GetLanguageCode();
    static bool SetLanguage(LanguageId language);
    static std::string GetString(std::string_view key);
    static std::string GetString(LanguageId language, std::string_view key);
    static std::string GetNounString(std::string_view key);
    static bool HasString(std::string_view key);
    static bool HasNounString(std::string_view key);
    /// The localised text of `key` filled with `args` (raw text and a logged error when malformed).
    static std::string Format(std::string_view key, const std::vector<FormatArg>& args);

    // Durations for countdowns and timers.
    static std::string GetFormattedTime(Duration d);
    static std::string GetFormattedTimeDaysHoursMinutes(Duration d);
    static std::string GetFormattedTimeMinutesSeconds(Duration d);
    static std::string GetFormattedTimeHoursMinutes(Duration d);
    static std::string GetFormattedTimeDaysHoursMinsSeconds(Duration d);
    static std::string GetClockFormattedTimeHoursMinutesSeconds(Duration d);
    static bool NeedNewFormattedtime(Duration previous, Duration current);
    static bool NeedNewFormattedTimeForHoursMinutesSeconds(Duration previous, Duration current);

    static Currency GetDebugCurrency();
    static std::string GetDebugCurrencyTest();
    static std::string GetDebugCurrencyTest(Currency currency);
};

}  // namespace sy
