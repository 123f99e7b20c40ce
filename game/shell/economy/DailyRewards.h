#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tween.h"
#include "game/shell/economy/DailyRewardCalendar.h"
#include "game/shell/economy/DailyRewardItem.h"

namespace Engine::UI {
class Button;
}
namespace Zantry::Moxel {
struct ZantryMoxelInitCallbackResult;
}
class DailyRewardItemUI;
class GameUIManager;
class Inventory;
class LootBoxManager;
class PlayerInfos;
class TabBar;

// The daily-reward track: one reward per calendar day, in order, and once the day's reward
// is claimed, the next one of the track as an extra reward after a rewarded video. Owns the
// daily-rewards screen, a vertical list of cards. Whether today's rewards were claimed is
// read from the saved stamps when the component starts, so a new day is noticed at the
// next scene load. Main thread only.
class DailyRewards : public Engine::Component {
public:
    static constexpr const char* kExtraRewardPlacement = "daily_reward_extra";

    // Services; the scene's when not set.
    Engine::Ref<Inventory> inventory;
    Engine::Ref<LootBoxManager> lootBoxManager;
    Engine::Ref<PlayerInfos> playerInfos;
    Engine::Ref<GameUIManager> uiManager;
    // Its back button closes the screen; the scene's when unset.
    Engine::Ref<TabBar> tabBar;

    // The authored track; the content's when empty.
    std::vector<DailyRewardItem> dailyRewardItems;
    Engine::Ref<Engine::GameObject> dailyRewardPanel;
    Engine::Ref<Engine::GameObject> dailyRewardBackground;
    // The list's content; the scroll view is its grandparent.
    Engine::Ref<Engine::Transform> scrollViewParent;
    Engine::Template dailyRewardItemPrefab;  // a card with a DailyRewardItemUI
    Engine::Template bottomSpacerPrefab;
    Engine::Ref<Engine::GameObject> extraRewardPanel;
    Engine::Ref<Engine::UI::Button> extraRewardButton;

    // Raised after a daily claim (not after an extra claim).
    Engine::Event<> onDailyRewardClaimed;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Reads today's claims from the saved stamps, once per scene load: at Start, or before
    // when a screen asks first (after a reload the home screen refreshes its button during
    // its own Start, before this component's).
    void ReadSavedClaims();

    void Show(bool show);
    // Claims today's reward (or the extra one). A reward that cannot be granted now (its
    // inventory or loot-bag screen missing) uses up nothing: false, with an error line, as
    // for a claim already made.
    bool ClaimReward();
    bool ClaimExtraReward();
    // Whether the reward at `index` could be granted now.
    bool CanGrant(int index) const;
    void BackAction();

    bool HasClaimedDailyReward() const { return hasClaimedDailyReward_; }
    bool HasClaimedExtraReward() const { return hasClaimedExtraReward_; }
    bool ExtraRewardUnlocked() const { return extraRewardUnlocked_; }
    bool ExtraRewardOffered() const { return extraRewardButtonEnabled_; }
    int DailyRewardIndex() const { return dailyRewardIndex_; }
    const std::vector<DailyRewardItem>& Track() const { return dailyRewardItemsSliced_; }
    // The cards, in creation order: the card of reward i is entry length - 1 - i.
    const std::vector<Engine::Ref<Engine::GameObject>>& Cards() const { return cardObjects_; }
    DailyRewardCalendar::CardState GetCardState(int index) const;

private:
    void OnInitFinished(const Zantry::Moxel::ZantryMoxelInitCallbackResult& result);
    void BuildScreen();
    void RefreshCard(int index);
    void RefreshExtraRewardPanel();
    void Grant(int index);
    void ReturnToScreen(bool resetFirst);
    void ScrollToCurrentCard();
    void KillAttentionTween();
    bool TrackFinished() const;
    PlayerInfos* Infos() const;
    GameUIManager* Ui() const;
    TabBar* Tabs() const;
    LootBoxManager* LootBoxes() const;

    std::vector<DailyRewardItem> dailyRewardItemsSliced_;
    std::vector<Engine::Ref<Engine::GameObject>> cardObjects_;
    int dailyRewardIndex_ = 0;
    bool hasClaimedDailyReward_ = false;
    bool hasClaimedExtraReward_ = false;
    bool extraRewardUnlocked_ = false;
    bool extraRewardButtonEnabled_ = false;
    bool claimsRead_ = false;
    Engine::Tweening::TweenPtr attentionTween_;
};
