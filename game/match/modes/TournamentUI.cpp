/*
 * Drives the tournament screen: stage results, player stats, the league lock, the popups, and the
 * buttons that enter a match or claim the rewards. What it shows is computed from
 * TournamentManager, PlayerInfos, the leaderboard and the remote settings, so code that changes
 * those must call the refresh methods afterwards. UpdatePlayButton picks the visible buttons and
 * binds their clicks. A finished run goes from ClaimRewards through TriggerRewardSequence and
 * OpenRewardBag to AfterRewardBag, which returns to the main menu. Each popup pairs its opening
 * with a back-button action that its Close method removes.
 */
#include "game/match/modes/TournamentUI.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/match/modes/LeaderBoard.h"
#include "game/match/modes/LeaderBoardUI.h"
#include "game/match/modes/TournamentManager.h"
#include "game/match/round/CameraMovement.h"
#include "game/match/round/LeagueManager.h"
#include "game/shell/ActionScheduler.h"
#include "game/shell/AudioManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameUIManager.h"
#include "game/shell/Localizer.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/RemoteConfig.h"
#include "game/shell/Utils.h"
#include "game/shell/VibrationManager.h"
#include "game/shell/economy/Item.h"
#include "game/shell/economy/LootBoxItem.h"
#include "game/shell/economy/LootBoxManager.h"
#include "game/shell/menu/TabBar.h"
#include "sdk/startup/ZantryMoxel.h"

using Zantry::Moxel::ZantryMoxel;

namespace {

// This and the next helpers skip references that are not set, so a scene may leave out any of
// these widgets.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool value) {
    if (object) object->SetActive(value);
}

void SetText(const Engine::Ref<Engine::UI::Label>& label, const std::string& text) {
    if (label) label->text = text;
}

// Switches the button's whole object, so a hidden button takes no space or clicks of its own.
void ShowButton(const Engine::Ref<Engine::UI::Button>& button, bool value) {
    if (button) button->gameObject()->SetActive(value);
}

void OnClick(const Engine::Ref<Engine::UI::Button>& button, std::function<void()> action) {
    if (!button) return;
    // Handlers are bound again on every refresh; without this one click would run each older copy
    // too.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

void Click() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMenuClicButtonSound();
}

std::string RankText(int rank) {
    return std::to_string(rank) + Utils::RankSuffix(rank);
}

void Punch(Engine::GameObject* object, float scale) {
    if (object)
        Engine::Tweening::Tweens::PunchScale(object->transform(), {scale, scale, scale}, 0.3f, 10,
                                             0.7f);
}

// Indexed by the integer value of an item's rarity, so the order here has to match that enum.
constexpr const char* kRarityNames[] = {"Common", "Rare", "Mythic", "Tournament"};

}  // namespace

// Looks the manager up on first use and keeps it; the result can still be null, so callers test
// it.
TournamentManager* TournamentUI::Manager() {
    if (!tournamentManager) tournamentManager = Engine::FindFirstObjectByType<TournamentManager>();
    return tournamentManager ? tournamentManager.Get() : nullptr;
}

bool TournamentUI::HasTabBadge() const {
    // Being const, this searches without storing the result, so until Manager() has run each call
    // repeats the search.
    const TournamentManager* manager = tournamentManager
                                           ? tournamentManager.Get()
                                           : Engine::FindFirstObjectByType<TournamentManager>();
    return manager && manager->CanPlayMatch();
}

TabBar* TournamentUI::Tabs() {
    if (!tabBar) tabBar = Engine::FindFirstObjectByType<TabBar>();
    return tabBar ? tabBar.Get() : nullptr;
}

GameUIManager* TournamentUI::Ui() {
    // A GameUIManager on this same object wins over the hub's.
    if (!uiManager) uiManager = GetComponent<GameUIManager>();
    if (!uiManager)
        if (GameManager* hub = GameManager::Instance()) uiManager = hub->uiManager;
    return uiManager ? uiManager.Get() : nullptr;
}

LootBoxManager* TournamentUI::Bags() {
    if (!lootBoxManager) lootBoxManager = Engine::FindFirstObjectByType<LootBoxManager>();
    return lootBoxManager ? lootBoxManager.Get() : nullptr;
}

