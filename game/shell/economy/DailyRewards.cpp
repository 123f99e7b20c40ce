/*
 * Takes a reward track from saved state to the screen and back. Start reads the claims and the
 * index, then the SDK's init callback cuts the track to its configured length and builds one card
 * per reward. Both claim methods follow one path: check that the reward can be granted, mark the
 * claim, hand the reward over, advance dailyRewardIndex_, save, and redraw the cards that changed.
 * Card looks and button handlers are derived from the index and the claim flags, so these must
 * change before a refresh. One attentionTween_ is shared by the cards and the video button.
 */
#include "game/shell/economy/DailyRewards.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/match/round/ScrollViewFocusFunctions.h"
#include "game/shell/ActionScheduler.h"
#include "game/shell/AudioManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameUIManager.h"
#include "game/shell/Localizer.h"
#include "game/shell/MonetizationRemoteConfig.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/economy/ConsumableItem.h"
#include "game/shell/economy/DailyRewardItemUI.h"
#include "game/shell/economy/EconomyAssets.h"
#include "game/shell/economy/EconomyClock.h"
#include "game/shell/economy/GearItem.h"
#include "game/shell/economy/Inventory.h"
#include "game/shell/economy/LootBoxManager.h"
#include "game/shell/menu/TabBar.h"
#include "sdk/startup/ZantryMoxel.h"

using Engine::Tweening::Ease;
using Engine::Tweening::LoopType;
using Engine::Tweening::Tweens;
using Zantry::Moxel::ZantryMoxel;
using CardState = DailyRewardCalendar::CardState;

namespace {

constexpr float kScrollDelay = 0.1f;
// A rate, not a duration: 1 / 1.5 is about 0.67 s, so a larger value makes the scroll shorter.
constexpr float kScrollSpeed = 1.5f;  // two thirds of a second
constexpr float kPulseScale = 1.05f;
constexpr float kPulseDuration = 0.5f;

// Without a Localizer the text is empty, so a card can still be drawn.
template <class... Args>
std::string Localized(const std::string& key, Args&&... args) {
    Localizer* localizer = Localizer::Instance();
    return localizer ? localizer->GetLocalizedString(key, std::forward<Args>(args)...)
                     : std::string();
}

void SetActive(const Engine::Ref<Engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

void ShowIcon(const Engine::Ref<Engine::UI::Image>& slot, bool show, const std::string& sprite) {
    if (!slot) return;
    slot->gameObject()->SetActive(show);
    if (show) slot->sprite = sprite;
}

void PlayClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMenuClicButtonSound();
}

// Growing to 1.05 takes half a second and shrinking back another half, repeated without end (-1).
// The caller has to keep the returned handle, since killing it is how the pulse stops.
Engine::Tweening::TweenPtr Pulse(Engine::Transform* t) {
    auto tween = Tweens::Scale(t, kPulseScale, kPulseDuration);
    tween->SetLoops(-1, LoopType::Yoyo).SetEase(Ease::Linear);
    return tween;
}

}  // namespace

// This and the three lookups below prefer the assigned reference and otherwise search again on
// each call, caching nothing. The result can be null, and the callers here test for it.
PlayerInfos* DailyRewards::Infos() const {
    return playerInfos ? playerInfos.Get() : PlayerInfos::Instance();
}

GameUIManager* DailyRewards::Ui() const {
    if (uiManager) return uiManager.Get();
    GameManager* hub = GameManager::Instance();
    return hub && hub->uiManager ? hub->uiManager.Get() : nullptr;
}

TabBar* DailyRewards::Tabs() const {
    return tabBar ? tabBar.Get() : Engine::FindFirstObjectByType<TabBar>();
}

LootBoxManager* DailyRewards::LootBoxes() const {
    return lootBoxManager ? lootBoxManager.Get() : Engine::FindFirstObjectByType<LootBoxManager>();
}

