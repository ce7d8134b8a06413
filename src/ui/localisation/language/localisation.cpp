/*
 * Loads the language tables from the asset, picks the language at start-up and serves texts,
 * durations and sample prices through static members. Read fills the lists, OnInit then tries the
 * candidate languages through SetLang, and SetLang moves the UI, noun and mesh tables together
 * before it raises the change event. The static getters go through Current, which may be null, and
 * then give an empty or default result. The player's choice lives in the settings, apart from the
 * language of the tables: SetSelectedLanguage changes the first, SetLanguage the second.
 */
#include "ui/localisation/language/localisation.h"

#include <algorithm>
#include <array>

#include "core/boot/boot_core_singletons.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/settings/settings.h"
#include "ui/localisation/language/language_codes.h"
#include "ui/localisation/text/localised_meshes.h"

namespace sy {

SY_REGISTER_DATA_ASSET(Localisation);
// Loading the asset runs the start-up choice, so a language is in use before any scene shows text.
SY_REGISTER_CORE_SINGLETON("Localisation", [] { Localisation::Init(); });

namespace {

// Allocated on first use and never deleted, so the pointer stays usable while other statics are
// being destroyed.
std::shared_ptr<Localisation>& TestAsset() {
    static auto* asset = new std::shared_ptr<Localisation>();
    return *asset;
}

// A misspelt name is logged and becomes Unknown. The name "Unknown" itself parses, so it gives the
// same result without a log line.
LanguageId ReadLanguage(const engine::FieldReader& r, const std::string& field, const std::string& name) {
    if (auto id = ParseLanguageName(name)) return *id;
    engine::Log::Error("{0}: field '{1}': unknown language '{2}'", r.file(), field, name);
    return LanguageId::Unknown;
}

// Appends in the order of the authored paths, which matters: the first table that loads becomes
// the reference for fallback texts and key queries. If the first path is missing, the second table
// takes that role.
void ReadTable(const engine::FieldReader& r, const std::string& field, LanguageTable& table) {
    for (const std::string& path : r.Get<std::vector<std::string>>(field, {})) {
        std::shared_ptr<Language> language;
        if (engine::Resources::Exists(path)) language = engine::Resources::Load<Language>(path);
        if (!language) {
            engine::Log::Error("{0}: field '{1}': language table '{2}' not found", r.file(), field, path);
            continue;
        }
        table.languages.push_back(std::move(language));
    }
}

const std::string kEmpty;

}  // namespace

engine::Event<LanguageId>& Localisation::OnLanguageDidChange() {
    static auto* event = new engine::Event<LanguageId>();
    return *event;
}

void Localisation::Read(const engine::FieldReader& r) {
    enabledLanguages.clear();
    for (const std::string& name : r.Get<std::vector<std::string>>("enabledLanguages", {})) {
        const LanguageId id = ReadLanguage(r, "enabledLanguages", name);
        // Unknown is kept out of the list, so a misspelt entry cannot make SetLang accept Unknown
        // as an enabled language.
        if (id != LanguageId::Unknown) enabledLanguages.push_back(id);
    }
    defaultLanguage = ReadLanguage(r, "defaultLanguage", r.Get<std::string>("defaultLanguage", "English"));
    ReadTable(r, "languages", languages);
    ReadTable(r, "languageNouns", languageNouns);
    for (const std::string& path : r.Get<std::vector<std::string>>("localisedMeshTables", {})) {
        std::shared_ptr<LocalisedMeshes> table;
        if (engine::Resources::Exists(path)) table = engine::Resources::Load<LocalisedMeshes>(path);
        if (!table) {
            engine::Log::Error("{0}: field 'localisedMeshTables': mesh table '{1}' not found", r.file(),
                               path);
            continue;
        }
        localisedMeshTables.push_back(std::move(table));
    }
    for (const engine::FieldReader& e : r.Array("icons")) {
        LanguageIcon icon;
        e.Read("languageCode", icon.languageCode);
        e.Read("localName", icon.localName);
        e.Read("icon", icon.icon);
        // A missing "language" field falls back to "Unknown" silently, while a misspelt one is
        // logged. The icon entry is kept in both cases.
        icon.language = ReadLanguage(e, "language", e.Get<std::string>("language", "Unknown"));
        icons.push_back(std::move(icon));
    }
}

void Localisation::OnInit() {
    // No back end exists in this build, so there is no login to report the language after.
    LanguageId language = SelectedLanguage();
    // The device is asked only when nothing is stored. A stored language that SetLang refuses
    // leads to the default, not to the device language.
    if (language == LanguageId::Unknown) language = LanguageCodes::DeviceLanguage();
    // No stored choice and no device language: straight to the default, without a warning about "Unknown".
    if (language != LanguageId::Unknown && SetLang(language)) return;
    if (SetLang(defaultLanguage)) return;
    engine::Log::Error("No language available. System [{0}] and [{1}] do not exist.", LanguageName(language),
                       LanguageName(defaultLanguage));
}

bool Localisation::SetLang(LanguageId language) {
    // Plain Chinese has to be mapped before the enabled check, so the asset enables it by listing
    // ChineseSimplified.
    if (language == LanguageId::Chinese) language = LanguageId::ChineseSimplified;
    if (!IsLangEnabled(language)) {
        engine::Log::Warning("Cannot set language to : {0} because it hasn't been enabled",
                             LanguageName(language));
        return false;
    }
    engine::Log::Info("Setting Language to {0}", LanguageName(language));
    // The UI table decides: when it lacks the language, the noun and mesh tables stay as they were
    // and no event is raised.
    if (!languages.SetLang(language)) return false;
    languageNouns.SetLang(language);  // a noun table without it keeps its previous language
    for (const std::shared_ptr<LocalisedMeshes>& table : localisedMeshTables)
        table->SetLang(language);
    // Raised last, so listeners that fetch texts already get the new language. The argument is the
    // stored choice, else the device language, and can differ from `language`, for instance after
    // a start-up that fell back to the default; GetLanguage tells which UI table is in use.
    OnLanguageDidChange().Invoke(GetCurrentLanguage());
    return true;
}

// Compares the exact id and does not apply SetLang's mapping of Chinese. An empty list enables
// nothing.
bool Localisation::IsLangEnabled(LanguageId language) const {
    return std::find(enabledLanguages.begin(), enabledLanguages.end(), language) != enabledLanguages.end();
}

// The pointer refers to an element of `icons` and is valid only until that vector changes; null
// means no entry for the language.
const LanguageIcon* Localisation::GetIcon(LanguageId language) const {
    for (const LanguageIcon& icon : icons) {
        if (icon.language == language) return &icon;
    }
    return nullptr;
}

Localisation* Localisation::Current() {
    if (TestAsset()) return TestAsset().get();
    return instance();
}

void Localisation::SetCurrentForTest(std::shared_ptr<Localisation> asset) {
    // The event is static and outlives any asset, so listeners registered under the previous asset
    // are dropped here; otherwise they would also hear the next asset's switches.
    OnLanguageDidChange().Clear();
    TestAsset() = std::move(asset);
}

LanguageId Localisation::SelectedLanguage() {
    const std::string stored = engine::Settings::Main().GetString(SELECTED_LOCALISATION, "");
    if (stored.empty()) return LanguageId::Unknown;
    // A stored code that is not recognised still counts as a choice: "xx" reads as English, so the
    // device language is not consulted.
    return LanguageCodes::ReadStoredLanguage(stored);
}

// Call this before SetLanguage when the player picks a language, because the change event takes
// its argument from the stored value. Russian, which has no code of its own, is stored as
// "russian"; ChineseSimplified as "zh-hans".
void Localisation::SetSelectedLanguage(LanguageId language) {
    engine::Settings& settings = engine::Settings::Main();
    settings.SetString(SELECTED_LOCALISATION, LanguageCodes::StoredCode(language));
    // The player's pick is written at once; a store without a file (tests, tools) keeps it in memory.
    if (!settings.Path().empty()) settings.Save();
}

LanguageId Localisation::GetCurrentLanguage() {
    const LanguageId selected = SelectedLanguage();
    return selected != LanguageId::Unknown ? selected : LanguageCodes::DeviceLanguage();
}

LanguageId Localisation::GetLanguage() {
    Localisation* l = Current();
    return l ? l->languages.GetCurrentLanguage() : LanguageId::Unknown;
}

std::string Localisation::GetLanguageCode() {
    // Without an asset or a language in use this is the code for Unknown, which is "en".
    return LanguageCodes::GetLanguageCode(GetLanguage());
}

bool Localisation::SetLanguage(LanguageId language) {
    Localisation* l = Current();
    return l && l->SetLang(language);
}

std::string Localisation::GetString(std::string_view key) {
    Localisation* l = Current();
    return l ? l->Get(key) : kEmpty;
}

std::string Localisation::GetString(LanguageId language, std::string_view key) {
    Localisation* l = Current();
    return l ? l->Get(language, key) : kEmpty;
}

std::string Localisation::GetNounString(std::string_view key) {
    Localisation* l = Current();
    return l ? l->GetNoun(key) : kEmpty;
}

bool Localisation::HasString(std::string_view key) {
    Localisation* l = Current();
    return l && l->languages.HasKey(key);
}

bool Localisation::HasNounString(std::string_view key) {
    Localisation* l = Current();
    return l && l->languageNouns.HasKey(key);
}

std::string Localisation::Format(std::string_view key, const std::vector<FormatArg>& args) {
    // A key with no text anywhere gives the empty text, which formats to an empty result without a
    // formatting error.
    return LocalisedFormat::Format(GetString(key), args);
}

namespace {

// {0} hours, {1} minutes, {2} seconds, {3} days.
std::string FourParts(std::string_view key, Duration d) {
    // The four values are passed whatever the text uses, since unused arguments are no error; a
    // translation may pick and reorder them by number.
    return Localisation::Format(key, {d.hours(), d.minutes(), d.seconds(), d.days()});
}

}  // namespace

// Picks the text by length: 45 minutes gives minutes and seconds, 90 minutes hours and minutes,
// 24.5 hours days, hours and minutes, and 30 hours days and hours. The tests run from the longest
// down, so their order matters.
std::string Localisation::GetFormattedTime(Duration d) {
    if (d.totalHours() >= 25.0) return FourParts(TIME_DAYS_HOURS, d);
    if (d.totalHours() >= 24.0) return GetFormattedTimeDaysHoursMinutes(d);
    if (d.totalMinutes() < 60.0) return GetFormattedTimeMinutesSeconds(d);
    return GetFormattedTimeHoursMinutes(d);
}

std::string Localisation::GetFormattedTimeDaysHoursMinutes(Duration d) {
    return FourParts(TIME_DAYS_HOURS_MINS, d);
}

std::string Localisation::GetFormattedTimeMinutesSeconds(Duration d) {
    return FourParts(TIME_MINTUES_SECONDS, d);
}

std::string Localisation::GetFormattedTimeHoursMinutes(Duration d) {
    if (d.totalHours() > 24.0) return GetFormattedTimeDaysHoursMinutes(d);
    return FourParts(TIME_HOURS_MINUTES, d);
}

std::string Localisation::GetFormattedTimeDaysHoursMinsSeconds(Duration d) {
    if (d.totalHours() > 24.0) return FourParts(TIME_DAYS_HOURS_MINS_SECS, d);
    if (d.totalMinutes() < 60.0) return GetFormattedTimeMinutesSeconds(d);
    // Only three values go in here, so a {3} for days in this text would be an error and show the
    // raw text.
    return Format(TIME_HOURS_MINS_SECS, {d.hours(), d.minutes(), d.seconds()});
}

std::string Localisation::GetClockFormattedTimeHoursMinutesSeconds(Duration d) {
    // The clock text gets no days value, so from 24 hours up the whole total goes into the hours:
    // 30.5 hours passes 30.
    const std::int64_t hours = d.totalHours() >= 24.0 ? static_cast<std::int64_t>(d.totalHours()) : d.hours();
    return Format(UI_TIME_CLOCK_HOURS_MINS_SECS, {hours, d.minutes(), d.seconds()});
}

bool Localisation::NeedNewFormattedtime(Duration previous, Duration current) {
    if (previous.days() != current.days() || previous.hours() != current.hours() ||
        previous.minutes() != current.minutes()) {
        return true;
    }
    // Seconds count only below one hour, where GetFormattedTime uses the minutes-and-seconds text.
    // Going from 10:05 to 10:04 minutes needs a new text; from 2:10:05 to 2:10:04 hours does not.
    if (previous.totalMinutes() < 60.0 || current.totalMinutes() < 60.0) {
        return previous.seconds() != current.seconds();
    }
    return false;
}

bool Localisation::NeedNewFormattedTimeForHoursMinutesSeconds(Duration previous, Duration current) {
    // A zero `previous` always asks for a new text, even when `current` is zero too, so a timer
    // that starts from zero gets its first text.
    return previous.hours() != current.hours() || previous.minutes() != current.minutes() ||
           previous.seconds() != current.seconds() || previous.IsZero();
}

Localisation::Currency Localisation::GetDebugCurrency() {
    Localisation* l = Current();
    return l ? l->debugCurrency : Currency::USD;
}

std::string Localisation::GetDebugCurrencyTest() {
    return GetDebugCurrencyTest(GetDebugCurrency());
}

std::string Localisation::GetDebugCurrencyTest(Currency currency) {
    // Indexed by the numeric value of Currency, so the order must follow the enum: EUR is 4 and
    // gives "0,89 €".
    static constexpr std::array<const char*, 27> kSamples = {
        "$0.99", "$13.00",  "$0.99",  "£0.69",    "0,89 €",   "7,00 kr", "7,00 kr", "7,00 kr",  "$0.99",
        "$1.29", "CN¥6.00", "JP¥85",  "HK$ 8.00", "S$ 1.28",  "NT$ 30",  "₹ 55",    "Rp 9.500", "₪ 3.90",
        "33 р.", "SR 3.69", "R7.99 ", "₺1,79",    "AED 3.69", "₱ 4.99",  "₩ 4.99",  "฿ 4.99",   "₫ 4.99"};
    const int i = static_cast<int>(currency);
    // USD and values outside the enum both take the first sample.
    if (i < 1 || i > 26) return kSamples[0];
    return kSamples[static_cast<std::size_t>(i)];
}

}  // namespace sy
