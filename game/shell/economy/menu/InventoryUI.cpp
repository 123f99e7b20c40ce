/*
 * Drives the inventory screens: equipped cards and item lists, the focus card with its equip,
 * upgrade and buy buttons, the choice of the ball to replace, and the appearance popin.
 * UpdateInventoryUIState decides which view is visible and keeps the history that BackAction walks
 * back through. Cards are built from templates and filled from ItemSummary copies; a click leads
 * to a focus, list or replace step, and a change goes to Inventory, PlayerInfos or SkinManager.
 * After a change the summaries are read again and the cards rebuilt, since the ones on screen
 * don't update themselves. The focus buttons act on currentItemSummary, which UpdateItemFocus must
 * therefore have set first.
 */
#include "game/shell/economy/menu/InventoryUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/storage/NumberFormat.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Outline.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "game/shell/AudioManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/Localizer.h"
#include "game/shell/MonetizationRemoteConfig.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/RemoteConfig.h"
#include "game/shell/economy/Inventory.h"
#include "game/shell/economy/SkillType.h"
#include "game/shell/economy/SkinManager.h"
#include "game/shell/economy/UpgradeProgression.h"
#include "game/shell/economy/menu/ShopPopinUI.h"
#include "game/shell/menu/ChildPath.h"
#include "game/shell/menu/MenuTutorialSteps.h"
#include "game/shell/menu/TabBar.h"
#include "sdk/replay/Ostrim.h"
#include "sdk/startup/ZantryMoxel.h"

using Engine::GameObject;
using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;
using Engine::UI::Button;
using Engine::UI::Image;
using Engine::UI::Label;
using Engine::UI::Slider;
using Zantry::Moxel::ZantryMoxel;

namespace {

// Size of the per-stat sums, which are indexed by the StatType value (Impact 0 to Hook 3). It must
// grow with that enum.
constexpr int kStatTypes = 4;
constexpr int kMaxLevel = UpgradeProgression::kMaxLevel;

// Without a Localizer the key itself is shown, so a label is not left blank.
std::string Localized(const std::string& key) {
    Localizer* localizer = Localizer::Instance();
    return localizer ? localizer->GetLocalizedString(key) : key;
}

// Accepts null and does nothing if the object already has the wanted state, so refreshing a view
// doesn't switch its objects off and on.
void SetActive(GameObject* go, bool active) {
    if (go && go->activeSelf() != active) go->SetActive(active);
}

// For components: the switch applies to the whole object that carries the component.
template <class T>
void SetActive(const Engine::Ref<T>& ref, bool active) {
    if (ref) SetActive(ref->gameObject(), active);
}

// Overload resolution prefers this non-template version for object references, so the template
// above is left to component references.
void SetActive(const Engine::Ref<GameObject>& ref, bool active) {
    SetActive(ref.Get(), active);
}

// Null for a null object and for one at the root of the tree.
GameObject* ParentOf(GameObject* go) {
    Engine::Transform* parent = go ? go->transform()->parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}

void SetText(Label* label, const std::string& text) {
    if (label) label->text = text;
}

// The label of a part: on the part itself or on one of its children.
Label* LabelAt(const GameObject* root, std::initializer_list<int> path) {
    // The numbers are child indexes from the root down, so reordering a template's children breaks
    // the lookups made here.
    GameObject* go = ChildAt(root, path);
    return go ? go->GetComponentInChildren<Label>(true) : nullptr;
}

// Replaces every click handler of the object's button with `action`.
void OnClick(GameObject* go, std::function<void()> action) {
    Button* button = go ? go->GetComponent<Button>() : nullptr;
    if (!button) return;
    // The focus buttons are bound again at each refresh. If the old handlers stayed, one click
    // would run the action once for every refresh so far.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(Engine::Delegate<void()>(std::move(action)));
}

void OnClick(const Engine::Ref<Button>& button, std::function<void()> action) {
    if (button) OnClick(button->gameObject(), std::move(action));
}

// Taken off the tree now so that paths and child indexes see the new object at once; the
// object itself goes at the end of the frame (it may be the one being clicked).
void Discard(GameObject* go) {
    if (!go) return;
    go->SetActive(false);
    go->transform()->SetParent(nullptr, false);
    Engine::Destroy(go);
}

// The scroll view is expected on the first child; a normalized position of 1 is the top.
void ScrollToTop(GameObject* go) {
    GameObject* view = ChildAt(go, {0});
    if (auto* scroll = view ? view->GetComponent<Engine::UI::ScrollView>() : nullptr)
        scroll->SetVerticalNormalizedPosition(1);
}

// Takes a pointer to the field so that one function serves both multipliers. While no remote
// config is loaded, the value comes from a default-constructed one.
float Multiplier(float MonetizationRemoteConfig::*field) {
    const auto config = MonetizationRemoteConfig::config;
    return config ? (*config).*field : MonetizationRemoteConfig{}.*field;
}

// Falls back to the default-constructed config in the same way as Multiplier.
bool TournamentMode() {
    const auto config = RemoteConfig::config;
    return config ? config->tournamentMode : RemoteConfig{}.tournamentMode;
}

// Any level of the Discount skill above 0 gives the same factor: a price of 25 becomes 22 after
// the cut to a whole number.
float DiscountFactor() {
    PlayerInfos* infos = PlayerInfos::Instance();
    return infos && infos->GetSkillLevel(Engine::EnumToString(SkillType::Discount)) > 0
               ? UpgradeProgression::kDiscountFactor
               : 1.0f;
}

int Coins() {
    PlayerInfos* infos = PlayerInfos::Instance();
    return infos ? infos->Coins() : 0;
}

}  // namespace

// ---- services ----

Inventory* InventoryUI::Model() const {
    // The scene's one inventory sits on the round manager's object.
    return inventory ? inventory.Get() : Engine::FindFirstObjectByType<Inventory>();
}

// The scene's own reference wins over the hub's. Either may be missing, so callers must expect
// null.
MenuTutorialSteps* InventoryUI::Tutorial() const {
    if (tutoUpgrade) return tutoUpgrade.Get();
    GameManager* hub = GameManager::Instance();
    return hub && hub->tutoUpgrade ? hub->tutoUpgrade.Get() : nullptr;
}

