/*
 * Runs a bag opening from the draw to the prize screen. Open draws the prize, builds the reel,
 * shows the 2D or 3D bag and saves the prize, all before the player taps. The tap leads to
 * OpenLootBox, which scrolls the reel until it ends or is skipped, and FinishReel then shows the
 * prize. These later steps only present currentPrize_ and the duplicate result kept by SavePrize.
 * A rewarded video can start the whole sequence again with the same bag.
 */
#include "game/shell/economy/LootBoxManager.h"

#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/render/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiEvent.h"
#include "game/shell/AudioManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameUIManager.h"
#include "game/shell/Localizer.h"
#include "game/shell/MonetizationRemoteConfig.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/ShotCamera.h"
#include "game/shell/VibrationManager.h"
#include "game/shell/economy/GearItem.h"
#include "game/shell/economy/Inventory.h"
#include "sdk/startup/ZantryMoxel.h"

using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;
using Zantry::Moxel::ZantryMoxel;

namespace {

// The three overloads take a raw pointer, a reference to an object or a reference to a component,
// and ignore null, so callers can pass scene fields that are not assigned. For a component, its
// whole object is switched.
void SetActive(Engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}
void SetActive(const Engine::Ref<Engine::GameObject>& go, bool active) {
    SetActive(go.Get(), active);
}
template <class C>
void SetActive(const Engine::Ref<C>& component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}

std::string Localized(const std::string& key) {
    Localizer* localizer = Localizer::Instance();
    // Without a localizer the text is empty rather than the key.
    return localizer ? localizer->GetLocalizedString(key) : std::string();
}

// "Item Ball" for balls and other non-gear items, "Item " + the gear type's name for gear.
std::string ImageChildName(const Item& item) {
    // The returned name must match a child of the card templates and of the prize panels, since
    // both look their picture up by it.
    if (auto* gear = dynamic_cast<const GearItem*>(&item))
        return "Item " + Engine::EnumToString(gear->gearType);
    return "Item Ball";
}

void SetSprite(Engine::Transform* t, const std::string& sprite) {
    // Null is accepted so that the result of Find can be passed in directly; a missing child just
    // keeps the screen without that picture.
    if (!t) return;
    if (auto* image = t->gameObject()->GetComponent<Engine::UI::Image>()) image->sprite = sprite;
}

void SetLabel(Engine::Transform* t, const std::string& text) {
    if (!t) return;
    if (auto* label = t->gameObject()->GetComponent<Engine::UI::Label>()) label->text = text;
}

// Scale from 0.8 up to 1 with an elastic overshoot.
void PopIn(Engine::Transform* t) {
    if (!t) return;
    t->SetLocalScale(Engine::Vector3::one() * 0.8f);
    Tweens::Scale(t, 1.0f, 0.5f)->SetEase(Ease::OutElastic);
}

}  // namespace

// Coins paid when the prize is an item the player already owns. Common and any value not listed
// take the default of 100.
int LootBoxManager::AlreadyOwnedCoins(Rarity rarity) {
    switch (rarity) {
        case Rarity::Rare:
            return 1200;
        case Rarity::Mythic:
            return 3500;
        case Rarity::Tournament:
            return 5000;
        default:
            return 100;
    }
}

Inventory* LootBoxManager::InventoryService() const {
    // The search runs again on each call while the field is unassigned, and may find nothing, so
    // callers check for null.
    return inventory ? inventory.Get() : Engine::FindFirstObjectByType<Inventory>();
}

PlayerInfos* LootBoxManager::Infos() const {
    return playerInfos ? playerInfos.Get() : PlayerInfos::Instance();
}

GameUIManager* LootBoxManager::Ui() const {
    // The assigned manager wins over the one held by GameManager; null means that neither exists,
    // and openings then go on without touching the menu or the background.
    if (uiManager) return uiManager.Get();
    GameManager* hub = GameManager::Instance();
    return hub && hub->uiManager ? hub->uiManager.Get() : nullptr;
}

