#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tween.h"
#include "game/shell/economy/Item.h"
#include "game/shell/economy/LootBoxDraw.h"
#include "game/shell/economy/LootBoxItem.h"
#include "game/shell/economy/LootBoxReel.h"

namespace Engine::UI {
class Button;
class CanvasGroup;
class Image;
class Label;
class ScrollView;
}  // namespace Engine::UI
enum class TargetPreset;
class GameUIManager;
class Inventory;
class PlayerInfos;

// Opens loot bags: draws the prize and saves it at once, then plays the opening (a 2D bag
// screen, or the 3D bag model while the remote setting `lootbag3d` is on), a reel of cards
// that stops on the prize, and the prize screen, which may offer a second bag for a rewarded
// video. Coins for an equipable prize the player already owns are paid with the save, so
// leaving during the animations loses nothing; the prize screen only shows them. Animations
// run in scaled game time. Main thread only.
class LootBoxManager : public Engine::Component {
public:
    static constexpr const char* kBonusPlacement = "bonus_lootbox";
    static constexpr const char* kOpenInterstitial = "open_lootbox";

    // The coins an already-owned equipable prize gives instead of the item.
    static int AlreadyOwnedCoins(Rarity rarity);

    // Services; the scene's when not set.
    Engine::Ref<Inventory> inventory;
    Engine::Ref<PlayerInfos> playerInfos;
    Engine::Ref<GameUIManager> uiManager;

    // The reel screen, its vertical scroll view (the reel view) and the card parent.
    Engine::Ref<Engine::GameObject> lootBoxUI;
    Engine::Ref<Engine::UI::ScrollView> lootBoxScrollRect;
    Engine::Ref<Engine::Transform> listParent;
    // Card templates by rarity (legendary is Mythic).
    Engine::Template lootBoxItemCommonPrefab;
    Engine::Template lootBoxItemRarePrefab;
    Engine::Template lootBoxItemLegendaryPrefab;
    Engine::Template lootBoxItemTournamentPrefab;

    // The 2D open screen.
    Engine::Ref<Engine::GameObject> lootBagOpenUI;
    Engine::Ref<Engine::UI::Button> openButton;
    Engine::Ref<Engine::UI::CanvasGroup> lastDot;
    Engine::Ref<Engine::UI::Image> lootBagImageObject;  // its children are layered copies
    Engine::Ref<Engine::GameObject> finalPlayedObject;
    // The open screen's title and its second element, changed for a bag bought in the shop.
    Engine::Ref<Engine::UI::Label> lootBagOpenTitle;
    Engine::Ref<Engine::GameObject> lootBagOpenSecondElement;
    // Skips the reel.
    Engine::Ref<Engine::UI::Button> skipOpenAnimButton;

    // The 3D open screen.
    Engine::Ref<Engine::GameObject> lootBagModelOpenUI;
    Engine::Ref<Engine::UI::Button> fullscreenOpenButton;
    Engine::Ref<Engine::GameObject> lootbagOpeningScene;
    Engine::Ref<Engine::GameObject> lootbagModel;  // with an animator
    Engine::Ref<Engine::UI::Image> lootBagWhiteScreenTransition;

    // The prize screen.
    Engine::Ref<Engine::GameObject> lootBoxWonObjectUI;
    Engine::Ref<Engine::GameObject> alreadyOwnedNotif;
    Engine::Ref<Engine::UI::Label> alreadyOwnedText;
    Engine::Ref<Engine::UI::Button> skipButton;
    Engine::Ref<Engine::UI::Button> nextButton;
    Engine::Ref<Engine::UI::Button> bonusRVButton;
    Engine::Ref<Engine::UI::Image> bonusButtonBagImage;

    int lootBoxItemCount = 30;          // cards on the reel
    int lootBoxObtainedItemIndex = 24;  // the card that holds the prize
    float lootBoxDuration = 5;          // seconds of reel spin

    // Binds the bonus button.
    void Start() override;

    // Opens an earned bag. `showFSOnOpen` asks for an interstitial before the reel (2D
    // opening only); `showFinalPlayed` shows the final-played mark on the open screen.
    void OpenLootBoxSequence(std::shared_ptr<const LootBoxItem> lootbox, bool isBonusLootboxEnabled,
                             bool showFSOnOpen, bool showFinalPlayed);
    // Opens a bag bought in the shop: no bonus, no interstitial, no final-played mark.
    void OpenLootboxShop(std::shared_ptr<const LootBoxItem> lootbox);
    // What the prize screen's next and skip buttons do (every caller sets it before
    // opening).
    void SetNextButtonListener(std::function<void()> action);
    void HideLootBoxUI();
    // HideLootBoxUI, the 2D open screen hidden and the camera back on the main menu.
    void Reset();
    // Shows the prize screen for an item granted elsewhere (no notice, no bonus).
    void DisplayObtainedItem(const std::shared_ptr<const Item>& obtainedItem);
    // Starts the reel that stops on the prize.
    void OpenLootBox(const std::shared_ptr<const Item>& obtainedItem);
    // One draw from the current bag.
    std::shared_ptr<const Item> GetRandomItem() const { return draw_.GetRandomItem(); }
    // The bonus button: a second bag of the same kind after a rewarded video.
    void ButtonBonusRV();

    // The current opening, for the screens and tests.
    const std::shared_ptr<const LootBoxItem>& currentLootBox() const { return currentLootBox_; }
    const std::shared_ptr<const Item>& currentPrize() const { return currentPrize_; }
    bool alreadyOwned() const { return alreadyOwned_; }
    // The coins paid with the save for an already-owned prize (0 otherwise).
    int alreadyOwnedCoins() const { return alreadyOwnedCoins_; }
    bool isBonusEnabled() const { return isBonusEnabled_; }
    const std::optional<LootBoxReel>& reel() const { return reel_; }

private:
    void Open(std::shared_ptr<const LootBoxItem> lootbox, bool isBonus, bool showFSOnOpen,
              bool showFinalPlayed, bool fromShop);
    void SavePrize(const std::shared_ptr<const Item>& prize);
    void FillReel(const std::shared_ptr<const Item>& prize);
    void Show2DOpening(bool showFSOnOpen, bool showFinalPlayed);
    void Show3DOpening();
    void ShowPrize(const std::shared_ptr<const Item>& item, bool fromOpening);
    void FinishReel();
    void MoveCamera(TargetPreset preset, bool laneDelta = false);
    Inventory* InventoryService() const;
    PlayerInfos* Infos() const;
    GameUIManager* Ui() const;
    static bool LootBag3D();

    std::shared_ptr<const LootBoxItem> currentLootBox_;
    std::shared_ptr<const Item> currentPrize_;
    LootBoxDraw draw_;
    bool alreadyOwned_ = false;
    int alreadyOwnedCoins_ = 0;
    bool isBonusEnabled_ = false;
    std::optional<LootBoxReel> reel_;
    Engine::Tweening::TweenPtr reelTween_;
};
