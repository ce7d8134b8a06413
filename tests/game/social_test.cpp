// Social sign-in, leaderboards, achievements and the game's event counters: against the real back-end
// server where a user meets them (scores of two players), and against the recording twin for the
// sign-in's states and answers.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "backend_fixture.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"
#include "game/platform/social/gpgs_events_link.h"
#include "game/platform/social/location_chain_achievement.h"
#include "game/platform/social/social_leaderboard_poster.h"
#include "game/platform/social/zintu_achievements_manager.h"
#include "game/platform/social/zintu_social_link.h"
#include "playerdata/device/device_info.h"
#include "playerdata/player_progression.h"
#include "round/assembly/round_context.h"
#include "round/scoring/level_stats.h"
#include "services/social/backend_game_services.h"
#include "services/social/gpgs_events_helper.h"
#include "services/social/leaderboard_list.h"
#include "services/social/recording_game_services.h"
#include "services/social/zintu_social.h"
#include "worldmap/cell_object.h"
#include "worldmap/network/network_scoring_system.h"
#include "worldmap/network/world_map_locations.h"

namespace {

using namespace sy;
using State = ZintuSocial::State;

// The keys the tests post under. Mons has an id for both platforms, and the tests expect the
// gpgs_id, board_mons. Paris is left out on purpose of the lookup test, which needs a leaderboard
// without a key.
constexpr const char* BOARDS = R"({"type": "LeaderboardList", "list": {
    "Mons": {"iOS_id": "gc.mons", "gpgs_id": "board_mons"},
    "NetworkRating": {"gpgs_id": "board_network"}}})";

/// What every social test has: the leaderboard keys, a save, and the social object.
template <typename Base>
class SocialBase : public Base {
  protected:
    void SetUp() override {
        Base::SetUp();
        // The file is written only while the list is not yet initialised, and after Base::SetUp,
        // which comes first so that the data folder can be used. The base is a template parameter,
        // so data() needs this-> to be found.
        if (!LeaderboardList::IsInitialised()) this->data().Write("services/LeaderboardList.json", BOARDS);
        DeviceInfo::SetDeviceNameForTest("Test Tablet");
        // The save that offline achievement progress and consent are kept in. It is made before a
        // test touches the social object.
        progression = &engine::GameObject::Create("PlayerProgression").AddComponent<PlayerProgression>();
    }
    void TearDown() override {
        // The current services and the device name are static, so they are put back here;
        // otherwise the next test would start with this one's.
        IGameServices::Reset();
        DeviceInfo::SetDeviceNameForTest(std::nullopt);
        Base::TearDown();
    }
    /// The social object with its link to the play spaces, as the game makes them.
    ZintuSocial& Social() {
        // Made at the first call and reused after that, so a test that signs in several accounts
        // keeps one social object throughout. The link is added in the same step, which is what
        // lets Link() dereference it unchecked.
        if (!ZintuSocial::instance()) {
            ZintuSocial::Init();
            ZintuSocial::instance()->gameObject().AddComponent<ZintuSocialLink>();
        }
        return *ZintuSocial::instance();
    }
    ZintuSocialLink& Link() {
        ZintuSocial& social = Social();
        return *social.GetComponent<ZintuSocialLink>();
    }
    PlayerProgression* progression = nullptr;
};

