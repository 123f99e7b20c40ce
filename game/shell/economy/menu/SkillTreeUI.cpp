/*
 * Draws the skill slots from the tree's per-level states and runs the panel in which a level is
 * learnt. Show refreshes the slots through UpdateSlotInfos, whose click handlers open
 * ShowUpgradePanel; that picks the buttons from the level's state and the player's points. Paying
 * with points and watching videos both end in UnlockSkillSequence, which upgrades the tree, fills
 * the slot's lines and then calls Show(true) to redraw. Handlers keep the skill type and a copy of
 * the slot, and fetch the instance again when they run.
 */
#include "game/shell/economy/menu/SkillTreeUI.h"

#include "engine/core/Engine.h"
#include "engine/storage/Record.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/shell/ActionScheduler.h"
#include "game/shell/AudioManager.h"
#include "game/shell/Localizer.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/economy/SkillTree.h"
#include "game/shell/menu/ChildPath.h"
#include "sdk/startup/ZantryMoxel.h"

using Engine::GameObject;
using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;
using Engine::UI::Button;
using Engine::UI::Image;
using Engine::UI::Label;

namespace {

constexpr float kPanelDuration = 0.3f;

// Without a Localizer the text is empty, so callers can assign the result without a test.
template <class... Args>
std::string Localized(const std::string& key, Args&&... args) {
    Localizer* localizer = Localizer::Instance();
    return localizer ? localizer->GetLocalizedString(key, std::forward<Args>(args)...)
                     : std::string();
}

// Serves Refs to components by switching the object that owns them. For a Ref to a GameObject the
// plain overload below matches equally well, and C++ then prefers it over the template.
template <class T>
void SetActive(const Engine::Ref<T>& ref, bool active) {
    if (ref) ref->gameObject()->SetActive(active);
}

void SetActive(const Engine::Ref<GameObject>& ref, bool active) {
    if (ref) ref->SetActive(active);
}

void Tint(GameObject* go, Engine::Color color) {
    if (Image* image = go ? go->GetComponent<Image>() : nullptr) image->color = color;
}

}  // namespace

SkillTree* SkillTreeUI::Tree() const {
    return skillTree ? skillTree.Get() : Engine::FindFirstObjectByType<SkillTree>();
}

bool SkillTreeUI::HasTabBadge() const {
    const SkillTree* tree = Tree();
    return tree && tree->HasOneSkillUpgradable();
}

void SkillTreeUI::PlayClick() const {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMenuClicButtonSound();
}

void SkillTreeUI::OnDestroy() {
    // The panel is a separate reference, so its opening tween is stopped here instead of being
    // left to outlast the screen.
    if (upgradePanel) Tweens::Kill(upgradePanel->transform());
}

// Prices up to 3 take one video, 4 and 5 take two, 6 to 9 take three, and 10 or more take four. A
// price of 0, used when the level has no entry, still takes one.
int SkillTreeUI::VideosNeeded(int price) {
    if (price < 4) return 1;
    if (price < 6) return 2;
    if (price < 10) return 3;
    return 4;
}

// Counts are stored under this text, so renaming a skill type or renumbering a slot's level makes
// the earlier count unreachable.
std::string SkillTreeUI::VideoKey(const SkillInstance& skillInstance, const SkillSlot& skillSlot) {
    return Engine::EnumToString(skillInstance.type) + "_" + std::to_string(skillSlot.level);
}

const SkillLevel* SkillTreeUI::LevelOf(const SkillInstance& skillInstance,
                                       const SkillSlot& skillSlot) {
    // Slot levels start at 1 and the list at 0: level 3 reads levels[2], and level 0 gives -1 and
    // so null. The result points into the instance's own list and must not outlive it.
    const int index = skillSlot.level - 1;
    if (index < 0 || index >= static_cast<int>(skillInstance.levels.size())) return nullptr;
    return &skillInstance.levels[index];
}

