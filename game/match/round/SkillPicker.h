#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/match/round/ISkillPicker.h"

struct Skill;
class SkillInstance;
class SkillTree;

// One offered skill of the panel: the authored skill and its slot (a button object).
struct SkillPickerSlot {
    std::shared_ptr<const Skill> skill;
    Engine::Ref<Engine::GameObject> skillSlot;
};

// The panel before a match on which the player picks one active skill (two with the
// ExtraSlot skill) or skips. Each pick goes to the local lane's skills through onSkillPicked;
// when the last pick is made (1 s later) or the player skips, the panel closes and
// onAllSkillsPicked starts the game. The slots show copies of the skill tree's instances, so
// what the panel changes (a tournament's hidden skills) never reaches the tree.
//
// Slot children: 0 and 6 shown when the skill can be picked, 2 and 7 when it cannot.
// Picked places: 0 the skill (its image and its child 0 tinted, its child 1 the icon), 1 an
// open place, 2 a locked place. HUD icons: 0 a tinted image, 1 the icon.
class SkillPicker : public ISkillPicker {
public:
    static constexpr float kCloseDelay = 1;
    static constexpr float kHideDuration = 0.5f;

    // ---- designer values ----
    Engine::Ref<Engine::GameObject> skillPickerPanel;
    Engine::Ref<Engine::GameObject> panelBackground;
    std::vector<SkillPickerSlot> skillSlots;
    std::vector<Engine::Ref<Engine::GameObject>> pickedSkillSlots;
    std::vector<Engine::Ref<Engine::GameObject>> pickedSkillSlotHUD;
    Engine::Ref<Engine::GameObject> skipButton;
    Engine::Ref<SkillTree> skillTree;
    std::vector<int> tournamentLockedSkillIds;
    int numberOfPlayerSkills = 1;

    // ---- state ----
    int pickedSkillIndex = 0;
    std::vector<std::shared_ptr<SkillInstance>> pickedSkills;

    void Show(bool isTournament) override;
    void Refresh(bool isTournament);
    void UpdateSlotInfos(const std::shared_ptr<SkillInstance>& skillInstance,
                         Engine::GameObject* skillSlot, bool isPicked);
    void PickSkill(const std::shared_ptr<SkillInstance>& skillInstance,
                   Engine::GameObject* skillSlot);
    void UpdatePickedSkillSlot(const SkillInstance& skillInstance, Engine::GameObject* skillSlot);
    // The skip button's handler.
    void SkipSelectoin();
    void Hide();
    void Reset();

private:
    // Raises onAllSkillsPicked once per opening: a skip while the last pick is closing the
    // panel does not start the game a second time.
    void EndChoice();

    bool choiceEnded_ = false;
};