// The component lookup is a fallback for calls made before Start has filled tabBar.
TabBar* InventoryUI::Tabs() const {
    return tabBar ? tabBar.Get() : GetComponent<TabBar>();
}

SkinManager* InventoryUI::Skins() const {
    return skinManager ? skinManager.Get() : SkinManager::Instance();
}

// While this is true, the back action, equipping and the appearance popin do nothing.
bool InventoryUI::TutorialActive() const {
    MenuTutorialSteps* tutorial = Tutorial();
    return tutorial && tutorial->IsTutorialActive();
}

// Doesn't ask whether the tutorial is active; the click handlers call it in any case.
void InventoryUI::TutorialStep() const {
    if (MenuTutorialSteps* tutorial = Tutorial()) tutorial->NextStep();
}

void InventoryUI::PlayClick() const {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMenuClicButtonSound();
}

// Shares ownership of the item, and is null when there is no inventory or the id is unknown.
std::shared_ptr<const Item> InventoryUI::ItemOf(const std::string& id) const {
    Inventory* model = Model();
    const ItemSummary* summary = model ? model->GetItemSummary(id) : nullptr;
    return summary ? summary->item : nullptr;
}

// ---- life ----

void InventoryUI::Start() {
    if (!tabBar) tabBar = GetComponent<TabBar>();
    // At least one column: a row without cells would take no item, and the filling loop would
    // never end.
    numberOfColumns = std::max(1, numberOfColumns);
    // The tabs are first filled when the SDK reports that it has started, not here.
    ZantryMoxel::SubscribeOnInitFinishedEvent(
        ZantryMoxel::InitHandler::Bind(this, &InventoryUI::OnInitFinished));
}

void InventoryUI::OnDestroy() {
    // Bound to the same object and method as in Start, so that it names the handler added there.
    ZantryMoxel::UnSubscribeOnInitFinishedEvent(
        ZantryMoxel::InitHandler::Bind(this, &InventoryUI::OnInitFinished));
    UnsubscribeBack();
    // The opening and closing animations act on the focus card and its backdrop. They are stopped
    // here so that they don't run on after this view is gone.
    if (inventoryFocus) {
        if (GameObject* card = ChildAt(inventoryFocus.Get(), {1})) Tweens::Kill(card->transform());
        if (Image* bg = ChildComponent<Image>(inventoryFocus.Get(), {0})) Tweens::Kill(bg);
    }
}

// The result is ignored: the tabs are filled whatever the start-up reports.
void InventoryUI::OnInitFinished(const Zantry::Moxel::ZantryMoxelInitCallbackResult&) {
    UpdateInventoryTab();
}

// ---- back button ----

void InventoryUI::SubscribeBack() {
    TabBar* tabs = Tabs();
    if (!tabs) return;
    tabs->onBackButtonPressed.AddOnce(
        Engine::Delegate<void()>::Bind(this, &InventoryUI::BackAction));
    // Remembered so that UnsubscribeBack removes a handler only after one was added.
    backSubscribed_ = true;
}

void InventoryUI::UnsubscribeBack() {
    // Looks at the stored reference only, without the component lookup that Tabs falls back on.
    TabBar* tabs = tabBar ? tabBar.Get() : nullptr;
    if (tabs && backSubscribed_)
        tabs->onBackButtonPressed.Remove(
            Engine::Delegate<void()>::Bind(this, &InventoryUI::BackAction));
    backSubscribed_ = false;
}

void InventoryUI::ShowBack(bool value) {
    if (TabBar* tabs = Tabs()) tabs->ShowBackButton(value);
}

// ---- states ----

void InventoryUI::Show(bool value) {
    SetActive(inventoryUI, value);
    if (!value) {
        // Going to Hide also empties the history, so a later opening starts without the steps of
        // the last visit.
        UpdateInventoryUIState(InventoryUIState::Hide, true);
        return;
    }
    UpdateInventoryUIState(InventoryUIState::InventoryDisplay, true);
    UpdateInventoryDisplay();
    ShowInventoryTab(0);
}

// Index 0 is the ball tab; any other index shows the gear tab.
void InventoryUI::ShowInventoryTab(int index) {
    const bool balls = index == 0;
    SetActive(ballTabEquippedSection, balls);
    SetActive(ballTabAllSection, balls);
    SetActive(gearTabEquippedSection, !balls);
    SetActive(gearTabAllSection, !balls);
    ScrollToTop(inventoryDisplayTabs.Get());
}

void InventoryUI::UpdateInventoryUIState(InventoryUIState newState, bool saveToHistory) {
    Engine::Debug::Log("Update inventory UI state: " + Engine::EnumToString(newState));
    // Leaving before the history is touched matters for refreshes: showing the focus card again
    // while it is open adds no extra step to go back through.
    if (newState == state) return;
    if (saveToHistory) stateHistory.push_back(state);
    // Cleared after the push above, so the history is empty in the Hide state even when the caller
    // asked for the old state to be saved.
    if (newState == InventoryUIState::Hide) stateHistory.clear();
    // Set before the calls below, because they compare against the new state.
    state = newState;

    // Stays off in every state; the main view is shown through inventoryDisplayTabs.
    SetActive(inventoryDisplay, false);
    SetActive(inventoryDisplayTabs, state == InventoryUIState::InventoryDisplay);
    SetActive(inventoryList, state == InventoryUIState::InventoryList);
    // The focus card is animated in and out, so it can't be switched with SetActive like the other
    // views.
    ShowFocus(state == InventoryUIState::InventoryFocus);
    SetActive(inventoryReplace, state == InventoryUIState::InventoryReplace);
    SetActive(appearancePopin, state == InventoryUIState::Appearance);
    SetActive(transparentDarkBG, state == InventoryUIState::Appearance);
    // One backdrop is shared by the list, focus and replace views.
    SetActive(replaceBG, state == InventoryUIState::InventoryList ||
                             state == InventoryUIState::InventoryFocus ||
                             state == InventoryUIState::InventoryReplace);

    // The main view has nothing to go back to, so the button is hidden and the handler dropped. A
    // view opened from here has to ask for both again.
    if (state == InventoryUIState::InventoryDisplay) {
        ScrollToTop(inventoryDisplay.Get());
        ScrollToTop(inventoryDisplayTabs.Get());
        ShowBack(false);
        UnsubscribeBack();
    }
}

