#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Zantry::Moxel {
struct ZantryMoxelInitCallbackResult;
}
class ShotCamera;
class MenuScreen;
enum class MenuTab;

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
    // What Show switches: the bar itself. The component sits on the game's one canvas,
    // which also holds the match HUD, so hiding its own object would hide everything.
    Engine::Ref<Engine::GameObject> barObject;

    int currentTab = kHomeTab;
    int desiredTab = -1;  // the forced tab, or -1

    Engine::Ref<ShotCamera> cameraMovement;  // the hub's when unset

    Engine::Event<> onBackButtonPressed;

    void Start() override;
    void OnDestroy() override;

    void ShowTab(int index);
    void SetDesiredTab(int index) { desiredTab = index; }
    void ShowBackButton(bool value);
    // The menu click sound, then the back handlers.
    void PressBackButton();
    void Show(bool value);
    // The screen of one tab, found on this object at start; null when it has none.
    MenuScreen* Screen(MenuTab tab) const;

private:
    void OnInitFinished(const Zantry::Moxel::ZantryMoxelInitCallbackResult& result);
    bool TournamentMode() const;
    bool Badge(MenuTab tab) const;
    bool NewItemUnlocked() const;
    void ShowScreen(MenuTab tab, bool value) const;
    ShotCamera* Camera() const;

    std::vector<Engine::Ref<MenuScreen>> screens_;
};
