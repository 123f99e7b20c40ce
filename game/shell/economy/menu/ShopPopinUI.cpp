/*
 * Drives the shop popin: public calls select one content, fill its texts and pass through
 * ShowPopin, which holds the single open flag and runs the animations. Start also ties the popin
 * to the shop's insufficient-currency event, and OnDestroy unties it and stops the tweens. Labels,
 * images and contents may be absent, in which case their step is skipped.
 */
#include "game/shell/economy/menu/ShopPopinUI.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/shell/AudioManager.h"
#include "game/shell/Localizer.h"
#include "game/shell/MonetizationRemoteConfig.h"
#include "game/shell/economy/Shop.h"
#include "game/shell/economy/menu/ShopUI.h"
#include "game/shell/menu/ChildPath.h"

using Engine::GameObject;
using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;
using Engine::UI::Image;
using Engine::UI::Label;

namespace {

template <class... Args>
std::string Localized(const std::string& key, Args&&... args) {
    // Without a Localizer the text is empty, so callers need no check of their own.
    Localizer* localizer = Localizer::Instance();
    return localizer ? localizer->GetLocalizedString(key, std::forward<Args>(args)...)
                     : std::string();
}

void SetText(Label* label, const std::string& text) {
    if (label) label->text = text;
}

// Accepts a null object as well as one without an Image, so paths that lead nowhere in the card
// can be passed straight in.
void SetSprite(GameObject* go, const std::string& sprite) {
    if (Image* image = go ? go->GetComponent<Image>() : nullptr) image->sprite = sprite;
}

void PlayClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMenuClicButtonSound();
}

}  // namespace

void ShopPopinUI::Start() {
    if (!shop) shop = Engine::FindFirstObjectByType<Shop>();
    if (shop) {
        shop->onInsufficientCurrency.Add(
            Engine::Event<std::shared_ptr<const ShopItem>>::Handler::Bind(
                this, &ShopPopinUI::NotEnoughCurrencyPopin));
        // Remembers the shop actually subscribed to. The shop field is public and may be changed
        // later, and OnDestroy must remove the handler from the right one.
        subscribedTo_ = shop;
    }
    if (popinCloseButton)
        popinCloseButton->onClick.AddListener(
            Engine::Delegate<void()>::Bind(this, &ShopPopinUI::Hide));
}

void ShopPopinUI::OnDestroy() {
    // Binding the same object and method again yields the handler to remove, so this pair must
    // stay equal to the one in Start.
    if (subscribedTo_)
        subscribedTo_->onInsufficientCurrency.Remove(
            Engine::Event<std::shared_ptr<const ShopItem>>::Handler::Bind(
                this, &ShopPopinUI::NotEnoughCurrencyPopin));
    // The targets have to be the ones ShowPopin animates, the wrap's transform and the background
    // image, for the running tweens to be found.
    if (popinWrap) Tweens::Kill(popinWrap->transform());
    if (popinBG) Tweens::Kill(popinBG.Get());
}

void ShopPopinUI::ShowPopin(bool value, float animDuration) {
    // Makes repeated calls harmless: opening an open popin would otherwise restart it from scale
    // zero. The flag changes before the animation, so IsOpen is already false while the popin is
    // still shrinking.
    if (value == open_) return;
    open_ = value;
    GameObject* wrap = popinWrap.Get();
    Image* background = popinBG.Get();
    // A close still running ends where it is: the opening starts from zero anyway.
    if (wrap) Tweens::Kill(wrap->transform());
    if (background) Tweens::Kill(background);
    if (value) {
        if (wrap) {
            wrap->SetActive(true);
            wrap->transform()->SetLocalScale(Engine::Vector3::zero());
            Tweens::Scale(wrap->transform(), 1, animDuration)->SetEase(Ease::InSine);
        }
        if (background) {
            background->gameObject()->SetActive(true);
            // Only the alpha is reset, so the background keeps its own colour for the fade.
            Engine::Color c = background->color;
            c.a = 0;
            background->color = c;
            Tweens::Fade(background, kBackgroundOpacity, animDuration)->SetEase(Ease::InSine);
        }
        return;
    }
    // Closing is quicker than opening: 0.15 seconds become 0.105.
    const float duration = 0.7f * animDuration;
    if (wrap) {
        // The callback runs after the tween's duration, so it tests a Ref before using the object.
        // A reopening kills this tween first; left running, it would switch the reopened popin
        // off.
        Engine::Ref<GameObject> ref(wrap);
        Tweens::Scale(wrap->transform(), 0, duration)->SetEase(Ease::OutSine).OnComplete([ref] {
            if (ref) ref->SetActive(false);
        });
    }
    if (background) {
        Engine::Ref<GameObject> ref(background->gameObject());
        Tweens::Fade(background, 0, duration)->SetEase(Ease::OutSine).OnComplete([ref] {
            if (ref) ref->SetActive(false);
        });
    }
}