// Pops one state and shows it. After main view, list and focus, the history ends with
// InventoryDisplay, InventoryList: the first press returns to the list, the second to the main
// view.
void InventoryUI::BackAction() {
    if (TutorialActive()) return;
    if (state == InventoryUIState::Appearance) ShowBack(false);
    if (stateHistory.empty()) return;
    const InventoryUIState previous = stateHistory.back();
    stateHistory.pop_back();
    // Not saved to the history; otherwise the view just left would be pushed and the next press
    // would lead straight back to it.
    UpdateInventoryUIState(previous, false);
}

// Opens or closes the focus view. Child 0 of the root is the dark backdrop, which fades, and child
// 1 the card, which scales.
void InventoryUI::ShowFocus(bool value) {
    GameObject* root = inventoryFocus.Get();
    if (!root) return;
    GameObject* card = ChildAt(root, {1});
    Image* background = ChildComponent<Image>(root, {0});
    // The view counts as shown only if the card is on as well; without a card the root alone
    // decides.
    const bool shown = root->activeSelf() && (!card || card->activeSelf());
    if (value == shown) return;
    // Old animations are stopped before new ones start, or both would write the same scale and
    // opacity.
    if (card) Tweens::Kill(card->transform());
    if (background) Tweens::Kill(background);
    if (value) {
        root->SetActive(true);
        if (background) {
            background->gameObject()->SetActive(true);
            // Only the opacity is reset, so the backdrop keeps the tint set in the scene.
            Engine::Color c = background->color;
            c.a = 0;
            background->color = c;
            Tweens::Fade(background, kFocusOpacity, kFocusDuration)->SetEase(Ease::InSine);
        }
        if (card) {
            card->SetActive(true);
            // The card starts from nothing, so the growth to full size is visible each time it
            // opens.
            card->transform()->SetLocalScale(Engine::Vector3::zero());
            Tweens::Scale(card->transform(), 1, kFocusDuration)->SetEase(Ease::InSine);
        }
        return;
    }
    // Closing takes 70 percent of the opening time.
    const float duration = 0.7f * kFocusDuration;
    // The callbacks run after this method has returned, when the objects may already be destroyed.
    // They hold references and test them instead of using raw pointers.
    Engine::Ref<GameObject> rootRef(root);
    if (background) {
        Engine::Ref<GameObject> ref(background->gameObject());
        Tweens::Fade(background, 0, duration)->SetEase(Ease::OutSine).OnComplete([ref] {
            if (ref) ref->SetActive(false);
        });
    }
    if (card) {
        Engine::Ref<GameObject> ref(card);
        // The card's end also switches the root off. The backdrop fades for the same time, so
        // neither is cut short.
        Tweens::Scale(card->transform(), 0, duration)
            ->SetEase(Ease::OutSine)
            .OnComplete([ref, rootRef] {
                if (ref) ref->SetActive(false);
                if (rootRef) rootRef->SetActive(false);
            });
    } else {
        // With no card there is no scaling to wait for, so the root goes off at once.
        root->SetActive(false);
    }
}

// ---- cards ----

Engine::Template InventoryUI::GetItemPrefab(const Item* item) const {
    // A dynamic_cast of null gives null, so a null item falls through to the empty card, as does a
    // gear type without a case below.
    if (dynamic_cast<const BallItem*>(item)) return ballItemPrefab;
    if (const auto* gear = dynamic_cast<const GearItem*>(item)) {
        switch (gear->gearType) {
            case GearType::Shoes:
                return shoesItemPrefab;
            case GearType::Gloves:
                return glovesItemPrefab;
            case GearType::Shirt:
                return shirtItemPrefab;
            default:
                break;
        }
    }
    return emptyItemPrefab;
}

std::string InventoryUI::LevelText(int level) {
    // Level 9 reads "Lvl 9", level 10 "Max".
    return level >= kMaxLevel ? "Max" : "Lvl " + std::to_string(level);
}

int InventoryUI::UpgradePrice(const ItemSummary& itemSummary) {
    // Brought into 1 to 10 first, because GetLevelCost logs an error for a level outside. A Rare
    // item at level 1 costs 50, or 45 with the discount.
    const int level = std::clamp(itemSummary.values.level, 1, kMaxLevel);
    return UpgradeProgression::GetLevelCost(level, itemSummary.values.rarity, DiscountFactor());
}

// Fills a card by child position: 0 to 3 are the rarity frames, 4 holds the icon, 5 the name, 7
// the block for unlocked items and 8 to 10 the marks for locked ones. The templates must keep this
// order.
void InventoryUI::SetItemUI(GameObject* card, const ItemSummary& summary, bool inList) {
    if (!card) return;
    const Item* item = summary.item.get();
    if (!item) {
        Engine::Debug::LogWarning("Inventory: a card without an item is left empty", card);
        return;
    }
    if (Image* icon = ChildComponent<Image>(card, {4, 1})) icon->sprite = item->icon;
    SetText(LabelAt(card, {5}), Localized(item->nameLocalizationKey));
    SetText(LabelAt(card, {7, 0, 0}), LevelText(summary.values.level));
    SetText(LabelAt(card, {7, 1, 0}), std::to_string(summary.score.totalScore) + " pts");

    // The frames are stored in reverse order of rarity: Common (0) uses child 3, Tournament (3)
    // child 0.
    const int frame = 3 - static_cast<int>(summary.values.rarity);
    for (int i = 0; i < 4; ++i) SetActive(ChildAt(card, {i}), i == frame);

    const bool unlocked = summary.isUnlocked;
    const bool tournament = summary.values.rarity == Rarity::Tournament;
    SetActive(ChildAt(card, {7}), unlocked);
    // A locked card shows child 8 together with either 9 or, for a Tournament item, 10.
    SetActive(ChildAt(card, {8}), !unlocked);
    SetActive(ChildAt(card, {9}), !unlocked && !tournament);
    SetActive(ChildAt(card, {10}), !unlocked && tournament);
    // The mark means that the upgrade can be bought now: the item is unlocked, below the top level
    // and affordable at the discounted price.
    const bool upgradable =
        unlocked && summary.values.level < kMaxLevel && Coins() >= UpgradePrice(summary);
    SetActive(ChildAt(card, {7, 2}), upgradable);

    // The outline picks out equipped items within a list. On cards shown as equipped anyway,
    // inList is false and it stays off.
    if (auto* outline = card->GetComponent<Engine::UI::Outline>())
        outline->SetEnabled(inList && summary.isEquipped);
}

