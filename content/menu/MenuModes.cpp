#include "content/menu/MenuModes.h"

#include <string>
#include <vector>

#include "content/lane/LaneContent.h"
#include "content/menu/MenuWidgets.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/match/modes/LeagueAssets.h"
#include "game/match/modes/LeagueManager.h"
#include "game/match/modes/TrainingModeManager.h"
#include "game/match/modes/TutoSkills.h"
#include "game/match/modes/TutoUpgrade.h"
#include "game/match/round/Multiplayer.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameUIManager.h"
#include "game/shell/LocalizedLabel.h"
#include "game/shell/economy/PlayerLevel.h"
#include "game/shell/menu/TabBar.h"

namespace Content::Menu {

using namespace Widgets;
using Engine::Color;
using Engine::GameObject;
using Engine::Rect;
using Engine::Transform;
using Engine::Vector2;
using Engine::UI::RectTransform;

namespace {

// Canvas units (1080 x 1920), from the centre.
constexpr float kHalfW = 540;
constexpr float kHalfH = 960;
constexpr Color kDim{0, 0, 0, 0.55f};
constexpr float kFrame = 8;

// Where the highlighted controls are: the tab bar's tabs along the bottom (the home tab
// open, wider than the others), and the places of the inventory's equipped balls and its
// upgrade button.
constexpr Rect kSkillTreeTab{130, -955, 180, 165};
constexpr Rect kInventoryTab{306, -955, 180, 165};
constexpr Rect kHomeTab{-132, -955, 264, 165};
constexpr Rect kEquippedItems{-450, -330, 900, 360};
constexpr Rect kUpgradeButton{-300, -690, 600, 180};

void NoClicks(RectTransform* rt) {
    if (auto* image = rt->gameObject()->GetComponent<Engine::UI::Image>())
        image->raycastTarget = false;
}

// A box from its bottom-left corner and size, in canvas units from the centre.
RectTransform* Area(const std::string& name, Transform* parent, Rect r, Color color) {
    RectTransform* rt =
        Box(name, parent, {r.width, r.height}, {r.x + r.width / 2, r.y + r.height / 2}, color);
    NoClicks(rt);
    return rt;
}

// The screen dimmed around `hole`, with a frame round it.
GameObject* Mask(const std::string& name, Transform* panel, Rect hole) {
    RectTransform* root = Stretched(name, panel);
    Transform* t = root->transform();
    const float top = hole.y + hole.height;
    const float right = hole.x + hole.width;
    Area("Above", t, {-kHalfW, top, 2 * kHalfW, kHalfH - top}, kDim);
    Area("Below", t, {-kHalfW, -kHalfH, 2 * kHalfW, hole.y + kHalfH}, kDim);
    Area("Left", t, {-kHalfW, hole.y, hole.x + kHalfW, hole.height}, kDim);
    Area("Right", t, {right, hole.y, kHalfW - right, hole.height}, kDim);
    Area("FrameTop", t, {hole.x, top - kFrame, hole.width, kFrame}, kAccent);
    Area("FrameBottom", t, {hole.x, hole.y, hole.width, kFrame}, kAccent);
    Area("FrameLeft", t, {hole.x, hole.y, kFrame, hole.height}, kAccent);
    Area("FrameRight", t, {right - kFrame, hole.y, kFrame, hole.height}, kAccent);
    return Hidden(root->gameObject());
}

// A step's text: a key of the string table, shown in a box above the middle of the screen.
GameObject* Localized(const char* key, Transform* panel, const std::string& name) {
    RectTransform* box = Box(name, panel, {920, 260}, {0, 160}, kPanel, "");
    NoClicks(box);
    Engine::UI::Label* label = Text("Text", box->transform(), key, 44, true);
    label->gameObject()->AddComponent<LocalizedLabel>()->key = key;
    return Hidden(box->gameObject());
}

RectTransform* Panel(const std::string& name, Transform* menu) {
    RectTransform* panel = Stretched(name, menu);
    Hidden(panel->gameObject());
    return panel;
}

}  // namespace

TrainingModeManager* BuildTraining(GameUIManager* ui, Multiplayer* multiplayer, Transform* menu) {
    auto* training = GameObject::Create("TrainingModeManager")->AddComponent<TrainingModeManager>();
    training->lanePrefab = {Content::Lane::kLaneTemplate};
    training->multiplayer = multiplayer;
    training->mapPack = LeagueAssets::Default()->FindMapPack(kTrainingMapPack);
    if (!training->mapPack)
        Engine::Debug::LogError(std::string("Training: no map pack \"") + kTrainingMapPack + "\"");
    training->uiManager = ui;
    Transform* button = menu ? menu->Find("Home/TrainingButton") : nullptr;
    if (!button) {
        Engine::Debug::LogError("Training: no training button on the home screen");
        return training;
    }
    training->trainingModeButton = button->gameObject();
    button->gameObject()->GetComponent<Engine::UI::Button>()->onClick.AddListener(
        Engine::Delegate<void()>::Bind(training, &TrainingModeManager::TransitionToGame));
    return training;
}

MenuTutorials BuildMenuTutorials(GameManager* hub, Transform* menu, PlayerLevel* level,
                                 LeagueManager* leagues) {
    MenuTutorials out;
    TabBar* tabs = Engine::FindFirstObjectByType<TabBar>(true);

    out.skills = GameObject::Create("TutoSkills")->AddComponent<TutoSkills>();
    RectTransform* skills = Panel("TutoSkillsPanel", menu);
    out.skills->panel = skills->gameObject();
    Transform* s = skills->transform();
    out.skills->backgroundMask = {Mask("Mask1", s, kSkillTreeTab), Mask("Mask2", s, kHomeTab)};
    out.skills->texts = {Localized("Tutorial.Skills.1", s, "Text1"),
                         Localized("Tutorial.Skills.2", s, "Text2")};

    out.upgrade = GameObject::Create("TutoUpgrade")->AddComponent<TutoUpgrade>();
    RectTransform* upgrade = Panel("TutoUpgradePanel", menu);
    out.upgrade->panel = upgrade->gameObject();
    Transform* u = upgrade->transform();
    out.upgrade->backgroundMask = {Mask("Mask1", u, kInventoryTab),
                                   Mask("Mask2", u, kEquippedItems),
                                   Mask("Mask3", u, kUpgradeButton)};
    out.upgrade->texts = {Localized("Tutorial.Upgrade.1", u, "Text1"),
                          Localized("Tutorial.Upgrade.2", u, "Text2"),
                          Localized("Tutorial.Upgrade.3", u, "Text3")};
    out.upgrade->leagueManager = leagues;

    for (MenuTutorial* tutorial :
         {static_cast<MenuTutorial*>(out.skills), static_cast<MenuTutorial*>(out.upgrade)}) {
        tutorial->playerLevel = level;
        tutorial->tabBar = tabs;
    }
    if (hub) {
        hub->tutoSkills = out.skills;
        hub->tutoUpgrade = out.upgrade;
    }
    return out;
}

}  // namespace Content::Menu
