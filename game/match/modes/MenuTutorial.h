#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/shell/menu/MenuTutorialSteps.h"

class PlayerInfos;
class PlayerLevel;
class TabBar;

// What the two menu tutorials share: a panel with one text and one background mask per
// step, a tab the menu is held to until it has been shown, and a step that moves on at
// every change of the player's profile. Whether to run is decided once, when the component
// starts; every match ends with a scene reload, so the decision is made again after each.
// Main thread only.
class MenuTutorial : public MenuTutorialSteps {
public:
    // ---- authored ----
    Engine::Ref<PlayerLevel> playerLevel;  // the scene's when unset
    Engine::Ref<TabBar> tabBar;            // the scene's when unset
    Engine::Ref<Engine::GameObject> panel;
    // Of equal length: text i and mask i belong to step i.
    std::vector<Engine::Ref<Engine::GameObject>> texts;
    std::vector<Engine::Ref<Engine::GameObject>> backgroundMask;

    // ---- state ----
    int tutoStepIndex = 0;
    bool isTutoActive = false;

    bool IsTutorialActive() const override { return isTutoActive; }

    void OnDestroy() override;

    // Shows text and mask `tutoStepIndex` alone, then moves the index on. Ignored while the
    // tutorial is not active.
    void NextStep() override;

protected:
    // Holds the menu to `tab`, shows the panel and the first step.
    void Begin(int tab);
    // From now on every profile change runs the step.
    void FollowProfile();
    PlayerInfos* Infos() const;
    PlayerLevel* Level();
    TabBar* Tabs();

private:
    Engine::Ref<PlayerInfos> followed_;
};
