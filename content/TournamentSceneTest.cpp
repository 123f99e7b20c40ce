// The tournament tab, its popups, the reward sequence and the leaderboard screen as the Game
// scene builds them, and a tournament stage played through the round.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "content/GameSceneTestSupport.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/match/ball/Ball.h"
#include "game/match/modes/LeaderBoard.h"
#include "game/match/modes/LeaderBoardUI.h"
#include "game/match/modes/LeagueAssets.h"
#include "game/match/modes/TournamentManager.h"
#include "game/match/modes/TournamentUI.h"
#include "game/match/round/EndGameUI.h"
#include "game/match/round/LeagueManager.h"
#include "game/match/round/Multiplayer.h"
#include "game/match/round/RoundManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/RemoteConfig.h"
#include "game/shell/economy/LootBoxItem.h"
#include "game/shell/economy/LootBoxManager.h"

namespace {

using Engine::GameObject;
using Engine::PlayerPrefs;

constexpr const char* kScreen = "GameCanvas/SafeArea/Menu/Tournament";
// The play block: the part of the screen that holds the buttons listed in Buttons.
constexpr const char* kBlock = "GameCanvas/SafeArea/Menu/Tournament/ButtonBG";

// Puts a player at a chosen rung of the league ladder with a chosen number of tickets, then works
// the tournament tab by taps. Prefs or configuration a test needs at start-up must be set before
// Open; a state changed afterwards is shown by calling OpenTab.
class TournamentSceneTest : public SceneTesting::GameSceneFixture {
protected:
    // The ticks source is static and would outlive the test that pins it. Resetting it in the
    // destructor also covers a test that an ASSERT ended early.
    ~TournamentSceneTest() override { LeaderBoard::SetLocalTicksSource(nullptr); }

    // Games played, the trophies of the league at ladder position `league`, and the menu
    // tabs free (the upgrade tutorial would hold them).
    void Open(int league = 6, int tickets = 0) {
        const auto assets = LeagueAssets::Default();
        ASSERT_TRUE(assets && static_cast<int>(assets->leagues.size()) > league);
        // The order of the assets is not relied on: the thresholds are sorted, and the one at
        // index `league` is the lowest trophy count of that rung. Open(5) thus stands one rung
        // below the default unlock position and Open(6) exactly on it.
        std::vector<int> required;
        for (const auto& l : assets->leagues) required.push_back(l->requiredTrophies);
        std::sort(required.begin(), required.end());
        PlayerPrefs::SetInt("SavedLevelId", 5);
        PlayerPrefs::SetInt("SavedTrophies", required[static_cast<size_t>(league)]);
        PlayerPrefs::SetInt("SavedTickets", tickets);
        PlayerPrefs::SetInt("HasTriggeredUpgradeTutorial", 0);
        auto& b = Zantry::Moxel::ZantryMoxel::Internal::backends();
        // Stands in for the video backend: it notes the placement, then answers before the call
        // returns. `watch` is read at the time of the call, so a test can turn a refusal into a
        // reward between two taps.
        b.showRewardedVideo = [this](std::function<void(bool)> done, const std::string& p) {
            placements.push_back(p);
            done(watch);
        };
        LoadGameScene();
        world.Step(3);
        FinishSdkInit();
        // Tests that dismiss the unlock panel right after Open depend on this wait, because its
        // close button has to be up before Press can find it.
        world.Advance(3);
        // Both belong to the scene just loaded; after a reload they have to be looked up again.
        ui = Engine::FindFirstObjectByType<TournamentUI>();
        manager = Engine::FindFirstObjectByType<TournamentManager>();
        ASSERT_TRUE(ui && manager);
    }
    // Also used with the tab already open: the tap brings the play block up to date with a state
    // the test has written directly.
    void OpenTab() {
        Press("GameCanvas/SafeArea/Menu/TabBar/Tab0");
        world.Advance(0.5f);
    }
    bool Shown(const std::string& button) {
        return Active((std::string(kBlock) + "/" + button).c_str());
    }
    // The visible buttons, in the order of this list and parted by one space, or an empty string
    // for none. A single comparison therefore checks the hidden buttons as well: "EnterButton"
    // alone also says that StartMatchButton is not shown.
    std::string Buttons() {
        std::string out;
        for (const char* b :
             {"EnterButton", "StartMatchButton", "LastTryButton", "ClaimRewardsButton"})
            if (Shown(b)) out += std::string(out.empty() ? "" : " ") + b;
        return out;
    }

