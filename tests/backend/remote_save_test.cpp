// The remote save against the real back-end server on 127.0.0.1: two devices (two save folders) of one
// player sync and merge to the same save; an upload cut off by a server stopped mid-call completes after
// the restart; an answer dropped after the server stored the save is recognised by the unverified hash.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "backend/back_end.h"
#include "backend/playfab_client.h"
#include "backend/remote_player_data_updater.h"
#include "backend_device_fixture.h"
#include "backend_server_process.h"
#include "engine/object/game_object.h"
#include "engine/settings/settings.h"
#include "playerdata/device/device_info.h"
#include "playerdata/device/install_id.h"
#include "playerdata/player_progression.h"
#include "support/engine_fixture.h"

namespace {

using namespace sy;
using backend_test::BackendServerProcess;

using backend_test::Device;

class RemoteSave : public backend_test::BackendDeviceTest {};

TEST_F(RemoteSave, TwoDevicesSyncAndTheLaterOneMerges) {
    Device phone, tablet;

    PowerOn(phone);
    ASSERT_TRUE(ReadyAfterLogin());
    EXPECT_FALSE(backEnd().IsProfileMergePending());  // nothing on the server yet
    save().totalTrains = 10;
    save().SetBalance("Coins", 100);
    save().GetLocationProgressFromCityName("Mons").roundsPlayed = 4;
    ASSERT_TRUE(SaveAndUpload());
    EXPECT_EQ(RemoteSaveVersion::LoadLastKnown().dataVersion, 1u);

    // The tablet has played on its own; its first login finds the phone's save and offers a merge.
    PowerOn(tablet);
    save().totalTrains = 25;
    save().SetBalance("Coins", 40);
    save().GetLocationProgressFromCityName("Namur").roundsPlayed = 2;
    ASSERT_TRUE(ReadyAfterLogin());
    ASSERT_TRUE(RunUntil([&] { return backEnd().IsProfileMergePending(); }));
    EXPECT_EQ(backEnd().GetState(), BackEnd::State::MergePending);
    backEnd().MergeProfiles(MergeSourceFunction::MERGE_PREFERRED);
    ASSERT_TRUE(RunUntil(
        [&] { return RemoteSaveVersion::LoadLastKnown().dataVersion == 2 && !backEnd().IsSaving(); }));
    EXPECT_EQ(save().totalTrains, 25);
    EXPECT_EQ(save().GetBalance("Coins"), 140);  // both devices' coins, none minted or lost
    EXPECT_EQ(save().levelProgress.size(), 2u);
    const std::string tabletProgress = Progress(save());

    // Back on the phone: the newer server save is offered, merged, and both devices hold the same save.
    PowerOn(phone);
    ASSERT_TRUE(ReadyAfterLogin());
    ASSERT_TRUE(RunUntil([&] { return backEnd().IsProfileMergePending(); }));
    backEnd().MergeProfiles(MergeSourceFunction::MERGE_PREFERRED);
    ASSERT_TRUE(RunUntil(
        [&] { return RemoteSaveVersion::LoadLastKnown().dataVersion == 3 && !backEnd().IsSaving(); }));
    EXPECT_EQ(Progress(save()), tabletProgress);
    EXPECT_EQ(save().GetBalance("Coins"), 140);
}

TEST_F(RemoteSave, AnUploadCutOffByAStoppedServerCompletesAfterTheRestart) {
    Device phone;
    PowerOn(phone);
    ASSERT_TRUE(ReadyAfterLogin());
    server->Fault("stall", "/Client/UpdateUserData", 1, 5000);
    save().totalTrains = 7;
    owner->DoSave(SavePriority::PRIORITY_IMMEDIATE);
    ASSERT_TRUE(RunUntil([&] { return backEnd().IsSaving(); }));
    server->Kill();
    ASSERT_TRUE(RunUntil([&] { return backEnd().LastUploadFailed(); }));
    EXPECT_EQ(backEnd().GetState(), BackEnd::State::SaveFailed);  // never shown as saved
    EXPECT_EQ(RemoteSaveVersion::LoadLastKnown().dataVersion, 0u);
    server->Restart();
    ASSERT_TRUE(RunUntil(
        [&] { return RemoteSaveVersion::LoadLastKnown().dataVersion == 1 && !backEnd().LastUploadFailed(); },
        40.0));
    EXPECT_FALSE(backEnd().IsProfileMergePending());
    EXPECT_EQ(backEnd().GetState(), BackEnd::State::LoggedIn);
    EXPECT_TRUE(owner->GetUnverifiedRemoteHash().empty());
}

TEST_F(RemoteSave, ADroppedAnswerIsRecognisedByTheUnverifiedHash) {
    Device phone;
    PowerOn(phone);
    ASSERT_TRUE(ReadyAfterLogin());
    server->Fault("drop", "/Client/UpdateUserData");
    save().totalTrains = 9;
    bool everPending = false;
    engine::Subscription watch = BackEnd::OnUpdatedPlayerData.Subscribe(
        [&] { everPending = everPending || backEnd().IsProfileMergePending(); });
    owner->DoSave(SavePriority::PRIORITY_IMMEDIATE);
    ASSERT_TRUE(RunUntil([&] { return backEnd().LastUploadFailed(); }));
    EXPECT_FALSE(owner->GetUnverifiedRemoteHash().empty()) << "no answer came: the upload may be stored";
    // The retry loads first, finds its own upload (version 1) and goes on to upload again.
    ASSERT_TRUE(RunUntil(
        [&] { return RemoteSaveVersion::LoadLastKnown().dataVersion == 2 && !backEnd().IsSaving(); }, 40.0));
    EXPECT_FALSE(everPending);
    EXPECT_FALSE(backEnd().IsProfileMergePending());
    EXPECT_TRUE(owner->GetUnverifiedRemoteHash().empty());
}

TEST_F(RemoteSave, NoUploadFollowsAFailedLoad) {
    Device phone, tablet;
    PowerOn(tablet);
    ASSERT_TRUE(ReadyAfterLogin());
    save().totalTrains = 50;
    ASSERT_TRUE(SaveAndUpload());  // a newer save of the player is on the server

    server->Fault("fail", "/Client/GetUserData", 3);
    PowerOn(phone);
    ASSERT_TRUE(RunUntil([&] {
        return backEnd().IsLoggedIn() && !backEnd().IsLoading() && !backEnd().updater().IsLoading();
    }));
    EXPECT_FALSE(backEnd().IsFirstLoadComplete());
    owner->DoSave(SavePriority::PRIORITY_IMMEDIATE);
    ASSERT_TRUE(RunUntil([&] { return backEnd().LastUploadFailed(); }));
    // Once a load gets through, the tablet's save is offered instead of being overwritten.
    ASSERT_TRUE(RunUntil([&] { return backEnd().IsProfileMergePending(); }, 40.0));
    EXPECT_EQ(backEnd().GetRemotePlayerData()->totalTrains, 50);
}

TEST_F(RemoteSave, NothingIsSentAfterConsentIsRevoked) {
    Device phone;
    PowerOn(phone);
    ASSERT_TRUE(ReadyAfterLogin());
    owner->RevokeConsent();
    EXPECT_FALSE(backEnd().IsLoggedIn());
    owner->DoSave(SavePriority::PRIORITY_IMMEDIATE);
    backEnd().SetLanguage(3);
    RunUntil([] { return false; }, 1.5);
    EXPECT_EQ(RemoteSaveVersion::LoadLastKnown().dataVersion, 0u);
    EXPECT_EQ(backEnd().GetState(), BackEnd::State::None);
}

TEST_F(RemoteSave, TheLanguageStatisticGoesOnceWithTheLastValue) {
    Device phone;
    PowerOn(phone);
    ASSERT_TRUE(ReadyAfterLogin());
    const std::string query =
        "{\"PlayFabId\":\"" + backEnd().playFabId() + "\",\"StatisticName\":\"Language\"}";
    // Half a second of engine time each: RunUntil counts wall time, and fast frames would pass the
    // statistic's delay inside it.
    const auto halfASecond = [&] {
        for (int i = 0; i < 15; ++i) {
            eng().Frame(1.0 / 30.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    };
    backEnd().SetLanguage(2);
    halfASecond();
    backEnd().SetLanguage(5);
    halfASecond();
    EXPECT_NE(server->Post("/Test/Statistic", query).find("\"Value\":null"), std::string::npos);  // not yet
    // 15 s of the engine's real time after the first update, one call carries the last value.
    for (int i = 0; i < 16 * 30; ++i)
        eng().Frame(1.0 / 30.0);
    ASSERT_TRUE(RunUntil(
        [&] { return server->Post("/Test/Statistic", query).find("\"Value\":5") != std::string::npos; }));
}

// --- faults from outside: a broken server copy, an upload owed across a restart, the retry back-off ---

/// Counts the log lines that hold a text.
class LogCounter : public engine::LogSink {
  public:
    explicit LogCounter(std::string text) : text_(std::move(text)) { engine::Log::AddSink(this); }
    ~LogCounter() override { engine::Log::RemoveSink(this); }
    void Write(const engine::LogEntry& entry) override {
        if (entry.message.find(text_) != std::string::npos) ++count;
    }
    int count = 0;

  private:
    std::string text_;
};

class RemoteSaveFaults : public RemoteSave {
  protected:
    /// Writes `data` over the player's copy on the server, as a broken client or a fault would.
    void OverwriteServerCopy(const nlohmann::json& data) {
        const nlohmann::json login = nlohmann::json::parse(server->Post(
            "/Client/LoginWithCustomID",
            nlohmann::json{{"TitleId", "SwitchyardTest"}, {"CustomId", "player-account-key"}}.dump()));
        const std::string ticket = login["data"].value("SessionTicket", "");
        ASSERT_FALSE(ticket.empty()) << login.dump();
        const engine::HttpResponse r = server->Send(
            "/Client/UpdateUserData", nlohmann::json{{"Data", data}}.dump(), {{"X-Authorization", ticket}});
        ASSERT_EQ(r.status, 200) << r.body;
    }
};

TEST_F(RemoteSaveFaults, ABrokenServerCopyIsReplacedByTheNextUpload) {
    Device phone;
    PowerOn(phone);
    ASSERT_TRUE(ReadyAfterLogin());
    save().totalTrains = 12;
    ASSERT_TRUE(SaveAndUpload());
    const struct {
        const char* name;
        nlohmann::json data;
    } broken[] = {
        {"a group that is not JSON", {{"mergedField", "{not json"}}},
        {"a missing chunk", {{"chunkCounts", R"({"mergedField": 3})"}}},
        {"too deep", {{"mergedField", std::string(300'000, '[') + std::string(300'000, ']')}}},
    };
    int trains = 12;
    for (const auto& b : broken) {
        OverwriteServerCopy(b.data);
        LogCounter unreadable("copy of the save cannot be read");
        PowerOn(phone);
        ASSERT_TRUE(ReadyAfterLogin()) << b.name;
        EXPECT_EQ(unreadable.count, 1) << b.name;
        EXPECT_EQ(save().totalTrains, trains) << b.name;  // the local save is intact
        save().totalTrains = ++trains;
        ASSERT_TRUE(SaveAndUpload()) << b.name;
    }
    // The server holds the device's save again: a second device reads it.
    Device tablet;
    PowerOn(tablet);
    ASSERT_TRUE(ReadyAfterLogin());
    ASSERT_TRUE(RunUntil([&] { return backEnd().IsProfileMergePending() || save().totalTrains == 15; }));
    const PlayerDataStore* remote = backEnd().GetRemotePlayerData();
    EXPECT_EQ(remote ? remote->totalTrains : save().totalTrains, 15);
}

TEST_F(RemoteSaveFaults, AnUploadOwedWhenTheLoginFailedIsMadeAtTheNextStart) {
    Device phone;
    server->Fault("fail", "/Client/Login", 1000);
    PowerOn(phone);
    ASSERT_TRUE(RunUntil([&] { return backEnd().GetState() != BackEnd::State::LoggingIn; }));
    save().totalTrains = 21;
    owner->DoSave(SavePriority::PRIORITY_IMMEDIATE);
    eng().Frame(1.0 / 30.0);  // the save is made in the frame
    EXPECT_TRUE(engine::Settings::Main().GetBool(BackEnd::UPLOAD_OWED_KEY));
    PowerOff();
    server->Fault("none", "");
    // A clean start: nothing new is saved, and the owed upload still goes up.
    PowerOn(phone);
    ASSERT_TRUE(ReadyAfterLogin());
    ASSERT_TRUE(RunUntil(
        [&] { return RemoteSaveVersion::LoadLastKnown().dataVersion >= 1 && !backEnd().IsSaving(); }));
    EXPECT_FALSE(engine::Settings::Main().GetBool(BackEnd::UPLOAD_OWED_KEY));
}

TEST_F(RemoteSaveFaults, RetriesFollowTheBackOffWhateverLoadsComeBetween) {
    Device phone;
    PowerOn(phone);
    ASSERT_TRUE(ReadyAfterLogin());
    server->Fault("fail", "/Client/UpdateUserData", 100000);
    LogCounter failures("Uploading the save failed");
    owner->DoSave(SavePriority::PRIORITY_IMMEDIATE);
    ASSERT_TRUE(RunUntil([&] { return backEnd().LastUploadFailed(); }));
    // A minute of game time with a successful load every second (resumes): the retries wait 2, 4, 8, 16
    // and 32 s whatever those loads say.
    for (int second = 0; second < 60; ++second) {
        backEnd().OnApplicationResume();
        for (int frame = 0; frame < 30; ++frame) {
            eng().Frame(1.0 / 30.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    EXPECT_GE(failures.count, 3);
    EXPECT_LE(failures.count, 7);
}

}  // namespace

// A kill lands at any moment: the settings file as it was on disk right then is what the next start finds.
TEST_F(RemoteSaveFaults, ASaveWrittenAfterTheLastAcknowledgedUploadIsOwedAtTheNextStart) {
    Device phone;
    PowerOn(phone);
    ASSERT_TRUE(ReadyAfterLogin());
    save().totalTrains = 5;
    ASSERT_TRUE(SaveAndUpload());
    EXPECT_FALSE(engine::Settings::Main().GetBool(BackEnd::UPLOAD_OWED_KEY));
    // A save that is not an immediate one: written to disk, not uploaded now.
    save().totalTrains = 6;
    owner->Save();
    const std::filesystem::path file = phone.folder.path() / "settings.json";
    const std::filesystem::path atKill = phone.folder.path() / "settings.at-kill";
    std::filesystem::copy_file(file, atKill);
    PowerOff();
    std::filesystem::copy_file(atKill, file, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(engine::settings_file::WithSuffix(file, ".bak"));

    PowerOn(phone);
    EXPECT_EQ(save().totalTrains, 6);
    ASSERT_TRUE(ReadyAfterLogin());
    // Nothing new is saved; the owed save still goes up.
    ASSERT_TRUE(RunUntil(
        [&] { return RemoteSaveVersion::LoadLastKnown().dataVersion == 2 && !backEnd().IsSaving(); }, 15.0));
    EXPECT_FALSE(engine::Settings::Main().GetBool(BackEnd::UPLOAD_OWED_KEY));
}

TEST_F(RemoteSaveFaults, AnOfflinePlayedSaveIsUploadedToAnEmptyAccountAtTheNextStartIdle) {
    Device phone;
    // Played without a back end.
    engine::Settings::Main().Load(phone.folder.path() / "settings.json");
    installId.emplace();
    owner = &engine::GameObject::Create("PlayerProgression").AddComponent<PlayerProgression>();
    BackEnd::Init({"", "SwitchyardTest", "player-account-key", 2.0});
    save().totalTrains = 17;
    owner->Save();
    PowerOff();

    PowerOn(phone);
    ASSERT_TRUE(ReadyAfterLogin());
    EXPECT_FALSE(backEnd().IsProfileMergePending());
    ASSERT_TRUE(RunUntil(
        [&] { return RemoteSaveVersion::LoadLastKnown().dataVersion == 1 && !backEnd().IsSaving(); }, 15.0));
    // A second device finds the offline-played save on the server.
    Device tablet;
    PowerOn(tablet);
    ASSERT_TRUE(ReadyAfterLogin());
    ASSERT_TRUE(RunUntil([&] { return backEnd().IsProfileMergePending(); }));
    ASSERT_NE(backEnd().GetRemotePlayerData(), nullptr);
    EXPECT_EQ(backEnd().GetRemotePlayerData()->totalTrains, 17);
}

// A kill just after an upload's answer arrives, before anything of it is stored: the next start must still
// know the server's copy as this device's own upload (by its hash), not offer it as another device's.
TEST_F(RemoteSaveFaults, AKillAsAnUploadsAnswerArrivesLeavesTheUploadKnownAsOwn) {
    Device phone;
    PowerOn(phone);
    ASSERT_TRUE(ReadyAfterLogin());
    save().totalTrains = 5;
    ASSERT_TRUE(SaveAndUpload());
    save().totalTrains = 6;
    owner->Save();
    // The upload, made through a client of the test's own so that the disk can be caught mid-answer.
    PlayFabClient client({server->url(), "SwitchyardTest", "player-account-key", 5.0});
    std::string playerId;
    client.Login([&](const PlayFabClient::LoginResult& r,
                     PlayFabClient::AuthenticationMethod) { playerId = r.playFabId; },
                 [](const PlayFabClient::Error&) {});
    ASSERT_TRUE(RunUntil([&] { return !playerId.empty(); }));
    const std::filesystem::path file = phone.folder.path() / "settings.json";
    const std::filesystem::path atKill = phone.folder.path() / "settings.at-kill";
    std::optional<RemoteSaveVersion> saved;
    client.SaveProfile(save(), playerId, [&](std::optional<RemoteSaveVersion> v) {
        saved = v;
        std::filesystem::copy_file(file, atKill);
    });
    ASSERT_TRUE(RunUntil([&] { return saved.has_value(); }));
    // Past the first upload: on a loaded machine the device's own upload of the second save can land first.
    ASSERT_GE(saved->dataVersion, 2u);
    PowerOff();
    std::filesystem::copy_file(atKill, file, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(engine::settings_file::WithSuffix(file, ".bak"));

    PowerOn(phone);
    ASSERT_TRUE(ReadyAfterLogin());
    EXPECT_FALSE(backEnd().IsProfileMergePending());
    EXPECT_GE(RemoteSaveVersion::LoadLastKnown().dataVersion, 2u) << "the server's copy is known";
    EXPECT_EQ(save().totalTrains, 6);
}