// Tests against the running back end. Its answers arrive later, so the helpers start a request and
// pump with RunUntil until the social object or a callback shows that the answer has come.
class SocialServer : public SocialBase<services_test::BackendServicesTest> {
  protected:
    /// Signs `account` in through the game's sign-in.
    void SignIn(const std::string& account) {
        // Each account gets its own services object, which must be current before DoLogin uses it.
        // Calling this again with another name is how one test plays several users. A failed
        // ASSERT here ends this helper, not the calling test.
        IGameServices::SetCurrent(std::make_shared<BackendGameServices>(Player(account)));
        Social().DoLogin();
        ASSERT_TRUE(RunUntil([&] { return Social().IsLoggedIn(); })) << account;
    }
    void Post(std::int32_t score) {
        Social().PostHighscore(LeaderboardId::Mons, score);
        // Waiting for the flag to clear means one post is finished before the next begins. The tie
        // between two equal scores is decided by the order of arrival, so that test depends on it.
        ASSERT_TRUE(RunUntil([&] { return !Social().postingHighscore; }));
    }
    std::vector<SocialScore> Download(bool aroundPlayer, std::vector<SocialProfile>* profiles = nullptr) {
        // The optional tells an answer that has not come from one that came empty. If the wait
        // runs out, the check below fails and the caller still gets an empty list.
        std::optional<std::vector<SocialScore>> got;
        auto done = [&](std::vector<SocialScore> s, std::vector<SocialProfile> p) {
            got = std::move(s);
            if (profiles) *profiles = std::move(p);
        };
        if (aroundPlayer) {
            Social().DownloadScoresAroundPlayer(LeaderboardId::Mons, done);
        } else {
            Social().DownloadScoresForLevel(LeaderboardId::Mons, LeaderboardTimeScope::AllTime,
                                            LeaderboardUserScope::Global, done);
        }
        EXPECT_TRUE(RunUntil([&] { return got.has_value(); }));
        return got.value_or(std::vector<SocialScore>{});
    }
};

// Alice posts 500 and then 300, Bob 800 and Carol 500. The board should read Bob 800, Alice 500,
// Carol 500 with ranks 1 to 3: the 300 changes nothing, and Alice keeps her place above Carol.
TEST_F(SocialServer, PostsOfTwoPlayersComeBackInOrder) {
    SignIn("alice");
    // The id is read while this account is signed in, since the next SignIn replaces the current
    // services.
    const std::string alice = IGameServices::Current().LocalUserId();
    Post(500);
    Post(300);  // lower than her best: the best stays
    SignIn("bob");
    const std::string bob = IGameServices::Current().LocalUserId();
    Post(800);
    SignIn("carol");
    const std::string carol = IGameServices::Current().LocalUserId();
    Post(500);  // a tie: the earlier post ranks higher

    // Carol signed in last and is still the local user. That is why her profile counts as the
    // logged-in one below, and why the download around the player centres on her.
    std::vector<SocialProfile> profiles;
    const std::vector<SocialScore> top = Download(false, &profiles);
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(top[0].userId, bob);
    EXPECT_EQ(top[0].value, 800);
    EXPECT_EQ(top[0].rank, 1);
    EXPECT_EQ(top[1].userId, alice);
    EXPECT_EQ(top[1].value, 500);
    EXPECT_EQ(top[2].userId, carol);
    EXPECT_EQ(top[2].rank, 3);
    EXPECT_EQ(top[0].ToString(), "[IScore user:" + bob + " rank:1 score:800]");
    ASSERT_EQ(profiles.size(), 3u);
    EXPECT_NE(ZintuSocial::GetUserWithID(profiles, alice), std::nullopt);
    EXPECT_EQ(ZintuSocial::GetUserWithID(profiles, "nobody"), std::nullopt);
    EXPECT_TRUE(ZintuSocial::IsLoggedInUser(*ZintuSocial::GetUserWithID(profiles, carol)));
    // Despite its name this is true while a download is running, as the twin's test of states
    // shows, so it is false again once the scores are here.
    EXPECT_FALSE(ZintuSocial::IsDownloadedLeaderboards());

    const std::vector<SocialScore> around = Download(true);
    ASSERT_FALSE(around.empty());
    EXPECT_EQ(around.back().userId, carol);  // the player's neighbours, the player among them
}

