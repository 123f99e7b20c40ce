#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Zantry::Moxel {
struct ZantryMoxelInitCallbackResult;
}
class CameraMovement;
class Inventory;
class InventoryUI;
class LeagueSelectUI;
class LeagueUI;
class MainMenuUI;
class ShopUI;
class SkillTree;
class SkillTreeUI;
class TournamentManager;
class TournamentUI;

// The menu's navigation: five tabs along the bottom, one screen each (0 the tournament or
// the league ladder, 1 the shop, 2 home, 3 the skill tree, 4 the inventory), badges on four
// of them, a back button that replaces the badges while a sub-screen is open, and a lock
// that tutorials use to force one tab. Main thread; no saved state of its own.
class TabBar : public Engine::Component {
public:
    static constexpr int kHomeTab = 2;
    static constexpr int kInventoryTab = 4;

    // Each with the children "Tab Active", "Tab Inactive" and "Notif Wrap".
    std::vector<Engine::Ref<Engine::GameObject>> tabs;
    Engine::Ref<Engine::GameObject> notifSkillTree;
    Engine::Ref<Engine::GameObject> notifInventory;
    Engine::Ref<Engine::GameObject> notifShop;
    Engine::Ref<Engine::GameObject> notifTournament;
    Engine::Ref<Engine::GameObject> backButtonObject;
    Engine::Ref<TournamentManager> tournament;
    // What Show switches: the bar itself. The component sits on the game's one canvas,
    // which also holds the match HUD, so hiding its own object would hide everything.
    Engine::Ref<Engine::GameObject> barObject;

    int currentTab = kHomeTab;
    int desiredTab = -1;  // the forced tab, or -1

    // Found on this object at start.
    Engine::Ref<InventoryUI> inventoryUI;
    Engine::Ref<SkillTreeUI> skillTreeUI;
    Engine::Ref<LeagueUI> leagueUI;
    Engine::Ref<MainMenuUI> mainMenuUI;
    Engine::Ref<LeagueSelectUI> leagueSelectUI;
    Engine::Ref<ShopUI> shopUI;
    Engine::Ref<TournamentUI> tournamentUI;
    // Found on the object of the hub's round manager at start.
    Engine::Ref<Inventory> inventory;
    Engine::Ref<SkillTree> skillTree;
    Engine::Ref<CameraMovement> cameraMovement;  // the hub's when unset

    Engine::Event<> onBackButtonPressed;

    void Start() override;
    void OnDestroy() override;

    void ShowTab(int index);
    void SetDesiredTab(int index) { desiredTab = index; }
    void ShowBackButton(bool value);
    // The menu click sound, then the back handlers.
    void PressBackButton();
    void Show(bool value);

private:
    void OnInitFinished(const Zantry::Moxel::ZantryMoxelInitCallbackResult& result);
    bool TournamentMode() const;
    bool CanPlayTournament() const;
    bool SkillUpgradable() const;
    bool NewItemUnlocked() const;
    bool ShopGift() const;
    CameraMovement* Camera() const;
};