void SkillTreeUI::Show(bool value) {
    SetActive(skillTreeUI, value);
    SetActive(panelBackground, value);
    if (PlayerInfos* infos = PlayerInfos::Instance(); infos && skillPointsText)
        skillPointsText->text =
            std::to_string(infos->SkillPoints()) + " " + Localized("Skill.SkillPoints");
    // Hiding the tab closes the panel too, but Show(true) leaves an open panel as it is. The
    // points text and the slots are refreshed in both cases.
    if (!value) HideUpgradePanel();
    SkillTree* tree = Tree();
    if (!tree) return;
    for (const SkillSlot& slot : skillSlots) {
        // A slot without a skill, or whose skill the tree does not know, keeps its present look
        // and handler.
        if (!slot.skill) continue;
        if (auto instance = tree->GetSkillInstance(slot.skill->type))
            UpdateSlotInfos(*instance, slot);
    }
}

void SkillTreeUI::UpdateSlotInfos(const SkillInstance& skillInstance, const SkillSlot& skillSlot) {
    const int index = skillSlot.level - 1;
    const bool known = index >= 0 && index < static_cast<int>(skillInstance.levelStates.size());
    // A level outside the list counts as Hidden, which matches none of the tests below, so
    // children 0 to 7 are all switched off.
    const SkillState state = known ? skillInstance.levelStates[index] : SkillState::Hidden;
    GameObject* ui = skillSlot.skillUI.Get();
    // The art comes in two groups of three, and the group of the other kind stays off. A passive
    // skill that is Unlocked has first = 3, so only child 4, with art 1, is shown.
    const int first = skillInstance.isPassive ? 3 : 0;
    for (int child = 0; child < 6; ++child) {
        bool shown = false;
        if (child >= first && child < first + 3) {
            const int art = child - first;
            shown = (art == 0 && state == SkillState::Acquired) ||
                    (art == 1 && state == SkillState::Unlocked) ||
                    (art == 2 && state == SkillState::Locked);
        }
        SetChildActive(ui, {child}, shown);
    }
    SetChildActive(ui, {6}, state == SkillState::Unlocked || state == SkillState::Acquired);
    SetChildActive(ui, {7}, state == SkillState::Locked);
    for (const auto& line : skillSlot.lines) SetActive(line, state == SkillState::Acquired);

    Button* button = ui ? ui->GetComponent<Button>() : nullptr;
    if (!button) return;
    // Show runs many times on the same buttons; without this, one click would open the panel once
    // per refresh.
    button->onClick.RemoveAllListeners();
    Engine::Ref<SkillTreeUI> self(this);
    // The parameters are references that may be gone by the time of the click, so the handler gets
    // copies. Only the type is kept from the instance, which makes the panel show the state at the
    // click, not at this refresh.
    const SkillType type = skillInstance.type;
    const SkillSlot slot = skillSlot;
    button->onClick.AddListener(Engine::Delegate<void()>([self, type, slot] {
        if (!self) return;
        self->PlayClick();
        SkillTree* tree = self->Tree();
        if (auto instance = tree ? tree->GetSkillInstance(type) : nullptr)
            self->ShowUpgradePanel(*instance, slot);
    }));
}