void DailyRewards::Awake() {
    if (dailyRewardItems.empty()) dailyRewardItems = EconomyAssets::Default()->dailyRewards;
}

void DailyRewards::ReadSavedClaims() {
    if (claimsRead_) return;
    // Set before the lookup, so without player state the error is logged once and the defaults
    // stand: index 0, nothing claimed.
    claimsRead_ = true;
    PlayerInfos* infos = Infos();
    // One clock reading serves both checks; two readings around midnight could judge the two
    // claims by different days.
    const Engine::DateTime now = EconomyClock::Now();
    if (infos) {
        hasClaimedExtraReward_ = infos->HasTriggered(DailyRewardCalendar::ExtraRewardFlag(now));
        hasClaimedDailyReward_ = DailyRewardCalendar::IsSameDay(
            infos->GetLastUpdatedTime(DailyRewardCalendar::kDailyRewardStampId), now);
        dailyRewardIndex_ = infos->DailyRewardIndex();
    } else {
        Engine::Debug::LogError("DailyRewards: no player state; nothing can be claimed");
    }
}

void DailyRewards::Start() {
    ReadSavedClaims();
    // Subscribed after the claims are read, because OnInitFinished draws the cards from them.
    ZantryMoxel::SubscribeOnInitFinishedEvent(
        ZantryMoxel::InitHandler::Bind(this, &DailyRewards::OnInitFinished));
}

// Binding the same object and method again names the subscription made in Start. Without this the
// event would keep a handler bound to a destroyed component.
void DailyRewards::OnDestroy() {
    ZantryMoxel::UnSubscribeOnInitFinishedEvent(
        ZantryMoxel::InitHandler::Bind(this, &DailyRewards::OnInitFinished));
}

void DailyRewards::OnInitFinished(const Zantry::Moxel::ZantryMoxelInitCallbackResult&) {
    const auto config = MonetizationRemoteConfig::config;
    // With no config object, the default of a fresh MonetizationRemoteConfig is used, so the
    // screen is built either way.
    const int n =
        config ? config->numberOfDailyRewards : MonetizationRemoteConfig{}.numberOfDailyRewards;
    Engine::Debug::Log("Number of daily rewards: " + std::to_string(n));
    // The length must not exceed dailyRewardItems.size(), because the loop below indexes without a
    // check. A setting of 20 with 5 authored rewards gives 5 cards; a setting of 3 gives 3.
    const int length =
        DailyRewardCalendar::TrackLength(n, static_cast<int>(dailyRewardItems.size()));
    dailyRewardItemsSliced_.clear();
    for (int i = 0; i < length; ++i) {
        Engine::Debug::Log("Daily Reward " + std::to_string(i));
        dailyRewardItemsSliced_.push_back(dailyRewardItems[static_cast<size_t>(i)]);
    }
    BuildScreen();
}

// Until OnInitFinished has filled the track its size is 0, so 0 >= 0 holds and both claim methods
// refuse. Later, a track of 5 is finished at index 5.
bool DailyRewards::TrackFinished() const {
    // An index past the track (a shorter track set remotely) counts as finished too.
    return dailyRewardIndex_ >= static_cast<int>(dailyRewardItemsSliced_.size());
}

CardState DailyRewards::GetCardState(int index) const {
    return DailyRewardCalendar::GetCardState(index, dailyRewardIndex_, hasClaimedDailyReward_,
                                             extraRewardUnlocked_, hasClaimedExtraReward_);
}