bool LootBoxManager::LootBag3D() {
    const auto config = MonetizationRemoteConfig::config;
    // Without a config, a default-constructed one supplies the value, so the default is not
    // repeated here.
    return config ? config->lootbag3d : MonetizationRemoteConfig{}.lootbag3d;
}

void LootBoxManager::Start() {
    // Bound once for the life of the button, unlike the open and skip-animation buttons, whose
    // listeners are replaced for each opening.
    if (bonusRVButton)
        bonusRVButton->onClick.AddListener(
            Engine::UI::UiEvent<>::Listener::Bind(this, &LootBoxManager::ButtonBonusRV));
}

void LootBoxManager::OpenLootBoxSequence(std::shared_ptr<const LootBoxItem> lootbox,
                                         bool isBonusLootboxEnabled, bool showFSOnOpen,
                                         bool showFinalPlayed) {
    Open(std::move(lootbox), isBonusLootboxEnabled, showFSOnOpen, showFinalPlayed, false);
}

void LootBoxManager::OpenLootboxShop(std::shared_ptr<const LootBoxItem> lootbox) {
    // A shop bag offers no bonus video and shows no interstitial or final-played object.
    Open(std::move(lootbox), false, false, false, true);
}

void LootBoxManager::Open(std::shared_ptr<const LootBoxItem> lootbox, bool isBonus,
                          bool showFSOnOpen, bool showFinalPlayed, bool fromShop) {
    if (!lootbox) {
        Engine::Debug::LogError("LootBoxManager: no bag to open");
        return;
    }
    // Kept for ShowPrize, which runs much later and decides by it whether to offer the bonus
    // video.
    isBonusEnabled_ = isBonus;
    GameUIManager* ui = Ui();
    // Read once, so that the background and the opening screen follow the same mode throughout
    // this call.
    const bool is3D = LootBag3D();
    if (ui) {
        ui->SetMenuActive(false, false);
        if (!is3D) ui->SetDarkBackgroundActive(true);
    }

    // Bag, draw and prize must be set before the screens below, which read them for sprites and
    // textures and again when the player taps.
    currentLootBox_ = lootbox;
    draw_ = LootBoxDraw(lootbox);
    std::shared_ptr<const Item> prize = draw_.GetRandomItem();
    // The draw gives null when the bag is empty. The menu was hidden above, so it has to come back
    // before leaving, and nothing is saved.
    if (!prize) {
        Engine::Debug::LogError("LootBoxManager: the bag " + lootbox->name +
                                " gives nothing; not opened");
        if (ui) ui->SetMenuActive(true, false);
        return;
    }
    currentPrize_ = prize;

    SetActive(lootBoxUI, true);
    FillReel(prize);

    if (fromShop) {
        if (lootBagOpenTitle) lootBagOpenTitle->text = Localized("Lootbox.BagAcquired");
        SetActive(lootBagOpenSecondElement, false);
    }
    if (is3D)
        Show3DOpening();
    else
        Show2DOpening(showFSOnOpen, showFinalPlayed);

    // Saved before any animation: quitting during them keeps the prize.
    SavePrize(prize);
}

void LootBoxManager::SavePrize(const std::shared_ptr<const Item>& prize) {
    // Cleared first, so that an early return cannot leave the duplicate notice of an earlier
    // opening to be shown with this prize.
    alreadyOwned_ = false;
    alreadyOwnedCoins_ = 0;
    PlayerInfos* infos = Infos();
    if (!infos) {
        Engine::Debug::LogError("LootBoxManager: no player state; the prize is not saved");
        return;
    }
    // Only equipable items can be duplicates: one already owned becomes coins, a new one is
    // collected and unlocked. Other types are collected again each time.
    if (prize->itemType == ItemType::Equipable) {
        // Must be asked before CollectItem, or a new item could already count as owned.
        alreadyOwned_ = infos->HasItem(prize->id);
        if (alreadyOwned_) {
            // Paid here, with the prize, not when the prize screen shows.
            alreadyOwnedCoins_ = AlreadyOwnedCoins(prize->rarity);
            infos->SetCoins(alreadyOwnedCoins_);
        } else {
            infos->CollectItem(prize->id, 1);
            infos->SetNewItemUnlocked(true);
            if (Inventory* inv = InventoryService()) inv->UnlockItem(prize->id);
        }
    } else {
        infos->CollectItem(prize->id, 1);
    }
}