// Swaps the card in a slot for one that suits the item and points the slot at it. On failure it
// returns null and the old card stays in place, so callers skip the filling.
GameObject* InventoryUI::ReplaceSlot(Engine::Ref<GameObject>& slot, const Item* item,
                                     const Engine::Template& fallback) {
    GameObject* old = slot.Get();
    Engine::Transform* parent = old ? old->transform()->parent() : nullptr;
    if (!parent) return nullptr;
    const Engine::Template prefab = item ? GetItemPrefab(item) : fallback;
    // Checked before the old card is touched, so a missing template doesn't leave a hole in the
    // layout.
    if (!prefab.IsSet() || !Engine::Templates::Has(prefab.name)) {
        Engine::Debug::LogError("Inventory: no card template \"" + prefab.name + "\"", this);
        return nullptr;
    }
    // Read while the old card is still in the tree, since Discard detaches it. The new card
    // arrives as a further child and is moved to this index once the old one is out, so the
    // neighbours keep their places.
    const int index = old->transform()->GetSiblingIndex();
    GameObject* card = Engine::Instantiate(prefab, parent);
    if (!card) return nullptr;
    Discard(old);
    card->transform()->SetSiblingIndex(index);
    // The next refresh replaces whatever the slot points at, so it must be the new card.
    slot = card;
    return card;
}

// Adds up the equipped items' values per stat. Impact is then divided by the number of balls,
// while the other stats stay sums. The score is the average value of the balls, whatever stat each
// one raises.
void InventoryUI::SetStats(const std::vector<Engine::Ref<Slider>>& sliders,
                           const std::vector<Engine::Ref<Label>>& values, Label* score) const {
    Inventory* model = Model();
    if (!model) return;
    float sums[kStatTypes] = {0, 0, 0, 0};
    float ballSum = 0;
    int balls = 0;
    for (const ItemSummary& ball : model->GetAllEquippedBalls()) {
        // The remainder keeps the index inside the array for a stat value above 3.
        sums[static_cast<int>(ball.values.stat) % kStatTypes] += ball.values.statValue;
        ballSum += ball.values.statValue;
        ++balls;
    }
    for (const ItemSummary& gear : model->GetAllEquippedGearItems())
        sums[static_cast<int>(gear.values.stat) % kStatTypes] += gear.values.statValue;
    for (int i = 0; i < kStatTypes; ++i) {
        float value = sums[i];
        // Impact totals of 20 and 4 from two balls give 24 / 2 = 12. With no balls the value is 0,
        // which avoids a division by zero.
        if (i == static_cast<int>(StatType::Impact)) value = balls > 0 ? value / balls : 0;
        // The scene may wire fewer sliders or labels than there are stats; the rest are skipped.
        if (i < static_cast<int>(sliders.size()) && sliders[i])
            sliders[i]->SetValue(value / kSliderScale);
        if (i < static_cast<int>(values.size()))
            SetText(values[i].Get(), std::to_string(static_cast<int>(value)));
    }
    // Cut to a whole number: ball values of 20 and 53 average 36.5 and show as 36.
    SetText(score, std::to_string(balls > 0 ? static_cast<int>(ballSum / balls) : 0));
}

// ---- equipment tabs and lists ----

void InventoryUI::UpdateInventoryTab() {
    Inventory* model = Model();
    if (!model) return;
    // The click handlers can outlast this view, so they hold a reference and test it before using
    // it.
    Engine::Ref<InventoryUI> self(this);

    const std::vector<ItemSummary> balls = model->GetAllEquippedBalls();
    for (size_t i = 0; i < ballTabEquippedDisplay.size(); ++i) {
        // Slots beyond the number of equipped balls get the empty card and no click handler.
        const ItemSummary* ball = i < balls.size() ? &balls[i] : nullptr;
        GameObject* card = ReplaceSlot(ballTabEquippedDisplay[i], ball ? ball->item.get() : nullptr,
                                       emptyItemPrefab);
        if (!card || !ball) continue;
        SetItemUI(card, *ball);
        // Copied into the handler, because `ball` points into a vector that is gone when this
        // method returns.
        const ItemSummary summary = *ball;
        OnClick(card, [self, summary] {
            if (!self) return;
            self->PlayClick();
            self->UpdateItemFocus(summary);
            if (summary.isUnlocked) {
                // An unlocked ball moves the tutorial on by two steps; the gear cards and the list
                // cards move it on by one.
                self->TutorialStep();
                self->TutorialStep();
            }
        });
    }

    // Slot 0 the shirt, 1 the shoes, 2 the gloves, each by its gear type.
    const std::vector<ItemSummary> gear = model->GetAllEquippedGearItems();
    const GearType slotTypes[] = {GearType::Shirt, GearType::Shoes, GearType::Gloves};
    for (size_t i = 0; i < gearTabEquippedDisplay.size(); ++i) {
        const ItemSummary* worn = nullptr;
        for (const ItemSummary& g : gear) {
            const auto* item = dynamic_cast<const GearItem*>(g.item.get());
            // The index is tested before slotTypes is read, so a fourth slot or later finds
            // nothing and shows the empty card.
            if (item && i < 3 && item->gearType == slotTypes[i]) worn = &g;
        }
        GameObject* card = ReplaceSlot(gearTabEquippedDisplay[i], worn ? worn->item.get() : nullptr,
                                       emptyItemPrefab);
        if (!card || !worn) continue;
        SetItemUI(card, *worn);
        const ItemSummary summary = *worn;
        OnClick(card, [self, summary] {
            if (!self) return;
            self->PlayClick();
            self->UpdateItemFocus(summary);
            if (summary.isUnlocked) self->TutorialStep();
        });
    }

    SetStats(inventoryTabStatsSliders, inventoryTabStatsValues, tabGlobalScoreText.Get());

    // The old rows have to go before the sections are filled, or every refresh would add the same
    // items again.
    Clear();
    std::vector<ItemSummary> otherBalls;
    std::vector<ItemSummary> otherGear;
    for (const auto& ball : model->BallItems())
        if (const ItemSummary* s = model->GetItemSummary(ball->id); s && !s->isEquipped)
            otherBalls.push_back(*s);
    for (const auto& item : model->GearItems())
        if (const ItemSummary* s = model->GetItemSummary(item->id); s && !s->isEquipped)
            otherGear.push_back(*s);
    FillSectionWithItems(std::move(otherBalls), ChildAt(ballTabAllSection.Get(), {1}));
    FillSectionWithItems(std::move(otherGear), ChildAt(gearTabAllSection.Get(), {1}));
}