std::string TournamentUI::Localized(const std::string& key) const {
    Localizer* localizer = Localizer::Instance();
    // Without a localizer the raw key is shown instead of nothing.
    return localizer ? localizer->GetLocalizedString(key) : key;
}

void TournamentUI::Start() {
    // References set in the scene are kept. The lookups come before UpdateStats below, which reads
    // the leaderboard.
    if (!leagueManager) leagueManager = Engine::FindFirstObjectByType<LeagueManager>();
    if (!leaderBoard) leaderBoard = Engine::FindFirstObjectByType<LeaderBoard>();
    if (!leaderBoardUI) leaderBoardUI = Engine::FindFirstObjectByType<LeaderBoardUI>();
    Manager();
    Ui();
    ZantryMoxel::SubscribeOnInitFinishedEvent(
        ZantryMoxel::InitHandler::Bind(this, &TournamentUI::OnInitFinished));
    RefreshStageProgression();
    UpdateStats();
    // The callbacks hold a Ref and test it before use, because a video or a delay can end after
    // this component is gone.
    Engine::Ref<TournamentUI> self(this);
    OnClick(leaderBoardButton, [self] {
        if (self) self->ShowLeaderBoard(true);
    });
    OnClick(rulesAndRewardsButton, [self] {
        if (self) self->ShowRulesAndRewards(true);
    });
    OnClick(lastChanceRVButton, [self] {
        Click();
        ZantryMoxel::ShowRewardedVideo(
            [self](bool watched) {
                // A video closed early changes nothing: no chance is spent and the popup stays
                // open.
                if (!watched || !self) return;
                if (PlayerInfos* infos = PlayerInfos::Instance())
                    infos->SetTournamentSecondChance(true);
                // The loss left the saved stage where it was, so this replays the same stage. With
                // the chance already marked as used, a second loss ends the run.
                if (TournamentManager* manager = self->Manager()) manager->StartTournament();
                self->CloseLastChancePopin();
                self->Show(false);
            },
            kLastChancePlacement);
    });
    OnClick(leaveAndClaimRewardButton, [self] {
        if (!self) return;
        Click();
        // Declining spends the chance as well. With a last rank of 5, this is what turns the run
        // from waiting for a retry to over, so the refresh below swaps in the claim button.
        if (PlayerInfos* infos = PlayerInfos::Instance()) infos->SetTournamentSecondChance(true);
        self->RefreshStageProgression();
        self->UpdatePlayButton();
        self->CloseLastChancePopin();
    });
    OnClick(ticketRVButton, [self] {
        Click();
        ZantryMoxel::ShowRewardedVideo(
            [self](bool watched) {
                if (!watched || !self) return;
                // Adds one ticket to the count; it does not set the count to one.
                if (PlayerInfos* infos = PlayerInfos::Instance()) infos->SetTickets(1);
                self->RefreshStageProgression();
                self->UpdatePlayButton();
                self->CloseBuyTicketPopin();
            },
            kTicketPlacement);
    });
}

void TournamentUI::OnDestroy() {
    // The delegate is built again from the same object and method, which is how it is matched with
    // the one subscribed in Start.
    ZantryMoxel::UnSubscribeOnInitFinishedEvent(
        ZantryMoxel::InitHandler::Bind(this, &TournamentUI::OnInitFinished));
}

void TournamentUI::OnInitFinished(const Zantry::Moxel::ZantryMoxelInitCallbackResult&) {
    // Both calls depend on RemoteConfig, so they run again here. Start itself does not apply the
    // lock widgets.
    UpdatePlayButton();
    UpdateLockState();
}

void TournamentUI::Show(bool value) {
    // The buttons are refreshed when hiding too, so they already match the state at the next
    // opening.
    UpdatePlayButton();
    if (!value) CloseOpenPopups();
    SetActive(tournamentUI, value);
}

