/*
 * Runs the choice of skills before a match, from opening the panel to announcing that the choice
 * is over. Show works out how many picks are allowed and Refresh fills the slots with copies of
 * the tree's skills, wiring a click listener to those that are acquired. A click goes through
 * PickSkill, which announces the skill, fills the next picked place and HUD icon, and schedules
 * the end after the last pick. That delayed end and the skip button meet in EndChoice, where a
 * flag lets the first one through. Show leaves earlier picks in place, so Reset has to run before
 * a new choice.
 */
#include "game/match/round/SkillPicker.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/storage/Record.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/shell/ActionScheduler.h"
#include "game/shell/AudioManager.h"
#include "game/shell/IButtonAnimation.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/economy/SkillInstance.h"
#include "game/shell/economy/SkillTree.h"

using Engine::GameObject;
using Engine::Ref;
using Engine::UI::Image;

namespace {

// Returns null for a missing parent or an index out of range. ShowChild, Tint and SetIcon accept
// that null and do nothing, so a slot laid out with fewer children loses only those parts of its
// look.
GameObject* ChildOf(GameObject* parent, int index) {
    if (!parent || index < 0 || index >= parent->transform()->childCount()) return nullptr;
    return parent->transform()->GetChild(index)->gameObject();
}

void ShowChild(GameObject* parent, int index, bool shown) {
    if (GameObject* child = ChildOf(parent, index)) child->SetActive(shown);
}

Image* ImageOf(GameObject* go) {
    return go ? go->GetComponent<Image>() : nullptr;
}

void Tint(GameObject* go, Engine::Color color) {
    if (Image* image = ImageOf(go)) image->color = color;
}

void SetIcon(GameObject* go, const std::string& icon) {
    if (Image* image = ImageOf(go)) image->sprite = icon;
}

}  // namespace

void SkillPicker::Show(bool isTournament) {
    choiceEnded_ = false;
    PlayerInfos* infos = PlayerInfos::Instance();
    const int extraSlot =
        infos ? infos->GetSkillLevel(Engine::EnumToString(SkillType::ExtraSlot)) : 0;
    // Any level above 0 gives one extra pick and higher levels add no more. Without a PlayerInfos
    // the level counts as 0, which leaves a single pick.
    numberOfPlayerSkills = extraSlot > 0 ? 2 : 1;
    if (numberOfPlayerSkills == 2 && pickedSkillSlots.size() > 1) {
        ShowChild(pickedSkillSlots[1].Get(), 1, true);
        ShowChild(pickedSkillSlots[1].Get(), 2, false);
    }
    if (panelBackground) panelBackground->SetActive(true);
    if (skillPickerPanel) skillPickerPanel->SetActive(true);
    Refresh(isTournament);
}

void SkillPicker::Refresh(bool isTournament) {
    for (const SkillPickerSlot& slot : skillSlots) {
        if (!slot.skill || !slot.skillSlot) {
            Engine::Debug::LogWarning("SkillPicker: a slot without its skill or its object");
            continue;
        }
        std::shared_ptr<SkillInstance> own =
            skillTree ? skillTree->GetSkillInstance(slot.skill->type) : nullptr;
        if (!own) {
            Engine::Debug::LogWarning("SkillPicker: the skill tree has no skill " +
                                      Engine::EnumToString(slot.skill->type));
            slot.skillSlot->SetActive(false);
            continue;
        }
        // The clone is made anew on each refresh, so a skill hidden for a tournament comes back at
        // the next ordinary opening.
        std::shared_ptr<SkillInstance> copy = own->Clone();
        // The copy's level states are a list of its own: hiding them leaves the tree's alone.
        if (isTournament &&
            std::find(tournamentLockedSkillIds.begin(), tournamentLockedSkillIds.end(), copy->id) !=
                tournamentLockedSkillIds.end())
            std::fill(copy->levelStates.begin(), copy->levelStates.end(), SkillState::Hidden);
        UpdateSlotInfos(copy, slot.skillSlot.Get(), false);
    }
}

void SkillPicker::UpdateSlotInfos(const std::shared_ptr<SkillInstance>& skillInstance,
                                  GameObject* skillSlot, bool isPicked) {
    if (!skillInstance || !skillSlot) return;
    // A skill without levels can never be learnt: shown as locked.
    const SkillState s =
        skillInstance->levelStates.empty() ? SkillState::Locked : skillInstance->levelStates[0];
    // Also turns a slot on again that an earlier refresh had hidden, so it must run before the
    // early return.
    skillSlot->SetActive(s != SkillState::Hidden);
    if (s == SkillState::Hidden) return;
    // A picked skill takes the locked look and loses its click, but stays visible, because the
    // line above used the real state.
    const SkillState b = isPicked ? SkillState::Locked : s;
    const bool acquired = b == SkillState::Acquired;
    ShowChild(skillSlot, 0, acquired);
    ShowChild(skillSlot, 6, acquired);
    ShowChild(skillSlot, 2, !acquired);
    ShowChild(skillSlot, 7, !acquired);

    auto* button = skillSlot->GetComponent<Engine::UI::Button>();
    if (!button) {
        Engine::Debug::LogWarning("SkillPicker: the slot " + skillSlot->name + " has no button");
        return;
    }
    // The same slot is set up at every refresh and again after its pick. Without this removal the
    // listeners would add up and one click would pick the skill several times.
    button->onClick.RemoveAllListeners();
    button->SetInteractable(acquired);
    if (!acquired) return;
    Ref<SkillPicker> self(this);
    Ref<GameObject> slot(skillSlot);
    // The listener holds its own shared pointer, since the clone made in Refresh has no other
    // owner once the loop moves on.
    std::shared_ptr<SkillInstance> skill = skillInstance;
    button->onClick.AddListener(Engine::Delegate<void()>::Keyed(
        static_cast<const Engine::Object*>(this), [self, slot, skill] {
            if (!self || !slot) return;
            if (AudioManager* audio = AudioManager::Instance()) audio->PlayMenuClicButtonSound();
            self->PickSkill(skill, slot.Get());
            if (auto* animation = slot->GetComponent<IButtonAnimation>())
                animation->ButtonAnimation();
        }));
}