// `rows` serves both the tabs and the list view, so filling one of them takes down the rows of the
// other. The cards go with their rows, which is why the map of frames is emptied too.
void InventoryUI::Clear() {
    for (auto& row : rows) Discard(row.Get());
    rows.clear();
    invListItemFrames.clear();
}

void InventoryUI::FillSectionWithItems(std::vector<ItemSummary> itemSummaries,
                                       GameObject* sectionParent) {
    if (!sectionParent) return;
    // Unlocked items come first, then higher scores. The sort is stable, so items that tie keep
    // the order of the catalogue. It works on this method's own copy of the list.
    std::stable_sort(itemSummaries.begin(), itemSummaries.end(),
                     [](const ItemSummary& a, const ItemSummary& b) {
                         if (a.isUnlocked != b.isUnlocked) return a.isUnlocked;
                         return a.score.totalScore > b.score.totalScore;
                     });
    const bool tournamentMode = TournamentMode();
    const int columns = std::max(1, numberOfColumns);
    Engine::Ref<InventoryUI> self(this);
    size_t next = 0;
    // Steps over Tournament items while tournament mode is off, so they take up no cell.
    auto skipHidden = [&] {
        while (next < itemSummaries.size() && !tournamentMode &&
               itemSummaries[next].values.rarity == Rarity::Tournament)
            ++next;
    };
    // Needed before the first row: a section with nothing but hidden items would otherwise open a
    // row of spacers.
    skipHidden();
    while (next < itemSummaries.size()) {
        GameObject* row = Engine::Instantiate(rowPrefab, sectionParent->transform());
        // Has to leave the method: no item has been taken yet, so going on would repeat the same
        // failure without end.
        if (!row) {
            Engine::Debug::LogError("Inventory: no row template \"" + rowPrefab.name + "\"", this);
            return;
        }
        rows.emplace_back(row);
        for (int cell = 0; cell < columns; ++cell) {
            skipHidden();
            // Spacers fill up the last row to keep the cards aligned. With three columns and four
            // items, the second row holds one card and two spacers.
            if (next >= itemSummaries.size()) {
                Engine::Instantiate(spacerBallPrefab, row->transform());
                continue;
            }
            // The index moves on before the card is created, so an item without a template is
            // skipped and not tried again.
            const ItemSummary summary = itemSummaries[next++];
            GameObject* card =
                Engine::Instantiate(GetItemPrefab(summary.item.get()), row->transform());
            if (!card) {
                Engine::Debug::LogError(
                    "Inventory: no card template for item \"" + summary.values.id + "\"", this);
                continue;
            }
            invListItemFrames[summary.values.id] = card;
            SetItemUI(card, summary, true);
            OnClick(card, [self, summary] {
                if (!self) return;
                self->PlayClick();
                self->UpdateItemFocus(summary);
                if (summary.isUnlocked) self->TutorialStep();
            });
        }
        // Hidden items left at the end are passed here, so they don't open one more row.
        skipHidden();
    }
}

// Filter 0 returns nothing; filter n selects the rarity with value n - 1, so 1 is Common and 2 is
// Rare. Only locked balls are considered.
std::vector<ItemSummary> InventoryUI::GetFilteredNotOwnedBalls(int filterIndex) const {
    std::vector<ItemSummary> out;
    Inventory* model = Model();
    if (!model || filterIndex == 0) return out;
    for (const auto& ball : model->LockedBallItems())
        if (static_cast<int>(ball->rarity) + 1 == filterIndex)
            if (const ItemSummary* s = model->GetItemSummary(ball->id)) out.push_back(*s);
    return out;
}

// ---- equipment panel and list view ----

void InventoryUI::UpdateInventoryDisplay() {
    Inventory* model = Model();
    if (!model) return;
    Engine::Ref<InventoryUI> self(this);
    // Shared by the ball and gear slots: item i goes into slot i, and slots left over get the
    // empty card. A click here opens the list of similar items, not the focus card.
    auto fill = [&](std::vector<Engine::Ref<GameObject>>& slots,
                    const std::vector<ItemSummary>& items) {
        for (size_t i = 0; i < slots.size(); ++i) {
            const ItemSummary* item = i < items.size() ? &items[i] : nullptr;
            GameObject* card =
                ReplaceSlot(slots[i], item ? item->item.get() : nullptr, emptyItemPrefab);
            if (!card || !item) continue;
            SetItemUI(card, *item);
            const ItemSummary summary = *item;
            OnClick(card, [self, summary] {
                if (!self) return;
                self->PlayClick();
                self->UpdateInventoryList(summary);
                self->TutorialStep();
            });
        }
    };
    fill(inventoryDisplayBalls, model->GetAllEquippedBalls());
    fill(inventoryDisplayGear, model->GetAllEquippedGearItems());
    SetStats(inventoryStatsSliders, inventoryStatsValues, globalScoreText.Get());
}

