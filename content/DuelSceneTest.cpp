// The duel's controller on the game's own scene: when the play button and the entry button
// start a duel, what a result pays and offers, the claim and rematch videos watched or
// not, the countdown's timing and the versus screen's time-out.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "content/GameSceneTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/match/modes/LeagueSelectUI.h"
#include "game/match/modes/PvpDuelController.h"
#include "game/match/modes/PvpDuelSession.h"
#include "game/match/modes/PvpResultView.h"
#include "game/match/modes/TutoSkills.h"
#include "game/match/round/Multiplayer.h"
#include "game/match/round/OnlinePlayer.h"
#include "game/match/round/PvpDuelConfig.h"
#include "game/match/round/RoundManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/PlayerInfos.h"
#include "sdk/startup/ZantryMoxel.h"

namespace {

using Engine::GameObject;
using Zantry::Moxel::EventContextProperties;
using Zantry::Moxel::ZantryMoxel;

// Scene paths as Active, Press and Text take them. The three buttons lie under the result's Panel,
// so moving or renaming an object in the scene must be followed here.
constexpr const char* kResult = "GameCanvas/SafeArea/DuelResult";
constexpr const char* kClaim = "GameCanvas/SafeArea/DuelResult/Panel/ClaimButton";
constexpr const char* kRematch = "GameCanvas/SafeArea/DuelResult/Panel/RematchButton";
constexpr const char* kContinue = "GameCanvas/SafeArea/DuelResult/Panel/ContinueButton";
constexpr const char* kEntry = "GameCanvas/SafeArea/Menu/Home/DuelButton";

// Replaces the SDK's backends with recorders: a test sets videoAvailable and watchVideo, drives
// the scene, then reads which events, buttons and adverts were asked for.
class DuelSceneTest : public SceneTesting::GameSceneFixture {
protected:
    // The duel's configuration and session are static and outlive a test, so they are reset both
    // before and after each one. The backends capture this, which ties them to the life of the
    // fixture.
    DuelSceneTest() {
        ResetDuel();
        auto& backends = ZantryMoxel::Internal::backends();
        // Every event name is kept, but only the newest event's properties, so these must be
        // checked before another event is sent.
        backends.customEvent = [this](const std::string& name, const EventContextProperties& p) {
            events.push_back(name);
            last = p;
        };
        backends.isRewardedVideoAvailable = [this] { return videoAvailable; };
        backends.rewardedVideoButtonShown = [this](const std::string& placement) {
            shownButtons.push_back(placement);
        };
        // The callback runs inside the show call, so the video's outcome is settled by the time
        // Press returns. watchVideo therefore has to be set before the button is pressed.
        backends.showRewardedVideo = [this](std::function<void(bool)> done,
                                            const std::string& placement) {
            videos.push_back(placement);
            done(watchVideo);
        };
        // Always answers false, so whatever follows an interstitial in these tests happens without
        // a successful showing.
        backends.showInterstitial = [this](std::function<void(bool)> done, bool,
                                           const std::string& placement) {
            interstitials.push_back(placement);
            done(false);
        };
    }
    ~DuelSceneTest() override { ResetDuel(); }
    static void ResetDuel() {
        PvpDuelConfig::_config = nullptr;
        PvpDuelConfig::_isSubscribed = false;
        PvpDuelSession::Reset();
    }
    // A returning player with `games` completed games, the menu up, the SDK initialised.
    void StartMenu(const std::string& duelConfig, int games = 3) {
        if (!duelConfig.empty()) configuration["PvpDuelConfig"] = duelConfig;
        Engine::PlayerPrefs::SetInt("SavedLevelId", games);
        Engine::PlayerPrefs::SetInt("HasTriggeredUpgradeTutorial", 0);
        LoadGameScene();
        world.Step(3);
        FinishSdkInit();
        world.Advance(1);
    }
    static PvpDuelController* Duel() { return PvpDuelController::_instance; }
    static RoundManager* Round() { return GameManager::Instance()->roundManager.Get(); }
    static PlayerInfos* Infos() { return PlayerInfos::Instance(); }
    // Counts the log line written when GameManager has finished its start-up. Tests take the count
    // first and then wait for it to grow, which shows that the scene was loaded again.
    int Reloads() const {
        int n = 0;
        for (const auto& l : log->lines) n += l == "GameManager: init finished";
        return n;
    }
    // The round's end of a duel, winner first as the round orders it.
    void EndDuel(int localScore, int rivalScore) {
        auto local = std::make_shared<OnlinePlayer>();
        local->isLocalPlayer = true;
        local->playerName = "Me";
        local->score = localScore;
        auto rival = std::make_shared<OnlinePlayer>();
        rival->id = 1;
        rival->playerName = "Rival";
        rival->score = rivalScore;
        RoundManager::PlayerList players{rival, local};
        if (localScore >= rivalScore) std::swap(players[0], players[1]);
        Round()->onDuelEnd.Invoke(players);
    }
    // Gives -999 when the last event lacks the key, so a missing property shows up as a plain
    // mismatch. A property that is not an int32_t makes std::get throw.
    int IntOf(const std::string& key) const {
        const auto* v = last.Find(key);
        return v ? std::get<int32_t>(*v) : -999;
    }