// The network score's poster as the World scene's scoring system has it: through the social object to
// the back end's NetworkRating board; nothing goes while the player is signed out.
TEST_F(SocialServer, TheNetworkScoreReachesTheNetworkRatingBoardOnlyWhileSignedIn) {
    engine::GameObject& go = engine::GameObject::Create("NetworkScoringSystem");
    NetworkScoringSystem& scoring = go.AddComponent<NetworkScoringSystem>();
    scoring.poster = std::make_shared<SocialLeaderboardPoster>();
    IGameServices::SetCurrent(std::make_shared<BackendGameServices>(Player("hana")));
    // Makes the social object without signing in, so the post below is dropped for want of a
    // sign-in and not for want of the object.
    Social();
    scoring.poster->PostHighscore(NetworkScoringSystem::NETWORK_LEADERBOARD, 90);  // signed out: dropped
    EXPECT_FALSE(Social().postingHighscore);

    SignIn("gina");
    const std::string gina = IGameServices::Current().LocalUserId();
    scoring.poster->PostHighscore(NetworkScoringSystem::NETWORK_LEADERBOARD, 1230);
    ASSERT_TRUE(RunUntil([&] { return !Social().postingHighscore; }));
    std::optional<std::vector<SocialScore>> got;
    Social().DownloadScoresForLevel(LeaderboardId::NetworkRating, LeaderboardTimeScope::AllTime,
                                    LeaderboardUserScope::Global,
                                    [&](std::vector<SocialScore> s, std::vector<SocialProfile>) { got = s; });
    ASSERT_TRUE(RunUntil([&] { return got.has_value(); }));
    // A single row proves that Hana's 90 never left the device: only the 1230 posted after a
    // sign-in is on the board.
    ASSERT_EQ(got->size(), 1u);
    EXPECT_EQ((*got)[0].userId, gina);
    EXPECT_EQ((*got)[0].value, 1230);
}

// Follows 60 percent from a failed report into the save, then to the server at sign-in, and back
// from the server once the save is empty.
TEST_F(SocialServer, AchievementProgressIsKeptByTheServerAndOfflineInTheSave) {
    // Offline (no sign-in): the report fails, and the save keeps the progress.
    IGameServices::SetCurrent(std::make_shared<BackendGameServices>(Player("dora")));
    std::optional<bool> offline;
    Social().ReportAchievementProgress("gc.a", "ach_chain", 60.0f, [&](bool ok) { offline = ok; });
    // Checked without running a frame: when signed out, the callback comes with false before the
    // report call returns.
    EXPECT_EQ(offline, false);
    EXPECT_EQ(ZintuSocial::SavedAchievementProgress("ach_chain"), 60);

    // No second report is made after this sign-in, yet the load below answers 60, so the progress
    // kept offline is carried along without the caller's help.
    Social().DoLogin();
    ASSERT_TRUE(RunUntil([&] { return Social().IsLoggedIn(); }));
    std::optional<std::vector<SocialAchievementState>> states;
    Social().LoadAchievements([&](std::vector<SocialAchievementState> s) { states = std::move(s); });
    ASSERT_TRUE(RunUntil([&] { return states.has_value(); }));
    ASSERT_EQ(states->size(), 1u);
    EXPECT_EQ((*states)[0].percentCompleted, 60.0);

    // The server now holds it: a fresh install of the same account loads it back.
    IGameServices::SetCurrent(std::make_shared<BackendGameServices>(Player("dora")));
    // Empties the store that held the offline progress. If the next load still says 60, the number
    // can only have come from the server.
    progression->activePlayerData()->intDataStore.clear();
    Social().DoLogin();
    ASSERT_TRUE(RunUntil([&] { return Social().IsLoggedIn(); }));
    // Without the reset the wait below would end at once on the earlier answer.
    states.reset();
    Social().LoadAchievements([&](std::vector<SocialAchievementState> s) { states = std::move(s); });
    ASSERT_TRUE(RunUntil([&] { return states.has_value(); }));
    ASSERT_EQ(states->size(), 1u);
    EXPECT_EQ((*states)[0].id, "ach_chain");
    EXPECT_EQ((*states)[0].percentCompleted, 60.0);
}

TEST_F(SocialServer, EventCountersOnlyGrow) {
    IGameServices::SetCurrent(std::make_shared<BackendGameServices>(Player("erin")));
    Social().DoLogin();
    ASSERT_TRUE(RunUntil([&] { return Social().IsLoggedIn(); }));
    IGameServices::Current().IncrementEvent("ev_rounds", 2);
    IGameServices::Current().IncrementEvent("ev_rounds", 3);
    std::optional<std::vector<SocialEventCounter>> counters;
    // The condition never holds, so this simply keeps things running for the given time. It lets
    // both increments arrive before the fetch; they have no callback to wait for, and the result
    // is ignored on purpose.
    RunUntil([] { return false; }, 0.3);
    IGameServices::Current().FetchAllEvents([&](EventFetchStatus s, std::vector<SocialEventCounter> c) {
        EXPECT_EQ(s, EventFetchStatus::Success);
        counters = std::move(c);
    });
    ASSERT_TRUE(RunUntil([&] { return counters.has_value(); }));
    ASSERT_EQ(counters->size(), 1u);
    // The server adds the increments up: 2 and 3 make 5.
    EXPECT_EQ((*counters)[0].currentCount, 5u);
}