// The reference item decides what is listed: all balls for a ball, or all gear of the same type
// for a piece of gear. Unlocked items go to the first section and locked ones to the second.
void InventoryUI::UpdateInventoryList(const ItemSummary& reference) {
    Inventory* model = Model();
    if (!model) return;
    UpdateInventoryUIState(InventoryUIState::InventoryList, true);
    ShowBack(true);
    SubscribeBack();
    Clear();
    std::vector<ItemSummary> unlocked;
    std::vector<ItemSummary> locked;
    // Copies the summary at once into the list that fits; an id without a summary is left out.
    auto take = [&](const std::string& id) {
        if (const ItemSummary* s = model->GetItemSummary(id))
            (s->isUnlocked ? unlocked : locked).push_back(*s);
    };
    if (dynamic_cast<const BallItem*>(reference.item.get())) {
        for (const auto& ball : model->BallItems()) take(ball->id);
    } else if (const auto* gear = dynamic_cast<const GearItem*>(reference.item.get())) {
        for (const auto& item : model->GearItems())
            if (item->gearType == gear->gearType) take(item->id);
    }
    if (!inventoryListSections.empty())
        FillSectionWithItems(unlocked, inventoryListSections[0].Get());
    if (inventoryListSections.size() > 1)
        FillSectionWithItems(locked, inventoryListSections[1].Get());
}

// ---- focus card ----

void InventoryUI::UpdateItemFocus(const ItemSummary& itemSummary) {
    Inventory* model = Model();
    if (!model) return;
    // The caller's summary is often a copy made when its card was built, so level and lock may
    // have changed since. The inventory is asked again by item id.
    const ItemSummary* fresh =
        itemSummary.item ? model->GetItemSummary(itemSummary.item->id) : nullptr;
    if (!fresh) {
        Engine::Debug::LogError("Inventory: no item \"" + itemSummary.values.id + "\" to focus",
                                this);
        return;
    }
    const ItemSummary summary = *fresh;
    // Tested before the state changes below. A refresh of the open card arrives with the state
    // already at InventoryFocus and so doesn't subscribe a second time.
    if (state != InventoryUIState::InventoryFocus) SubscribeBack();
    UpdateInventoryUIState(InventoryUIState::InventoryFocus, true);
    ShowBack(true);

    if (GameObject* slot = inventoryFocusItemCardSlot.Get()) {
        // The loop ends only because Discard detaches the child immediately; Destroy alone acts at
        // the end of the frame, and the count would not fall until then.
        Engine::Transform* t = slot->transform();
        while (t->childCount() > 0) Discard(t->GetChild(t->childCount() - 1)->gameObject());
        if (GameObject* card = Engine::Instantiate(GetItemPrefab(summary.item.get()), t))
            SetItemUI(card, summary);
    }
    SetText(inventoryFocusItemName.Get(), Localized(summary.item->nameLocalizationKey));
    SetText(inventoryFocusItemScore.Get(), std::to_string(summary.score.totalScore));
    SetActive(tagEquipped, summary.isEquipped);
    const Rarity rarity = summary.values.rarity;
    SetActive(tagCommon, rarity == Rarity::Common);
    SetActive(tagRare, rarity == Rarity::Rare);
    SetActive(tagMythic, rarity == Rarity::Mythic);
    SetActive(tagTournament, rarity == Rarity::Tournament);

    const int level = summary.values.level;
    const int price = UpgradePrice(summary);
    // The last possible upgrade is from level 9 to 10.
    const bool canUpgrade = summary.isUnlocked && level <= kMaxLevel - 1 && Coins() >= price;

    // The parent holds the equip controls, so a locked item hides them all at once.
    if (inventoryFocusEquipButton)
        SetActive(ParentOf(inventoryFocusEquipButton->gameObject()), summary.isUnlocked);
    SetActive(inventoryFocusEquipButton, !summary.isEquipped);
    SetActive(inventoryFocusAlreadyEquipLockedButton, summary.isEquipped);
    SetActive(inventoryFocusUpgradeButton, canUpgrade);
    // Shown for an unlocked item that can't be upgraded, either for lack of coins or because it
    // has reached the top level.
    SetActive(inventoryFocusUpgradeLockedButton, !canUpgrade && summary.isUnlocked);
    for (const auto* button : {&inventoryFocusUpgradeButton, &inventoryFocusUpgradeLockedButton}) {
        if (!*button) continue;
        GameObject* go = (*button)->gameObject();
        SetText(LabelAt(go, {0, 0}), std::to_string(price));
        // At the top level there is no next price, so that part of both buttons is hidden.
        SetActive(ChildAt(go, {0}), level < kMaxLevel);
    }
    SetActive(inventoryFocusEquipLockedButton, false);

    UpdateBuyButtons(summary);

    const int stat = static_cast<int>(summary.values.stat);
    // The blocks are in StatType order, and only the one for the item's stat is shown and filled.
    for (int i = 0; i < static_cast<int>(inventoryFocusItemStat.size()); ++i) {
        GameObject* block = inventoryFocusItemStat[i].Get();
        SetActive(block, i == stat);
        if (i != stat || !block) continue;
        const float value = summary.values.statValue;
        // Held at the top level, so that the value of a level that doesn't exist is never shown. A
        // Rare item at level 5 has 4 + 4 x 4 = 20 and shows 24 as its next value.
        const int nextLevel = std::min(level + 1, kMaxLevel);
        const int next = UpgradeProgression::GetStatValue(nextLevel, summary.values.stat, rarity);
        if (Slider* s = ChildComponent<Slider>(block, {0})) s->SetValue(value / kSliderScale);
        // The second slider previews the next level. At the top level it takes the current value,
        // so both sliders match.
        if (Slider* s = ChildComponent<Slider>(block, {1}))
            s->SetValue(static_cast<float>(level < kMaxLevel ? next : value) / kSliderScale);
        SetText(LabelAt(block, {2}), Engine::NumberFormat::ToString(value));
        SetText(LabelAt(block, {3}), std::to_string(next));
        SetActive(ChildAt(block, {3}), level < kMaxLevel);
    }

    // The equip, upgrade and buy handlers read this when clicked, so it has to follow the item on
    // the card.
    currentItemSummary = summary;
    Engine::Ref<InventoryUI> self(this);
    OnClick(inventoryFocusEquipButton, [self] {
        if (self) self->OnEquip();
    });
    // The button is shared by every item shown here. If the upgrade isn't possible its handlers
    // are removed, or one bound for an earlier item would remain.
    if (canUpgrade)
        OnClick(inventoryFocusUpgradeButton, [self] {
            if (self) self->OnUpgrade();
        });
    else if (inventoryFocusUpgradeButton)
        inventoryFocusUpgradeButton->onClick.RemoveAllListeners();
}

