#include "content/menu/MenuModes.h"

#include <algorithm>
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
#include "game/match/modes/MenuTutorial.h"
#include "game/match/modes/TrainingModeManager.h"
#include "game/match/modes/TutoSkills.h"
#include "game/match/modes/TutoUpgrade.h"
#include "game/match/round/LeagueManager.h"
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

constexpr Color kDim{0, 0, 0, 0.55f};
constexpr float kFrame = 8;
// Round the target, so the frame does not sit on its edge.
constexpr float kMargin = 6;

// Where the highlighted controls are, under the menu root.
constexpr const char* kSkillTreeTab = "TabBar/Tab3";
constexpr const char* kInventoryTab = "TabBar/Tab4";
constexpr const char* kHomeTab = "TabBar/Tab2";
constexpr const char* kEquippedBalls = "Inventory/Tabs/Scroll/Content/BallEquipped/Items/Row1";
constexpr const char* kUpgradeButton = "Inventory/Focus/Card/UpgradeArea/UpgradeButton";

void NoClicks(RectTransform* rt) {
    if (auto* image = rt->gameObject()->GetComponent<Engine::UI::Image>())
        image->raycastTarget = false;
}

// A highlight: the screen dimmed around a control, with a frame round it. The hole follows
// the control's rectangle as laid out, so it frames it whichever tab is open (the open tab
// is wider than the others) and wherever the screen placed it.
class HintFrame : public Engine::Component {
public:
    Engine::Ref<RectTransform> target;
    // Above, below, left, right of the hole, then the frame's top, bottom, left, right.
    std::vector<Engine::Ref<RectTransform>> pieces;

    void OnEnable() override { Place(); }
    void LateUpdate() override { Place(); }

    void Place() {
        auto* root = gameObject()->GetComponent<RectTransform>();
        if (!target || !root || pieces.size() != 8) return;
        const Rect screen = target->ScreenRect();
        const Vector2 a = root->ScreenToLocalPoint({screen.xMin(), screen.yMin()});
        const Vector2 b = root->ScreenToLocalPoint({screen.xMax(), screen.yMax()});
        const Rect area = root->rect();
        const float left = std::min(a.x, b.x) - kMargin, right = std::max(a.x, b.x) + kMargin;
        const float bottom = std::min(a.y, b.y) - kMargin, top = std::max(a.y, b.y) + kMargin;
        const Rect boxes[8] = {
            {area.xMin(), top, area.width, area.yMax() - top},
            {area.xMin(), area.yMin(), area.width, bottom - area.yMin()},
            {area.xMin(), bottom, left - area.xMin(), top - bottom},
            {right, bottom, area.xMax() - right, top - bottom},
            {left, top - kFrame, right - left, kFrame},
            {left, bottom, right - left, kFrame},
            {left, bottom, kFrame, top - bottom},
            {right - kFrame, bottom, kFrame, top - bottom},
        };
        for (int i = 0; i < 8; ++i) {
            RectTransform* piece = pieces[i].Get();
            if (!piece) continue;
            const Rect r = boxes[i];
            piece->SetSizeDelta({std::max(0.0f, r.width), std::max(0.0f, r.height)});
            piece->SetAnchoredPosition({r.x + r.width / 2, r.y + r.height / 2});
        }
    }
};

// The screen dimmed around the control at `target` (a path under `menu`).
GameObject* Mask(const std::string& name, Transform* panel, Transform* menu, const char* target) {
    RectTransform* root = Stretched(name, panel);
    auto* frame = root->gameObject()->AddComponent<HintFrame>();
    Transform* at = menu ? menu->Find(target) : nullptr;
    if (at)
        frame->target = at->gameObject()->GetComponent<RectTransform>();
    else
        Engine::Debug::LogError(std::string("Menu tutorial: nothing to highlight at ") + target);
    const char* names[8] = {"Above",    "Below",       "Left",      "Right",
                            "FrameTop", "FrameBottom", "FrameLeft", "FrameRight"};
    for (int i = 0; i < 8; ++i) {
        RectTransform* piece =
            Box(names[i], root->transform(), {0, 0}, {0, 0}, i < 4 ? kDim : kAccent);
        NoClicks(piece);
        frame->pieces.emplace_back(piece);
    }
    return Hidden(root->gameObject());
}

