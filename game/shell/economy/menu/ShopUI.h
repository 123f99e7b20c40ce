#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/storage/TimeSpan.h"
#include "game/shell/menu/MenuScreen.h"

namespace Engine::UI {
class Button;
class Label;
class ScrollView;
}  // namespace Engine::UI
namespace Zantry::Moxel {
struct ZantryMoxelInitCallbackResult;
}
class AudioManager;
class Shop;
class ShopPopinUI;
struct ShopItem;

// The shop tab: the free offers that come back after a cooldown, the skill point, the coin
// packs and the loot bags, each sold through the shop model; paid offers are confirmed in
// the shop popin. Main thread; nothing of its own is saved.
class ShopUI : public MenuScreen {
public:
    static constexpr double kFreePlayCooldownHours = 12;

    // Child 1 holds the free-coins, free-gems and free-bag buttons, in this order.
    Engine::Ref<Engine::GameObject> freeOffersSection;
    // Child 1's first button sells "skillpoint_1".
    Engine::Ref<Engine::GameObject> skillPointsSection;
    Engine::Ref<Engine::GameObject> coinsSection;
    std::vector<Engine::Ref<Engine::GameObject>> coinsItemCards;  // "coins_1".. "coins_6"
    Engine::Ref<Engine::GameObject> lootBoxSection;
    std::vector<Engine::Ref<Engine::GameObject>> lootBoxItemCards;  // "lootbox_1".. "lootbox_3"

    Engine::Ref<Engine::GameObject> shopPanel;
    Engine::Ref<Engine::GameObject> shopBG;
    Engine::Ref<Engine::UI::ScrollView> scrollRect;
    Engine::Ref<Shop> shop;  // the scene's when unset
    Engine::Ref<ShopPopinUI> shopPopinUI;
    Engine::Ref<AudioManager> audioManager;
    // The side modes' special offer: an authored popup shown or hidden on request.
    Engine::Ref<Engine::GameObject> specialOfferPopin;

    // Set to an offer's timer label while it is on cooldown; empty otherwise.
    Engine::Ref<Engine::UI::Label> freeCoinsCooldownText;
    Engine::Ref<Engine::UI::Label> freeGemsCooldownText;
    Engine::Ref<Engine::UI::Label> freeLootBoxCooldownText;
    Engine::Ref<Engine::UI::Label> freeSkillPointCooldownText;

    void Awake() override;
    void OnDestroy() override;
    // The cooldown labels, written once the frame's logic has run.
    void LateUpdate() override;

    void Show(bool value) override;
    MenuTab Tab() const override { return MenuTab::Shop; }
    bool HasTabBadge() const override { return HasNewGiftNotification(); }
    void RefreshUI();
    // The tab bar's badge: a free offer is ready.
    bool HasNewGiftNotification() const { return HasNewGiftAvailable(); }
    // False only while "free_coins", "free_gems", "free_lootbox" and "skillpoint_1" all have
    // a cooldown.
    bool HasNewGiftAvailable() const;
    void AnimateShop();
    void ShowSpecialOfferPopin(bool value);

    // The 12-hour free-play cooldown stamped under `id`: stamp + 12 h - now, negative once
    // run out (hugely so for an id never stamped).
    static Engine::TimeSpan GetCooldown(const std::string& id);
    // Digits grouped by thousands in the current culture, no decimals.
    static std::string FormatNumber(long long number);

private:
    Shop* Model() const;
    std::shared_ptr<const ShopItem> Offer(const std::string& id) const;
    void UpdateFreeOffers();
    void UpdateSkillPointsSection();
    void UpdateCoinsSection();
    void UpdateLootboxSection();
    // A paid card's price and its confirm-then-buy handler; the offer, or null when the shop
    // has none under `id`.
    std::shared_ptr<const ShopItem> BindPaidCard(Engine::GameObject* card, const std::string& id,
                                                 bool leaveShop);
    // Timer or ready marker of one free offer's button; true when it is ready.
    bool SetFreeButtonState(Engine::GameObject* button, const std::string& id, int readyMarker,
                            Engine::Ref<Engine::UI::Label>& cooldownText);
    void OnInitFinished(const Zantry::Moxel::ZantryMoxelInitCallbackResult& result);
    void PlayClick() const;

    // Which offer each cooldown label counts down.
    struct CooldownLabel {
        Engine::Ref<Engine::UI::Label>* label;
        const char* id;
    };
    std::vector<CooldownLabel> cooldownLabels_;
};