    TournamentUI* ui = nullptr;
    TournamentManager* manager = nullptr;
    bool watch = true;
    // One entry per video asked for, whether it was then watched or refused.
    std::vector<std::string> placements;
};

TEST_F(TournamentSceneTest, BelowTheUnlockLeagueTheTabIsLockedWithTheLeagueNameInCapitals) {
    Open(5);
    OpenTab();
    EXPECT_TRUE(Active(kScreen));
    EXPECT_TRUE(Active("GameCanvas/SafeArea/Menu/Tournament/LockedWrap"));
    EXPECT_FALSE(Active("GameCanvas/SafeArea/Menu/Tournament/StatsWrap"));
    // The expected name comes from the ladder itself, so renaming the league does not break the
    // test.
    const auto& leagues = Engine::FindFirstObjectByType<LeagueManager>()->Leagues();
    std::string name = leagues[6]->name;
    std::transform(name.begin(), name.end(), name.begin(), ::toupper);
    EXPECT_EQ(ui->tournamentLockedText->text, "Reach the " + name + " league to unlock");
    EXPECT_FALSE(Active("GameCanvas/SafeArea/Menu/TournamentUnlocked"));
    // GoogleTest evaluates the streamed message only when the check fails, so front() is not
    // called on an empty list.
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();
}

// Locked, even with a ticket in hand: the play block offers neither a match nor a video,
// and its actions refuse to start one.
TEST_F(TournamentSceneTest, ALockedTournamentRefusesToStartAndOffersNoVideo) {
    Open(5, 1);
    // Both settings run in one scene, with the config changed under it; the trace tells which pass
    // failed.
    for (bool expensive : {false, true}) {
        SCOPED_TRACE(expensive);
        RemoteConfig::config->expensiveTournament = expensive;
        OpenTab();
        ASSERT_TRUE(Active("GameCanvas/SafeArea/Menu/Tournament/LockedWrap"));
        EXPECT_EQ(Buttons(), "");
        // What the buttons would do, reached by any way round.
        ui->enterButton->onClick.Invoke();
        ui->startMatchButton->onClick.Invoke();
        ui->ShowBuyTicketPopin(true);
        ui->ShowLastChancePopin(true);
        // Gives a popup that had been let through the time to appear before its absence is
        // checked.
        world.Advance(1);
        EXPECT_FALSE(Active("GameCanvas/SafeArea/Menu/TournamentTicketPopin"));
        EXPECT_FALSE(Active("GameCanvas/SafeArea/Menu/TournamentLastChancePopin"));
        EXPECT_TRUE(Active(kScreen));
        EXPECT_EQ(PlayerInfos::Instance()->Tickets(), 1) << "no fee taken";
        EXPECT_EQ(PlayerInfos::Instance()->TournamentGameCount(), 0);
        EXPECT_TRUE(Logged("TournamentUI: locked, enter refused"));
        EXPECT_TRUE(Logged("TournamentUI: locked, start match refused"));
        EXPECT_TRUE(placements.empty());
        // Without this the refusals logged in the first pass would satisfy the checks of the
        // second. The errors are kept, so the last check covers both passes.
        log->lines.clear();
    }
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();
}

TEST_F(TournamentSceneTest, AtTheUnlockLeagueTheUnlockPanelShowsOnceAndClosesAfterTwoSeconds) {
    Open(6);
    EXPECT_TRUE(Active("GameCanvas/SafeArea/Menu/TournamentUnlocked"));
    EXPECT_TRUE(Active(kScreen)) << "the tab bar switched to the tournament";
    EXPECT_TRUE(Active("GameCanvas/SafeArea/Menu/Tournament/StatsWrap"));
    // The mark is set while the panel is still open, so it does not depend on the player closing
    // it.
    EXPECT_TRUE(PlayerInfos::Instance()->HasTriggered("tournament_unlocked"));
    const char* close = "GameCanvas/SafeArea/Menu/TournamentUnlocked/Panel/CloseButton";
    // Opened at init, three seconds before: the close button is up.
    EXPECT_TRUE(Active(close));
    Press(close);
    EXPECT_FALSE(Active("GameCanvas/SafeArea/Menu/TournamentUnlocked"));

    // Goes on to the next level, where the panel would come up a second time if the mark were
    // ignored.
    GameManager::Instance()->LoadNextLevel();
    world.Advance(2);
    EXPECT_FALSE(Active("GameCanvas/SafeArea/Menu/TournamentUnlocked")) << "once only";
}

TEST_F(TournamentSceneTest, AnUnlockIndexOutsideTheLadderIsClampedWithOneWarning) {
    // Has to be in place before Open, which loads the scene and finishes the SDK init.
    configuration["RemoteConfig"] = R"({"tournamentUnlockLeagueIndex": 40})";
    Open(5);
    OpenTab();
    // 40 lies beyond the ladder and becomes 12, its last position, so a player at 5 is still
    // locked out.
    EXPECT_EQ(ui->UnlockLeagueIndex(), 12);
    // The tab has been opened and the index asked for again by now, so a count of one shows that
    // the warning is not repeated.
    EXPECT_EQ(std::count_if(log->lines.begin(), log->lines.end(),
                            [](const std::string& l) {
                                // Searching backwards from position 0 can only match at the start,
                                // so this is a prefix test and the rest of the line may vary.
                                return l.rfind("TournamentUI: tournamentUnlockLeagueIndex 40", 0) ==
                                       0;
                            }),
              1);
    EXPECT_TRUE(Active("GameCanvas/SafeArea/Menu/Tournament/LockedWrap"));
}

// The play block over (E, S, R, T, K): the expensive setting, stage, last rank, tickets and
// second chance.
TEST_F(TournamentSceneTest, ThePlayBlockShowsTheButtonsOfTheRunState) {
    Open(6);
    Press("GameCanvas/SafeArea/Menu/TournamentUnlocked/Panel/CloseButton");
    // The fee is two tickets: with 0 only StartMatchButton shows, with 1 both buttons, with 2 only
    // EnterButton. The cheap setting asks for it at stage 0 only, so five tickets at stage 1
    // change nothing; the expensive one asks again at stage 1. As many ranks as `s` means the
    // current stage is unplayed, one more means it was played: {1, 5} at stage 1 is a loss there,
    // which leads to the last try, or to the rewards once the second chance is used. Stage 4 is
    // past the last stage, and the run is over.
    struct Case {
        bool e;
        int s;
        std::vector<int> ranks;
        int t;
        bool k;
        std::string buttons;
    } cases[] = {
        {false, 0, {}, 1, false, "EnterButton StartMatchButton"},
        {false, 0, {}, 2, false, "EnterButton"},
        {false, 0, {}, 0, false, "StartMatchButton"},
        {false, 1, {2}, 0, false, "StartMatchButton"},
        {false, 1, {2}, 5, false, "StartMatchButton"},
        {false, 1, {1, 5}, 0, false, "LastTryButton"},
        {false, 1, {1, 5}, 0, true, "ClaimRewardsButton"},
        {false, 4, {1, 1, 2, 3}, 0, false, "ClaimRewardsButton"},
        {true, 1, {2}, 0, false, "StartMatchButton"},
        {true, 1, {2}, 1, false, "EnterButton StartMatchButton"},
        {true, 1, {2}, 2, false, "EnterButton"},
        {true, 2, {1, 2, 7}, 3, false, "LastTryButton"},
        {true, 4, {1, 1, 1, 1}, 3, true, "ClaimRewardsButton"},
    };
    PlayerInfos* infos = PlayerInfos::Instance();
    for (const Case& c : cases) {
        RemoteConfig::config->expensiveTournament = c.e;
        // The cases share one scene. Without clearing, {2} after {1, 1, 2, 3} would keep the old
        // ranks of the later stages.
        infos->ClearTournamentStageProgression();
        for (size_t i = 0; i < c.ranks.size(); ++i)
            infos->SetTournamentStageRank(static_cast<int>(i), c.ranks[i]);
        infos->SetTournamentStage(c.s);
        // The running manager holds its own copy of the stage, which must agree with the saved one
        // because the scene is not reloaded between cases.
        manager->stage = c.s;
        // The argument is the change and not the new total: going from 2 tickets to 0 passes -2.
        infos->SetTickets(c.t - infos->Tickets());
        infos->SetTournamentSecondChance(c.k);
        OpenTab();
        // Names the failing case, for example "0 S1 T5 K0" for the cheap setting at stage 1 with
        // five tickets.
        const std::string at = std::to_string(c.e) + " S" + std::to_string(c.s) + " T" +
                               std::to_string(c.t) + " K" + std::to_string(c.k);
        EXPECT_EQ(Buttons(), c.buttons) << at;
        // A run that is over, by loss or by playing every stage, has the claim button as its only
        // one and a background of its own.
        const bool over = c.buttons == "ClaimRewardsButton";
        EXPECT_EQ(ui->buttonBG->color, over ? ui->rewardsButtonBG : ui->defaultButtonBG) << at;
        // Stages count from 0 in the data and from 1 on screen, so stage 2 reads "Stage 3"; 4 has
        // no number to show and gets the closing texts.
        if (c.s == 4) {
            EXPECT_EQ(ui->stageText->text, "Tournament") << at;
            EXPECT_EQ(ui->stageNameText->text, "The tournament is over") << at;
        } else if (!over) {
            EXPECT_EQ(ui->stageText->text, "Stage " + std::to_string(c.s + 1)) << at;
        }
    }
}

TEST_F(TournamentSceneTest, TheTicketVideoGrantsATicketOnlyWhenWatched) {
    Open(6, 0);
    Press("GameCanvas/SafeArea/Menu/TournamentUnlocked/Panel/CloseButton");
    OpenTab();
    // Without a ticket this button leads to the ticket popup instead of a match.
    Press(std::string(kBlock) + "/StartMatchButton");
    const std::string popin = "GameCanvas/SafeArea/Menu/TournamentTicketPopin";
    EXPECT_TRUE(Active(popin.c_str()));
    EXPECT_TRUE(Active("GameCanvas/SafeArea/Menu/BackButton"));
    watch = false;
    Press(popin + "/Panel/TicketRVButton");
    EXPECT_EQ(PlayerInfos::Instance()->Tickets(), 0);
    EXPECT_TRUE(Active(popin.c_str())) << "a refused video leaves the popup open";
    watch = true;
    Press(popin + "/Panel/TicketRVButton");
    // Read from the prefs, so the ticket is known to be saved and not only shown.
    EXPECT_EQ(PlayerPrefs::GetInt("SavedTickets"), 1);
    EXPECT_FALSE(Active(popin.c_str()));
    EXPECT_FALSE(Active("GameCanvas/SafeArea/Menu/BackButton"));
    EXPECT_EQ(placements, (std::vector<std::string>{"tournament_ticket", "tournament_ticket"}));
    // One ticket is half the fee: entering is shown, and so is the way to another ticket.
    EXPECT_EQ(Buttons(), "EnterButton StartMatchButton");
    // The back button closes the popup too.
    Press(std::string(kBlock) + "/StartMatchButton");
    Press("GameCanvas/SafeArea/Menu/BackButton");
    EXPECT_FALSE(Active(popin.c_str()));
}

// A popup left open when the player takes another tab closes with the screen, and so does
// its back button; the next popup opens on its own.
TEST_F(TournamentSceneTest, TakingAnotherTabClosesTheOpenPopupAndItsBackButton) {
    Open(6, 0);
    Press("GameCanvas/SafeArea/Menu/TournamentUnlocked/Panel/CloseButton");
    const struct {
        const char* opener;
        const char* popup;
    } cases[] = {
        {"GameCanvas/SafeArea/Menu/Tournament/StatsWrap/RulesButton",
         "GameCanvas/SafeArea/Menu/TournamentRules"},
        {"GameCanvas/SafeArea/Menu/Tournament/StatsWrap/LeaderBoardButton",
         "GameCanvas/SafeArea/Menu/LeaderBoard"},
        {"GameCanvas/SafeArea/Menu/Tournament/ButtonBG/StartMatchButton",
         "GameCanvas/SafeArea/Menu/TournamentTicketPopin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popup);
        // The previous pass ended on another tab, so each one starts by coming back here.
        OpenTab();
        Press(c.opener);
        ASSERT_TRUE(Active(c.popup));
        // Asserted as visible first; otherwise the checks after the tab switch could pass without
        // the popup ever having opened.
        ASSERT_TRUE(Active("GameCanvas/SafeArea/Menu/BackButton"));
        Press("GameCanvas/SafeArea/Menu/TabBar/Tab2");
        world.Advance(0.5f);
        EXPECT_FALSE(Active(c.popup));
        EXPECT_FALSE(Active("GameCanvas/SafeArea/Menu/BackButton"));
        EXPECT_FALSE(Active(kScreen));
    }
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();
}

TEST_F(TournamentSceneTest, DecliningTheLastChanceEndsTheRun) {
    Open(6);
    Press("GameCanvas/SafeArea/Menu/TournamentUnlocked/Panel/CloseButton");
    PlayerInfos* infos = PlayerInfos::Instance();
    // Sixth place at stage 0 is a loss, written straight to the player's data; the tab opened next
    // shows it.
    infos->SetTournamentStageRank(0, 6);
    OpenTab();
    EXPECT_EQ(Buttons(), "LastTryButton");
    Press(std::string(kBlock) + "/LastTryButton");
    Press("GameCanvas/SafeArea/Menu/TournamentLastChancePopin/Panel/LeaveButton");
    // The flag says that the chance is used up, not that it was granted: leaving sets it too,
    // which turns the last try into the claim.
    EXPECT_TRUE(infos->IsTournamentSecondChance());
    EXPECT_FALSE(Active("GameCanvas/SafeArea/Menu/TournamentLastChancePopin"));
    EXPECT_EQ(Buttons(), "ClaimRewardsButton");
    EXPECT_TRUE(placements.empty());
}

// A run lost in the Semi: three stage wraps at 0.5, 1.0 and 1.5 s, the total counted from
// 2.0 s; the bag opened adds the score, resets the run and leads home.
TEST_F(TournamentSceneTest, TheRewardSequenceShowsTheStagesOneByOneAndTheBagEndsTheRun) {
    PlayerPrefs::SetInt("SavedTournamentTrophies", 50);
    PlayerPrefs::SetInt("SavedTournamentStage", 2);
    PlayerPrefs::SetInt("SavedTournamentStage0Rank", 1);
    PlayerPrefs::SetInt("SavedTournamentStage1Rank", 2);
    PlayerPrefs::SetInt("SavedTournamentStage2Rank", 5);
    // With the chance still open the block would offer the last try, and there would be no rewards
    // to claim yet.
    PlayerPrefs::SetInt("SavedTournamentSecondChance", 1);
    Open(6);
    Press("GameCanvas/SafeArea/Menu/TournamentUnlocked/Panel/CloseButton");
    OpenTab();
    Press(std::string(kBlock) + "/ClaimRewardsButton");
    const std::string panel = "GameCanvas/SafeArea/Menu/TournamentRewards/Panel/";
    // The wraps count from 1 and the saved ranks from 0: StageWrap3 shows
    // SavedTournamentStage2Rank, here the fifth place.
    auto wrap = [&](int i) { return Active((panel + "StageWrap" + std::to_string(i)).c_str()); };
    EXPECT_TRUE(Active("GameCanvas/SafeArea/Menu/TournamentRewards"));
    EXPECT_FALSE(Active(kScreen));
    // The time runs from the tap on the claim button, and the checks fall just beside each mark:
    // 0.45 and 0.55 s, then 1.05 and 1.55 s.
    world.Advance(0.45f);
    EXPECT_FALSE(wrap(1));
    world.Advance(0.1f);
    EXPECT_TRUE(wrap(1));
    EXPECT_FALSE(wrap(2));
    world.Advance(0.5f);
    EXPECT_TRUE(wrap(2));
    EXPECT_FALSE(wrap(3));
    world.Advance(0.5f);
    EXPECT_TRUE(wrap(3));
    EXPECT_FALSE(wrap(4)) << "the Final was never played";
    EXPECT_EQ(Text(panel + "StageWrap3/ScoreWrap/Score"), "15");
    EXPECT_TRUE(Active((panel + "StageWrap3/Lost").c_str()));
    EXPECT_EQ(Text(panel + "StageWrap3/Lost/Rank"), "5th");
    // The bag sits on the last stage that was passed, the quarter-finals at index 1, and matches
    // the bag opened at the end.
    EXPECT_TRUE(Active((panel + "StageWrap2/Bag").c_str()));
    EXPECT_FALSE(Active((panel + "StageWrap3/Bag").c_str()));
    EXPECT_EQ(Text(panel + "TotalScore/Text"), "0");
    world.Advance(0.4f);  // 1.95 s
    EXPECT_EQ(Text(panel + "TotalScore/Text"), "0");
    // At 2.6 s the count has run out: 9 for the first stage, 16 for the second and 15 for the lost
    // third make 40.
    world.Advance(0.65f);
    EXPECT_EQ(Text(panel + "TotalScore/Text"), std::to_string(9 + 16 + 15));

    Press(panel + "OpenBagButton");
    // Saved by the tap itself, with no time advanced: 50 from before and the 40 of this run make
    // 90.
    EXPECT_EQ(PlayerPrefs::GetInt("SavedTournamentTrophies"), 50 + 40);
    EXPECT_EQ(PlayerPrefs::GetInt("SavedTournamentStage"), 0);
    // With -1 as the default, a key that was removed and one set back to -1 both pass.
    EXPECT_EQ(PlayerPrefs::GetInt("SavedTournamentStage2Rank", -1), -1);
    auto* bags = Engine::FindFirstObjectByType<LootBoxManager>();
    ASSERT_TRUE(bags && bags->currentLootBox());
    EXPECT_EQ(bags->currentLootBox()->id, "bag-tournament-quarter") << "the Semi's loser: bag 2";
    EXPECT_FALSE(Active("GameCanvas/SafeArea/Menu/TournamentRewards"));
}

TEST_F(TournamentSceneTest, TheLeaderboardOpensOnThePlayersRowAndClosesWithTheBackButton) {
    // Pins the clock to a fixed afternoon, so the board does not depend on when the test runs. At
    // 100 ns a tick, 36'000'000'000 ticks are one hour, taken fifteen times. The fixture's
    // destructor lifts the pin.
    LeaderBoard::SetLocalTicksSource(
        [] { return LeaderBoard::DateTicks(2025, 6, 15) + 15 * 36'000'000'000LL; });
    PlayerPrefs::SetInt("SavedTournamentTrophies", 250);
    Open(6);
    Press("GameCanvas/SafeArea/Menu/TournamentUnlocked/Panel/CloseButton");
    OpenTab();
    auto* board = Engine::FindFirstObjectByType<LeaderBoard>();
    // Compared with the board's own answer, so the tab and the leaderboard cannot disagree about
    // the rank.
    EXPECT_EQ(ui->tournamentRankText->text, std::to_string(board->PlayerRank()));
    EXPECT_EQ(ui->tournamentTrophiesText->text, "250");
    EXPECT_EQ(ui->rankLabelText->text, "Silver");
    Press("GameCanvas/SafeArea/Menu/Tournament/StatsWrap/LeaderBoardButton");
    world.Advance(1.2f);
    auto* screen = Engine::FindFirstObjectByType<LeaderBoardUI>();
    ASSERT_TRUE(Active("GameCanvas/SafeArea/Menu/LeaderBoard"));
    EXPECT_EQ(screen->currentTabIndex, 0);
    ASSERT_TRUE(screen->playerRowUI);
    // Rows count from 0, so the player has 25 rows above; only a scrolled list can show that row.
    EXPECT_EQ(screen->playerRowUI.Get(), screen->rowObjects[25].Get());
    EXPECT_TRUE(screen->rowObjects[25]->highlight->activeSelf());
    EXPECT_EQ(screen->rowObjects[25]->trophiesText->text, "250pts");
    const auto* view = screen->scrollRect->GetComponent<Engine::UI::RectTransform>();
    const auto* row = screen->rowObjects[25]->GetComponent<Engine::UI::RectTransform>();
    // The row's centre decides, so a row cut at its edge still counts as in view.
    EXPECT_TRUE(view->ScreenRect().Contains(row->ScreenRect().center())) << "in view";

    // The top tab shows no player and starts at the first row; the same tab again keeps it.
    Press("GameCanvas/SafeArea/Menu/LeaderBoard/Tab1");
    world.Advance(1.2f);
    // With 250 trophies the player is not among the top rows, and the handle is empty.
    EXPECT_FALSE(screen->playerRowUI);
    EXPECT_EQ(screen->rowObjects[0]->rankText->text, "1");
    // A marker: filling the rows again would write "1" over it, so its survival shows that the
    // second tap left the list alone.
    screen->rowObjects[0]->rankText->text = "kept";
    Press("GameCanvas/SafeArea/Menu/LeaderBoard/Tab1");
    EXPECT_EQ(screen->rowObjects[0]->rankText->text, "kept") << "not refilled";
    const auto* first = screen->rowObjects[0]->GetComponent<Engine::UI::RectTransform>();
    EXPECT_TRUE(view->ScreenRect().Contains(first->ScreenRect().center()));

    Press("GameCanvas/SafeArea/Menu/BackButton");
    EXPECT_FALSE(Active("GameCanvas/SafeArea/Menu/LeaderBoard"));
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();
}

TEST_F(TournamentSceneTest, ATopHundredPlayerSeesOnlyTheTopTab) {
    // Enough trophies for the very first row, which the checks below rely on.
    PlayerPrefs::SetInt("SavedTournamentTrophies", 1'000'000);
    Open(6);
    Press("GameCanvas/SafeArea/Menu/TournamentUnlocked/Panel/CloseButton");
    // Opened by a direct call, so the tournament tab need not be tapped first.
    ui->ShowLeaderBoard(true);
    auto* screen = Engine::FindFirstObjectByType<LeaderBoardUI>();
    EXPECT_FALSE(Active("GameCanvas/SafeArea/Menu/LeaderBoard/Tab0"));
    // The first tab is hidden for this player, so the screen has to start on the second.
    EXPECT_EQ(screen->currentTabIndex, 1);
    ASSERT_TRUE(screen->playerRowUI);
    EXPECT_EQ(screen->playerRowUI.Get(), screen->rowObjects[0].Get());
    EXPECT_TRUE(screen->rowObjects[0]->highlight->activeSelf());
}

// Enter with the fee, the stage match through the round, a second place: the rank is saved,
// the scene reloads and the next stage is offered.
TEST_F(TournamentSceneTest, AStagePlayedThroughTheRoundAdvancesTheRunAcrossTheReload) {
    // A real match is stepped below, so the hooks are registered before the scene loads.
    Engine::RegisterPhysicsHooks();
    // Three tickets cover the fee of two, so entering is the only button and one ticket is left.
    Open(6, 3);
    Press("GameCanvas/SafeArea/Menu/TournamentUnlocked/Panel/CloseButton");
    OpenTab();
    ASSERT_EQ(Buttons(), "EnterButton");
    Press(std::string(kBlock) + "/EnterButton");
    EXPECT_EQ(PlayerPrefs::GetInt("SavedTickets"), 1) << "the fee taken";
    // Entering already saves a ninth place, so a match left halfway counts as played. The real
    // rank replaces it when the round ends.
    EXPECT_EQ(PlayerPrefs::GetInt("SavedTournamentStage0Rank"), 9);
    EXPECT_EQ(PlayerPrefs::GetInt("SavedTournamentGameCount"), 1);
    EXPECT_TRUE(Logged("RoundManager: TransitionToGame(False, 1)"));
    EXPECT_FALSE(Active(kScreen));

    RoundManager* round = GameManager::Instance()->roundManager.Get();
    ASSERT_TRUE(round->isTournamentMode);
    // True once the local player could throw: the cast gives null while there is no such ball, and
    // a ball already thrown does not count.
    auto inHand = [round] {
        auto* b = dynamic_cast<Ball*>(round->playerBall.Get());
        return b && b->isInteractable && !b->IsThrown();
    };
    // Stops as soon as the ball is in hand; the limit is 2400 steps, forty seconds at sixty steps
    // a second.
    ASSERT_TRUE(world.StepUntil(inHand, 60 * 40)) << "the stage match is under way";
    // The lanes' scores as scripted: the local player finishes second.
    auto players = round->multiplayer->GetPlayers();
    ASSERT_GE(players.size(), 2u);
    auto local = std::find_if(players.begin(), players.end(),
                              [](const auto& p) { return p->isLocalPlayer; });
    ASSERT_NE(local, players.end());
    // Puts the local player second and keeps the others in order: A, B, L, D becomes L, A, B, D,
    // and the swap makes it A, L, B, D. The swap needs the two players asserted above.
    std::rotate(players.begin(), local, local + 1);
    std::swap(players[0], players[1]);
    round->EndTournamentRound(players, true);
    // Second place passes the stage: the rank saved at entry gives way to 2, and the run moves on
    // to stage 1.
    EXPECT_EQ(PlayerPrefs::GetInt("SavedTournamentStage0Rank"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("SavedTournamentStage"), 1);
    world.Advance(2);
    auto* end = Engine::FindFirstObjectByType<EndGameUI>();
    ASSERT_NE(end, nullptr);
    end->NextSequenceEvent();
    world.Advance(2);
    // One line from Open and one from the reload, so two show that the scene really started again.
    EXPECT_EQ(std::count(log->lines.begin(), log->lines.end(), "GameManager: init finished"), 2);

    // The pointers taken in Open belong to the scene that is gone and must not be used after this
    // point.
    manager = Engine::FindFirstObjectByType<TournamentManager>();
    ui = Engine::FindFirstObjectByType<TournamentUI>();
    ASSERT_TRUE(manager && ui);
    EXPECT_EQ(manager->Stage(), 1);
    OpenTab();
    // With the cheap setting the fee is due only at stage 0, so the one ticket left does not bring
    // up EnterButton.
    EXPECT_EQ(Buttons(), "StartMatchButton");
    EXPECT_EQ(ui->stageText->text, "Stage 2");
    EXPECT_EQ(ui->stageNameText->text, "Quarter-finals");
    // Indexed from 0: the stage just passed shows its rank, and the one on offer is still
    // unplayed.
    EXPECT_TRUE(ui->tournamentStages[0]->won->activeSelf());
    EXPECT_EQ(ui->tournamentStages[0]->wonRankText->text, "2nd");
    EXPECT_TRUE(ui->tournamentStages[1]->notPlayed->activeSelf());
}

}  // namespace