// Gear is swapped straight away, as there is one slot per type. A ball first needs a choice of
// which equipped ball it replaces, so the replace view opens and OnReplaceSlot finishes the job.
void InventoryUI::OnEquip() {
    PlayClick();
    // During the tutorial the click makes its sound and nothing else happens.
    if (TutorialActive()) return;
    Inventory* model = Model();
    if (!model) return;
    if (dynamic_cast<const BallItem*>(currentItemSummary.item.get())) {
        UpdateReplaceItem();
        UpdateInventoryUIState(InventoryUIState::InventoryReplace, true);
        UpdateInventoryTab();
        return;
    }
    auto gear = std::dynamic_pointer_cast<const GearItem>(currentItemSummary.item);
    if (!gear) return;
    model->EquipGearItem(gear);
    UpdateInventoryUIState(InventoryUIState::InventoryDisplay, true);
    UpdateInventoryTab();
}

// Reads no result from the purchase; the refresh afterwards takes the level from the inventory and
// shows whatever came of it.
void InventoryUI::OnUpgrade() {
    PlayClick();
    TutorialStep();
    Inventory* model = Model();
    if (!model || !currentItemSummary.item) return;
    if (dynamic_cast<const GearItem*>(currentItemSummary.item.get()))
        Engine::Debug::Log("Upgrade gear item " + currentItemSummary.item->name + " for " +
                           std::to_string(UpgradePrice(currentItemSummary)) + " coins");
    model->PurchaseItemUpgrade(currentItemSummary);
    RefreshFocusAndTabs(currentItemSummary.item->id);
}

// Brings the focus card and the tabs in line with the inventory after an upgrade or an unlock. An
// unknown id changes nothing.
void InventoryUI::RefreshFocusAndTabs(const std::string& id) {
    Inventory* model = Model();
    const ItemSummary* fresh = model ? model->GetItemSummary(id) : nullptr;
    if (!fresh) return;
    // `id` may belong to the item held in currentItemSummary, so it isn't read after this
    // assignment.
    currentItemSummary = *fresh;
    UpdateItemFocus(*fresh);
    // Coins and scores may have changed, which affects the upgrade marks and the sort order of the
    // other cards too.
    UpdateInventoryTab();
}

// ---- replace view ----

void InventoryUI::UpdateReplaceItem() {
    Inventory* model = Model();
    if (!model) return;
    ShowBack(true);
    const std::vector<ItemSummary> balls = model->GetAllEquippedBalls();
    Engine::Debug::Log("equipped balls: " + std::to_string(balls.size()) +
                       " replace balls: " + std::to_string(inventoryReplaceBalls.size()));
    Engine::Ref<InventoryUI> self(this);
    for (size_t i = 0; i < inventoryReplaceBalls.size(); ++i) {
        const ItemSummary* ball = i < balls.size() ? &balls[i] : nullptr;
        GameObject* card = ReplaceSlot(inventoryReplaceBalls[i], ball ? ball->item.get() : nullptr,
                                       emptyItemPrefab);
        if (!card || !ball) continue;
        SetItemUI(card, *ball);
        // The handler keeps the position and not a summary, because the equipped balls are read
        // again when the slot is clicked.
        const int index = static_cast<int>(i);
        OnClick(card, [self, index] {
            if (self) self->OnReplaceSlot(index);
        });
    }
}

void InventoryUI::OnReplaceSlot(int slotIndex) {
    PlayClick();
    Inventory* model = Model();
    if (!model) return;
    const std::vector<ItemSummary> balls = model->GetAllEquippedBalls();
    auto newBall = std::dynamic_pointer_cast<const BallItem>(currentItemSummary.item);
    // Leaves without a change if the focused item isn't a ball or the slot has no equipped ball
    // behind it.
    if (!newBall || slotIndex < 0 || slotIndex >= static_cast<int>(balls.size())) return;
    auto oldBall = std::dynamic_pointer_cast<const BallItem>(balls[slotIndex].item);
    model->EquipBallItem(newBall, oldBall);
    UpdateInventoryDisplay();
    UpdateInventoryUIState(InventoryUIState::InventoryDisplay, true);
    // The tabs are rebuilt because the two balls have changed places between the equipped cards
    // and the list below.
    UpdateInventoryTab();
}

// ---- unlocking ----

int InventoryUI::VideosNeeded(Rarity rarity, float m) {
    switch (rarity) {
        case Rarity::Common:
            return static_cast<int>(2 * m);
        case Rarity::Rare:
            return static_cast<int>(4 * m);
        case Rarity::Mythic:
            return static_cast<int>(6 * m);
        default:
            return 0;
    }
}

// Works like VideosNeeded: with g = 0.5 the prices are 100, 300 and 500 gems.
int InventoryUI::GemsNeeded(Rarity rarity, float g) {
    switch (rarity) {
        case Rarity::Common:
            return static_cast<int>(200 * g);
        case Rarity::Rare:
            return static_cast<int>(600 * g);
        case Rarity::Mythic:
            return static_cast<int>(1000 * g);
        default:
            return 0;
    }
}