// What the menu's screens decide about the tutorials' panels: one tutorial shows per menu
// visit, the one the tab bar is held for (the last to start); the other, which still moves
// on at every profile change meanwhile, waits for the next visit (every match reloads the
// scene, where both decide again whether to run); and a step that sends the player to a tab is done
// once that tab shows, so its hint leaves instead of dimming the screen it opened. The upgrade
// tutorial's next hint is about the gear tab itself, so it shows there at once.
class MenuTutorialHints : public Engine::Component {
public:
    struct TabStep {
        Engine::Ref<MenuTutorial> tutorial;
        int tab = 0;
        bool showNext = false;
    };
    Engine::Ref<TabBar> tabBar;
    Engine::Ref<MenuTutorial> first;   // shows while it runs
    Engine::Ref<MenuTutorial> second;  // shows when the first does not run
    std::vector<TabStep> tabSteps;
    // Placed every frame, shown or not, so a mask is round its control when its step comes.
    std::vector<Engine::Ref<HintFrame>> frames;

    void LateUpdate() override {
        for (const auto& frame : frames)
            if (frame) frame->Place();
        if (!ordered_ && first && second && first->IsTutorialActive() &&
            second->IsTutorialActive()) {
            ordered_ = true;
            if (tabBar && tabBar->desiredTab == TutoSkills::kSkillTreeTab &&
                dynamic_cast<TutoSkills*>(second.Get()))
                std::swap(first, second);
        }
        if (first && first->IsTutorialActive()) firstRan_ = true;
        if (first && second && second->panel) {
            const bool show = second->IsTutorialActive() && !firstRan_;
            if (second->panel->activeSelf() != show) second->panel->SetActive(show);
        }
        for (TabStep& step : tabSteps) Follow(step);
    }

private:
    bool ordered_ = false;
    bool firstRan_ = false;
    void Follow(TabStep& step) {
        MenuTutorial* t = step.tutorial.Get();
        // The tab step is the first; it is up while the index stands at 1.
        if (!t || !t->IsTutorialActive() || t->tutoStepIndex != 1 || !tabBar) return;
        if (tabBar->currentTab != step.tab) return;
        Show(t->texts, 0, false);
        Show(t->backgroundMask, 0, false);
        if (step.showNext) {
            Show(t->texts, 1, true);
            Show(t->backgroundMask, 1, true);
        }
    }
    static void Show(std::vector<Engine::Ref<GameObject>>& list, size_t i, bool value) {
        if (i < list.size() && list[i] && list[i]->activeSelf() != value) list[i]->SetActive(value);
    }
};

// A step's text: a key of the string table, shown in a box above the middle of the screen,
// or at `y` where that would cover what the step is about.
GameObject* Localized(const char* key, Transform* panel, const std::string& name, float y = 160) {
    RectTransform* box = Box(name, panel, {920, 200}, {0, y}, kPanel, "");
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
    out.skills->backgroundMask = {Mask("Mask1", s, menu, kSkillTreeTab),
                                  Mask("Mask2", s, menu, kHomeTab)};
    out.skills->texts = {Localized("Tutorial.Skills.1", s, "Text1"),
                         Localized("Tutorial.Skills.2", s, "Text2")};

    out.upgrade = GameObject::Create("TutoUpgrade")->AddComponent<TutoUpgrade>();
    RectTransform* upgrade = Panel("TutoUpgradePanel", menu);
    out.upgrade->panel = upgrade->gameObject();
    Transform* u = upgrade->transform();
    out.upgrade->backgroundMask = {Mask("Mask1", u, menu, kInventoryTab),
                                   Mask("Mask2", u, menu, kEquippedBalls),
                                   Mask("Mask3", u, menu, kUpgradeButton)};
    out.upgrade->texts = {Localized("Tutorial.Upgrade.1", u, "Text1"),
                          Localized("Tutorial.Upgrade.2", u, "Text2"),
                          // Over the top of the item's card, clear of its stats and buttons.
                          Localized("Tutorial.Upgrade.3", u, "Text3", 730)};
    out.upgrade->leagueManager = leagues;

    for (MenuTutorial* tutorial :
         {static_cast<MenuTutorial*>(out.skills), static_cast<MenuTutorial*>(out.upgrade)}) {
        tutorial->playerLevel = level;
        tutorial->tabBar = tabs;
    }
    auto* hints = GameObject::Create("MenuTutorialHints")->AddComponent<MenuTutorialHints>();
    hints->tabBar = tabs;
    hints->first = out.upgrade;
    hints->second = out.skills;
    for (MenuTutorial* tutorial :
         {static_cast<MenuTutorial*>(out.skills), static_cast<MenuTutorial*>(out.upgrade)})
        for (const auto& mask : tutorial->backgroundMask)
            hints->frames.emplace_back(mask->GetComponent<HintFrame>());
    hints->tabSteps = {{out.upgrade, TutoUpgrade::kInventoryTab, true},
                       {out.skills, TutoSkills::kSkillTreeTab, false}};
    if (hub) {
        hub->tutoSkills = out.skills;
        hub->tutoUpgrade = out.upgrade;
    }
    return out;
}

}  // namespace Content::Menu