// The popups stand beside the screen, not in it: leaving the tab closes them with their back
// actions, or they would stay over the next tab.
void TournamentUI::CloseOpenPopups() {
    const auto open = [](const Engine::Ref<Engine::GameObject>& popup) {
        return popup && popup->activeSelf();
    };
    // Only popups that are open get closed: every Close method also hides the shared back button,
    // which another screen may be using at that moment.
    if (open(rulesAndRewardsUI)) CloseRulesAndRewards();
    if (leaderBoardUI && open(leaderBoardUI->leaderBoardPanel)) CloseLeaderBoard();
    if (open(buyTicketPopin)) CloseBuyTicketPopin();
    if (open(lastChancePopin)) CloseLastChancePopin();
}

int TournamentUI::UnlockLeagueIndex() {
    const auto config = RemoteConfig::config;
    const int wanted =
        config ? config->tournamentUnlockLeagueIndex : RemoteConfig{}.tournamentUnlockLeagueIndex;
    const int count = leagueManager ? static_cast<int>(leagueManager->Leagues().size()) : 0;
    // Brings the setting into the ladder: 8 with five leagues becomes 4, a negative value becomes
    // 0, and so does any value when there are no leagues.
    const int index = std::clamp(wanted, 0, std::max(count - 1, 0));
    // Every lock check comes through here, so the warning is given once per component and not on
    // each refresh or click.
    if (index != wanted && !warnedUnlockIndex_) {
        warnedUnlockIndex_ = true;
        Engine::Debug::LogWarning("TournamentUI: tournamentUnlockLeagueIndex " +
                                  std::to_string(wanted) + " is outside the ladder of " +
                                  std::to_string(count) + " leagues; using " +
                                  std::to_string(index));
    }
    return index;
}

bool TournamentUI::IsLocked() {
    const LeagueItem* selected = leagueManager ? leagueManager->SelectedLeague() : nullptr;
    // The unlock league itself is open: with index 2, rank 1 is locked and rank 2 is not. When no
    // league is selected the answer is unlocked.
    return selected && selected->rank < UnlockLeagueIndex();
}

// Returns true when the caller must stop. Click handlers ask again because the league may have
// changed since the buttons were last shown.
bool TournamentUI::Refused(const char* what) {
    if (!IsLocked()) return false;
    Engine::Debug::Log(std::string("TournamentUI: locked, ") + what + " refused");
    return true;
}

void TournamentUI::UpdateLockState() {
    const int unlockIndex = UnlockLeagueIndex();
    const LeagueItem* selected = leagueManager ? leagueManager->SelectedLeague() : nullptr;
    // Unlike IsLocked, this does not treat a missing league as open; it leaves the widgets alone
    // until a league is known.
    if (!selected) {
        Engine::Debug::LogWarning("TournamentUI: no selected league; the lock stays as it is");
        return;
    }
    const bool locked = selected->rank < unlockIndex;
    if (locked) {
        SetActive(statsWrap, false);
        for (const auto& object : tournamentLockedUI) SetActive(object, true);
        std::string name;
        const auto& leagues = leagueManager->Leagues();
        // The index can equal the size when the ladder is empty, and an entry can be null; in both
        // cases the name stays empty.
        if (unlockIndex < static_cast<int>(leagues.size()) &&
            leagues[static_cast<size_t>(unlockIndex)])
            name = Localized(leagues[static_cast<size_t>(unlockIndex)]->nameLocalizationKey);
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        Localizer* localizer = Localizer::Instance();
        SetText(tournamentLockedText,
                localizer ? localizer->GetLocalizedString("Tournament.LockSubtitle", name) : name);
        return;
    }
    for (const auto& object : tournamentLockedUI) SetActive(object, false);
    SetActive(statsWrap, true);
    PlayerInfos* infos = PlayerInfos::Instance();
    // The saved trigger makes the unlock announcement appear once per player and not on every
    // later refresh.
    if (infos && !infos->HasTriggered(kUnlockedTrigger)) {
        ShowTournamentUnlocked(true);
        if (TabBar* tabs = Tabs()) tabs->ShowTab(0);
        infos->SaveTrigger(kUnlockedTrigger);
    }
}

