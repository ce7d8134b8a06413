// Devices of one account against the real back-end server on 127.0.0.1, each starting as a new player with
// the opening balances: whatever the order of play, merge and upload, the account holds what was earned
// less what was spent, with one opening. A fresh device that merges brings nothing it did not earn.
#include <gtest/gtest.h>

#include <cstdint>

#include "backend_device_fixture.h"
#include "playerdata/merge/merging.h"

namespace {

using namespace sy;
using backend_test::Device;

constexpr std::int64_t OPENING_COINS = 500;
constexpr std::int64_t OPENING_TOKENS = 5;

class MergeBalance : public backend_test::BackendDeviceTest {
  protected:
    // A new player's game, set up as its template is before it wakes.
    void PowerOn(Device& device) override {
        PowerOff();
        engine::Settings::Main().Load(device.folder.path() / "settings.json");
        installId.emplace();
        engine::GameObject& go = engine::GameObject::Create("PlayerProgression");
        go.SetActive(false);
        owner = &go.AddComponent<PlayerProgression>();
        owner->openingBalances = {{"Coins", OPENING_COINS}, {"Tokens", OPENING_TOKENS}};
        go.SetActive(true);
        BackEnd::Init({server->url(), "SwitchyardTest", "player-account-key", 2.0});
    }

    /// A balance change as the game makes it: through the save's owner, which then owes a save.
    void Earn(const char* currency, std::int64_t amount) {
        owner->SetBalance(currency, owner->GetBalance(currency) + amount);
    }
    /// Logs in, takes the pending server copy by `how` and waits for the merged save's upload.
    void MergeAfterLogin(MergeSourceFunction how) {
        ASSERT_TRUE(ReadyAfterLogin());
        ASSERT_TRUE(RunUntil([&] { return backEnd().IsProfileMergePending(); }));
        backEnd().MergeProfiles(how);
        // The merge takes the server copy's version; its own upload comes after.
        const std::uint32_t merged = RemoteSaveVersion::LoadLastKnown().dataVersion;
        ASSERT_TRUE(RunUntil([&] {
            return RemoteSaveVersion::LoadLastKnown().dataVersion > merged && !backEnd().IsSaving() &&
                   !backEnd().HasSaveScheduled();
        }));
    }
    void ExpectAccount(std::int64_t coins, std::int64_t tokens) {
        EXPECT_EQ(save().GetBalance("Coins"), coins);
        EXPECT_EQ(save().GetBalance("Tokens"), tokens);
    }
};

TEST_F(MergeBalance, DevicesOfOneAccountHoldOneOpeningAndWhatWasEarnedLessSpent) {
    Device phone, tablet, laptop;

    PowerOn(phone);
    ExpectAccount(OPENING_COINS, OPENING_TOKENS);
    ASSERT_TRUE(ReadyAfterLogin());
    Earn("Coins", 300);
    Earn("Coins", -50);
    ASSERT_TRUE(SaveAndUpload());
    std::int64_t coins = OPENING_COINS + 300 - 50;
    std::int64_t tokens = OPENING_TOKENS;

    // A fresh tablet picks "Merge, use cloud map": it brings no second opening.
    PowerOn(tablet);
    ExpectAccount(OPENING_COINS, OPENING_TOKENS);
    MergeAfterLogin(MergeSourceFunction::MERGE_SERVERMAP);
    ExpectAccount(coins, tokens);

    // The tablet spends part of the opening and earns tokens; the phone plays apart meanwhile.
    Earn("Coins", -400);
    Earn("Tokens", 2);
    ASSERT_TRUE(SaveAndUpload());
    coins += -400;
    tokens += 2;
    PowerOn(phone);
    Earn("Coins", 25);
    Earn("Tokens", -3);
    coins += 25;
    tokens += -3;
    MergeAfterLogin(MergeSourceFunction::MERGE_PREFERRED);
    ExpectAccount(coins, tokens);

    // A third device, fresh, merges the other way round (its own map) and gets the same account.
    PowerOn(laptop);
    MergeAfterLogin(MergeSourceFunction::MERGE_LOCALMAP);
    ExpectAccount(coins, tokens);

    // Back on the tablet: the newest server copy merges into what it had, nothing counted twice.
    PowerOn(tablet);
    MergeAfterLogin(MergeSourceFunction::MERGE_PREFERRED);
    ExpectAccount(coins, tokens);
}

}  // namespace