void ShopPopinUI::NotEnoughCurrencyPopin(std::shared_ptr<const ShopItem> shopItem) {
    if (shopItem && shopItem->currencyType == CurrencyType::Gems) ShowGemsPopin(true);
}

// The content is recognised by the address of its Ref, so callers must pass the field itself. A
// copy would match none of the three and hide them all, as does show set to false.
void ShopPopinUI::ShowContent(const Engine::Ref<GameObject>& content, bool show) {
    for (const Engine::Ref<GameObject>* each :
         {&popinConfirmPurchaseContent, &popinGemsContent, &popinSkillPointContent})
        if (*each) (*each)->SetActive(each == &content ? show : false);
}

// Closing leaves the title alone. As there is one open flag for the contents, passing false closes
// the popin whichever of them was showing.
void ShopPopinUI::ShowGemsPopin(bool show) {
    ShowContent(popinGemsContent, show);
    if (show) SetText(popinTitle.Get(), Localized("Shop.NotEnoughGems"));
    ShowPopin(show, kAnimDuration);
}

void ShopPopinUI::ShowSkillPointsPopin(bool show) {
    ShowContent(popinSkillPointContent, show);
    if (show) SetText(popinTitle.Get(), Localized("Shop.NotEnoughSkillPoints"));
    ShowPopin(show, kAnimDuration);
}

void ShopPopinUI::ShowConfirmPurchasePopin(bool show, std::shared_ptr<const ShopItem> shopItem,
                                           std::function<void()> onConfirm) {
    ShowContent(popinConfirmPurchaseContent, show);
    if (show && shopItem) {
        FillConfirmation(*shopItem);
        if (auto* confirm =
                ChildComponent<Engine::UI::Button>(popinConfirmPurchaseContent.Get(), {3})) {
            // The button is reused from offer to offer. Without clearing it, one click would also
            // run the actions of offers shown before.
            confirm->onClick.RemoveAllListeners();
            // Keeps its own copy of the action, which may be empty: the click then only plays its
            // sound. The popin stays open unless the action closes it.
            confirm->onClick.AddListener(Engine::Delegate<void()>([onConfirm] {
                PlayClick();
                if (onConfirm) onConfirm();
            }));
        }
    }
    ShowPopin(show, kAnimDuration);
}

// Coins take precedence for the description, so an offer of 35000 coins reads +35,000 followed by
// the localized word, even if it has other content.
void ShopPopinUI::FillConfirmation(const ShopItem& offer) {
    GameObject* content = popinConfirmPurchaseContent.Get();
    if (offer.coins > 0)
        SetText(ChildComponent<Label>(content, {2}),
                "+" + ShopUI::FormatNumber(offer.coins) + " " + Localized("Shop.Coins"));
    else if (!offer.content.empty())
        SetText(ChildComponent<Label>(content, {2}), Localized("Lootbox.Content.1", ""));
    SetText(ChildComponent<Label>(content, {3, 1, 0}), std::to_string(offer.price));
    // The parameter is itself a key: it is localized first and the result inserted into the
    // localized name.
    SetText(popinTitle.Get(), Localized(offer.name, Localized(offer.nameParameter)));

    // From the card, {2, 0} is the background, {2, 1, 2} the bag picture, {2, 2} the icon and {3,
    // 0} the coins label. These paths depend on the child order, so a rearranged card needs new
    // numbers here.
    GameObject* card = ChildAt(content, {0, 0});
    GameObject* icon = ChildAt(card, {2, 2});
    GameObject* bagPicture = ChildAt(card, {2, 1, 2});
    GameObject* background = ChildAt(card, {2, 0});
    GameObject* coinsLabel = ChildAt(card, {3, 0});
    SetSprite(icon, offer.icon);
    SetText(coinsLabel ? coinsLabel->GetComponent<Label>() : nullptr,
            ShopUI::FormatNumber(offer.coins));
    const bool bag = offer.lootboxItem != nullptr;
    if (bag) {
        const auto config = MonetizationRemoteConfig::config;
        // With no remote config loaded, the default of a newly made MonetizationRemoteConfig
        // decides which picture is used.
        const bool bag3d = config ? config->lootbag3d : MonetizationRemoteConfig{}.lootbag3d;
        SetSprite(bagPicture, bag3d ? offer.lootboxItem->icon3d : offer.lootboxItem->icon);
        SetSprite(background, offer.background);
    }
    // All four parts are set both ways, because the same card serves the next offer: a bag
    // followed by coins must get its icon back and lose the bag picture.
    if (icon) icon->SetActive(!bag);
    // The label's parent is switched, so whatever else is grouped with the amount disappears
    // together with it.
    if (coinsLabel && coinsLabel->transform()->parent())
        coinsLabel->transform()->parent()->gameObject()->SetActive(!bag);
    if (bagPicture) bagPicture->SetActive(bag);
    if (background) background->SetActive(bag);
}