void SkillPicker::PickSkill(const std::shared_ptr<SkillInstance>& skillInstance,
                            GameObject* skillSlot) {
    if (!skillInstance) return;
    // Reached by a click on another acquired slot during the delay after the last pick, as those
    // slots stay clickable until the panel closes.
    if (pickedSkillIndex >= numberOfPlayerSkills) {
        if (skipButton) skipButton->SetActive(false);
        return;
    }
    onSkillPicked.Invoke(skillInstance);
    // The index is still the number of earlier picks here, so the first pick fills place 0. It
    // grows only below, which is why the HUD step subtracts 1 to reach the same position.
    if (pickedSkillIndex < static_cast<int>(pickedSkillSlots.size()))
        UpdatePickedSkillSlot(*skillInstance, pickedSkillSlots[pickedSkillIndex].Get());
    UpdateSlotInfos(skillInstance, skillSlot, true);
    pickedSkills.push_back(skillInstance);
    pickedSkillIndex += 1;
    // Equality holds for one pick only, so the end is scheduled once. With two picks allowed, the
    // first makes the index 1 and nothing is scheduled; the second makes it 2.
    if (pickedSkillIndex == numberOfPlayerSkills) {
        Ref<SkillPicker> self(this);
        ActionScheduler::DelayedCall(kCloseDelay, gameObject(), [self] {
            if (self) self->EndChoice();
        });
    }
    const int hud = pickedSkillIndex - 1;
    if (hud < static_cast<int>(pickedSkillSlotHUD.size()))
        if (GameObject* icon = pickedSkillSlotHUD[hud].Get()) {
            icon->SetActive(true);
            Tint(ChildOf(icon, 0), skillInstance->color);
            SetIcon(ChildOf(icon, 1), skillInstance->icon);
        }
}

void SkillPicker::UpdatePickedSkillSlot(const SkillInstance& skillInstance, GameObject* skillSlot) {
    if (!skillSlot) return;
    ShowChild(skillSlot, 0, true);
    ShowChild(skillSlot, 1, false);
    ShowChild(skillSlot, 2, false);
    // Child 0 of the place is a small tree of its own: it and its first child take the skill's
    // colour, its second child the icon.
    GameObject* skill = ChildOf(skillSlot, 0);
    Tint(skill, skillInstance.color);
    Tint(ChildOf(skill, 0), skillInstance.color);
    SetIcon(ChildOf(skill, 1), skillInstance.icon);
}

void SkillPicker::SkipSelectoin() {
    EndChoice();
}

void SkillPicker::EndChoice() {
    if (choiceEnded_) return;
    // Set before the event is raised, so a call to EndChoice from one of its listeners returns at
    // once.
    choiceEnded_ = true;
    Hide();
    onAllSkillsPicked.Invoke();
}

void SkillPicker::Hide() {
    if (panelBackground) panelBackground->SetActive(false);
    GameObject* panel = skillPickerPanel.Get();
    if (!panel) return;
    Ref<GameObject> ref(panel);
    Engine::Tweening::Tweens::Scale(panel->transform(), 0.0f, kHideDuration)
        ->SetEase(Engine::Tweening::Ease::InBack)
        .OnComplete([ref] {
            if (!ref) return;
            ref->SetActive(false);
            // The tween leaves the panel at scale 0 and Show does not touch the scale, so without
            // this line the next opening would be active but invisible.
            ref->transform()->SetLocalScale(Engine::Vector3::one());
        });
}

void SkillPicker::Reset() {
    pickedSkillIndex = 0;
    pickedSkills.clear();
    choiceEnded_ = false;
    // Puts each place back to its locked look. Show then opens the second place if two picks are
    // allowed.
    for (const auto& place : pickedSkillSlots) {
        ShowChild(place.Get(), 0, false);
        ShowChild(place.Get(), 1, false);
        ShowChild(place.Get(), 2, true);
    }
    for (const auto& icon : pickedSkillSlotHUD)
        if (icon) icon->SetActive(false);
    if (skipButton) skipButton->SetActive(true);
}
