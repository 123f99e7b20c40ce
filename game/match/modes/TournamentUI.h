#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/shell/menu/MenuScreen.h"

namespace Engine::UI {
class Button;
class Image;
class Label;
}  // namespace Engine::UI
namespace Zantry::Moxel {
struct ZantryMoxelInitCallbackResult;
}
class GameUIManager;
class LeaderBoard;
class LeaderBoardUI;
class LeagueManager;
class LootBoxManager;
class TabBar;
class TournamentManager;

// One stage's look: not played, lost or won (the two last with the rank), and on the reward
// panel its score and, when won, its bag.
class TournamentStageUI : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> notPlayed;
    Engine::Ref<Engine::GameObject> lost;
    Engine::Ref<Engine::GameObject> won;
    Engine::Ref<Engine::UI::Label> lostRankText;
    Engine::Ref<Engine::UI::Label> wonRankText;
    Engine::Ref<Engine::UI::Label> scoreText;  // reward panel only
    Engine::Ref<Engine::GameObject> bag;       // reward panel only
    Engine::Ref<Engine::UI::Image> bagIcon;
    Engine::Ref<Engine::UI::Image> bagBacking;
    Engine::Ref<Engine::UI::Label> bagLabel;
};

// The tournament screen in the menu's first tab: the four stages, the player's standing, the
// button that enters or goes on with a run, the ticket and last-chance popups, the rules and
// the leaderboard, and at the end of a run the reward sequence. Locked below a remotely set
// league. Holds no state of its own: everything is recomputed from the saved run.
class TournamentUI : public MenuScreen {
public:
    static constexpr const char* kTicketPlacement = "tournament_ticket";
    static constexpr const char* kLastChancePlacement = "tournament_last_chance";
    static constexpr const char* kUnlockedTrigger = "tournament_unlocked";
    static constexpr float kRewardStep = 0.5f;
    static constexpr float kUnlockCloseDelay = 2;

    Engine::Ref<Engine::GameObject> tournamentUI;  // the screen root
    Engine::Ref<Engine::GameObject> rulesAndRewardsUI;
    std::vector<Engine::Ref<Engine::GameObject>> tournamentLockedUI;
    Engine::Ref<Engine::UI::Label> tournamentLockedText;
    Engine::Ref<LeagueManager> leagueManager;
    Engine::Ref<Engine::GameObject> statsWrap;
    Engine::Ref<Engine::UI::Label> tournamentRankText;
    Engine::Ref<Engine::UI::Label> tournamentTrophiesText;
    Engine::Ref<Engine::UI::Label> tournamentMatchPlayedText;
    Engine::Ref<Engine::UI::Button> leaderBoardButton;
    Engine::Ref<Engine::UI::Button> rulesAndRewardsButton;
    Engine::Ref<Engine::GameObject> rankDeltaWrap;
    Engine::Ref<Engine::GameObject> rankDeltaUp;
    Engine::Ref<Engine::GameObject> rankDeltaDown;
    Engine::Ref<Engine::UI::Label> rankDeltaText;
    Engine::Ref<Engine::UI::Label> rankLabelText;
    Engine::Ref<Engine::UI::Image> rankIcon;
    std::vector<Engine::Ref<TournamentStageUI>> tournamentStages;
    Engine::Ref<Engine::UI::Button> enterButton;
    Engine::Ref<Engine::UI::Button> startMatchButton;
    Engine::Ref<Engine::UI::Button> lastTryButton;
    Engine::Ref<Engine::UI::Button> claimRewardsButton;
    Engine::Ref<Engine::UI::Image> buttonBG;
    Engine::Color defaultButtonBG = Engine::Color::white();
    Engine::Color rewardsButtonBG = Engine::Color::white();
    Engine::Ref<Engine::UI::Label> stageText;
    Engine::Ref<Engine::UI::Label> stageNameText;
    Engine::Ref<Engine::GameObject> lastChancePopin;
    Engine::Ref<Engine::UI::Button> lastChanceRVButton;
    Engine::Ref<Engine::UI::Button> leaveAndClaimRewardButton;
    Engine::Ref<Engine::GameObject> buyTicketPopin;
    Engine::Ref<Engine::UI::Button> ticketRVButton;
    Engine::Ref<TournamentManager> tournamentManager;
    Engine::Ref<TabBar> tabBar;
    Engine::Ref<LeaderBoard> leaderBoard;
    Engine::Ref<LeaderBoardUI> leaderBoardUI;
    Engine::Ref<LootBoxManager> lootBoxManager;
    Engine::Ref<Engine::GameObject> rewardsUI;
    std::vector<Engine::Ref<TournamentStageUI>> rewardsUIStageWraps;
    Engine::Ref<Engine::GameObject> bagWrap;
    Engine::Ref<Engine::UI::Label> totalScoreText;
    Engine::Ref<Engine::GameObject> totalScoreFrame;
    Engine::Ref<Engine::UI::Button> openLootBoxButton;
    Engine::Ref<Engine::GameObject> tournamentUnlockedUI;
    Engine::Ref<Engine::UI::Button> tournamentUnlockedButton;
    Engine::Ref<GameUIManager> uiManager;

    void Start() override;
    void OnDestroy() override;

    void Show(bool value) override;
    MenuTab Tab() const override { return MenuTab::Tournament; }
    bool HasTabBadge() const override;
    void UpdatePlayButton();
    void UpdateLockState();
    void RefreshStageProgression();
    void UpdateStats();
    void UpdateRewardBag(int stage);
    void TriggerRewardSequence();
    void ShowBuyTicketPopin(bool value);
    void ShowLastChancePopin(bool value);
    void ShowTournamentUnlocked(bool value);
    void ShowLeaderBoard(bool value);
    void ShowRulesAndRewards(bool value);

    // The ladder position of the unlock league: the remote value, clamped into the ladder.
    int UnlockLeagueIndex();
    // Below the unlock league nothing of the play block starts a match or offers a video.
    bool IsLocked();

private:
    void OnInitFinished(const Zantry::Moxel::ZantryMoxelInitCallbackResult& result);
    void ShowStage(TournamentStageUI* ui, int rank);
    void ClaimRewards();
    // False, with a log line, when the tournament is locked.
    bool Refused(const char* what);
    void OpenRewardBag();
    void AfterRewardBag();
    void CloseBuyTicketPopin();
    void CloseLastChancePopin();
    void CloseLeaderBoard();
    void CloseRulesAndRewards();
    void CloseOpenPopups();
    void AddBackAction(void (TournamentUI::*action)());
    void RemoveBackAction(void (TournamentUI::*action)());
    std::string Localized(const std::string& key) const;
    TournamentManager* Manager();
    TabBar* Tabs();
    GameUIManager* Ui();
    LootBoxManager* Bags();

    bool warnedUnlockIndex_ = false;
};
