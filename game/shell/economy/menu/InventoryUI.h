#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/storage/Record.h"
#include "game/shell/economy/ItemSummary.h"
#include "game/shell/menu/MenuScreen.h"

namespace Engine::UI {
class Button;
class Label;
class Slider;
}  // namespace Engine::UI
namespace Zantry::Moxel {
struct ZantryMoxelInitCallbackResult;
}
class Inventory;
class ShopPopinUI;
class SkinManager;
class TabBar;
class MenuTutorialSteps;

enum class InventoryUIState {
    Hide = 0,
    InventoryDisplay = 1,
    InventoryList = 2,
    InventoryFocus = 3,
    InventoryReplace = 4,
    Appearance = 5
};
ENGINE_ENUM(InventoryUIState, Hide, InventoryDisplay, InventoryList, InventoryFocus,
            InventoryReplace, Appearance)

// The inventory tab: the equipped balls and gear with their summed stats, the lists of
// every other item, a focus card that equips, upgrades or unlocks one item, the view that
// picks the equipped ball a new one replaces, and the appearance popin. Its views form a
// small state machine with a history the back button walks back. It changes the player's
// state only through the inventory model and the player state. Main thread.
//
// Every card template has the same children: 0 to 3 the rarity frames (Tournament, Mythic,
// Rare, Common), 4 the art (its child 1 the icon), 5 the name, 7 the level block (0/0 the
// level, 1/0 the score, 2 the upgrade marker), 8 the locked overlay, 9 the mark of a
// buyable locked item, 10 that of a locked Tournament item; an Outline marks the equipped
// item in the lists, a Button takes the click.
class InventoryUI : public MenuScreen {
public:
    static constexpr float kFocusDuration = 0.15f;
    static constexpr float kFocusOpacity = 0.9f;
    static constexpr float kSliderScale = 50;
    static constexpr const char* kVideoPlacement = "inventory_buy_rv";

    // The screen root: active while the tab is shown.
    Engine::Ref<Engine::GameObject> inventoryUI;

    // ---- card templates ----
    Engine::Template rowPrefab;
    Engine::Template spacerBallPrefab;
    Engine::Template ballItemPrefab;
    Engine::Template shirtItemPrefab;
    Engine::Template shoesItemPrefab;
    Engine::Template glovesItemPrefab;
    Engine::Template emptyItemPrefab;

    // ---- backgrounds ----
    Engine::Ref<Engine::GameObject> transparentDarkBG;
    Engine::Ref<Engine::GameObject> replaceBG;

    // ---- equipment panel (child 0 a scroll view) ----
    Engine::Ref<Engine::GameObject> inventoryDisplay;
    std::vector<Engine::Ref<Engine::GameObject>> inventoryDisplayBalls;
    std::vector<Engine::Ref<Engine::GameObject>> inventoryDisplayGear;
    std::vector<Engine::Ref<Engine::UI::Slider>> inventoryStatsSliders;
    std::vector<Engine::Ref<Engine::UI::Label>> inventoryStatsValues;
    Engine::Ref<Engine::UI::Label> globalScoreText;

    // ---- equipment tabs (child 0 a scroll view); sections: child 1 holds the list ----
    Engine::Ref<Engine::GameObject> inventoryDisplayTabs;
    std::vector<Engine::Ref<Engine::GameObject>> ballTabEquippedDisplay;
    Engine::Ref<Engine::GameObject> ballTabEquippedSection;
    Engine::Ref<Engine::GameObject> ballTabAllSection;
    std::vector<Engine::Ref<Engine::GameObject>> gearTabEquippedDisplay;
    Engine::Ref<Engine::GameObject> gearTabEquippedSection;
    Engine::Ref<Engine::GameObject> gearTabAllSection;
    // One per stat type, in StatType order.
    std::vector<Engine::Ref<Engine::UI::Slider>> inventoryTabStatsSliders;
    std::vector<Engine::Ref<Engine::UI::Label>> inventoryTabStatsValues;
    Engine::Ref<Engine::UI::Label> tabGlobalScoreText;

    // ---- list view: unlocked items, then locked ones ----
    Engine::Ref<Engine::GameObject> inventoryList;
    std::vector<Engine::Ref<Engine::GameObject>> inventoryListSections;