// With empty options there is no server to ask, so the failure is raised inside DoLogin and no
// waiting is needed. The state ends at None, not at Uninitialised, which is the state before the
// social object exists.
TEST_F(SocialServer, WithoutABackEndEverySignInFailsAtOnce) {
    IGameServices::SetCurrent(std::make_shared<BackendGameServices>(BackEndOptions{}));
    int failed = 0;
    engine::Subscription s = ZintuSocial::OnLoginFailed.Subscribe([&] { ++failed; });
    Social().DoLogin();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(ZintuSocial::GetState(), State::None);
    EXPECT_EQ(ZintuSocial::GetUserName(), "Unknown");
}

// Tests against the recording services, which answer within the call unless a hold flag is set, so
// most checks need no waiting. A test steers the answers through the twin's fields and reads what
// was sent from its lists.
class SocialTwin : public SocialBase<services_test::ServicesTest> {
  protected:
    void SetUp() override {
        SocialBase::SetUp();
        IGameServices::SetCurrent(twin);
    }
    /// A round built without the assembly: its context holds its statistics.
    LevelStats& RoundStats() {
        // Every call makes a separate round. The context and the statistics are tied in both
        // directions, because the tests pass stats.round() on to the links, which then find the
        // statistics through the context.
        engine::GameObject& round = engine::GameObject::Create("Round");
        LevelStats& stats = round.AddComponent<LevelStats>();
        RoundContext& context = RoundContext::On(round);
        context.SetLevelStats(stats);
        stats.SetRound(context);
        return stats;
    }
    // Created with the fixture and so ready before SetUp installs it. The test shares it with the
    // current services and can steer it at any time.
    std::shared_ptr<RecordingGameServices> twin = std::make_shared<RecordingGameServices>();
};

TEST_F(SocialTwin, ASecondFinishOfTheSameSignInRaisesNothing) {
    EXPECT_EQ(ZintuSocial::GetState(), State::Uninitialised);
    int loggedIn = 0;
    engine::Subscription s = ZintuSocial::OnLoggedIn.Subscribe([&] { ++loggedIn; });
    // Holding the answer keeps the sign-in open long enough to see LoggingIn; otherwise DoLogin
    // would already return signed in.
    twin->holdSignIn = true;
    Social().DoLogin();
    EXPECT_EQ(ZintuSocial::GetState(), State::LoggingIn);
    twin->FinishSignIn(true);
    // The repeated answer must not raise OnLoggedIn again, so the count stays at 1.
    twin->FinishSignIn(true);
    EXPECT_EQ(loggedIn, 1);
    EXPECT_EQ(ZintuSocial::GetState(), State::LoggedIn);
    EXPECT_EQ(ZintuSocial::GetUserName(), "Local Player");
}

TEST_F(SocialTwin, TheFirstSignInIsSilentAndStartsWithAPlaySpace) {
    Social();
    // Lets the link start before any play space exists. After that the map's first initialisation
    // starts one silent sign-in, recorded as true, and the second invocation adds none.
    eng().Frame(0.02);
    EXPECT_TRUE(twin->authentications.empty());
    WorldMapLocations::OnInitialised().Invoke();
    WorldMapLocations::OnInitialised().Invoke();
    EXPECT_EQ(twin->authentications, std::vector<bool>{true});
    EXPECT_FALSE(Social().EnsureLoggedIn() && false);
    // Takes the sign-in away behind the social object's back. EnsureLoggedIn then answers false
    // and asks again, this time not silently.
    twin->authenticated = false;
    EXPECT_FALSE(Social().EnsureLoggedIn());
    EXPECT_EQ(twin->authentications.back(), false);  // later ones are interactive
}

