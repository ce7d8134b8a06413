#pragma once
// BuildVersionsData: what differs between builds (version, build number, the active configuration that
// switches the back end, cloud saving, Facebook and analytics), one data asset loaded once.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/singletons/singleton_scriptable_object.h"
#include "core/time/date_utils_date_time.h"
#include "playerdata/device/device_info.h"

namespace sy {

/// Bits of the platforms a setting is on for.
enum class ActivateOnPlatform : std::int32_t { NONE = 0, IOS = 1, ANDROID = 2, BOTH = 3 };

/// The back end a build talks to, with its logging switch shared by every reader of the configuration.
struct BackEndConfiguration {
    enum class Configs : std::int32_t { Invalid = 0, Production = 1, Development = 2 };
    Configs config = Configs::Invalid;
    bool loggingEnabled = false;
    std::string name;
    /// The back end's title id: never in the source; the back end takes it from the stored settings or
    /// the command line. The invalid configuration's is "NotARealId", and it never connects.
    std::string titleId;

    /// The shared configuration of Production or Development; any other value (Invalid, or a value no
    /// build knows) gives the invalid one, so an unknown configuration fails closed, never production.
    static std::shared_ptr<BackEndConfiguration> Get(Configs which);
};

struct BuildConfig {
    enum class IOSArchitecture : std::int32_t { NONE = 0, ARM64 = 1, Universal = 2 };

    std::int32_t buildOptions = 0;
    BackEndConfiguration::Configs backEnd = BackEndConfiguration::Configs::Invalid;
    bool debugPanelIncluded = false;
    bool debugPanelAllOptions = false;
    bool extraDebugging = false;
    std::int32_t androidSDKVersion = 0;
    std::int32_t codeGeneration = 0;
    ActivateOnPlatform enableCrashReports = ActivateOnPlatform::NONE;
    bool enableInternalProfiler = false;
    bool enableAnalytics = false;
    IOSArchitecture iOSArchitecture = IOSArchitecture::NONE;
    std::int32_t _androidTargetArchitecture = 0;
    ActivateOnPlatform enablePlayFabCloudSaving = ActivateOnPlatform::NONE;
    ActivateOnPlatform enableFacebook = ActivateOnPlatform::NONE;
    bool androidAppBundle = false;
    std::int32_t experimentalFeatures = 0;

    /// Whether `setting` includes `platform`: Apple platforms by the IOS bit, every other by the ANDROID bit.
    static bool IsActiveOn(ActivateOnPlatform setting, RuntimePlatform platform = DeviceInfo::Platform());
    bool IsPlayFabCloudSavingEnabled() const { return IsActiveOn(enablePlayFabCloudSaving); }
    bool IsFacebookEnabled() const { return IsActiveOn(enableFacebook); }
    /// Fetched on first use and cached in this copy.
    std::shared_ptr<BackEndConfiguration> backEndConfig() const;

  private:
    mutable std::shared_ptr<BackEndConfiguration> backEndCache_;
};

class BuildVersionsData : public SingletonScriptableObject<BuildVersionsData> {
  public:
    static constexpr const char* kResourceName = "playerdata/BuildVersionsData";
    static constexpr const char* APP_BUNDLE_ID = "com.switchyard.railway";
    static constexpr const char* VERSION_STRING = "19.1";
    static constexpr std::int32_t ExperimentalFeatures = 0;  // None
    static constexpr bool ExperimentalPlatinumTiles = false;
    static constexpr bool TemporaryPorts = false;

    enum class BuildConfigType : std::int32_t { DEBUG = 0, PRODUCTION = 1 };

    std::string buildVersion = VERSION_STRING;
    std::int32_t buildNumber = 0;
    std::string whatsNewPanelVersion;
    bool isCloudBuild = false;
    BuildConfig debugConfig;
    BuildConfig productionConfig;
    BuildConfig activeConfig;
    std::vector<std::string> iOSFrameworks{"iAd.framework"};
    std::string entitlementsFile;

    void Read(const engine::FieldReader& reader) override;

    std::int32_t platformBundleVersion() const { return buildNumber; }
    void SetPlatformBundleVersion(std::int32_t n) { buildNumber = n; }

    BuildConfig ActiveConfig() const { return activeConfig; }
    BuildConfig DebugConfig() const { return debugConfig; }
    BuildConfig ProductionConfig() const { return productionConfig; }

    /// The running build's version text: the asset's, else VERSION_STRING when no asset is found.
    static std::string RunningBuildVersion();
    static bool ENABLE_CLOUD_SAVING();
    static bool ENABLE_FACEBOOK();
    static bool EnableAnalytics();

    /// value + year × 1000000 + month × 10000 + day × 100.
    static std::int64_t GetDateStamp(const DateTime& date, std::int64_t value);
    /// The next build number from the local time `now` (see the build pipeline); stores and returns it.
    std::int64_t IncrementBuildNumber(bool useHoursOnCloudBuild, const DateTime& now, bool batchMode = false);
};

}  // namespace sy