void TournamentUI::ShowTournamentUnlocked(bool value) {
    SetActive(tournamentUnlockedUI, value);
    // The close button starts hidden and comes back after kUnlockCloseDelay, so the announcement
    // cannot be dismissed at once.
    ShowButton(tournamentUnlockedButton, false);
    if (!value) return;
    Engine::Ref<TournamentUI> self(this);
    OnClick(tournamentUnlockedButton, [self] {
        if (!self) return;
        Click();
        self->ShowTournamentUnlocked(false);
    });
    ActionScheduler::DelayedCall(kUnlockCloseDelay, this, [self] {
        // The panel may have been closed during the delay; the button is then left hidden.
        if (self && self->tournamentUnlockedUI && self->tournamentUnlockedUI->activeSelf())
            ShowButton(self->tournamentUnlockedButton, true);
    });
}

void TournamentUI::ShowStage(TournamentStageUI* ui, int rank) {
    if (!ui) return;
    // The three states exclude each other: 0 is not played, 1 to 3 is won, 4 and above is lost. A
    // running match, stored as 9, therefore shows as lost.
    SetActive(ui->notPlayed, rank == 0);
    SetActive(ui->lost, rank > 3);
    SetActive(ui->won, rank >= 1 && rank <= 3);
    SetText(ui->lostRankText, RankText(rank));
    SetText(ui->wonRankText, RankText(rank));
}

void TournamentUI::RefreshStageProgression() {
    PlayerInfos* infos = PlayerInfos::Instance();
    // Without a PlayerInfos every stage is drawn as not played.
    for (size_t i = 0; i < tournamentStages.size(); ++i)
        ShowStage(tournamentStages[i].Get(),
                  infos ? infos->GetTournamentStageRank(static_cast<int>(i)) : 0);
}

void TournamentUI::UpdateStats() {
    PlayerInfos* infos = PlayerInfos::Instance();
    if (leaderBoard) SetText(tournamentRankText, std::to_string(leaderBoard->PlayerRank()));
    SetText(tournamentTrophiesText, std::to_string(infos ? infos->TournamentTrophies() : 0));
    SetText(tournamentMatchPlayedText, std::to_string(infos ? infos->TournamentGameCount() : 0));
    // The sign picks the arrow and the text shows the size alone: -3 gives the down arrow and "3".
    const int delta = leaderBoard ? leaderBoard->PlayerRow().rankDelta : 0;
    SetActive(rankDeltaWrap, delta != 0);
    SetActive(rankDeltaUp, delta > 0);
    SetActive(rankDeltaDown, delta < 0);
    SetText(rankDeltaText, std::to_string(std::abs(delta)));
    // The division icon and label need the leaderboard's row; without it they keep what they had.
    if (!leaderBoard) return;
    const Division division = leaderBoard->PlayerRow().rankDivision;
    if (rankIcon) rankIcon->sprite = leaderBoard->GetDivisionIcon(division);
    SetText(rankLabelText, Localized(std::string("Tournament.Rank.") + DivisionName(division)));
}

