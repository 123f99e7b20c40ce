#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "game/shell/menu/MenuScreen.h"

namespace Engine {
class Transform;
namespace UI {
class HorizontalSnapScroller;
}
}  // namespace Engine
class AudioManager;
class Inventory;
class LeagueManager;
class LeagueSelectItemUI;
class MainMenuUI;
class TabBar;
struct LeagueItem;

// The screen the menu's play button opens: one card per league of the ladder on a snap
// scroller, each telling what the league is worth, how hard its pins are against the
// player's equipment and which map packs it brings. A reached league's play button selects
// it and starts a league match. The cards are built once, from the trophies of the moment
// the scene starts; the reload after each match builds them anew.
class LeagueSelectUI : public MenuScreen {
public:
    static constexpr float kHideDelay = 0.5f;
    static constexpr int kPackSlots = 3;
    static constexpr const char* kSuitableMessage =
        "Your current equipment is suitable for this league\u2019s pin resistance.";
    static constexpr const char* kUnsuitableMessage =
        "Pin resistance is high,\n consider upgrading your items.";
    static constexpr const char* kPowerFormat = "OPTIMAL IMPACT POWER: {0}";

    Engine::Ref<Engine::GameObject> leagueSelectUI;  // the screen root
    Engine::Ref<Engine::GameObject> leagueSelectBackground;
    Engine::Ref<Engine::Transform> leagueSelectScroll;  // the cards' container
    Engine::Template leagueSelectItemPrefab;            // a card with a LeagueSelectItemUI
    Engine::Ref<Engine::UI::HorizontalSnapScroller> scrollSnap;
    // The scene's when unset.
    Engine::Ref<LeagueManager> leagueManager;
    Engine::Ref<Inventory> inventory;
    Engine::Ref<AudioManager> audioManager;
    Engine::Ref<Engine::GameObject> skinCamera;

    // Read at Initialize.
    int playerTrophies = 0;
    Engine::Ref<TabBar> tabBar;
    Engine::Ref<MainMenuUI> mainMenuUI;

    // Initialize, once every object of the scene has woken.
    void Start() override;
    void OnDestroy() override;

    // Shows or hides the screen and its background; on show the tab bar's back button leads
    // home and the scroller stands at once on the selected league's card.
    void Show(bool value) override;
    void BackAction();
    void Initialize();
    // Destroys the cards and builds one per league of the ladder, in array order.
    void UpdateLeagueSelectUI();

private:
    void FillTop(LeagueSelectItemUI& card, const LeagueItem& league);
    void FillEquipment(LeagueSelectItemUI& card, const LeagueItem& league);
    void FillRules(LeagueSelectItemUI& card, const LeagueItem& league);
    void FillMaps(LeagueSelectItemUI& card, const LeagueItem& league);
    void Play(int rank);
    LeagueManager* Leagues();
    int SelectedIndex();

    // The screen stays up for a moment after a card's play button is pressed: every press
    // after the first is ignored, so the league is selected and the match asked for once.
    bool played_ = false;
};
