#pragma once

#include <functional>

#include "engine/core/Component.h"

// The tab of the menu's tab bar a screen fills. The first tab holds the league ladder, or the
// tournament in tournament mode. None: a screen outside the bar.
enum class MenuTab { None, Ladder, Tournament, Shop, Home, SkillTree, Inventory };

// A menu screen the shell shows and hides without knowing it: the hub opens the home and the
// league selection, the tab bar its tabs' screens. The screens themselves live in the
// libraries above the shell (the economy's shop, skills and gear; the modes' home, ladder,
// league selection and tournament).
class MenuScreen : public Engine::Component {
public:
    virtual void Show(bool value) = 0;
    virtual MenuTab Tab() const { return MenuTab::None; }
    // Something waits on the screen's tab: its badge shows.
    virtual bool HasTabBadge() const { return false; }
};

// The first game's bowler creation, which the hub opens: its confirm button runs the action
// the hub sets (the tutorial match).
class CreationScreen : public MenuScreen {
public:
    virtual void SetConfirmAction(std::function<void()> action) = 0;
};