// Call this after any change of tickets, ranks, second chance or lock. It reads them all once, so
// visibility, texts and click handlers agree with each other.
void TournamentUI::UpdatePlayButton() {
    TournamentManager* manager = Manager();
    PlayerInfos* infos = PlayerInfos::Instance();
    if (!manager || !infos) return;
    // Short names for the rules below: s is the stage from 0, r the last match's rank or 0, t the
    // tickets, k whether the second chance is gone, and e the expensive setting.
    const int s = manager->Stage();
    const int r = manager->GetLastMatchRank();
    const int t = infos->Tickets();
    const bool k = infos->IsTournamentSecondChance();
    const auto config = RemoteConfig::config;
    const bool e = config ? config->expensiveTournament : RemoteConfig{}.expensiveTournament;
    const bool canPay = manager->CanBuyEntranceFee();

    Localizer* localizer = Localizer::Instance();
    // The player sees stages counted from 1, so s = 0 reads as 1.
    SetText(stageText,
            localizer ? localizer->GetLocalizedString("Tournament.StageN", std::to_string(s + 1))
                      : "Tournament.StageN");
    // A won run is at stage 4, which has no name; the texts for a finished run replace both labels
    // below.
    if (s < TournamentManager::kStageCount)
        SetText(stageNameText, Localized(TournamentManager::StageName(s)));
    // The same rule as TournamentManager::IsOver, on the values read above: rank 5 with the chance
    // used is over, and so is stage 4.
    const bool over = (r > 3 && k) || s > 3;
    if (over) {
        SetText(stageText, Localized("Tournament.Tournament"));
        SetText(stageNameText, Localized("Tournament.IsOver"));
    }

    const bool enterWithFee = r <= 3 && t >= 1 && s < 4;
    const bool startWithFee = r <= 3 && !canPay && s < 4;
    // Locked: no way into a match and no video for a ticket or a last chance.
    const bool open = !IsLocked();
    ShowButton(enterButton, open && (e ? enterWithFee : (t >= 1 && s == 0 && r == 0)));
    // With the expensive setting off only the first stage costs a fee. At s = 1 and r = 2 this
    // button shows without the enter button, and its click starts the match directly.
    ShowButton(startMatchButton, open && ((e || s == 0) ? startWithFee : (r <= 3 && s < 4)));
    // After a loss k decides which way is left: rank 5 offers the last try while k is false and
    // the claim button once it is true.
    ShowButton(lastTryButton, open && r > 3 && !k);
    // Not tied to the lock, so a finished run can still be claimed while the tournament is locked.
    ShowButton(claimRewardsButton, over);
    if (buttonBG) buttonBG->color = over ? rewardsButtonBG : defaultButtonBG;

    Engine::Ref<TournamentUI> self(this);
    // e and s are copied at refresh time, so the click follows the rules the buttons were shown
    // under. A later change reaches it only through another UpdatePlayButton.
    OnClick(enterButton, [self, e, s] {
        if (!self || self->Refused("enter")) return;
        TournamentManager* m = self->Manager();
        if (!m) return;
        // The same split as for the buttons: with e on every stage is paid, otherwise only the
        // first one.
        if (e || s == 0) m->BuyEntranceFee();
        m->StartTournament();
        self->Show(false);
        Click();
    });
    OnClick(startMatchButton, [self, e, s] {
        if (!self || self->Refused("start match")) return;
        Click();
        if (!e && s > 0) {
            if (TournamentManager* m = self->Manager()) m->StartTournament();
            self->Show(false);
        } else {
            // When this match needs a fee the button leads to the ticket popup, and no match
            // starts from here.
            self->ShowBuyTicketPopin(true);
        }
    });
    OnClick(lastTryButton, [self] {
        if (!self) return;
        Click();
        self->ShowLastChancePopin(true);
    });
    OnClick(claimRewardsButton, [self] {
        if (self) self->ClaimRewards();
    });
}

void TournamentUI::ClaimRewards() {
    Click();
    TriggerRewardSequence();
    Show(false);
}

void TournamentUI::AddBackAction(void (TournamentUI::*action)()) {
    if (TabBar* tabs = Tabs()) {
        tabs->ShowBackButton(true);
        // AddOnce drops the action after one press. The bound method must be the one given to
        // RemoveBackAction, or the removal will not find it.
        tabs->onBackButtonPressed.AddOnce(Engine::Delegate<void()>::Bind(this, action));
    }
}

void TournamentUI::RemoveBackAction(void (TournamentUI::*action)()) {
    if (TabBar* tabs = Tabs()) {
        // A popup can also be closed by its own buttons; a leftover action would then run on some
        // later back press.
        tabs->onBackButtonPressed.Remove(Engine::Delegate<void()>::Bind(this, action));
        tabs->ShowBackButton(false);
    }
}

void TournamentUI::ShowBuyTicketPopin(bool value) {
    if (!value) {
        CloseBuyTicketPopin();
        return;
    }
    // The lock refuses opening only. Closing is handled above it, so a popup already open can
    // still be closed while locked.
    if (Refused("ticket popup")) return;
    SetActive(buyTicketPopin, true);
    AddBackAction(&TournamentUI::CloseBuyTicketPopin);
}