void LootBoxManager::FillReel(const std::shared_ptr<const Item>& prize) {
    if (!listParent) return;
    // The loop runs over a copy of the child list, so that destroying cards cannot change the list
    // being walked.
    for (Engine::Transform* child : std::vector<Engine::Transform*>(listParent->children()))
        Engine::Destroy(child->gameObject());
    for (const auto& item : draw_.FillReel(lootBoxItemCount, lootBoxObtainedItemIndex, prize)) {
        if (!item) continue;
        // Common and any rarity not listed below keep this template.
        const Engine::Template* prefab = &lootBoxItemCommonPrefab;
        switch (item->rarity) {
            case Rarity::Tournament:
                prefab = &lootBoxItemTournamentPrefab;
                break;
            case Rarity::Mythic:
                prefab = &lootBoxItemLegendaryPrefab;
                break;
            case Rarity::Rare:
                prefab = &lootBoxItemRarePrefab;
                break;
            default:
                break;
        }
        Engine::GameObject* card = Engine::Instantiate(*prefab, listParent.Get());
        // A card that cannot be made leaves the reel one short, and the cards after it move up one
        // place, including the prize if it comes later.
        if (!card) {
            Engine::Debug::LogError("LootBoxManager: no card template for " +
                                    Engine::EnumToString(item->rarity) + " items");
            continue;
        }
        Engine::Transform* t = card->transform();
        SetLabel(t->Find("Text Wrap/Item Label"), Localized(item->nameLocalizationKey));
        Engine::Transform* image = t->Find(ImageChildName(*item));
        if (image) {
            image->gameObject()->SetActive(true);
            SetSprite(image, item->icon);
        }
        // Gear cards go without the shadow that other items keep.
        if (dynamic_cast<const GearItem*>(item.get()))
            if (Engine::Transform* shadow = t->Find("Shadow"))
                shadow->gameObject()->SetActive(false);
    }
}

void LootBoxManager::Show2DOpening(bool showFSOnOpen, bool showFinalPlayed) {
    SetActive(lootBagOpenUI, true);
    if (lastDot) {
        lastDot->SetAlpha(0);
        Tweens::Fade(lastDot.Get(), 1, 0.4f)->SetEase(Ease::OutBounce).SetDelay(1);
    }
    if (lootBagImageObject) {
        lootBagImageObject->sprite = currentLootBox_->icon;
        const auto& layers = lootBagImageObject->transform()->children();
        for (size_t i = 0; i < layers.size(); ++i) {
            Engine::Transform* layer = layers[i];
            auto* image = layer->gameObject()->GetComponent<Engine::UI::Image>();
            const float delay = static_cast<float>(i) * 0.3f;
            // Scale and alpha are put back first because the previous opening left the layers at
            // 1.1 and transparent.
            layer->SetLocalScale(Engine::Vector3::one());
            // Layer i starts i * 0.3 seconds late and grows for 0.6 seconds while it fades, so
            // layer 2 starts as layer 0 ends.
            Tweens::Scale(layer, 1.1f, 0.6f)->SetDelay(delay);
            if (image) {
                image->sprite = currentLootBox_->icon;
                image->color.a = 1;
                Tweens::Fade(image, 0, 0.6f)->SetDelay(delay);
            }
        }
    }
    if (bonusButtonBagImage) bonusButtonBagImage->sprite = currentLootBox_->icon;
    SetActive(finalPlayedObject, showFinalPlayed);

    if (!openButton) return;
    // The button is reused by each opening; a listener left from an earlier one would start the
    // reel a second time on the same tap.
    openButton->onClick.RemoveAllListeners();
    // The tap and the end of an interstitial can come after this object is gone, so the callbacks
    // hold a reference and test it before use.
    Engine::Ref<LootBoxManager> self(this);
    openButton->onClick.AddListener([self, showFSOnOpen] {
        auto onDone = [self](bool) {
            if (!self) return;
            SetActive(self->lootBagOpenUI, false);
            SetActive(self->lootBoxScrollRect, true);
            self->OpenLootBox(self->currentPrize_);
        };
        // Shown or not, the bag opens.
        if (showFSOnOpen)
            ZantryMoxel::ShowInterstitial(onDone, false, kOpenInterstitial);
        else
            onDone(false);
    });
}