    bool videoAvailable = true;
    bool watchVideo = true;
    std::vector<std::string> events, shownButtons, videos, interstitials;
    EventContextProperties last;
};

TEST_F(DuelSceneTest, ThePlayButtonStartsADuelOnlyWhenTheDuelIsOnMainAndUnlocked) {
    StartMenu(R"({"enabled": true})");
    ASSERT_NE(Duel(), nullptr);
    EXPECT_FALSE(Active(kEntry)) << "main play mode: no separate entry";
    TutoSkills* skills = Engine::FindFirstObjectByType<TutoSkills>(true);
    ASSERT_NE(skills, nullptr);

    auto config = std::make_shared<PvpDuelConfig>();
    config->enabled = true;
    struct Case {
        const char* what;
        bool enabled, main;
        int games;
        bool tutorial, starts;
    };
    // Each case breaks exactly one condition and meets the others, so a refusal can only come from
    // the condition it names.
    for (const Case& c : {Case{"switched off", false, true, 3, false, false},
                          Case{"not the main mode", true, false, 3, false, false},
                          Case{"too few games", true, true, 1, false, false},
                          Case{"skill tutorial running", true, true, 3, true, false}}) {
        config->enabled = c.enabled;
        config->mainPlayMode = c.main;
        PvpDuelConfig::_config = config;
        Infos()->levelId = c.games;
        skills->isTutoActive = c.tutorial;
        EXPECT_EQ(PvpDuelController::TryStartFromPlayButton(), c.starts) << c.what;
    }
    // Refused attempts must send nothing; the check for a single start event at the end relies on
    // this too.
    EXPECT_TRUE(events.empty());

    // _config already points at this object from the loop, so changing its fields is enough to
    // restore the conditions.
    config->enabled = true;
    config->mainPlayMode = true;
    Infos()->levelId = 3;
    skills->isTutoActive = false;
    EXPECT_TRUE(PvpDuelController::TryStartFromPlayButton());
    EXPECT_TRUE(Round()->IsDuelMode());
    EXPECT_TRUE(PvpDuelSession::IsActive);
    // A second press during a duel is still reported as handled, but must not start another one:
    // the list below holds one start event.
    EXPECT_TRUE(PvpDuelController::TryStartFromPlayButton()) << "already under way";
    EXPECT_EQ(events, std::vector<std::string>{"pvp_duel_start"});
}

TEST_F(DuelSceneTest, OffTheMainModeTheEntryButtonStartsTheDuelAndThePlayButtonTheLeagues) {
    StartMenu(R"({"enabled": true, "mainPlayMode": false})");
    ASSERT_TRUE(Active(kEntry));
    Press("GameCanvas/SafeArea/Menu/Home/PlayButton");
    EXPECT_TRUE(Active("GameCanvas/SafeArea/LeagueSelect"));
    EXPECT_FALSE(Round()->IsDuelMode());
    // Back home, the entry button starts the duel.
    Engine::GameObject* entry = Duel()->_entryButtonRoot.Get();
    ASSERT_NE(entry, nullptr);
    // The manager holds the screen under another type, so the cast is needed to reach BackAction;
    // a null result stops the test here.
    auto* leagueSelect =
        dynamic_cast<LeagueSelectUI*>(GameManager::Instance()->leagueSelectUI.Get());
    ASSERT_NE(leagueSelect, nullptr);
    leagueSelect->BackAction();
    Press(kEntry);
    EXPECT_TRUE(Round()->IsDuelMode());
    // Asks for the entry's own flag, so the entry itself must have been switched off.
    EXPECT_FALSE(entry->activeSelf());
    EXPECT_EQ(events, std::vector<std::string>{"pvp_duel_start"});
}

TEST_F(DuelSceneTest, WithTooFewGamesTheDuelStaysHidden) {
    // One completed game is too few, while the default of three in StartMenu is enough.
    StartMenu(R"({"enabled": true, "mainPlayMode": false})", 1);
    EXPECT_FALSE(Active(kEntry));
    EXPECT_FALSE(Duel()->IsAvailable());
}

TEST_F(DuelSceneTest, AResultPaysAtOnceAndOffersWhatTheVideoAndTheSettingsAllow) {
    StartMenu(R"({"enabled": true})");
    // SetTrophies takes a change and not a total: with 7 trophies it is given -5 and leaves 2,
    // whatever the count was.
    Infos()->SetTrophies(2 - Infos()->trophies);
    const int coins = Infos()->coins;

    EndDuel(100, 100);  // a tie is a victory
    // The win is paid before any button is pressed: 60 coins, and 8 trophies on top of the 2 set
    // above.
    EXPECT_EQ(Infos()->coins, coins + 60);
    EXPECT_EQ(Infos()->trophies, 10);
    EXPECT_TRUE(Active(kResult));
    EXPECT_TRUE(Active(kClaim));
    EXPECT_FALSE(Active(kRematch));
    EXPECT_EQ(shownButtons, std::vector<std::string>{"pvp_duel_claim"});
    EXPECT_EQ(events.back(), "pvp_duel_finish");
    EXPECT_TRUE(std::get<bool>(*last.Find("won")));
    EXPECT_EQ(IntOf("player_score"), 100);
    EXPECT_EQ(IntOf("rival_score"), 100);
    EXPECT_EQ(IntOf("rematch_count"), 0);

    shownButtons.clear();
    // Back to 2 trophies, fewer than a defeat costs, to reach the lower limit.
    Infos()->SetTrophies(2 - Infos()->trophies);
    EndDuel(80, 95);
    EXPECT_EQ(Infos()->trophies, 0) << "-4 at 2 trophies stops at 0";
    EXPECT_FALSE(Active(kClaim));
    EXPECT_TRUE(Active(kRematch));
    EXPECT_EQ(shownButtons, std::vector<std::string>{"pvp_duel_rematch"});
    world.Advance(1);
    // The panel shows the full cost of the defeat, although only 2 trophies were there to be
    // taken.
    EXPECT_EQ(Text("GameCanvas/SafeArea/DuelResult/Panel/Trophies/Text"), "-4");

    // Works on a copy, so the configuration object in use is not altered. With a multiplier of 1 a
    // video would add nothing to the 60 coins already paid, so there is nothing to offer.
    auto single = std::make_shared<PvpDuelConfig>(*PvpDuelConfig::GetConfig());
    single->claimMultiplier = 1;
    PvpDuelConfig::_config = single;
    shownButtons.clear();
    EndDuel(120, 90);
    EXPECT_FALSE(Active(kClaim)) << "no claim with a multiplier of 1";

    videoAvailable = false;
    // Drops the copy with the multiplier of 1; otherwise it would hide the claim by itself and the
    // check would say nothing about the missing video.
    PvpDuelConfig::_config = nullptr;
    EndDuel(120, 90);
    EXPECT_FALSE(Active(kClaim));
    EndDuel(10, 90);
    EXPECT_FALSE(Active(kRematch));
    // Covers the last three results, as the list was cleared before the first of them. Continue
    // stays, so the player can still leave the panel.
    EXPECT_TRUE(shownButtons.empty());
    EXPECT_TRUE(Active(kContinue));
}

TEST_F(DuelSceneTest, AClaimWatchedAddsTheBonusAndContinuesWithoutAnAdvert) {
    StartMenu(R"({"enabled": true})");
    const int coins = Infos()->coins;
    EndDuel(150, 90);
    // First a video that is broken off: the coins stay at the win's own 60, and the button must be
    // usable again for a second try.
    watchVideo = false;
    Press(kClaim);
    EXPECT_EQ(videos, std::vector<std::string>{"pvp_duel_claim"});
    EXPECT_EQ(Infos()->coins, coins + 60) << "nothing for a video not watched";
    EXPECT_TRUE(GameObject::Find(kClaim)->GetComponent<Engine::UI::Button>()->IsInteractable());

    watchVideo = true;
    // Counted before the press, so that a reload is noticed however soon it follows.
    const int reloads = Reloads();
    Press(kClaim);
    // 60 for the win and 60 as the bonus, which makes the doubled amount of 120.
    EXPECT_EQ(Infos()->coins, coins + 120);
    // The label is read after its count has had time to run up, and before the wait for the reload
    // that replaces the panel.
    world.Advance(0.95f);
    EXPECT_EQ(Text("GameCanvas/SafeArea/DuelResult/Panel/Coins/Text"), "+120");
    ASSERT_TRUE(world.StepUntil([&] { return Reloads() > reloads; }, 60 * 5));
    EXPECT_TRUE(interstitials.empty());
    // The bonus must also have reached the saved value, since the reload starts the game's objects
    // anew.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("SavedCoins", -1), coins + 120);
}

TEST_F(DuelSceneTest, ARematchNotWatchedQueuesNothingAndContinueShowsTheAdvertThenReloads) {
    StartMenu(R"({"enabled": true})");
    // EndDuel raises only the end event, so the session is begun by hand. This gives Continue an
    // active session and a rival's name to clear.
    PvpDuelSession::Begin();
    PvpDuelSession::SetRival("Rival");
    EndDuel(10, 90);
    watchVideo = false;
    Press(kRematch);
    EXPECT_EQ(videos, std::vector<std::string>{"pvp_duel_rematch"});
    // The video was not watched, so no rematch may be queued, and Continue must still work.
    EXPECT_FALSE(PvpDuelSession::IsRematch);
    EXPECT_TRUE(GameObject::Find(kContinue)->GetComponent<Engine::UI::Button>()->IsInteractable());

    const int reloads = Reloads();
    Press(kContinue);
    EXPECT_EQ(interstitials, std::vector<std::string>{"back_to_menu"});
    // The interstitial backend answered false, yet the reload must follow: leaving does not depend
    // on the advert. The limit is 300 steps.
    ASSERT_TRUE(world.StepUntil([&] { return Reloads() > reloads; }, 60 * 5));
    EXPECT_FALSE(PvpDuelSession::IsActive);
    EXPECT_EQ(PvpDuelSession::RivalName, "");
}

TEST_F(DuelSceneTest, TheCountdownStartsPlayAfterItsDelayAndItsNumbers) {
    // A negative start value counts as 0, so no numbers are shown and only the delay before the
    // countdown is left.
    StartMenu(R"({"enabled": true, "countdownFrom": -2})");
    int started = 0;
    Round()->onDuelReadyToPlay.Invoke([&] { ++started; });
    // Play has not begun at 0.65 s and has at 0.75 s, which brackets the delay of 0.7 s.
    world.Advance(0.65f);
    EXPECT_EQ(started, 0);
    world.Advance(0.1f);
    EXPECT_EQ(started, 1) << "from 0: play starts as the countdown does";
    EXPECT_TRUE(Active("GameCanvas/SafeArea/DuelScoreBar"));
    EXPECT_TRUE(Duel()->_isPlaying);

    PvpDuelConfig::_config = std::make_shared<PvpDuelConfig>();
    Round()->onDuelReadyToPlay.Invoke([&] { ++started; });
    // With the default settings the delay is followed by the numbers: nothing new at 3.5 s, play
    // at 3.6 s. started is still 1 from the first countdown, so it must go to 2.
    world.Advance(0.7f + 2.8f);
    EXPECT_EQ(started, 1);
    world.Advance(0.1f);
    EXPECT_EQ(started, 2);
}

TEST_F(DuelSceneTest, WithoutARivalTheVersusScreenTimesOutAndLeaves) {
    StartMenu(R"({"enabled": true})");
    // Removes the players, so matchmaking finds no rival and the time-out is the only way on.
    GameManager::Instance()->multiplayer->ClearPlayers();
    Round()->onDuelMatchmaking.Invoke();
    EXPECT_TRUE(Active("GameCanvas/SafeArea/DuelVersus"));
    // Silent at 9.5 s and logged by 10.5 s, so the limit lies between the two. The screen then has
    // one more second to close, as it need not vanish in the frame of the message.
    world.Advance(9.5f);
    EXPECT_FALSE(Logged("[PvpDuelController] No rival found for the duel."));
    world.Advance(1.0f);
    EXPECT_TRUE(Logged("[PvpDuelController] No rival found for the duel."));
    world.Advance(1.0f);
    EXPECT_FALSE(Active("GameCanvas/SafeArea/DuelVersus"));
}

}  // namespace