void SkillTreeUI::ShowUpgradePanel(const SkillInstance& skillInstance, const SkillSlot& skillSlot) {
    if (upgradePanel) {
        Engine::Transform* t = upgradePanel->transform();
        upgradePanel->SetActive(true);
        // A tween from a previous opening must end before the scale is reset to zero, or it would
        // keep changing the scale beside the new one.
        Tweens::Kill(t);
        t->SetLocalScale(Engine::Vector3::zero());
        Tweens::Scale(t, 1, kPanelDuration)->SetEase(Ease::OutBack);
    }

    const bool passive = skillInstance.isPassive;
    // Only one frame is visible, so colour and icon go to that one alone. ChildAt gives null for a
    // missing frame, and the calls that follow accept it.
    GameObject* frame = ChildAt(upgradeSkillUI.Get(), {passive ? 3 : 0});
    SetChildActive(upgradeSkillUI.Get(), {0}, !passive);
    SetChildActive(upgradeSkillUI.Get(), {3}, passive);
    Tint(frame, skillInstance.color);
    Tint(ChildAt(frame, {0}), skillInstance.color);
    if (Image* icon = ChildComponent<Image>(frame, {1})) icon->sprite = skillInstance.icon;

    const std::string name = "Skill." + Engine::EnumToString(skillInstance.type);
    const SkillLevel* level = LevelOf(skillInstance, skillSlot);
    if (upgradeSkillNameText) upgradeSkillNameText->text = Localized(name);
    if (upgradeSkillDescriptionText) {
        // The value is passed as an argument only when the level has one; otherwise the
        // description is looked up without arguments.
        const bool withValue = level && !level->valueDescription.empty();
        upgradeSkillDescriptionText->text = withValue
                                                ? Localized(name + ".Desc", level->valueDescription)
                                                : Localized(name + ".Desc");
    }
    SetActive(skillTypeActive, !passive);
    SetActive(skillTypePassive, passive);

    const int index = skillSlot.level - 1;
    const SkillState state =
        index >= 0 && index < static_cast<int>(skillInstance.levelStates.size())
            ? skillInstance.levelStates[index]
            : SkillState::Hidden;
    const int price = level ? level->price : 0;
    PlayerInfos* infos = PlayerInfos::Instance();
    const int points = infos ? infos->SkillPoints() : 0;
    // All four are switched off first, because the panel is shared by the slots and may still show
    // the last one's button. Each branch below then turns on exactly one.
    for (const auto* b : {&unlockButton, &lockedButton, &buyMoreSkillPointsButton, &acquiredButton})
        SetActive(*b, false);
    if (skillPointPriceText) skillPointPriceText->text = std::to_string(price);

    if (state == SkillState::Acquired) {
        SetActive(acquiredButton, true);
        SetActive(skillPointPrice, false);
        ShowUpgradeWithRVButton(false, skillInstance, skillSlot);
    } else if (state == SkillState::Unlocked && points >= price) {
        SetActive(unlockButton, true);
        SetActive(skillPointPrice, true);
        ShowUpgradeWithRVButton(false, skillInstance, skillSlot);
        if (unlockButton) {
            // The same button serves whichever slot is open, so a leftover listener would also
            // unlock the slot viewed before.
            unlockButton->onClick.RemoveAllListeners();
            Engine::Ref<SkillTreeUI> self(this);
            const SkillType type = skillInstance.type;
            const SkillSlot slot = skillSlot;
            unlockButton->onClick.AddListener(Engine::Delegate<void()>([self, type, slot] {
                if (!self) return;
                self->PlayClick();
                SkillTree* tree = self->Tree();
                if (auto instance = tree ? tree->GetSkillInstance(type) : nullptr)
                    self->UnlockSkillSequence(*instance, slot, false);
            }));
        }
    } else if (state == SkillState::Unlocked) {
        SetActive(buyMoreSkillPointsButton, true);
        SetActive(skillPointPrice, true);
        ShowUpgradeWithRVButton(true, skillInstance, skillSlot);
    } else {
        SetActive(lockedButton, true);
        SetActive(skillPointPrice, true);
        ShowUpgradeWithRVButton(false, skillInstance, skillSlot);
    }
}