void LootBoxManager::Show3DOpening() {
    SetActive(lootBagModelOpenUI, true);
    SetActive(lootbagOpeningScene, true);
    SetActive(lootbagModel, true);
    // The dark background stays off while the 3D bag is on screen; the reveal after the tap turns
    // it on again for the reel.
    if (GameUIManager* ui = Ui()) ui->SetDarkBackgroundActive(false);
    if (lootbagModel) {
        if (auto* animator = lootbagModel->GetComponent<Engine::Animator>())
            animator->SetTrigger("Drop");
        std::shared_ptr<Engine::Texture2D> texture =
            currentLootBox_->modelTexture.empty()
                ? nullptr
                : Engine::Texture2D::Load(currentLootBox_->modelTexture);
        for (auto* renderer : lootbagModel->GetComponentsInChildren<Engine::Renderer>(true))
            if (auto material = renderer->material()) material->SetTexture("_BaseMap", texture);
    }
    MoveCamera(TargetPreset::LootboxOpening);

    if (!fullscreenOpenButton) return;
    fullscreenOpenButton->onClick.RemoveAllListeners();
    Engine::Ref<LootBoxManager> self(this);
    fullscreenOpenButton->onClick.AddListener([self] {
        if (!self) return;
        if (VibrationManager* v = VibrationManager::Instance()) v->LightVibration();
        // Swaps the bag for the reel. It is shared by the path with the white flash and the path
        // without it.
        auto reveal = [self] {
            if (!self) return;
            SetActive(self->lootBagModelOpenUI, false);
            SetActive(self->lootBoxScrollRect, true);
            if (GameUIManager* ui = self->Ui()) ui->SetDarkBackgroundActive(true);
            self->OpenLootBox(self->currentPrize_);
        };
        Engine::UI::Image* white = self->lootBagWhiteScreenTransition.Get();
        // The flash is optional: without the image the swap happens at once.
        if (!white) {
            reveal();
            return;
        }
        // Starts fully transparent, so switching the image on does not itself cause a flash.
        white->color = Engine::Color(1, 1, 1, 0);
        white->gameObject()->SetActive(true);
        Engine::Ref<Engine::UI::Image> whiteRef(white);
        // The swap waits until the screen is fully white after 0.25 seconds, which hides the
        // change from model to reel. The white then fades over 0.5 seconds and its object is
        // switched off.
        Tweens::Fade(white, 1, 0.25f)->SetEase(Ease::OutExpo).OnComplete([reveal, whiteRef] {
            reveal();
            if (!whiteRef) return;
            Tweens::Fade(whiteRef.Get(), 0, 0.5f)->OnComplete([whiteRef] {
                if (whiteRef) whiteRef->gameObject()->SetActive(false);
            });
        });
    });
}

