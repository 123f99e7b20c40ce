/*
 * Switches the menu between its tabs: ShowTab moves the camera, swaps the tabs' art, sets their
 * badges and tells the screens to show or hide. Start collects the MenuScreen components, which
 * are later looked up by their MenuTab, so a tab without a screen is skipped quietly. The home tab
 * opens when the SDK reports that its start has finished. Badges come from the screens, except the
 * inventory's, which follows the newItemUnlocked flag in PlayerInfos.
 */
#include "game/shell/menu/TabBar.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutElement.h"
#include "game/shell/AudioManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/RemoteConfig.h"
#include "game/shell/ShotCamera.h"
#include "game/shell/menu/MenuScreen.h"
#include "sdk/startup/ZantryMoxel.h"

using Engine::GameObject;
using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;
using Zantry::Moxel::ZantryMoxel;

namespace {

// Preferred widths of the art of an unselected tab and of the selected one.
constexpr float kNarrow = 172;
constexpr float kWide = 250;
constexpr float kWidthDuration = 0.25f;
constexpr float kCameraMove = 0.5f;

void SetActive(const Engine::Ref<GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

// Null for an unset tab or a missing child. The callers then do nothing, so a tab may leave out
// parts such as "Notif Wrap".
GameObject* Child(const Engine::Ref<GameObject>& tab, const char* name) {
    if (!tab) return nullptr;
    Engine::Transform* t = tab->transform()->Find(name);
    return t ? t->gameObject() : nullptr;
}

void SetChildActive(const Engine::Ref<GameObject>& tab, const char* name, bool active) {
    if (GameObject* child = Child(tab, name)) child->SetActive(active);
}

// The art's preferred width jumps to `from` and eases to `to`.
void AnimateWidth(const Engine::Ref<GameObject>& tab, const char* art, float from, float to) {
    GameObject* child = Child(tab, art);
    auto* element = child ? child->GetComponent<Engine::UI::LayoutElement>() : nullptr;
    if (!element) return;
    element->preferredWidth = from;
    Tweens::PreferredWidth(element, to, kWidthDuration)->SetEase(Ease::OutCubic);
}

}  // namespace

void TabBar::Start() {
    // Filled before anything else because Badge and ShowScreen search this list. If two screens
    // name the same tab, Screen returns the first.
    for (MenuScreen* screen : GetComponents<MenuScreen>())
        if (screen->Tab() != MenuTab::None) screens_.emplace_back(screen);
    SetActive(notifSkillTree, Badge(MenuTab::SkillTree));
    SetActive(notifInventory, NewItemUnlocked());
    ZantryMoxel::SubscribeOnInitFinishedEvent(
        ZantryMoxel::InitHandler::Bind(this, &TabBar::OnInitFinished));
}

MenuScreen* TabBar::Screen(MenuTab tab) const {
    // Each Ref is tested because a screen may have been destroyed since Start.
    for (const auto& screen : screens_)
        if (screen && screen->Tab() == tab) return screen.Get();
    return nullptr;
}

void TabBar::ShowScreen(MenuTab tab, bool value) const {
    if (MenuScreen* screen = Screen(tab)) screen->Show(value);
}

void TabBar::OnDestroy() {
    // Binds the same object and method as Start did, to name the same handler. Left subscribed, it
    // could be called on a destroyed bar.
    ZantryMoxel::UnSubscribeOnInitFinishedEvent(
        ZantryMoxel::InitHandler::Bind(this, &TabBar::OnInitFinished));
}

void TabBar::OnInitFinished(const Zantry::Moxel::ZantryMoxelInitCallbackResult&) {
    ShowTab(kHomeTab);
}

bool TabBar::TournamentMode() const {
    const auto config = RemoteConfig::config;
    // Until a config is there, the default value of a fresh RemoteConfig decides.
    return config ? config->tournamentMode : RemoteConfig{}.tournamentMode;
}

bool TabBar::Badge(MenuTab tab) const {
    const MenuScreen* screen = Screen(tab);
    return screen && screen->HasTabBadge();
}

bool TabBar::NewItemUnlocked() const {
    PlayerInfos* infos = PlayerInfos::Instance();
    return infos && infos->newItemUnlocked;
}

ShotCamera* TabBar::Camera() const {
    // A camera assigned to the bar takes precedence over the hub's.
    if (cameraMovement) return cameraMovement.Get();
    GameManager* hub = GameManager::Instance();
    return hub && hub->cameraMovement ? hub->cameraMovement.Get() : nullptr;
}

void TabBar::ShowTab(int index) {
    if (index < 0 || index >= static_cast<int>(tabs.size())) return;
    // A desiredTab other than -1 locks the bar to that tab. With 3 set, ShowTab(1) returns with
    // nothing changed, while ShowTab(3) lifts the lock and goes on. The home tab opened by
    // OnInitFinished is held back in the same way.
    if (desiredTab != -1) {
        if (index != desiredTab) return;
        desiredTab = -1;
    }

    // Kept because currentTab is overwritten before the width animation needs the tab being left.
    const int previous = currentTab;
    if (index == kInventoryTab || index == kHomeTab) {
        // Home and inventory look at the same bowler: between the two the camera travels.
        const bool between = (previous == kHomeTab && index == kInventoryTab) ||
                             (previous == kInventoryTab && index == kHomeTab);
        // Arriving from any other tab, or showing the same tab again, passes a duration of 0
        // instead of the travel time.
        if (ShotCamera* camera = Camera())
            camera->MoveToTarget(
                index == kInventoryTab ? TargetPreset::InventoryMenu : TargetPreset::MainMenu,
                between ? kCameraMove : 0.0f, true);
    }
    currentTab = index;

    const bool tournamentMode = TournamentMode();
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
        const auto& tab = tabs[static_cast<size_t>(i)];
        SetChildActive(tab, "Tab Active", i == index);
        SetChildActive(tab, "Tab Inactive", i != index);
        // The first tab is shared, so the tournament's badge is applied only while the tab holds
        // the tournament.
        if (i == 0 && tournamentMode) SetChildActive(tab, "Notif Wrap", Badge(MenuTab::Tournament));
        if (i == 1) SetChildActive(tab, "Notif Wrap", Badge(MenuTab::Shop));
        if (i == 3) SetChildActive(tab, "Notif Wrap", Badge(MenuTab::SkillTree));
        if (i == kInventoryTab) SetChildActive(tab, "Notif Wrap", NewItemUnlocked());
    }
    // Showing the current tab again animates nothing. Going from tab 3 to tab 1, tab 3's inactive
    // art shrinks from 250 to 172 while tab 1's active art grows from 172 to 250.
    if (previous != index && previous >= 0 && previous < static_cast<int>(tabs.size())) {
        AnimateWidth(tabs[static_cast<size_t>(previous)], "Tab Inactive", kWide, kNarrow);
        AnimateWidth(tabs[static_cast<size_t>(index)], "Tab Active", kNarrow, kWide);
    }