    // ---- focus card: child 0 the background image, child 1 the card ----
    Engine::Ref<Engine::GameObject> inventoryFocus;
    Engine::Ref<Engine::GameObject> tagEquipped;
    Engine::Ref<Engine::GameObject> tagCommon;
    Engine::Ref<Engine::GameObject> tagRare;
    Engine::Ref<Engine::GameObject> tagMythic;
    Engine::Ref<Engine::GameObject> tagTournament;
    Engine::Ref<Engine::UI::Label> inventoryFocusItemName;
    Engine::Ref<Engine::UI::Label> inventoryFocusItemScore;
    Engine::Ref<Engine::GameObject> inventoryFocusItemCardSlot;
    // One per stat type: child 0 the value's slider, 1 the next level's, 2 the value's
    // label, 3 the next value's label.
    std::vector<Engine::Ref<Engine::GameObject>> inventoryFocusItemStat;
    // The two upgrade buttons: child 0 the price block, its child 0 the price label. Their
    // parent is the upgrade area, the equip buttons' parent the equip area, the unlock
    // buttons' parent the unlock area; the unlock buttons' child 0 holds their label.
    Engine::Ref<Engine::UI::Button> inventoryFocusUpgradeButton;
    Engine::Ref<Engine::UI::Button> inventoryFocusEquipButton;
    Engine::Ref<Engine::UI::Button> inventoryFocusUpgradeLockedButton;
    Engine::Ref<Engine::UI::Button> inventoryFocusAlreadyEquipLockedButton;
    Engine::Ref<Engine::UI::Button> inventoryFocusEquipLockedButton;
    Engine::Ref<Engine::UI::Button> inventoryFocusBuyRVButton;
    Engine::Ref<Engine::UI::Button> inventoryFocusBuyGemsButton;

    // ---- replace view ----
    Engine::Ref<Engine::GameObject> inventoryReplace;
    std::vector<Engine::Ref<Engine::GameObject>> inventoryReplaceBalls;

    // ---- appearance popin: selection marks hair/skin child 0, body child 1 ----
    Engine::Ref<Engine::GameObject> appearancePopin;
    std::vector<Engine::Ref<Engine::UI::Button>> hairColorButtons;
    std::vector<Engine::Ref<Engine::UI::Button>> skinColorButtons;
    std::vector<Engine::Ref<Engine::UI::Button>> bodyTypeButtons;

    // ---- services (the scene's when unset) ----
    Engine::Ref<Inventory> inventory;
    Engine::Ref<SkinManager> skinManager;
    Engine::Ref<MenuTutorialSteps> tutoUpgrade;
    Engine::Ref<ShopPopinUI> shopPopinUI;
    Engine::Ref<TabBar> tabBar;  // on this object

    // ---- run-time state ----
    InventoryUIState state = InventoryUIState::Hide;
    std::vector<InventoryUIState> stateHistory;
    ItemSummary currentItemSummary;
    int numberOfColumns = 3;
    std::vector<Engine::Ref<Engine::GameObject>> rows;
    std::map<std::string, Engine::Ref<Engine::GameObject>> invListItemFrames;

    void Start() override;
    void OnDestroy() override;

    void Show(bool value) override;
    MenuTab Tab() const override { return MenuTab::Inventory; }
    void ShowInventoryTab(int index);
    void ShowAppearancePopin(bool value);
    void UpdateInventoryUIState(InventoryUIState newState, bool saveToHistory);
    void BackAction();
    void UpdateInventoryTab();
    void UpdateInventoryDisplay();
    void UpdateInventoryList(const ItemSummary& referenceItemSummary);
    void UpdateItemFocus(const ItemSummary& itemSummary);
    void UpdateReplaceItem();
    void UpdateAppearancePopin();
    void UpdateBuyButtons(const ItemSummary& itemSummary);
    void SetItemUI(Engine::GameObject* itemObject, const ItemSummary& itemSummary,
                   bool inList = false);
    Engine::Template GetItemPrefab(const Item* item) const;
    void FillSectionWithItems(std::vector<ItemSummary> itemSummaries,
                              Engine::GameObject* sectionParent);
    void Clear();
    std::vector<ItemSummary> GetFilteredNotOwnedBalls(int filterIndex) const;

    // Rewarded videos and gems that unlock a locked item of that rarity; 0 for Tournament.
    static int VideosNeeded(Rarity rarity, float multiplier);
    static int GemsNeeded(Rarity rarity, float multiplier);
    // The upgrade price of the next level, with the Discount skill's 0.9 when it is learnt.
    static int UpgradePrice(const ItemSummary& itemSummary);
    // "Max" from level 10, else "Lvl {level}".
    static std::string LevelText(int level);

private:
    Inventory* Model() const;
    MenuTutorialSteps* Tutorial() const;
    TabBar* Tabs() const;
    SkinManager* Skins() const;
    bool TutorialActive() const;
    void TutorialStep() const;
    void PlayClick() const;
    void OnInitFinished(const Zantry::Moxel::ZantryMoxelInitCallbackResult& result);
    void SubscribeBack();
    void UnsubscribeBack();
    void ShowBack(bool value);
    void ShowFocus(bool value);
    void RefreshFocusAndTabs(const std::string& id);
    // A new card of the item's template replacing `slot` in its parent, at its place.
    Engine::GameObject* ReplaceSlot(Engine::Ref<Engine::GameObject>& slot, const Item* item,
                                    const Engine::Template& fallback);
    void SetStats(const std::vector<Engine::Ref<Engine::UI::Slider>>& sliders,
                  const std::vector<Engine::Ref<Engine::UI::Label>>& values,
                  Engine::UI::Label* score) const;
    void OnReplaceSlot(int slotIndex);
    void OnUpgrade();
    void OnEquip();
    void OnBuyWithVideo(int remaining);
    void OnBuyWithGems(int price);
    std::shared_ptr<const Item> ItemOf(const std::string& id) const;

    bool backSubscribed_ = false;
};