void LootBoxManager::OpenLootBox(const std::shared_ptr<const Item>& obtainedItem) {
    if (!obtainedItem) return;
    // The stop position is picked without regard to the card counts. Changing lootBoxItemCount or
    // lootBoxObtainedItemIndex therefore moves the prize card away from where the reel comes to
    // rest.
    const float stop = LootBoxReel::PickStopPosition();
    const int n = currentLootBox_ ? static_cast<int>(currentLootBox_->content.size()) : 0;
    // Click spacing follows the number of items in the bag, not the number of cards on the reel. A
    // bag of ten clicks below 0.9 and then every 0.2; five or fewer use the fixed spacing.
    reel_.emplace(n);

    if (skipOpenAnimButton) {
        SetActive(skipOpenAnimButton, true);
        skipOpenAnimButton->onClick.RemoveAllListeners();
        Engine::Ref<LootBoxManager> self(this);
        skipOpenAnimButton->onClick.AddListener([self] {
            if (!self) return;
            // Killed before finishing, so that the tween does not keep scrolling and reach
            // FinishReel a second time.
            if (self->reelTween_) self->reelTween_->Kill();
            self->FinishReel();
        });
    }

    // A reel still running from an earlier opening would otherwise fight this one over the scroll
    // position.
    if (reelTween_) reelTween_->Kill();
    Engine::Ref<LootBoxManager> self(this);
    reelTween_ = Tweens::Value(
        1, stop, lootBoxDuration,
        [self](float t) {
            if (!self) return;
            if (self->lootBoxScrollRect) self->lootBoxScrollRect->SetVerticalNormalizedPosition(t);
            // Step is true when t has passed the next click position. As OutCirc slows towards the
            // end, the clicks come further apart in time.
            if (self->reel_ && self->reel_->Step(t)) {
                if (VibrationManager* v = VibrationManager::Instance()) v->LightVibration();
                if (AudioManager* a = AudioManager::Instance()) a->PlaySelectorClicSound();
            }
        },
        this);
    reelTween_->SetEase(Ease::OutCirc).OnComplete([self] {
        if (self) self->FinishReel();
    });
}

// Both endings arrive here, the tween running out and the skip button. The handle is dropped
// first, so a later opening finds no finished tween to kill.
void LootBoxManager::FinishReel() {
    reelTween_.reset();
    ShowPrize(currentPrize_, true);
    SetActive(skipOpenAnimButton, false);
}

void LootBoxManager::DisplayObtainedItem(const std::shared_ptr<const Item>& obtainedItem) {
    // For an item shown outside an opening: false keeps out the duplicate notice and the bonus
    // offer, whose state belongs to the last opened bag.
    ShowPrize(obtainedItem, false);
}

void LootBoxManager::ShowPrize(const std::shared_ptr<const Item>& item, bool fromOpening) {
    if (!item) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayOpeningLootBoxSound();
    SetActive(lootBoxScrollRect, false);
    if (GameUIManager* ui = Ui()) ui->SetDarkBackgroundActive(true);
    SetActive(lootBoxWonObjectUI, true);
    SetActive(lootBoxUI, true);

    if (lootBoxWonObjectUI) {
        const std::string r = Engine::EnumToString(item->rarity);
        Engine::Transform* chosen = nullptr;
        for (Engine::Transform* child : lootBoxWonObjectUI->transform()->children()) {
            const std::string& name = child->gameObject()->name;
            // Children with a rarity in their name are hidden, which clears the panel of an
            // earlier prize; children without one are left alone.
            for (const char* rarity : {"Common", "Rare", "Mythic", "Tournament"})
                if (name.find(rarity) != std::string::npos) {
                    child->gameObject()->SetActive(false);
                    break;
                }
            // Only an exact name is chosen. For a Rare prize the child "Rare" is shown again
            // below, while one that merely contains the word stays hidden.
            if (name == r) chosen = child;
        }
        if (chosen) {
            chosen->gameObject()->SetActive(true);
            const bool isGear = dynamic_cast<const GearItem*>(item.get()) != nullptr;
            SetLabel(chosen->Find(r + " Item/Text Wrap/Item Label"),
                     Localized(item->nameLocalizationKey));
            if (Engine::Transform* shadow = chosen->Find(r + " Item/Shadow"))
                shadow->gameObject()->SetActive(!isGear);
            // The panel is reused, so every child picture with "Item" in its name is hidden before
            // the right one is shown. In the reverse order the new picture would be hidden too.
            // "Text Wrap" and "Shadow" do not match and keep their state.
            if (Engine::Transform* holder = chosen->Find(r + " Item"))
                for (Engine::Transform* c : holder->children())
                    if (c->gameObject()->name.find("Item") != std::string::npos)
                        c->gameObject()->SetActive(false);
            if (Engine::Transform* image = chosen->Find(r + " Item/" + ImageChildName(*item))) {
                image->gameObject()->SetActive(true);
                SetSprite(image, item->icon);
            }
            PopIn(chosen);
        }
    }

    // Hidden in every case first, since the notice may still be up from the prize before.
    SetActive(alreadyOwnedNotif, false);
    if (fromOpening && alreadyOwned_) {
        SetActive(alreadyOwnedNotif, true);
        if (alreadyOwnedNotif) PopIn(alreadyOwnedNotif->transform());
        if (alreadyOwnedText) alreadyOwnedText->text = "+ " + std::to_string(alreadyOwnedCoins_);
    }

    // With a bonus on offer the player chooses between the video and skip; otherwise only next is
    // shown. Exactly one of skip and next is switched on.
    if (fromOpening && isBonusEnabled_) {
        ZantryMoxel::OnRewardedVideoButtonShown(kBonusPlacement);
        SetActive(bonusRVButton, true);
        SetActive(skipButton, true);
        SetActive(nextButton, false);
    } else {
        SetActive(bonusRVButton, false);
        SetActive(skipButton, false);
        SetActive(nextButton, true);
    }
}