void TournamentUI::CloseBuyTicketPopin() {
    SetActive(buyTicketPopin, false);
    RemoveBackAction(&TournamentUI::CloseBuyTicketPopin);
}

void TournamentUI::ShowLastChancePopin(bool value) {
    if (!value) {
        CloseLastChancePopin();
        return;
    }
    // Checked here as well because the last-try handler does not ask about the lock itself.
    if (Refused("last-chance popup")) return;
    SetActive(lastChancePopin, true);
    AddBackAction(&TournamentUI::CloseLastChancePopin);
}

void TournamentUI::CloseLastChancePopin() {
    SetActive(lastChancePopin, false);
    RemoveBackAction(&TournamentUI::CloseLastChancePopin);
}

void TournamentUI::ShowLeaderBoard(bool value) {
    if (!value) {
        CloseLeaderBoard();
        return;
    }
    Click();
    // The leaderboard has no lock check, and neither do the rules below: both can be viewed while
    // the tournament is locked.
    if (leaderBoardUI) leaderBoardUI->Show(true);
    AddBackAction(&TournamentUI::CloseLeaderBoard);
}

void TournamentUI::CloseLeaderBoard() {
    if (leaderBoardUI) leaderBoardUI->Show(false);
    RemoveBackAction(&TournamentUI::CloseLeaderBoard);
}

void TournamentUI::ShowRulesAndRewards(bool value) {
    if (!value) {
        CloseRulesAndRewards();
        return;
    }
    Click();
    SetActive(rulesAndRewardsUI, true);
    AddBackAction(&TournamentUI::CloseRulesAndRewards);
}

void TournamentUI::CloseRulesAndRewards() {
    SetActive(rulesAndRewardsUI, false);
    RemoveBackAction(&TournamentUI::CloseRulesAndRewards);
}

void TournamentUI::UpdateRewardBag(int stage) {
    TournamentManager* manager = Manager();
    const auto bag = manager ? manager->GetStageReward(stage) : nullptr;
    // Covers an empty reward list, a stage out of range and fewer wraps than stages; the wrap then
    // stays unchanged.
    if (!bag || stage < 0 || stage >= static_cast<int>(rewardsUIStageWraps.size())) return;
    TournamentStageUI* wrap = rewardsUIStageWraps[static_cast<size_t>(stage)].Get();
    if (!wrap) return;
    SetActive(wrap->bag, true);
    if (wrap->bagIcon) wrap->bagIcon->sprite = bag->icon;
    if (wrap->bagBacking) {
        // A faded copy is used for the backing; the shared bag keeps its full colour, which the
        // label takes below.
        Engine::Color backing = bag->color;
        backing.a = 0.18f;
        wrap->bagBacking->color = backing;
    }
    if (wrap->bagLabel) {
        // The first item stands for the whole bag. An empty bag counts as 0, which reads as
        // Common.
        const int rarity = !bag->content.empty() && bag->content.front()
                               ? static_cast<int>(bag->content.front()->rarity)
                               : 0;
        wrap->bagLabel->text =
            Localized(std::string("Rarity.") + kRarityNames[std::clamp(rarity, 0, 3)]);
        wrap->bagLabel->color = bag->color;
    }
}