void DailyRewards::BuildScreen() {
    for (const auto& card : cardObjects_)
        if (card) Engine::Destroy(card.Get());
    cardObjects_.clear();
    const int length = static_cast<int>(dailyRewardItemsSliced_.size());
    for (int i = length - 1; i >= 0; --i) {
        Engine::GameObject* card = Engine::Instantiate(
            dailyRewardItemPrefab, scrollViewParent ? scrollViewParent.Get() : nullptr);
        if (!card) {
            Engine::Debug::LogError("DailyRewards: no card template");
            // A partly filled list would break the mapping from reward to card. An empty one makes
            // RefreshCard and the scrolling return early.
            cardObjects_.clear();
            break;
        }
        cardObjects_.emplace_back(card);
    }
    // A second pass, because RefreshCard does nothing until there are as many cards as rewards.
    for (int i = length - 1; i >= 0; --i) RefreshCard(i);
    if (bottomSpacerPrefab.IsSet())
        Engine::Instantiate(bottomSpacerPrefab,
                            scrollViewParent ? scrollViewParent.Get() : nullptr);
    RefreshExtraRewardPanel();
}

void DailyRewards::RefreshCard(int index) {
    const int length = static_cast<int>(dailyRewardItemsSliced_.size());
    // An index outside the track is ignored, which lets the claim methods pass dailyRewardIndex_ -
    // 2 unchecked: after the first claim that is -1.
    if (index < 0 || index >= length || cardObjects_.size() != static_cast<size_t>(length)) return;
    // Creation order is reversed: of 5 cards, reward 0 is entry 4 and reward 4 is entry 0.
    Engine::GameObject* card = cardObjects_[static_cast<size_t>(length - 1 - index)].Get();
    DailyRewardItemUI* ui = card ? card->GetComponent<DailyRewardItemUI>() : nullptr;
    if (!ui) return;
    const DailyRewardItem& reward = dailyRewardItemsSliced_[static_cast<size_t>(index)];

    char day[16];
    std::snprintf(day, sizeof day, "%02d", index + 1);
    if (ui->dayText) ui->dayText->text = day;

    bool rare = false;
    bool mythic = false;
    if (reward.item) {
        rare = reward.item->rarity == Rarity::Rare;
        mythic = reward.item->rarity == Rarity::Mythic;
    } else if (reward.lootBoxItem) {
        // A bag is marked by what it may yield, so both markers can be on, while an item has one
        // rarity and lights at most one. Chances of 0.3 and 0 light the rare marker alone.
        rare = reward.lootBoxItem->rareProbability > 0;
        mythic = reward.lootBoxItem->legendaryProbability > 0;
    }
    SetActive(ui->rareMarker, rare);
    SetActive(ui->mythicMarker, mythic);

    // The cast gives null for a missing item as well as for one that is not gear, so exactly one
    // of the four slots below is shown.
    const auto* gear = dynamic_cast<const GearItem*>(reward.item.get());
    const bool shirt = gear && gear->gearType == GearType::Shirt;
    const bool shoes = gear && gear->gearType == GearType::Shoes;
    const bool bag = !reward.item && reward.lootBoxItem;
    const std::string icon =
        reward.item ? reward.item->icon : (reward.lootBoxItem ? reward.lootBoxItem->icon : "");
    ShowIcon(ui->shirtIcon, shirt, icon);
    ShowIcon(ui->shoesIcon, shoes, icon);
    ShowIcon(ui->bagIcon, bag, icon);
    ShowIcon(ui->defaultIcon, !shirt && !shoes && !bag, icon);

    if (ui->quantityText) ui->quantityText->text = std::to_string(reward.quantity);
    if (ui->nameText) {
        if (reward.item) {
            ui->nameText->text = Localized(reward.item->nameLocalizationKey);
        } else if (reward.lootBoxItem) {
            const auto& content = reward.lootBoxItem->content;
            // The bag's name takes its rarity from the first entry of its content; an empty
            // content leaves that word blank.
            const std::string rarity =
                content.empty() ? std::string()
                                : Localized("Rarity." + Engine::EnumToString(content[0]->rarity));
            ui->nameText->text = Localized("Lootbox.Bag", rarity);
        }
    }

    const CardState state = GetCardState(index);
    // The first marker shows on a claimed card, the further ones only once the following reward is
    // claimed too. With dailyRewardIndex_ at 2, card 0 has them all (0 < 1) and card 1 just the
    // first (1 < 1 fails).
    for (size_t m = 0; m < ui->claimedMarkers.size(); ++m)
        SetActive(ui->claimedMarkers[m],
                  state == CardState::Claimed && (m == 0 || index < dailyRewardIndex_ - 1));
    SetActive(ui->claimableMarker, state == CardState::Claimable);
    SetActive(ui->lockedMarker, state == CardState::Locked);

    if (!ui->button) return;
    Engine::UI::Button* button = ui->button.Get();
    // A killed pulse can leave the button at a scale between 1 and 1.05.
    button->transform()->SetLocalScale(Engine::Vector3::one());
    // A card is refreshed repeatedly, and handlers left from before would add up or run the wrong
    // kind of claim.
    button->onClick.RemoveAllListeners();
    const bool claimable = state == CardState::Claimable;
    button->SetInteractable(claimable);
    if (!claimable) return;
    Engine::Ref<DailyRewards> self(this);
    // The kind of claim is fixed when the handler is attached, so a claimable card has to be
    // refreshed after hasClaimedDailyReward_ changes.
    if (!hasClaimedDailyReward_)
        button->onClick.AddListener([self] {
            PlayClick();
            if (self) self->ClaimReward();
        });
    else
        button->onClick.AddListener([self] {
            PlayClick();
            if (self) self->ClaimExtraReward();
        });
    // The old pulse has to stop before its handle is overwritten, or nothing could stop it
    // afterwards.
    KillAttentionTween();
    attentionTween_ = Pulse(button->transform());
}