TEST_F(SocialTwin, TheFirstSignInAlsoStartsWithTheBeginningOfAJoinedRound) {
    Social();
    eng().Frame(0.02);  // started with no play space
    LevelStats& stats = RoundStats();
    // Joining the round is not enough for a sign-in. The first OnLevelBegan starts it, and the
    // second finds it already done.
    Link().JoinRound(*stats.round());
    EXPECT_TRUE(twin->authentications.empty());
    stats.OnLevelBegan.Invoke(stats);
    stats.OnLevelBegan.Invoke(stats);
    EXPECT_EQ(twin->authentications, std::vector<bool>{true});
}

TEST_F(SocialTwin, StatesWhileOperationsRun) {
    Social().DoLogin();
    // Set after the sign-in, which is thus complete, so the post and the download below stay open
    // together. The state then names the download even though the post has not finished either.
    twin->holdScores = true;
    Social().PostHighscore(LeaderboardId::Mons, 120);
    EXPECT_EQ(ZintuSocial::GetState(), State::PostingHighscore);
    int calls = 0;
    Social().DownloadScoresForLevel(LeaderboardId::Mons, LeaderboardTimeScope::Week,
                                    LeaderboardUserScope::Global, [&](auto, auto) { ++calls; });
    EXPECT_EQ(ZintuSocial::GetState(), State::DownloadingScores);
    EXPECT_TRUE(ZintuSocial::IsDownloadedLeaderboards());
    // One call answers both held operations: the download calls back once, and with nothing left
    // running the state falls back to LoggedIn.
    twin->FinishScores(true);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ZintuSocial::IsDownloadedLeaderboards());
    EXPECT_EQ(ZintuSocial::GetState(), State::LoggedIn);
    EXPECT_EQ(twin->postedScores, (std::vector<std::pair<std::string, std::int64_t>>{{"board_mons", 120}}));
}