// Reveals the played stages one step apart, then counts up the total. All of it is scheduled up
// front, so the method returns before anything but the panel is visible.
void TournamentUI::TriggerRewardSequence() {
    TournamentManager* manager = Manager();
    PlayerInfos* infos = PlayerInfos::Instance();
    if (!manager || !infos) return;
    SetActive(rewardsUI, true);
    Engine::Ref<TournamentUI> self(this);
    int shown = 0;
    for (int i = 0; i < TournamentManager::kStageCount; ++i) {
        const int r = infos->GetTournamentStageRank(i);
        // Unplayed stages take no step: ranks 1, 2, 5, 0 appear at steps 1, 2 and 3, and the total
        // starts at step 4.
        if (r == 0) continue;
        ++shown;
        // The rank is copied into the call, since opening the bag clears the saved ranks and may
        // happen before the delay ends.
        ActionScheduler::DelayedCall(kRewardStep * static_cast<float>(i + 1), this, [self, i, r] {
            if (!self || i >= static_cast<int>(self->rewardsUIStageWraps.size())) return;
            TournamentStageUI* wrap = self->rewardsUIStageWraps[static_cast<size_t>(i)].Get();
            if (!wrap) return;
            wrap->gameObject()->SetActive(true);
            self->ShowStage(wrap, r);
            SetText(wrap->scoreText,
                    std::to_string(TournamentManager::GetTournamentScoreForStage(i, r)));
            // A lost stage shows its rank and points but no bag, punch or vibration.
            if (r < 1 || r > 3) return;
            self->UpdateRewardBag(i);
            Punch(wrap->gameObject(), 0.1f);
            if (wrap->bag) Punch(wrap->bag.Get(), 0.1f);
            if (VibrationManager* vibration = VibrationManager::Instance())
                vibration->LightVibration();
        });
    }
    // Taken now for the same reason as the ranks: after a reset the score would be 0.
    const int total = manager->GetTournamentScore();
    ActionScheduler::DelayedCall(kRewardStep * static_cast<float>(shown + 1), this, [self, total] {
        if (!self) return;
        Engine::Ref<Engine::UI::Label> label = self->totalScoreText;
        auto tween = Engine::Tweening::Tweens::Value(
            0, static_cast<float>(total), kRewardStep,
            [label](float v) {
                // Rounding keeps the count honest near its end: 89.6 shows as 90, where a plain
                // cast would show 89.
                if (label) label->text = std::to_string(static_cast<int>(std::lround(v)));
            },
            self.Get());
        tween->SetEase(Engine::Tweening::Ease::OutSine);
        tween->OnComplete([self] {
            if (!self) return;
            // The frame is punched only when the count has reached the total.
            if (self->totalScoreFrame) Punch(self->totalScoreFrame.Get(), 0.3f);
        });
    });
    OnClick(openLootBoxButton, [self] {
        if (self) self->OpenRewardBag();
    });
}

void TournamentUI::OpenRewardBag() {
    Click();
    SetActive(rewardsUI, false);
    TournamentManager* manager = Manager();
    if (!manager) return;
    // Bag and score have to be taken before the reset. A run lost in stage 2 at rank 4 earns bag
    // 1, but after the reset the same call would see stage 0 with no rank and give bag 0.
    const auto bag = manager->GetStageReward(manager->Stage());
    manager->SaveTournamentScore();
    manager->ResetTournament();
    LootBoxManager* bags = Bags();
    Engine::Ref<TournamentUI> self(this);
    if (bag && bags) {
        // The listener is set before the sequence opens, so the way back to the menu is in place
        // when the player reaches the next button.
        bags->SetNextButtonListener([self] {
            if (self) self->AfterRewardBag();
        });
        bags->OpenLootBoxSequence(bag, false, false, false);
    } else {
        // No bag to open: the run still ends and the menu comes back.
        AfterRewardBag();
    }
}

void TournamentUI::AfterRewardBag() {
    // The run has been reset by now, so these refreshes draw an empty ladder, the new trophy count
    // and the buttons of a first stage.
    RefreshStageProgression();
    UpdateStats();
    UpdatePlayButton();
    if (GameUIManager* ui = Ui()) ui->TriggerLoadingScreen(true, true, kRewardStep);
    Engine::Ref<TournamentUI> self(this);
    // Uses the same duration as the loading screen above, so the change to the menu waits for that
    // step.
    ActionScheduler::DelayedCall(kRewardStep, this, [self] {
        if (!self) return;
        if (LootBoxManager* bags = self->Bags()) bags->Reset();
        if (GameUIManager* ui = self->Ui()) {
            ui->SetMenuActive(true, false);
            ui->SetHUDActive(false);
        }
        // Also closes any popup still open, and this happens before the tab changes, while the
        // back button still belongs to this screen.
        self->Show(false);
        if (TabBar* tabs = self->Tabs()) tabs->ShowTab(TabBar::kHomeTab);
        if (GameManager* hub = GameManager::Instance(); hub && hub->cameraMovement)
            hub->cameraMovement->MoveToTarget(TargetPreset::MainMenu, 0, true);
    });
}