void DailyRewards::KillAttentionTween() {
    if (attentionTween_) attentionTween_->Kill();
    attentionTween_.reset();
}

void DailyRewards::RefreshExtraRewardPanel() {
    // Offered only once the day's reward is claimed: a video watched before the claim
    // would unlock nothing the player could take.
    const bool stands = hasClaimedDailyReward_ && !hasClaimedExtraReward_ &&
                        !extraRewardUnlocked_ && !TrackFinished();
    extraRewardButtonEnabled_ = stands;
    SetActive(extraRewardPanel, stands);
    if (!extraRewardButton) return;
    extraRewardButton->SetInteractable(stands);
    extraRewardButton->onClick.RemoveAllListeners();
    // Returns before KillAttentionTween on purpose: the running pulse may belong to a claimable
    // card, as in BuildScreen, where the cards are refreshed first.
    if (!stands) return;
    KillAttentionTween();
    attentionTween_ = Pulse(extraRewardButton->transform());
    Engine::Ref<DailyRewards> self(this);
    extraRewardButton->onClick.AddListener([self] {
        ZantryMoxel::ShowRewardedVideo(
            [self](bool rewarded) {
                if (!rewarded || !self) return;
                // Set first, because both refreshes read it: the panel hides, then the next card
                // becomes claimable and RefreshCard moves the pulse to it.
                self->extraRewardUnlocked_ = true;
                self->RefreshExtraRewardPanel();
                self->RefreshCard(self->dailyRewardIndex_);
            },
            kExtraRewardPlacement);
    });
}

bool DailyRewards::ClaimReward() {
    if (hasClaimedDailyReward_ || TrackFinished()) return false;
    PlayerInfos* infos = Infos();
    if (!infos) return false;
    // The day is used only for a reward that can be handed over now.
    if (!CanGrant(dailyRewardIndex_)) {
        Engine::Debug::LogError("DailyRewards: reward " + std::to_string(dailyRewardIndex_) +
                                " cannot be granted now; the day's claim is kept");
        return false;
    }
    // Set before the reward is handed over, so a second call made meanwhile is refused at the top
    // and the redraw below sees the day as used.
    hasClaimedDailyReward_ = true;
    {
        // The stamp, the reward and the new index reach the store in one save.
        PlayerInfos::SaveBatch oneSave;
        infos->SetLastUpdatedTime(DailyRewardCalendar::kDailyRewardStampId);
        // The pulse runs on the card being claimed. RefreshCard resets the scale but stops no
        // pulse on a card that is no longer claimable, so it is stopped here.
        KillAttentionTween();
        Grant(dailyRewardIndex_);
        // Advanced after Grant, which needs the index of the reward being claimed.
        ++dailyRewardIndex_;
        infos->SetDailyRewardIndex(dailyRewardIndex_);
    }
    // The card before the claimed one changes too, since its further markers depend on the new
    // index. The card after it stays locked until the video callback refreshes it.
    RefreshCard(dailyRewardIndex_ - 2);
    RefreshCard(dailyRewardIndex_ - 1);
    RefreshExtraRewardPanel();
    // Raised last, so listeners find the new index, flags and cards in place.
    onDailyRewardClaimed.Invoke();
    return true;
}