    // Both screens of the shared tab are set each time, so a change of mode between two calls
    // cannot leave the other one showing.
    if (index == 0) {
        if (tournamentMode) {
            ShowScreen(MenuTab::Tournament, true);
            ShowScreen(MenuTab::Ladder, false);
        } else {
            ShowScreen(MenuTab::Ladder, true);
            ShowScreen(MenuTab::Tournament, false);
        }
    } else {
        ShowScreen(MenuTab::Tournament, false);
        ShowScreen(MenuTab::Ladder, false);
    }
    // Every call reaches all the screens, even when the tab has not changed, so their Show must
    // accept the same value repeatedly.
    ShowScreen(MenuTab::Inventory, index == kInventoryTab);
    ShowScreen(MenuTab::SkillTree, index == 3);
    ShowScreen(MenuTab::Home, index == kHomeTab);
    ShowScreen(MenuTab::Shop, index == 1);

    // The flag is cleared only after the inventory's Show, so the screen can still read it while
    // opening.
    if (index == kInventoryTab) {
        if (PlayerInfos* infos = PlayerInfos::Instance()) infos->SetNewItemUnlocked(false);
        SetActive(notifInventory, false);
    }
}

// The bar's badges are hidden while the back button shows. Afterwards they are worked out afresh,
// not restored, so an item unlocked in the meantime gets its badge.
void TabBar::ShowBackButton(bool value) {
    SetActive(backButtonObject, value);
    if (value) {
        SetActive(notifSkillTree, false);
        SetActive(notifInventory, false);
        SetActive(notifShop, false);
        SetActive(notifTournament, false);
        return;
    }
    SetActive(notifSkillTree, Badge(MenuTab::SkillTree));
    SetActive(notifInventory, NewItemUnlocked());
    SetActive(notifShop, Badge(MenuTab::Shop));
    // Outside tournament mode the first tab opens the ladder, so a tournament badge would lead
    // nowhere.
    SetActive(notifTournament, Badge(MenuTab::Tournament) && TournamentMode());
}

// The click sounds even when nothing listens to the event.
void TabBar::PressBackButton() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMenuClicButtonSound();
    if (!onBackButtonPressed.Empty()) onBackButtonPressed.Invoke();
}

// Without a separate bar object the component's own object is switched, along with whatever else
// sits on it.
void TabBar::Show(bool value) {
    if (barObject)
        barObject->SetActive(value);
    else
        gameObject()->SetActive(value);
}