// Next and skip share one action, which replaces whatever they did before. An empty function
// leaves both buttons without a listener.
void LootBoxManager::SetNextButtonListener(std::function<void()> action) {
    for (Engine::UI::Button* button : {nextButton.Get(), skipButton.Get()}) {
        if (!button) continue;
        button->onClick.RemoveAllListeners();
        if (action) button->onClick.AddListener(action);
    }
}

// Leaves the bag opening screens as they are; Reset also hides the 2D one and moves the camera.
void LootBoxManager::HideLootBoxUI() {
    SetActive(lootBoxUI, false);
    SetActive(lootBoxWonObjectUI, false);
    SetActive(alreadyOwnedNotif, false);
    SetActive(lootBoxScrollRect, false);
}

void LootBoxManager::Reset() {
    HideLootBoxUI();
    SetActive(lootBagOpenUI, false);
    // Back on the menu's shot of the player's own lane.
    MoveCamera(TargetPreset::MainMenu, true);
}

void LootBoxManager::ButtonBonusRV() {
    Engine::Ref<LootBoxManager> self(this);
    ZantryMoxel::ShowRewardedVideo(
        [self](bool rewarded) {
            if (!self) return;
            if (!rewarded) {
                // As if the player had pressed next.
                if (self->nextButton) self->nextButton->onClick.Invoke();
                return;
            }
            // Cleared so that the bonus bag does not offer another bonus; the call below passes
            // false for the same reason.
            self->isBonusEnabled_ = false;
            SetActive(self->lootBoxWonObjectUI, false);
            SetActive(self->alreadyOwnedNotif, false);
            SetActive(self->lootBagOpenUI, false);
            SetActive(self->lootBoxUI, true);
            SetActive(self->lootBoxScrollRect, false);
            // The same bag is drawn afresh and the new prize saved as well. The first prize stays
            // with the player, so drawing the same equipable item again pays its duplicate coins.
            self->OpenLootBoxSequence(self->currentLootBox_, false, false, false);
        },
        kBonusPlacement);
}

void LootBoxManager::MoveCamera(TargetPreset preset, bool laneDelta) {
    GameManager* hub = GameManager::Instance();
    // Without a camera the move is only logged as a warning, and the opening goes on.
    if (hub && hub->cameraMovement)
        hub->cameraMovement->MoveToTarget(preset, 0, laneDelta);
    else
        Engine::Debug::LogWarning("LootBoxManager: no camera to move to " +
                                  Engine::EnumToString(preset));
}