void InventoryUI::UpdateBuyButtons(const ItemSummary& itemSummary) {
    // The buttons' common parent is found through the video button, and is shown only while the
    // item is locked.
    GameObject* area =
        inventoryFocusBuyRVButton ? ParentOf(inventoryFocusBuyRVButton->gameObject()) : nullptr;
    SetActive(area, !itemSummary.isUnlocked);
    // A Tournament item can't be bought here, so both buttons are hidden and the method ends
    // before any price is worked out.
    if (itemSummary.values.rarity == Rarity::Tournament) {
        SetActive(inventoryFocusBuyRVButton, false);
        SetActive(inventoryFocusBuyGemsButton, false);
        return;
    }
    SetActive(inventoryFocusBuyRVButton, true);
    SetActive(inventoryFocusBuyGemsButton, true);
    const Rarity rarity = itemSummary.values.rarity;
    const int videos =
        VideosNeeded(rarity, Multiplier(&MonetizationRemoteConfig::inventoryRVMultiplier));
    const int gems =
        GemsNeeded(rarity, Multiplier(&MonetizationRemoteConfig::inventoryGemsMultiplier));
    PlayerInfos* infos = PlayerInfos::Instance();
    // Views are counted per item id. A Rare item with a multiplier of 1 needs 4 videos; after one,
    // 3 are left.
    const int watched = infos ? infos->GetRVCount(itemSummary.values.id) : 0;
    const int remaining = videos - watched;
    if (inventoryFocusBuyRVButton)
        SetText(LabelAt(inventoryFocusBuyRVButton->gameObject(), {0}),
                std::to_string(std::max(0, remaining)));
    if (inventoryFocusBuyGemsButton)
        SetText(LabelAt(inventoryFocusBuyGemsButton->gameObject(), {0}), std::to_string(gems));
    Engine::Ref<InventoryUI> self(this);
    // The number left is fixed in the handler, so the button must be bound again after each video;
    // the refresh does that.
    OnClick(inventoryFocusBuyRVButton, [self, remaining] {
        if (self) self->OnBuyWithVideo(remaining);
    });
    OnClick(inventoryFocusBuyGemsButton, [self, gems] {
        if (self) self->OnBuyWithGems(gems);
    });
}

void InventoryUI::OnBuyWithVideo(int remaining) {
    PlayClick();
    // Copied because the focus may have moved to another item by the time the video ends; the
    // reward belongs to the item clicked.
    const std::string id = currentItemSummary.values.id;
    if (remaining < 1) {
        RefreshFocusAndTabs(id);
        return;
    }
    Engine::Ref<InventoryUI> self(this);
    ZantryMoxel::ShowRewardedVideo(
        [self, id, remaining](bool rewarded) {
            // A video that ends without a reward leaves the count as it was.
            if (!rewarded) return;
            PlayerInfos* infos = PlayerInfos::Instance();
            if (!infos) return;
            // Counted before the unlock: a count saved first survives a failure after it.
            const int watched = infos->GetRVCount(id);
            infos->SetRVCount(id, watched + 1);
            if (!self) return;
            Inventory* model = self->Model();
            // `remaining` was worked out before this video, so 1 means that it was the last one
            // needed.
            if (remaining == 1 && model) model->UnlockItem(id);
            self->RefreshFocusAndTabs(id);
        },
        kVideoPlacement);
}

void InventoryUI::OnBuyWithGems(int price) {
    PlayClick();
    PlayerInfos* infos = PlayerInfos::Instance();
    Inventory* model = Model();
    if (!infos || !model) return;
    // With too few gems nothing is spent or unlocked; the gem shop opens instead.
    if (infos->Gems() < price) {
        // Looks for the popin in the scene's reference first, then on this object, then anywhere
        // in the scene.
        ShopPopinUI* popin = shopPopinUI ? shopPopinUI.Get() : GetComponent<ShopPopinUI>();
        if (!popin) popin = Engine::FindFirstObjectByType<ShopPopinUI>();
        if (popin) popin->ShowGemsPopin(true);
        return;
    }
    const std::string id = currentItemSummary.values.id;
    infos->SetGems(-price);
    model->UnlockItem(id);
    RefreshFocusAndTabs(id);
}

// ---- appearance ----

void InventoryUI::ShowAppearancePopin(bool value) {
    if (TutorialActive()) return;
    if (!value) {
        ShowBack(false);
        UnsubscribeBack();
        // Closing goes through the history, so the player returns to the view from which the popin
        // was opened.
        BackAction();
        return;
    }
    ShowBack(true);
    SubscribeBack();
    Ostrim::Log("character_customization_opened");
    // The marks are set before the popin becomes visible, so it opens with the current look
    // selected.
    UpdateAppearancePopin();
    UpdateInventoryUIState(InventoryUIState::Appearance, true);
}

// Marks the current look and binds the buttons. It runs again after each choice, so the marks
// follow what SkinManager reports and not what was clicked.
void InventoryUI::UpdateAppearancePopin() {
    SkinManager* skins = Skins();
    if (!skins) return;
    const SkinManager::Indexes indexes = skins->GetSkinPlayerIndexes();
    Engine::Ref<InventoryUI> self(this);
    Engine::Ref<SkinManager> skinRef(skins);
    // One row per kind of choice, so a single loop serves all three: the buttons, the selected
    // index, the child that holds the mark (0 for hair and skin, 1 for body type) and the setter
    // to call.
    struct Group {
        std::vector<Engine::Ref<Button>>* buttons;
        int selected;
        int mark;
        void (SkinManager::*set)(int);
    };
    const Group groups[] = {
        {&hairColorButtons, indexes.hairIndex, 0, &SkinManager::SetHair},
        {&skinColorButtons, indexes.skinColorIndex, 0, &SkinManager::SetSkinColor},
        {&bodyTypeButtons, indexes.bodyType, 1, &SkinManager::SetBodyType}};
    for (const Group& group : groups) {
        for (size_t i = 0; i < group.buttons->size(); ++i) {
            const auto& button = (*group.buttons)[i];
            if (!button) continue;
            const int index = static_cast<int>(i);
            SetActive(ChildAt(button->gameObject(), {group.mark}), index == group.selected);
            // Copied out because the handler runs long after `groups` is gone.
            auto set = group.set;
            OnClick(button, [self, skinRef, set, index] {
                if (!self) return;
                self->PlayClick();
                // The choice is applied before the marks are read again on the next line; the
                // other way round they would show the previous one.
                if (skinRef) (skinRef.Get()->*set)(index);
                self->UpdateAppearancePopin();
            });
        }
    }
}