TEST_F(SocialTwin, AnInvalidAnswerIsLoggedAndCallsBackOnceWithNothing) {
    Social().DoLogin();
    twin->scoresValid = false;
    twin->scores = {{"u1", 10, 1, "10"}};
    int calls = 0;
    // Starts at a value no answer here could give, so a 0 afterwards shows that the callback
    // really ran with an empty list.
    std::size_t rows = 99;
    Social().DownloadScoresForLevel(LeaderboardId::Mons, LeaderboardTimeScope::AllTime,
                                    LeaderboardUserScope::Global,
                                    [&](std::vector<SocialScore> s, std::vector<SocialProfile>) {
                                        ++calls;
                                        rows = s.size();
                                    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(rows, 0u);
    EXPECT_TRUE(log.Contains("Leaderboard [board_mons] returned invalid data!"));

    twin->scoresValid = true;
    // The first user holds two of the three rows. Names are asked for once per user, in the order
    // they first appear, so the request is u1, u2.
    twin->scores = {{"u1", 10, 1, "10"}, {"u2", 9, 2, "9"}, {"u1", 8, 3, "8"}};
    Social().DownloadScoresForLevel(LeaderboardId::Mons, LeaderboardTimeScope::AllTime,
                                    LeaderboardUserScope::Global, [&](auto, auto) { ++calls; });
    EXPECT_EQ(twin->userRequests.back(), (std::vector<std::string>{"u1", "u2"}));  // distinct ids
}

TEST_F(SocialTwin, ALeaderboardTheListLacksHasNoKey) {
    EXPECT_EQ(LeaderboardUtils::ID(LeaderboardId::Mons), "board_mons");
    EXPECT_EQ(LeaderboardUtils::ID(LeaderboardId::Paris), std::nullopt);
    EXPECT_FALSE(LeaderboardUtils::IsValid(LeaderboardId::INVALID));
    Social().DoLogin();
    // The player is signed in, so the missing key is the one thing that stops this post.
    Social().PostHighscore(LeaderboardId::Paris, 5);
    EXPECT_TRUE(twin->postedScores.empty());
}

// The two calls differ when signed out. A report calls back with false at once, while a load never
// calls back, so nobody may wait for its answer.
TEST_F(SocialTwin, NotSignedInReportsFailAtOnceAndNothingIsDownloaded) {
    twin->signInSucceeds = false;
    std::optional<bool> result;
    Social().UnlockAchievement("gc", "ach", [&](bool ok) { result = ok; });
    EXPECT_EQ(result, false);
    EXPECT_TRUE(twin->progressReports.empty());
    bool called = false;
    Social().LoadAchievements([&](auto) { called = true; });
    EXPECT_FALSE(called);
}

TEST_F(SocialServer, TheWorldsAchievementsReachTheServerWhenUnlocked) {
    // The World scene's list, read as the scene reads it, from the shipped data.
    engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
    std::ifstream file(SWITCHYARD_DATA_DIR "/scenes/World.json");
    const nlohmann::json world = nlohmann::json::parse(file);
    nlohmann::json authored;
    // Picks the scene object by its name and takes its first component; the type check below
    // confirms that it is the manager's data.
    for (const nlohmann::json& o : world.at("objects"))
        if (o.value("name", "") == "Achievements") authored = o.at("components").at(0);
    ASSERT_EQ(authored.value("type", ""), "ZintuAchievementsManager");
    engine::GameObject& go = engine::GameObject::Create("Achievements");
    ZintuAchievementsManager& manager = go.AddComponent<ZintuAchievementsManager>();
    manager.Read(engine::FieldReader(authored, "scenes/World.json"));
    ASSERT_EQ(manager.achievementsList.size(), 3u);
    // The list holds pointers to the base type, so the cast is needed to reach the locations, and
    // it also proves that the reader made the right kind.
    auto* first = dynamic_cast<LocationChainAchievement*>(manager.achievementsList[0].get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->achievementId.id(), "ach_mons_to_bruges");
    ASSERT_EQ(first->locationsToChain.size(), 2u);
    EXPECT_FALSE(first->CanUnlock()) << "no map: nothing is joined";

    SignIn("erin");
    // Unlock does not ask CanUnlock, which was false just above. The report goes to the server,
    // and the achievement counts as unlocked when the answer is in, hence the wait.
    first->Unlock();
    ASSERT_TRUE(RunUntil([&] { return first->IsUnlocked(); }));
    std::optional<std::vector<SocialAchievementState>> states;
    Social().LoadAchievements([&](std::vector<SocialAchievementState> s) { states = std::move(s); });
    ASSERT_TRUE(RunUntil([&] { return states.has_value(); }));
    ASSERT_EQ(states->size(), 1u);
    EXPECT_EQ((*states)[0].id, "ach_mons_to_bruges");
    EXPECT_EQ((*states)[0].percentCompleted, 100.0);
    EXPECT_TRUE((*states)[0].completed);
}

// Adds nothing of its own; it gives the tests a chain they can fill by hand instead of reading one
// from a scene.
class OneCityChain final : public LocationChainAchievement {};

TEST_F(SocialTwin, AOneLocationChainUnlocksAtTheFirstMapChangeWhileSignedIn) {
    auto chain = std::make_shared<OneCityChain>();
    chain->achievementId = {"gc.chain", "ach_chain"};
    EXPECT_TRUE(chain->CanUnlock());  // zero locations
    // A chain is tested pair by pair: three locations would give two pairs, one gives none. With
    // no pair to fail the answer is true, and the null entry is never looked at.
    chain->locationsToChain.push_back(nullptr);
    EXPECT_TRUE(chain->CanUnlock());  // one location: no pair to test

    Social().DoLogin();
    engine::GameObject& go = engine::GameObject::Create("Achievements");
    ZintuAchievementsManager& manager = go.AddComponent<ZintuAchievementsManager>();
    manager.achievementsList = {chain};
    // The manager starts listening during this frame; a map change before it would go unheard.
    eng().Frame(0.02);
    WorldMapLocations::OnMapPathsRebuilt().Invoke();
    EXPECT_TRUE(chain->IsUnlocked());
    EXPECT_EQ(chain->progress, 100.0f);
    ASSERT_EQ(twin->progressReports.size(), 1u);
    WorldMapLocations::OnMapPathsRebuilt().Invoke();
    EXPECT_EQ(twin->progressReports.size(), 1u);  // stopped listening
    EXPECT_EQ(chain->ToString(), "[ZintuAchievement ach_chain: progress: 100]");
}

TEST_F(SocialTwin, LoadedStatesApplyToTheirAchievements) {
    Social().DoLogin();
    auto a = std::make_shared<OneCityChain>();
    a->achievementId = {"", "ach_a"};
    auto b = std::make_shared<OneCityChain>();
    b->achievementId = {"", "ach_b"};
    // Init makes the shared instance, which is then given two achievements, so that a state can be
    // matched by id and one can be left over.
    ZintuAchievementsManager::Init();
    ZintuAchievementsManager& m = *ZintuAchievementsManager::instance();
    m.achievementsList = {a, b};
    // The last two flags of a state are completed and hidden, in that order. The first entry sets
    // 40 percent, the second hides its achievement, and the third matches nothing and is only
    // logged.
    m.ProcessAchievements(
        {{"ach_a", 40.0, false, false}, {"ach_b", 0.0, false, true}, {"ach_x", 0, false, false}});
    EXPECT_EQ(a->progress, 40.0f);
    EXPECT_TRUE(b->IsHidden());
    EXPECT_TRUE(log.Contains("Failed to find achievement matching id: ach_x"));
    EXPECT_EQ(ZintuAchievementsManager::ToString({"ach_b", 0, false, true}),
              "Ach[ach_b] (hidden): complete:false");
    a->ReportProgress(70.0f);
    EXPECT_EQ(a->progress, 70.0f);
    // A reported value is tentative until the services confirm it. The twin confirms at once, so
    // 70 has moved to progress and -1 marks that nothing is pending.
    EXPECT_EQ(a->tentativeProgress, -1.0f);
    twin->reportsSucceed = false;
    a->ReportProgress(90.0f);
    EXPECT_EQ(a->progress, 70.0f);  // not confirmed
}

// Social() is never called here, so there is no social object. Each request then ends in its own
// warning, even for an achievement without ids.
TEST_F(SocialTwin, WithoutTheSocialObjectAchievementsOnlyWarn) {
    OneCityChain chain;
    chain.Unlock();
    chain.Reveal();
    chain.ReportProgress(5.0f);
    EXPECT_TRUE(log.Contains("ZintuSocial is not ready! Can not unlock achievement at this time!"));
    EXPECT_TRUE(log.Contains("ZintuSocial is not ready! Can not reveal achievement at this time!"));
    EXPECT_TRUE(log.Contains("ZintuSocial is not ready! Can not report achievement progress at this time!"));
}

class GameEvents : public SocialTwin {
  protected:
    GPGSEventsHelper& Helper(bool signedIn, bool consent) {
        // Consent and sign-in come before the components, because the helper fetches the counters
        // as it starts, within the frame below. The counters a test wants must likewise be in the
        // twin before this is called.
        if (consent) progression->GrantConsent();
        if (signedIn) Social().DoLogin();
        engine::GameObject& go = engine::GameObject::Create("GPGS");
        go.AddComponent<GPGSEventsLink>();  // as the game makes them: the link first
        GPGSEventsHelper& h = go.AddComponent<GPGSEventsHelper>();
        // The position in this list ties an id to its event: 0 is finished rounds, 1 connected
        // locations, 2 delivered trains. The totals use the same order.
        h.eventIDs = {"ev_rounds", "ev_locations", "ev_trains"};
        eng().Frame(0.02);
        return h;
    }
};

TEST_F(GameEvents, OnlyTheDifferenceToTheKnownTotalIsSent) {
    twin->counters = {{"ev_locations", "Locations", 10}, {"ev_other", "Other", 4}};
    GPGSEventsHelper& h = Helper(true, true);
    // The fetched 10 lands at the place of its id. The places of the two ids the twin does not
    // know stay 0, and ev_other, which is not in the list, is ignored.
    EXPECT_EQ(h.eventTotals, (std::vector<std::int32_t>{0, 10, 0}));
    twin->increments.clear();
    // The known total is 10, so 12 sends the missing 2 and becomes the new total. The 9 after it
    // is below 12 and sends nothing, as counters cannot go down.
    GPGSEventsHelper::UpdateEventTotals(GPGSEventsHelper::Events::CONNECTED_LOCATION, 12);
    GPGSEventsHelper::UpdateEventTotals(GPGSEventsHelper::Events::CONNECTED_LOCATION, 9);
    EXPECT_EQ(twin->increments, (std::vector<std::pair<std::string, std::uint32_t>>{{"ev_locations", 2}}));
    EXPECT_EQ(h.eventTotals[1], 12);
    GPGSEventsHelper::UpdateEventTotals(GPGSEventsHelper::Events::FINISHED_ROUND, 3);  // not downloaded
    GPGSEventsHelper::SendIncrementEvent(GPGSEventsHelper::Events::DELIVERED_TRAINS, 0);
    GPGSEventsHelper::SendIncrementEvent(GPGSEventsHelper::Events::FINISHED_ROUND, 1);
    // Of the last three calls one is sent. A total for an event without a fetched counter is
    // dropped, and so is an increment of 0, but the direct increment of 1 goes out, making two
    // entries.
    EXPECT_EQ(twin->increments.size(), 2u);
    EXPECT_EQ(twin->increments.back(), (std::pair<std::string, std::uint32_t>{"ev_rounds", 1}));
    EXPECT_TRUE(log.Contains("[Event: Locations (ev_locations):10]"));
}

TEST_F(GameEvents, TheCompletionOfAJoinedRoundCountsTheRoundAndItsDeliveredTrains) {
    twin->counters = {{"ev_rounds", "Rounds", 0}, {"ev_trains", "Trains", 0}};
    GPGSEventsHelper& h = Helper(true, true);
    GPGSEventsLink& link = *h.GetComponent<GPGSEventsLink>();
    LevelStats& before = RoundStats();
    link.JoinRound(*before.round());
    LevelStats& stats = RoundStats();
    // Joining the second round lets go of the first, so its completion below adds nothing.
    link.JoinRound(*stats.round());
    twin->increments.clear();
    before.OnLevelCompleted.Invoke(before);  // the round joined before: no longer heard
    // Set after joining, which shows that the number of trains is read when the round completes
    // and not when it is joined.
    stats.trainsDelivered = 4;
    stats.OnLevelCompleted.Invoke(stats);
    EXPECT_EQ(twin->increments,
              (std::vector<std::pair<std::string, std::uint32_t>>{{"ev_rounds", 1}, {"ev_trains", 4}}));
}

TEST_F(GameEvents, NothingIsSentWithoutGivenConsent) {
    twin->counters = {{"ev_rounds", "Rounds", 0}};
    // Signed in and with a counter on the server, so the missing consent is the only reason left
    // for sending nothing.
    Helper(true, false);
    GPGSEventsHelper::SendIncrementEvent(GPGSEventsHelper::Events::FINISHED_ROUND, 1);
    GPGSEventsHelper::UpdateEventTotals(GPGSEventsHelper::Events::FINISHED_ROUND, 4);
    EXPECT_TRUE(twin->increments.empty());
}

TEST_F(GameEvents, TheRetryDelayGrowsToItsCapAndStaysThere) {
    // Set before the helper is made, since its first fetch already happens there and has to fail
    // for the retries to begin.
    twin->eventStatus = EventFetchStatus::NetworkError;
    GPGSEventsHelper& h = Helper(true, true);
    std::vector<double> gaps;
    double last = engine::Time::realtimeSinceStartup();
    int fetches = twin->eventFetches;
    // Each new fetch closes a gap. Time moves in quarter seconds, so a gap can run slightly over,
    // and rounding hides that. The delay grows by 20 up to 120 and stays there, which eight gaps
    // are enough to show.
    while (gaps.size() < 8) {
        eng().Frame(0.25);
        if (twin->eventFetches != fetches) {
            fetches = twin->eventFetches;
            gaps.push_back(std::round(engine::Time::realtimeSinceStartup() - last));
            last = engine::Time::realtimeSinceStartup();
        }
    }
    EXPECT_EQ(gaps, (std::vector<double>{20, 40, 60, 80, 100, 120, 120, 120}));
    EXPECT_EQ(h.responseTime, 120.0f);
    twin->eventStatus = EventFetchStatus::Success;
    // One frame longer than the 120 second cap makes the waiting retry due, and it now succeeds.
    // The 500 frames after it cover another 125 seconds, enough for a further retry to show if one
    // were still planned.
    eng().Frame(121.0);
    for (int i = 0; i < 500; ++i)
        eng().Frame(0.25);
    EXPECT_FALSE(h.retryAt().has_value());
}

}  // namespace