void SkillTreeUI::ShowUpgradeWithRVButton(bool value, const SkillInstance& skillInstance,
                                          const SkillSlot& skillSlot) {
    const std::string key = VideoKey(skillInstance, skillSlot);
    SetActive(watchToUnlockButton, value);
    if (!value || !watchToUnlockButton) return;
    const SkillLevel* level = LevelOf(skillInstance, skillSlot);
    const int needed = VideosNeeded(level ? level->price : 0);
    PlayerInfos* infos = PlayerInfos::Instance();
    const int watched = infos ? infos->GetRVCount(key) : 0;
    if (watched >= needed) {
        SetActive(watchToUnlockButton, false);
    } else if (Label* label = ChildComponent<Label>(watchToUnlockButton->gameObject(), {0, 0})) {
        // Shows the videos still to watch: with 3 needed and 1 watched, the label reads 2.
        label->text = std::to_string(needed - watched);
    }
    watchToUnlockButton->onClick.RemoveAllListeners();
    Engine::Ref<SkillTreeUI> self(this);
    const SkillType type = skillInstance.type;
    const SkillSlot slot = skillSlot;
    watchToUnlockButton->onClick.AddListener(
        Engine::Delegate<void()>([self, type, slot, key, needed] {
            if (!self) return;
            self->PlayClick();
            Zantry::Moxel::ZantryMoxel::ShowRewardedVideo(
                [self, type, slot, key, needed](bool rewarded) {
                    PlayerInfos* infos = PlayerInfos::Instance();
                    if (!infos) return;
                    const int before = infos->GetRVCount(key);
                    // The count is stored before self is tested, so a reward still counts when the
                    // screen has gone in the meantime. An unrewarded video writes the old count
                    // back.
                    infos->SetRVCount(key, rewarded ? before + 1 : before);
                    const int count = infos->GetRVCount(key);
                    if (!self) return;
                    // The panel closes after each video, rewarded or not, so a further one starts
                    // from a newly opened panel with a fresh remaining count.
                    self->HideUpgradePanel();
                    // With 2 needed, the first reward brings the count to 1 and stops here; the
                    // second brings it to 2 and unlocks the level.
                    if (!rewarded || count < needed) return;
                    SkillTree* tree = self->Tree();
                    if (auto instance = tree ? tree->GetSkillInstance(type) : nullptr)
                        self->UnlockSkillSequence(*instance, slot, true);
                },
                kVideoPlacement);
        }));
}

void SkillTreeUI::UnlockSkillSequence(const SkillInstance& skillInstance,
                                      const SkillSlot& skillSlot, bool usingRV) {
    SkillTree* tree = Tree();
    if (!tree) return;
    const SkillType type = skillInstance.type;
    tree->UpgradeSkill(skillInstance, usingRV);
    HideUpgradePanel();
    // The instance is fetched again because the one passed in may still hold the states from
    // before the upgrade.
    if (auto fresh = tree->GetSkillInstance(type)) UpdateSlotInfos(*fresh, skillSlot);

    bool sequential = false;
    // A single line named "Active" makes all of the slot's lines fill in turn.
    for (const auto& line : skillSlot.lines)
        if (line && line->gameObject()->name == "Active") sequential = true;
    float delay = 0;
    for (const auto& line : skillSlot.lines) {
        if (!line) continue;
        Image* image = line.Get();
        // The slot refresh above may already have shown the line in full, so it is emptied before
        // its fill starts.
        image->SetFillAmount(0);
        image->gameObject()->SetActive(true);
        Tweens::FillAmount(image, 1, kLineDuration)->SetDelay(delay);
        // Three lines in turn start at 0, 0.4 and 0.8 s; otherwise the delay stays 0 and they fill
        // together.
        if (sequential) delay += kLineDuration;
    }
    // Three sequential lines give 1.2 s. Empty entries are counted although they are skipped
    // above, so the wait can exceed the fills but not cut them short. A slot without lines waits
    // 0.4 s.
    const float total =
        sequential ? static_cast<float>(skillSlot.lines.size()) * kLineDuration : kLineDuration;
    Engine::Ref<SkillTreeUI> self(this);
    ActionScheduler::DelayedCall(total, gameObject(), [self] {
        // Redrawing only after the fills brings the points text and the other slots up to date,
        // since an upgrade may change those as well.
        if (self) self->Show(true);
    });
}

void SkillTreeUI::HideUpgradePanel() {
    if (upgradePanel) {
        // Stopping the tween can leave the panel partly scaled, which does no harm because
        // ShowUpgradePanel starts again from zero.
        Tweens::Kill(upgradePanel->transform());
        upgradePanel->SetActive(false);
    }
}