bool DailyRewards::ClaimExtraReward() {
    if (hasClaimedExtraReward_ || TrackFinished()) return false;
    // Only the card unlocked by the video claims it.
    if (!hasClaimedDailyReward_ || !extraRewardUnlocked_) {
        Engine::Debug::LogWarning("DailyRewards: the extra reward is not unlocked");
        return false;
    }
    PlayerInfos* infos = Infos();
    if (!infos) return false;
    if (!CanGrant(dailyRewardIndex_)) {
        Engine::Debug::LogError("DailyRewards: reward " + std::to_string(dailyRewardIndex_) +
                                " cannot be granted now; the extra claim is kept");
        return false;
    }
    hasClaimedExtraReward_ = true;
    {
        PlayerInfos::SaveBatch oneSave;
        // The flag is derived from the date, so the next day looks up a different one and the
        // extra reward is open again.
        infos->SaveTrigger(DailyRewardCalendar::ExtraRewardFlag(EconomyClock::Now()));
        KillAttentionTween();
        Grant(dailyRewardIndex_);
        ++dailyRewardIndex_;
        infos->SetDailyRewardIndex(dailyRewardIndex_);
    }
    RefreshCard(dailyRewardIndex_ - 2);
    RefreshCard(dailyRewardIndex_ - 1);
    // The panel needs no refresh: it was hidden at the unlock, and hasClaimedExtraReward_ keeps it
    // hidden.
    return true;
}

// Mirrors the branches of Grant, with the item tested before the bag. A new kind of reward has to
// be added to both, or it is refused here, as an entry with neither item nor bag is.
bool DailyRewards::CanGrant(int index) const {
    if (index < 0 || index >= static_cast<int>(dailyRewardItemsSliced_.size())) return false;
    const DailyRewardItem& reward = dailyRewardItemsSliced_[static_cast<size_t>(index)];
    if (reward.item && reward.item->itemType == ItemType::Equipable)
        return inventory || Engine::FindFirstObjectByType<Inventory>();
    if (reward.item) return dynamic_cast<const ConsumableItem*>(reward.item.get()) && Infos();
    if (reward.lootBoxItem) return LootBoxes() != nullptr;
    return false;
}

