/*
 * Checks what identifies a device, an install and a build, the log of consent decisions, and the
 * counter of open loads. Tests that need stored settings, the platform identifier or a controlled
 * clock first make a SaveEnvironment; the others work on plain objects. The key chain and the
 * back-end configurations are shared beyond a single test, so the tests that change them set them
 * back before they end.
 */
#include <gtest/gtest.h>

#include <regex>

#include "playerdata/device/build_versions_data.h"
#include "playerdata/device/consent_log.h"
#include "playerdata/device/install_id.h"
#include "playerdata/device/persistent_device_id.h"
#include "playerdata/save/async_load_counter.h"
#include "save_fixture.h"

namespace {

using namespace sy;

TEST(InstallIDTest, MadeOnceAndKeptInTheStoredSettings) {
    save_test::SaveEnvironment env;
    // The environment brings an install id of its own. That and the stored key both have to go, or
    // no new id would be made.
    env.installId.reset();
    engine::Settings::Main().DeleteKey("InstallID");
    std::string first;
    {
        // The inner scope ends this object before the next is made, so the second can only have
        // its id from the settings.
        InstallID id;
        first = id.DeviceID();
    }
    // The form of a random (version 4) GUID in lower case: the third group starts with 4 and the
    // fourth with 8, 9, a or b.
    EXPECT_TRUE(std::regex_match(
        first, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << first;
    EXPECT_EQ(engine::Settings::Main().GetString("InstallID"), first);
    InstallID again;
    EXPECT_EQ(again.DeviceID(), first);
    EXPECT_NE(InstallID::NewGuid(), InstallID::NewGuid());
}

// Keeps the last key and data written, both empty at first. Its fields are open, so a test can
// read what was saved or put in an entry as if from an earlier install.
struct MemoryKeyChain : IKeyChain {
    std::string key, data;
    void GetKeyChainData(std::string& k, std::string& d) const override { k = key, d = data; }
    void SetKeyChainData(const std::string& k, const std::string& d) override { key = k, data = d; }
};

TEST(PersistentDeviceIDTest, TheKeyChainIdWinsOverThePlatformIdentifier) {
    save_test::SaveEnvironment env;
    EXPECT_EQ(PersistentDeviceID::GetPersistentDeviceID(), "device-1234");  // the empty key chain
    EXPECT_FALSE(PersistentDeviceID::HasPreviouslyStoredDeviceID());
    // The given id is returned, but the next lookup still answers with the platform identifier.
    EXPECT_EQ(PersistentDeviceID::ForceOverwriteDeviceID("lost"), "lost");
    EXPECT_EQ(PersistentDeviceID::GetPersistentDeviceID(), "device-1234");  // it stores nothing

    // The test keeps its own reference, so it can look into the chain after handing it over.
    auto chain = std::make_shared<MemoryKeyChain>();
    PersistentDeviceID::SetKeyChain(chain);
    PersistentDeviceID::SaveDeviceIDToKeyChain();
    EXPECT_EQ(chain->data, R"({"persistentDeviceId":"device-1234"})");
    // Changed behind the class's back: the new id is found at once, so a lookup reads the chain
    // and does not rely on an earlier answer.
    chain->data = R"({"persistentDeviceId":"kept-id"})";
    EXPECT_EQ(PersistentDeviceID::GetPersistentDeviceID(), "kept-id");
    // Saving again must not replace the id already in the chain with the platform identifier.
    PersistentDeviceID::SaveDeviceIDToKeyChain();
    EXPECT_EQ(PersistentDeviceID::GetPersistentDeviceID(), "kept-id");
    // Unlike the forced id above, this one is stored, so it replaces "kept-id" for later lookups.
    const std::string random = PersistentDeviceID::instance()->SetNewRandomDeviceID();
    EXPECT_TRUE(std::regex_match(random, std::regex("RandomDeviceID[0-9]{1,7}"))) << random;
    EXPECT_EQ(PersistentDeviceID::GetPersistentDeviceID(), random);
    // The chain is set statically, so it is taken out again for the tests that follow.
    PersistentDeviceID::SetKeyChain(nullptr);
}

TEST(ConsentLogTest, StatusIsTheLastDecision) {
    save_test::SaveEnvironment env;
    ConsentLog log;
    EXPECT_EQ(log.GetConsentStatus(), ConsentStatus::None);
    // No decision yet counts as allowed; a revoked consent does not.
    EXPECT_TRUE(ConsentUtils::Allowed(ConsentStatus::None));
    log.GrantConsent();
    EXPECT_EQ(log.GetConsentStatus(), ConsentStatus::Given);
    EXPECT_EQ(log.entries.back().version, "19.1");
    log.RevokeConsent();
    EXPECT_EQ(log.GetConsentStatus(), ConsentStatus::Revoked);
    EXPECT_FALSE(ConsentUtils::Allowed(ConsentStatus::Revoked));
    EXPECT_EQ(log.entries[1].consentTime, log.entries[0].consentTime);  // the clock exactly at the last entry
}

TEST(ConsentLogTest, AClockSetBackStampsOneSecondAfterTheLastEntry) {
    save_test::SaveEnvironment env;
    ConsentLog log;
    log.GrantConsent();
    // Five hours back would put the second entry before the first. It is stamped one second after
    // the last entry instead, so the times keep the order of the decisions.
    env.clock->Advance(-std::chrono::hours(5));
    log.RevokeConsent();
    EXPECT_EQ(log.entries[1].consentTime, save_test::FIXED_NOW + std::chrono::seconds(1));
    EXPECT_EQ(log.GetConsentStatus(), ConsentStatus::Revoked);
}

TEST(ConsentLogTest, MergeKeepsOneEntryPerTimeLocalFirst) {
    const DateTime t1 = save_test::FIXED_NOW;
    const DateTime t2 = t1 + std::chrono::hours(1);
    ConsentLog local{{{t1, "19.1", true}}};
    // The server's entries are out of order on purpose and share t1 with the local log. The merge
    // drops the server's entry at t1 and sorts by time, giving t1 granted and then t2 revoked, so
    // the status is Revoked.
    ConsentLog server{{{t2, "19.0", false}, {t1, "19.0", false}}};
    ConsentLog merged;
    merged.Merge(local, server);
    ASSERT_EQ(merged.entries.size(), 2u);
    EXPECT_TRUE(merged.entries[0].consentStatus);  // the local decision at t1 stays
    EXPECT_EQ(merged.entries[1].consentTime, t2);
    EXPECT_EQ(merged.GetConsentStatus(), ConsentStatus::Revoked);
}

TEST(BuildConfigTest, PlatformSettingsAndBackEnd) {
    BuildConfig config;
    config.enablePlayFabCloudSaving = ActivateOnPlatform::IOS;
    EXPECT_FALSE(BuildConfig::IsActiveOn(config.enablePlayFabCloudSaving, RuntimePlatform::Android));
    EXPECT_TRUE(BuildConfig::IsActiveOn(config.enablePlayFabCloudSaving, RuntimePlatform::IPhonePlayer));
    EXPECT_TRUE(BuildConfig::IsActiveOn(ActivateOnPlatform::BOTH, RuntimePlatform::Android));
    using C = BackEndConfiguration::Configs;
    config.backEnd = C::Invalid;
    EXPECT_EQ(config.backEndConfig()->config, C::Invalid);
    // A configuration no build knows fails closed: never production.
    EXPECT_EQ(BackEndConfiguration::Get(static_cast<C>(7))->config, C::Invalid);
    EXPECT_EQ(BackEndConfiguration::Get(C::Production)->config, C::Production);
    EXPECT_EQ(BackEndConfiguration::Get(C::Development)->config, C::Development);
    // Get returns the one shared object of a configuration, so the flag set here is seen through a
    // BuildConfig made afterwards.
    BackEndConfiguration::Get(C::Production)->loggingEnabled = true;  // shared by every copy
    BuildConfig copy;
    copy.backEnd = C::Production;
    EXPECT_TRUE(copy.backEndConfig()->loggingEnabled);
    // Set back because the shared object outlives this test.
    BackEndConfiguration::Get(C::Production)->loggingEnabled = false;
}

TEST(BuildConfigTest, BuildNumbersFromTheDate) {
    BuildVersionsData data;
    const DateTime morning = DateTime::FromCivil(2024, 3, 14, 9, 0, 0);
    // The date is followed by two digits that count the builds of a day: 20240314 and 00, then 01
    // for the second.
    EXPECT_EQ(data.IncrementBuildNumber(false, morning), 2024031400);
    EXPECT_EQ(data.IncrementBuildNumber(false, morning), 2024031401);
    data.isCloudBuild = true;
    // For a cloud build the last two digits follow the time and not the count: 18:00 is 18/24 of
    // the day, or 75 hundredths.
    EXPECT_EQ(data.IncrementBuildNumber(true, DateTime::FromCivil(2024, 3, 14, 18, 0, 0)), 2024031475);
    // A number below ten is padded, so 7 becomes 07 and the stamp keeps its length.
    EXPECT_EQ(BuildVersionsData::GetDateStamp(morning, 7), 2024031407);
}

TEST(AsyncLoadCounterTest, OpenAndCloseRequests) {
    AsyncLoadCounter counter;
    // With nothing open there is nothing to close, and the result says so.
    EXPECT_FALSE(counter.CloseLastLoad());
    const int first = counter.OpenRequest();
    const int second = counter.OpenRequest();
    // Closing one of two requests is not enough: loading lasts until both are closed.
    counter.CloseRequest(first);
    EXPECT_TRUE(counter.IsLoading());
    counter.CloseRequest(second);
    EXPECT_FALSE(counter.IsLoading());
    counter.OpenRequest();
    // Closes the latest request without its id, which the line above did not keep.
    EXPECT_TRUE(counter.CloseLastLoad());
    EXPECT_FALSE(counter.IsLoading());
}

}  // namespace
