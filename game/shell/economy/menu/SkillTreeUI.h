#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/shell/menu/MenuScreen.h"

namespace Engine::UI {
class Button;
class Image;
class Label;
}  // namespace Engine::UI
class SkillInstance;
class SkillTree;
struct Skill;

// One slot of the authored tree: a level of a skill.
struct SkillSlot {
    std::shared_ptr<const Skill> skill;
    int level = 1;  // from 1
    // Children 0, 1, 2 the learnt, learnable and locked art of an active skill, 3, 4, 5 those
    // of a passive one, 6 shown when learnable or learnt, 7 when locked.
    Engine::Ref<Engine::GameObject> skillUI;
    // Drawn to this slot; one named "Active" makes them fill one after another.
    std::vector<Engine::Ref<Engine::UI::Image>> lines;
};

// The skill-tree tab: one slot per skill level, and an upgrade panel that learns a level
// for skill points or after enough rewarded videos (counted per level in the player state,
// so the count survives restarts). Main thread.
class SkillTreeUI : public MenuScreen {
public:
    static constexpr float kLineDuration = 0.4f;
    static constexpr const char* kVideoPlacement = "skill_tree_RV";

    Engine::Ref<Engine::GameObject> skillTreeUI;  // the screen root
    std::vector<SkillSlot> skillSlots;
    Engine::Ref<Engine::GameObject> panelBackground;
    Engine::Ref<Engine::UI::Label> skillPointsText;

    Engine::Ref<Engine::GameObject> upgradePanel;
    // Child 0 the active-skill frame, child 3 the passive one; in each the frame image and
    // its child 0 take the skill's colour, child 1 shows the icon.
    Engine::Ref<Engine::GameObject> upgradeSkillUI;
    Engine::Ref<Engine::UI::Label> upgradeSkillNameText;
    Engine::Ref<Engine::UI::Label> upgradeSkillDescriptionText;
    Engine::Ref<Engine::GameObject> skillTypeActive;
    Engine::Ref<Engine::GameObject> skillTypePassive;
    Engine::Ref<Engine::UI::Button> unlockButton;
    Engine::Ref<Engine::UI::Button> lockedButton;
    Engine::Ref<Engine::UI::Button> buyMoreSkillPointsButton;
    // Its child 0's child 0 is the label.
    Engine::Ref<Engine::UI::Button> watchToUnlockButton;
    Engine::Ref<Engine::UI::Button> acquiredButton;
    Engine::Ref<Engine::GameObject> skillPointPrice;
    Engine::Ref<Engine::UI::Label> skillPointPriceText;
    Engine::Ref<SkillTree> skillTree;  // the scene's when unset

    void OnDestroy() override;

    void Show(bool value) override;
    MenuTab Tab() const override { return MenuTab::SkillTree; }
    bool HasTabBadge() const override;
    void UpdateSlotInfos(const SkillInstance& skillInstance, const SkillSlot& skillSlot);
    void ShowUpgradePanel(const SkillInstance& skillInstance, const SkillSlot& skillSlot);
    void ShowUpgradeWithRVButton(bool value, const SkillInstance& skillInstance,
                                 const SkillSlot& skillSlot);
    void UnlockSkillSequence(const SkillInstance& skillInstance, const SkillSlot& skillSlot,
                             bool usingRV);
    void HideUpgradePanel();

    // Rewarded videos that stand for a level's price in skill points.
    static int VideosNeeded(int price);
    // "{type}_{level}": where the player state counts the level's videos.
    static std::string VideoKey(const SkillInstance& skillInstance, const SkillSlot& skillSlot);

private:
    SkillTree* Tree() const;
    // The slot's level entry, or null for a level the instance does not have.
    static const struct SkillLevel* LevelOf(const SkillInstance& skillInstance,
                                            const SkillSlot& skillSlot);
    void PlayClick() const;
};