// Indexes the track unchecked: both callers have passed CanGrant for the same index.
void DailyRewards::Grant(int index) {
    const DailyRewardItem& reward = dailyRewardItemsSliced_[static_cast<size_t>(index)];
    PlayerInfos* infos = Infos();
    LootBoxManager* bags = LootBoxes();
    Engine::Ref<DailyRewards> self(this);
    if (reward.item && reward.item->itemType == ItemType::Equipable) {
        Inventory* inv = inventory ? inventory.Get() : Engine::FindFirstObjectByType<Inventory>();
        if (inv) inv->UnlockItem(reward.item->id);
        // The item is unlocked by now. Without a bag manager just its presentation is skipped, and
        // the daily screen stays open.
        if (!bags) return;
        Show(false);
        bags->SetNextButtonListener([self] {
            if (self) self->ReturnToScreen(false);
        });
        if (GameUIManager* ui = Ui()) ui->SetMenuActive(false, false);
        bags->DisplayObtainedItem(reward.item);
    } else if (reward.item) {
        auto* consumable = dynamic_cast<const ConsumableItem*>(reward.item.get());
        if (!consumable || !infos) {
            Engine::Debug::LogError("DailyRewards: reward " + std::to_string(index) +
                                    " is neither equipable nor a currency");
            return;
        }
        switch (consumable->type) {
            case ConsumableType::Gems:
                infos->SetGems(reward.quantity);
                break;
            case ConsumableType::Coins:
                // Adds to the balance and does not replace it: 100 coins and a quantity of 100
                // make 200.
                infos->SetCoins(reward.quantity);
                break;
            case ConsumableType::Skillpoints:
                infos->SetSkillPoints(reward.quantity);
                break;
            case ConsumableType::Tickets:
                infos->SetTickets(reward.quantity);
                break;
        }
    } else if (reward.lootBoxItem) {
        if (!bags) {
            Engine::Debug::LogError("DailyRewards: no loot-bag manager; the bag is not opened");
            return;
        }
        // Hides just the daily panel and leaves the menu to the bag sequence, whereas the item
        // branch above hides the menu itself.
        Show(false);
        bags->SetNextButtonListener([self] {
            if (self) self->ReturnToScreen(true);
        });
        bags->OpenLootBoxSequence(reward.lootBoxItem, false, false, false);
    }
}

// The way back from the prize display. After a bag (true) the manager is reset before the panel
// returns, after a single item (false) once it is back; the menu comes last in both cases.
void DailyRewards::ReturnToScreen(bool resetFirst) {
    LootBoxManager* bags = LootBoxes();
    if (resetFirst && bags) bags->Reset();
    Show(true);
    if (!resetFirst && bags) bags->Reset();
    if (GameUIManager* ui = Ui()) ui->SetMenuActive(true, false);
}

void DailyRewards::Show(bool show) {
    SetActive(dailyRewardPanel, show);
    SetActive(dailyRewardBackground, show);
    // Hiding leaves the back button and its handler as they are, so a prize display covering the
    // screen does not undo them. BackAction does.
    if (!show) return;
    if (TabBar* tabs = Tabs()) {
        tabs->ShowBackButton(true);
        tabs->onBackButtonPressed.AddOnce(
            Engine::Delegate<void()>::Bind(this, &DailyRewards::BackAction));
    }
    Engine::Ref<DailyRewards> self(this);
    ActionScheduler::DelayedCall(kScrollDelay, this, [self] {
        if (self) self->ScrollToCurrentCard();
    });
}

void DailyRewards::ScrollToCurrentCard() {
    if (TrackFinished() || !scrollViewParent) return;
    Engine::Transform* viewParent = scrollViewParent->parent();
    Engine::Transform* scrollObject = viewParent ? viewParent->parent() : nullptr;
    auto* scroll =
        scrollObject ? scrollObject->gameObject()->GetComponent<Engine::UI::ScrollView>() : nullptr;
    const int length = static_cast<int>(dailyRewardItemsSliced_.size());
    // With 5 rewards and index 2 this is entry 2, the middle card. The checks below reject a
    // negative index before the entry is used.
    const size_t entry = static_cast<size_t>(length - 1 - dailyRewardIndex_);
    if (!scroll || dailyRewardIndex_ < 0 || entry >= cardObjects_.size() || !cardObjects_[entry])
        return;
    // Cards are listed from the last reward at the top down to the first: centre the one of
    // the next reward.
    auto* card = Engine::UI::RectTransform::Of(cardObjects_[entry].Get());
    if (card)
        StartCoroutine(ScrollViewFocusFunctions::FocusOnItemCoroutine(scroll, card, kScrollSpeed));
}

void DailyRewards::BackAction() {
    PlayClick();
    if (TabBar* tabs = Tabs()) {
        tabs->ShowBackButton(false);
        tabs->onBackButtonPressed.Remove(
            Engine::Delegate<void()>::Bind(this, &DailyRewards::BackAction));
    }
    Show(false);
}
