/*
 * Fills the shop tab from the Shop model and turns clicks into purchases. Show(true) redraws the
 * sections through RefreshUI and then plays their opening animation. A redraw clears a button's
 * listeners before it adds a new one, so it can be repeated without doubling purchases. Free
 * offers are bought straight from the click, while paid cards go through the popin's confirm
 * callback first. SetFreeButtonState points the cooldown label members at a timer or empties them,
 * and LateUpdate writes the remaining time into those that are set.
 */
#include "game/shell/economy/menu/ShopUI.h"

#include "engine/core/Engine.h"
#include "engine/storage/NumberFormat.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/shell/AudioManager.h"
#include "game/shell/IButtonAnimation.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/RemoteConfig.h"
#include "game/shell/Utils.h"
#include "game/shell/economy/EconomyClock.h"
#include "game/shell/economy/Shop.h"
#include "game/shell/economy/menu/ShopPopinUI.h"
#include "game/shell/menu/ChildPath.h"
#include "sdk/startup/ZantryMoxel.h"

using Engine::GameObject;
using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;
using Engine::UI::Button;
using Engine::UI::Label;
using Zantry::Moxel::ZantryMoxel;

namespace {

constexpr float kSectionDuration = 0.3f;
constexpr float kSectionDelay = 0.45f;

// The animation is searched for from the button up through its parents, so it may sit on an
// ancestor. A null button or a missing animation simply plays nothing.
void Press(GameObject* button) {
    if (auto* animation = button ? button->GetComponentInParent<IButtonAnimation>(true) : nullptr)
        animation->ButtonAnimation();
}

Button* ButtonOf(GameObject* go) {
    return go ? go->GetComponent<Button>() : nullptr;
}

void SetText(Label* label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

void ShopUI::Awake() {
    if (!audioManager) audioManager = AudioManager::Instance();
    // The table keeps the addresses of the four label members, not the labels they hold now, so
    // LateUpdate follows each change SetFreeButtonState makes. The ids must match those passed
    // along with the same members there.
    cooldownLabels_ = {{&freeCoinsCooldownText, "free_coins"},
                       {&freeGemsCooldownText, "free_gems"},
                       {&freeLootBoxCooldownText, "free_lootbox"},
                       {&freeSkillPointCooldownText, "skillpoint_1"}};
    ZantryMoxel::SubscribeOnInitFinishedEvent(
        ZantryMoxel::InitHandler::Bind(this, &ShopUI::OnInitFinished));
}

void ShopUI::OnDestroy() {
    // Binds the same object and method as Awake to name the subscription being dropped, so the two
    // must change together.
    ZantryMoxel::UnSubscribeOnInitFinishedEvent(
        ZantryMoxel::InitHandler::Bind(this, &ShopUI::OnInitFinished));
}

void ShopUI::OnInitFinished(const Zantry::Moxel::ZantryMoxelInitCallbackResult&) {
    const auto config = RemoteConfig::config;
    // Without a loaded config, the flag comes from a default-constructed RemoteConfig. The value
    // is only logged here.
    const bool tournament = config ? config->tournamentMode : RemoteConfig{}.tournamentMode;
    Engine::Debug::Log(std::string("Tournament Mode: ") + (tournament ? "True" : "False"));
}

// An assigned shop wins; otherwise the scene is searched again on each call, as the result is not
// kept. It can be null, so callers test it.
Shop* ShopUI::Model() const {
    return shop ? shop.Get() : Engine::FindFirstObjectByType<Shop>();
}

std::shared_ptr<const ShopItem> ShopUI::Offer(const std::string& id) const {
    Shop* model = Model();
    return model ? model->GetShopItem(id) : nullptr;
}

void ShopUI::PlayClick() const {
    AudioManager* audio = audioManager ? audioManager.Get() : AudioManager::Instance();
    if (audio) audio->PlayMenuClicButtonSound();
}

void ShopUI::Show(bool value) {
    if (shopPanel) shopPanel->SetActive(value);
    if (shopBG) shopBG->SetActive(value);
    // Hiding stops here, so the cards keep their last contents until the next Show(true) redraws
    // them.
    if (!value) return;
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
    RefreshUI();
    AnimateShop();
}

void ShopUI::RefreshUI() {
    UpdateFreeOffers();
    UpdateSkillPointsSection();
    UpdateCoinsSection();
    UpdateLootboxSection();
}

bool ShopUI::HasNewGiftAvailable() const {
    Shop* model = Model();
    // Without a shop model there is no gift to announce. Otherwise one ready offer is enough: with
    // three cooling and "skillpoint_1" ready, the answer is true.
    if (!model) return false;
    for (const char* id : {"free_coins", "free_gems", "free_lootbox", "skillpoint_1"}) {
        auto offer = model->GetShopItem(id);
        // An offer the shop does not sell is never ready.
        if (offer && !Shop::HasCooldown(*offer)) return true;
    }
    return false;
}

bool ShopUI::SetFreeButtonState(GameObject* button, const std::string& id, int readyMarker,
                                Engine::Ref<Label>& cooldownText) {
    // Listeners go before any early return, so a button that is cooling down or has no offer does
    // nothing when clicked. The caller adds a listener only when this method returns true.
    if (Button* b = ButtonOf(button)) b->onClick.RemoveAllListeners();
    auto offer = Offer(id);
    // An unknown offer stays as authored, without handlers.
    if (!offer || !button) return false;
    const bool cooling = Shop::HasCooldown(*offer);
    // Under child 1, child 2 is the timer and readyMarker the index of the ready art: 1 for the
    // free coins, 0 for the other offers. Exactly one of the two is switched on.
    SetChildActive(button, {1, 2}, cooling);
    SetChildActive(button, {1, readyMarker}, !cooling);
    if (cooling) {
        cooldownText = ChildComponent<Label>(button, {1, 2, 0});
        return false;
    }
    // Emptying the member makes LateUpdate skip this offer once it is ready.
    cooldownText = nullptr;
    return true;
}

void ShopUI::UpdateFreeOffers() {
    GameObject* coins = ChildAt(freeOffersSection.Get(), {1, 0});
    GameObject* gems = ChildAt(freeOffersSection.Get(), {1, 1});
    GameObject* bag = ChildAt(freeOffersSection.Get(), {1, 2});
    if (auto offer = Offer("free_coins"))
        SetText(ChildComponent<Label>(coins, {3, 0}), FormatNumber(offer->coins));
    if (auto offer = Offer("free_gems"))
        SetText(ChildComponent<Label>(gems, {3, 0}), FormatNumber(offer->gems));

    // The handlers capture Refs and test them, because a click or a purchase callback can come
    // after this screen or the button is gone.
    Engine::Ref<ShopUI> self(this);
    Engine::Ref<GameObject> coinsRef(coins), gemsRef(gems), bagRef(bag);
    if (SetFreeButtonState(coins, "free_coins", 1, freeCoinsCooldownText))
        ButtonOf(coins)->onClick.AddListener(Engine::Delegate<void()>([self, coinsRef] {
            if (!self) return;
            self->PlayClick();
            if (Shop* model = self->Model()) model->Purchase("free_coins");
            Press(coinsRef.Get());
            // The redraw removes the very listener that is running, so it stays the last step. The
            // second test of self covers a screen that went away during the purchase or the
            // animation.
            if (self) self->UpdateFreeOffers();
        }));
    if (SetFreeButtonState(gems, "free_gems", 0, freeGemsCooldownText))
        ButtonOf(gems)->onClick.AddListener(Engine::Delegate<void()>([self, gemsRef] {
            if (!self) return;
            self->PlayClick();
            if (Shop* model = self->Model())
                model->Purchase("free_gems", [self] {
                    // The gems redraw waits for the purchase's callback, whereas the press
                    // animation below plays on every click.
                    if (self) self->UpdateFreeOffers();
                });
            Press(gemsRef.Get());
        }));
    if (SetFreeButtonState(bag, "free_lootbox", 0, freeLootBoxCooldownText))
        ButtonOf(bag)->onClick.AddListener(Engine::Delegate<void()>([self, bagRef] {
            if (!self) return;
            self->PlayClick();
            // Only a completed purchase leaves the shop, so that the bag opening is seen.
            if (Shop* model = self->Model())
                model->Purchase("free_lootbox", [self] {
                    if (self) self->Show(false);
                });
            Press(bagRef.Get());
        }));
}

void ShopUI::UpdateSkillPointsSection() {
    GameObject* button = ChildAt(skillPointsSection.Get(), {1, 0});
    // The amount is written before the readiness test, so it also shows during a cooldown.
    if (auto offer = Offer("skillpoint_1"))
        SetText(ChildComponent<Label>(button, {3, 0}), FormatNumber(offer->skillpoints));
    if (!SetFreeButtonState(button, "skillpoint_1", 0, freeSkillPointCooldownText)) return;
    Engine::Ref<ShopUI> self(this);
    Engine::Ref<GameObject> ref(button);
    ButtonOf(button)->onClick.AddListener(Engine::Delegate<void()>([self, ref] {
        if (!self) return;
        self->PlayClick();
        if (Shop* model = self->Model()) model->Purchase("skillpoint_1");
        Press(ref.Get());
        if (self) self->UpdateSkillPointsSection();
    }));
}

void ShopUI::UpdateCoinsSection() {
    for (size_t i = 0; i < coinsItemCards.size(); ++i) {
        GameObject* card = coinsItemCards[i].Get();
        // Ids count from 1 and indexes from 0, so card 0 sells "coins_1". The order of the cards
        // in the list therefore decides what each one sells.
        auto offer = BindPaidCard(card, "coins_" + std::to_string(i + 1), false);
        if (offer) SetText(ChildComponent<Label>(card, {3, 0}), FormatNumber(offer->coins));
    }
}

void ShopUI::UpdateLootboxSection() {
    // Passing true closes the shop after a completed purchase; the coin cards pass false and leave
    // it open.
    for (size_t i = 0; i < lootBoxItemCards.size(); ++i)
        BindPaidCard(lootBoxItemCards[i].Get(), "lootbox_" + std::to_string(i + 1), true);
}

std::shared_ptr<const ShopItem> ShopUI::BindPaidCard(GameObject* card, const std::string& id,
                                                     bool leaveShop) {
    Button* button = ButtonOf(card);
    if (!button) return nullptr;
    // Cleared before the offer lookup, so a card whose offer has disappeared does not keep selling
    // through its old handler.
    button->onClick.RemoveAllListeners();
    auto offer = Offer(id);
    if (!offer) return nullptr;
    SetText(ChildComponent<Label>(card, {1, 4, 0}), FormatNumber(offer->price));
    Engine::Ref<ShopUI> self(this);
    Engine::Ref<GameObject> ref(card);
    // The handler shares ownership of the offer, so the popin is given the same offer object whose
    // price was written on the card.
    button->onClick.AddListener(Engine::Delegate<void()>([self, ref, offer, leaveShop] {
        if (!self) return;
        self->PlayClick();
        // Without a popin nothing can be confirmed, so a click gives only the sound and the
        // animation and buys nothing.
        if (ShopPopinUI* popin = self->shopPopinUI.Get()) {
            const std::string id = offer->id;
            // The confirm callback keeps just the id and looks the model up again, since the
            // player may confirm much later than the click.
            popin->ShowConfirmPurchasePopin(true, offer, [self, id, leaveShop] {
                Shop* model = self ? self->Model() : nullptr;
                if (!model) return;
                // Only a completed purchase closes anything: a failed one leaves the popin
                // to the shop's insufficient-currency answer.
                model->Purchase(id, [self, leaveShop] {
                    if (!self) return;
                    if (self->shopPopinUI)
                        self->shopPopinUI->ShowPopin(false, ShopPopinUI::kAnimDuration);
                    if (leaveShop) self->Show(false);
                });
            });
        }
        Press(ref.Get());
    }));
    return offer;
}

void ShopUI::LateUpdate() {
    Shop* model = nullptr;
    for (const CooldownLabel& each : cooldownLabels_) {
        Label* label = each.label->Get();
        if (!label) continue;
        // The model is looked up at the first label that is set and reused for the rest of the
        // pass, so a frame with no running timer never searches the scene.
        if (!model && !(model = Model())) return;
        auto offer = model->GetShopItem(each.id);
        if (offer) label->text = Utils::TimeSpanToText(Shop::GetCooldown(*offer), false, true);
    }
}

void ShopUI::AnimateShop() {
    for (const auto* section :
         {&freeOffersSection, &skillPointsSection, &coinsSection, &lootBoxSection}) {
        if (!*section) continue;
        Engine::Transform* t = (*section)->transform();
        // Ends a tween left from an earlier opening, which would otherwise write to the same scale
        // as the new one.
        Tweens::Kill(t);
        Engine::Vector3 scale = t->localScale();
        // Only x is flattened; y and z keep their values. Each section stays invisible for the
        // 0.45 s delay, then widens for 0.3 s, ending 0.75 s after the call. OutBack overshoots
        // full width before settling.
        scale.x = 0;
        t->SetLocalScale(scale);
        Tweens::ScaleX(t, 1, kSectionDuration)->SetEase(Ease::OutBack).SetDelay(kSectionDelay);
    }
}

void ShopUI::ShowSpecialOfferPopin(bool value) {
    if (specialOfferPopin) specialOfferPopin->SetActive(value);
}

// Counts from the player state's stamp with a fixed 12 hours, while the timer labels use
// Shop::GetCooldown. A stamp of 08:00 read at 15:00 gives 5 hours, and at 21:00 minus 1 hour.
// Without a player state the minimum date stands in, so the cooldown reads as long over.
Engine::TimeSpan ShopUI::GetCooldown(const std::string& id) {
    PlayerInfos* infos = PlayerInfos::Instance();
    const Engine::DateTime stamp =
        infos ? infos->GetLastUpdatedTime(id) : Engine::DateTime::MinValue();
    return (stamp + Engine::TimeSpan::FromHours(kFreePlayCooldownHours)) - EconomyClock::Now();
}

// In a culture that groups with commas, 12500 becomes "12,500".
std::string ShopUI::FormatNumber(long long number) {
    return Engine::NumberFormat::ToString(static_cast<int64_t>(number), "N0");
}
