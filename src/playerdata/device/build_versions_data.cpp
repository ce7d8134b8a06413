#include "playerdata/device/build_versions_data.h"

#include "engine/assets/type_registry.h"
#include "engine/log/log.h"

namespace sy {

SY_REGISTER_DATA_ASSET(BuildVersionsData);

std::shared_ptr<BackEndConfiguration> BackEndConfiguration::Get(Configs which) {
    static const auto invalid = std::make_shared<BackEndConfiguration>(
        BackEndConfiguration{Configs::Invalid, true, "Invalid", "NotARealId"});
    static const auto production = std::make_shared<BackEndConfiguration>(
        BackEndConfiguration{Configs::Production, false, "Production", ""});
    static const auto development = std::make_shared<BackEndConfiguration>(
        BackEndConfiguration{Configs::Development, false, "Development", ""});
    switch (which) {
        case Configs::Production:
            return production;
        case Configs::Development:
            return development;
        default:
            return invalid;
    }
}

bool BuildConfig::IsActiveOn(ActivateOnPlatform setting, RuntimePlatform platform) {
    const bool apple = platform == RuntimePlatform::IPhonePlayer || platform == RuntimePlatform::OSXPlayer ||
                       platform == RuntimePlatform::OSXEditor;
    const auto bit = static_cast<std::int32_t>(apple ? ActivateOnPlatform::IOS : ActivateOnPlatform::ANDROID);
    return (static_cast<std::int32_t>(setting) & bit) != 0;
}

std::shared_ptr<BackEndConfiguration> BuildConfig::backEndConfig() const {
    if (!backEndCache_) backEndCache_ = BackEndConfiguration::Get(backEnd);
    return backEndCache_;
}

namespace {

template <typename E>
void ReadEnum(const engine::FieldReader& r, const char* key, E& out) {
    out = static_cast<E>(r.Get<std::int32_t>(key, static_cast<std::int32_t>(out)));
}

BuildConfig ReadConfig(const engine::FieldReader& r) {
    BuildConfig c;
    r.Read("buildOptions", c.buildOptions);
    ReadEnum(r, "backEnd", c.backEnd);
    r.Read("debugPanelIncluded", c.debugPanelIncluded);
    r.Read("debugPanelAllOptions", c.debugPanelAllOptions);
    r.Read("extraDebugging", c.extraDebugging);
    r.Read("androidSDKVersion", c.androidSDKVersion);
    r.Read("codeGeneration", c.codeGeneration);
    ReadEnum(r, "enableCrashReports", c.enableCrashReports);
    r.Read("enableInternalProfiler", c.enableInternalProfiler);
    r.Read("enableAnalytics", c.enableAnalytics);
    ReadEnum(r, "iOSArchitecture", c.iOSArchitecture);
    r.Read("_androidTargetArchitecture", c._androidTargetArchitecture);
    ReadEnum(r, "enablePlayFabCloudSaving", c.enablePlayFabCloudSaving);
    ReadEnum(r, "enableFacebook", c.enableFacebook);
    r.Read("androidAppBundle", c.androidAppBundle);
    r.Read("experimentalFeatures", c.experimentalFeatures);
    return c;
}

}  // namespace

void BuildVersionsData::Read(const engine::FieldReader& r) {
    r.Read("buildVersion", buildVersion);
    r.Read("buildNumber", buildNumber);
    r.Read("whatsNewPanelVersion", whatsNewPanelVersion);
    r.Read("isCloudBuild", isCloudBuild);
    if (r.Has("debugConfig")) debugConfig = ReadConfig(r.Child("debugConfig"));
    if (r.Has("productionConfig")) productionConfig = ReadConfig(r.Child("productionConfig"));
    if (r.Has("activeConfig")) activeConfig = ReadConfig(r.Child("activeConfig"));
    r.Read("iOSFrameworks", iOSFrameworks);
    r.Read("entitlementsFile", entitlementsFile);
}

std::string BuildVersionsData::RunningBuildVersion() {
    // Tools and tests that run without the game's data use the compiled-in version.
    if (!IsInitialised() && !engine::Resources::Exists(kResourceName)) return VERSION_STRING;
    if (BuildVersionsData* data = instance()) return data->buildVersion;
    return VERSION_STRING;
}

bool BuildVersionsData::ENABLE_CLOUD_SAVING() {
    BuildVersionsData* data = instance();
    return data && data->ActiveConfig().IsPlayFabCloudSavingEnabled();
}

bool BuildVersionsData::ENABLE_FACEBOOK() {
    BuildVersionsData* data = instance();
    return data && data->ActiveConfig().IsFacebookEnabled();
}

bool BuildVersionsData::EnableAnalytics() {
    BuildVersionsData* data = instance();
    return data && data->ActiveConfig().enableAnalytics;
}

std::int64_t BuildVersionsData::GetDateStamp(const DateTime& date, std::int64_t value) {
    return value + std::int64_t{date.Year()} * 1000000 + std::int64_t{date.Month()} * 10000 +
           std::int64_t{date.Day()} * 100;
}

std::int64_t BuildVersionsData::IncrementBuildNumber(bool useHoursOnCloudBuild, const DateTime& now,
                                                     bool batchMode) {
    std::int64_t number;
    if (useHoursOnCloudBuild && (isCloudBuild || batchMode)) {
        const double fraction = TotalDays(now.TimeOfDay());
        number = GetDateStamp(now, static_cast<std::int64_t>(fraction * 100.0));
    } else {
        number = GetDateStamp(now, 0);
        if (buildNumber >= number) number = std::int64_t{buildNumber} + 1;
    }
    buildNumber = static_cast<std::int32_t>(number);
    engine::Log::Info("IncrementBuildNumber() platformBundleVersion:{0}", number);
    return number;
}

}  // namespace sy
