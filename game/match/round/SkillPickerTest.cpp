/*
 * Drives the skill panel through its real buttons on a small skill tree and checks what it shows
 * and announces. The fixture builds the panel by hand with the child order the picker indexes
 * into, and records each announced pick in picks and each end of the choice in ends. A test first
 * learns skills, which rebuilds the tree, then opens the panel, because the slots are filled from
 * the tree at that moment. Time moves only through world.Advance, so the 1 s closing delay and the
 * 0.5 s shrinking can be checked on either side of their limits.
 */
#include "game/match/round/SkillPicker.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/ShellTestSupport.h"
#include "game/shell/economy/SkillInstance.h"
#include "game/shell/economy/SkillTree.h"

namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::UI::Button;
using Engine::UI::Image;
using Engine::UI::RectTransform;

// Creates an interface object under the parent, or at the root when there is none. Children get
// their index from the order of these calls, so the order in the fixture is part of the layout.
GameObject* Ui(const std::string& name, GameObject* parent, bool image = false) {
    RectTransform* rt = RectTransform::Create(name, parent ? parent->transform() : nullptr);
    if (image) rt->gameObject()->AddComponent<Image>();
    return rt->gameObject();
}

// The panel as the content lays it out, on a skill tree of four skills: Power and Gambler
// learnt, Bounce learnable (no requirement), Nitro locked behind Bounce.
class SkillPickerTest : public ShellTesting::ShellTest {
protected:
    SkillPickerTest() {
        Engine::World::BuildScope scope;
        infos = GameObject::Create("PlayerInfos")->AddComponent<PlayerInfos>();
        tree = GameObject::Create("SkillTree")->AddComponent<SkillTree>();
        tree->playerInfos = infos;
        tree->skills = {MakeSkill(0, SkillType::Power, {}), MakeSkill(1, SkillType::Bounce, {}),
                        MakeSkill(3, SkillType::Gambler, {}),
                        MakeSkill(9, SkillType::Nitro, {{SkillType::Bounce, 1}})};
        GameObject* host = GameObject::Create("Canvas");
        picker = host->AddComponent<SkillPicker>();
        picker->skillTree = tree;
        // Id 3 is Gambler, which makes it the one skill a tournament takes away.
        picker->tournamentLockedSkillIds = {3};
        picker->panelBackground = Ui("Background", nullptr);
        picker->skillPickerPanel = Ui("Panel", nullptr);
        picker->panelBackground->SetActive(false);
        picker->skillPickerPanel->SetActive(false);
        for (const auto& skill : tree->skills) {
            GameObject* slot =
                Ui("Slot" + Engine::EnumToString(skill->type), picker->skillPickerPanel.Get());
            // Eight children give the indices 0 to 7, enough for the highest one the picker
            // switches. The numbers 1, 3, 4 and 5 are not touched by it.
            for (int c = 0; c < 8; ++c) Ui("Child" + std::to_string(c), slot);
            slot->AddComponent<Button>();
            picker->skillSlots.push_back({skill, slot});
        }
        for (int i = 0; i < 2; ++i) {
            GameObject* place = Ui("Place" + std::to_string(i), picker->skillPickerPanel.Get());
            // This order makes the skill child 0, the open look child 1 and the locked look child
            // 2. Inside the skill, the tint is child 0 and the icon child 1.
            GameObject* skill = Ui("Skill", place, true);
            Ui("Tint", skill, true);
            Ui("Icon", skill, true);
            Ui("Open", place);
            Ui("Locked", place);
            picker->pickedSkillSlots.emplace_back(place);
            GameObject* hud = Ui("HudIcon" + std::to_string(i), nullptr);
            Ui("Tint", hud, true);
            Ui("Icon", hud, true);
            hud->SetActive(false);
            picker->pickedSkillSlotHUD.emplace_back(hud);
        }
        picker->skipButton = Ui("Skip", picker->skillPickerPanel.Get());
        // The lists belong to the fixture and are not cleared by the picker's Reset, so they count
        // over all openings of a test.
        picker->onSkillPicked.Add([this](std::shared_ptr<SkillInstance> s) { picks.push_back(s); });
        picker->onAllSkillsPicked.Add([this] { ++ends; });
    }
    static std::shared_ptr<const Skill> MakeSkill(int id, SkillType type,
                                                  std::vector<SkillRequirement> requirements) {
        auto skill = std::make_shared<Skill>();
        skill->id = id;
        skill->type = type;
        skill->icon = "Icons/" + Engine::EnumToString(type);
        // The red part depends on the id, so two skills of the fixture differ in colour and a tint
        // taken from the wrong skill is noticed.
        skill->color = Engine::Color(0.1f * static_cast<float>(id), 0.5f, 0.5f, 1);
        SkillLevel first;
        first.value = 2;
        first.requiredSkills = std::move(requirements);
        skill->levels.push_back(first);
        return skill;
    }
    // Learnt levels, saved, then the tree rebuilt from them.
    void Learn(const std::string& skill, int level) {
        // The level has to be stored before the refresh, as the tree reads the levels when it
        // rebuilds its instances. An open panel does not follow: its slots keep the copies made by
        // the last Show.
        infos->SetSkillLevel(skill, level);
        tree->Refresh();
    }
    GameObject* Slot(SkillType type) const {
        for (const auto& s : picker->skillSlots)
            if (s.skill->type == type) return s.skillSlot.Get();
        return nullptr;
    }
    Button* SlotButton(SkillType type) const { return Slot(type)->GetComponent<Button>(); }
    // Which of the children 0, 2, 6, 7 are shown: "06" pickable, "27" greyed.
    static std::string Look(GameObject* slot) {
        // The digits come out in ascending order, so a slot with a mix of both looks gives a
        // string such as "026" and fails the comparison.
        std::string out;
        for (int c : {0, 2, 6, 7})
            if (slot->transform()->GetChild(c)->gameObject()->activeSelf())
                out += std::to_string(c);
        return out;
    }
    // Which children of a picked place are shown.
    static std::string Place(const Engine::Ref<GameObject>& place) {
        std::string out;
        for (int c = 0; c < 3; ++c)
            if (place->transform()->GetChild(c)->gameObject()->activeSelf())
                out += std::to_string(c);
        return out;
    }
    // Raises the event directly, without asking whether the button is interactable. A slot that
    // must not react therefore has to be without a listener, not just greyed.
    void Click(SkillType type) { SlotButton(type)->onClick.Invoke(); }

    PlayerInfos* infos = nullptr;
    SkillTree* tree = nullptr;
    SkillPicker* picker = nullptr;
    std::vector<std::shared_ptr<SkillInstance>> picks;
    int ends = 0;
};

TEST_F(SkillPickerTest, OnlyLearntSkillsCanBePickedAndOnePickClosesThePanelASecondLater) {
    Learn("Power", 1);
    Learn("Gambler", 1);
    picker->Show(false);
    EXPECT_TRUE(picker->skillPickerPanel->activeSelf());
    EXPECT_TRUE(picker->panelBackground->activeSelf());
    EXPECT_EQ(picker->numberOfPlayerSkills, 1);
    EXPECT_EQ(Look(Slot(SkillType::Power)), "06");
    EXPECT_TRUE(SlotButton(SkillType::Power)->interactable());
    // Learnable but not learnt, or locked: greyed and not clickable.
    for (SkillType type : {SkillType::Bounce, SkillType::Nitro}) {
        EXPECT_EQ(Look(Slot(type)), "27");
        EXPECT_FALSE(SlotButton(type)->interactable());
        // Nothing may be recorded even though the event is raised, which shows that the slot got
        // no listener.
        SlotButton(type)->onClick.Invoke();
    }
    EXPECT_TRUE(picks.empty());

    Click(SkillType::Power);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0]->type, SkillType::Power);
    EXPECT_EQ(picker->pickedSkillIndex, 1);
    // The place and the HUD icon show it; its slot can no longer be clicked.
    EXPECT_EQ(Place(picker->pickedSkillSlots[0]), "0");
    Transform* placed = picker->pickedSkillSlots[0]->transform()->GetChild(0);
    EXPECT_EQ(placed->gameObject()->GetComponent<Image>()->color, picks[0]->color);
    EXPECT_EQ(placed->GetChild(1)->gameObject()->GetComponent<Image>()->sprite, "Icons/Power");
    GameObject* hud = picker->pickedSkillSlotHUD[0].Get();
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_EQ(hud->transform()->GetChild(0)->gameObject()->GetComponent<Image>()->color,
              picks[0]->color);
    EXPECT_EQ(hud->transform()->GetChild(1)->gameObject()->GetComponent<Image>()->sprite,
              "Icons/Power");
    // One pick lights one HUD icon; the second stays off as the fixture left it.
    EXPECT_FALSE(picker->pickedSkillSlotHUD[1]->activeSelf());
    EXPECT_EQ(Look(Slot(SkillType::Power)), "27");
    EXPECT_FALSE(SlotButton(SkillType::Power)->interactable());

    // A pick past the allowed one only hides the skip button.
    Click(SkillType::Gambler);
    EXPECT_EQ(picks.size(), 1u);
    EXPECT_FALSE(picker->skipButton->activeSelf());

    // The pick was at 0 s, so 0.9 s is just short of the delay and 1.1 s just past it. The
    // background goes off at once at the end, while the panel needs another 0.5 s and is checked
    // at 1.7 s.
    world.Advance(0.9f);
    EXPECT_EQ(ends, 0);
    world.Advance(0.2f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(picker->panelBackground->activeSelf());
    world.Advance(0.6f);
    EXPECT_FALSE(picker->skillPickerPanel->activeSelf());
    EXPECT_EQ(picker->skillPickerPanel->transform()->localScale(), Engine::Vector3::one());
    EXPECT_EQ(ends, 1);
}

TEST_F(SkillPickerTest, WithExtraSlotTwoPicksAreNeeded) {
    Learn("Power", 1);
    Learn("Gambler", 1);
    Learn("ExtraSlot", 1);
    // Show opens the second place by switching its children 1 and 2 but leaves child 0 alone.
    // Reset hides that one first, so the place reads exactly "1".
    picker->Reset();
    picker->Show(false);
    EXPECT_EQ(picker->numberOfPlayerSkills, 2);
    EXPECT_EQ(Place(picker->pickedSkillSlots[1]), "1");
    Click(SkillType::Gambler);
    // Longer than the closing delay on purpose: if the first of two picks had scheduled the end,
    // it would have come by now.
    world.Advance(1.5f);
    EXPECT_EQ(ends, 0);
    Click(SkillType::Power);
    EXPECT_EQ(Place(picker->pickedSkillSlots[1]), "0");
    EXPECT_TRUE(picker->pickedSkillSlotHUD[1]->activeSelf());
    ASSERT_EQ(picks.size(), 2u);
    EXPECT_EQ(picks[1]->type, SkillType::Power);
    world.Advance(1.1f);
    EXPECT_EQ(ends, 1);
}

TEST_F(SkillPickerTest, ATournamentHidesItsLockedSkillsOnTheCopiesOnly) {
    Learn("Power", 1);
    Learn("Gambler", 1);
    picker->Show(true);
    EXPECT_FALSE(Slot(SkillType::Gambler)->activeSelf());
    EXPECT_TRUE(Slot(SkillType::Power)->activeSelf());
    // The tree still holds Acquired for its single level, so the Hidden state was written to the
    // clone's list alone.
    EXPECT_EQ(tree->GetSkillInstance(SkillType::Gambler)->levelStates,
              std::vector<SkillState>{SkillState::Acquired});
    // The next league match offers it again.
    picker->Show(false);
    EXPECT_TRUE(Slot(SkillType::Gambler)->activeSelf());
    EXPECT_EQ(Look(Slot(SkillType::Gambler)), "06");
    // A pick hands over a copy: the tree's instance is not the one picked.
    Click(SkillType::Gambler);
    ASSERT_EQ(picks.size(), 1u);
    // Compares the pointers, not the contents: both describe Gambler, but they must be two
    // objects.
    EXPECT_NE(picks[0], tree->GetSkillInstance(SkillType::Gambler));
}

TEST_F(SkillPickerTest, SkippingEndsTheChoiceOnceWithoutAPick) {
    Learn("Power", 1);
    picker->Show(false);
    picker->SkipSelectoin();
    // A skip ends the choice in the same call, with no closing delay.
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(picks.empty());
    EXPECT_FALSE(picker->panelBackground->activeSelf());
    // The flag is still set from the first skip, as neither Show nor Reset has run since, so this
    // one changes nothing.
    picker->SkipSelectoin();
    world.Advance(1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(picker->skillPickerPanel->activeSelf());

    // A skip while the last pick is closing the panel does not end it a second time.
    picker->Reset();
    picker->Show(false);
    Click(SkillType::Power);
    // The pick has already scheduled its own end for 1 s later. The skip ends the choice first,
    // and the delayed call then finds the flag set.
    picker->SkipSelectoin();
    world.Advance(1.5f);
    // One end from the first opening and one from the second. A value of 3 would mean the delayed
    // call had got through as well.
    EXPECT_EQ(ends, 2);
}

TEST_F(SkillPickerTest, ResetPreparesTheNextOpening) {
    Learn("Power", 1);
    picker->Show(false);
    Click(SkillType::Power);
    Click(SkillType::Power);  // its button has no listener any more
    EXPECT_EQ(picks.size(), 1u);
    // Two seconds cover the closing delay and the shrinking together, 1 + 0.5 s, so the panel is
    // fully closed before it is reset.
    world.Advance(2);
    picker->Reset();
    EXPECT_EQ(picker->pickedSkillIndex, 0);
    EXPECT_TRUE(picker->pickedSkills.empty());
    // Place 0 was filled by the pick and has to lose its skill. Both places return to the locked
    // look, since Reset does not ask how many picks the next opening allows.
    EXPECT_EQ(Place(picker->pickedSkillSlots[0]), "2");
    EXPECT_EQ(Place(picker->pickedSkillSlots[1]), "2");
    EXPECT_FALSE(picker->pickedSkillSlotHUD[0]->activeSelf());
    EXPECT_TRUE(picker->skipButton->activeSelf());
    picker->Show(false);
    Click(SkillType::Power);
    // The second pick proves that Show wired Power again after its listener was removed, and that
    // the index went back to 0; otherwise the click would have been refused.
    EXPECT_EQ(picks.size(), 2u);
}

TEST_F(SkillPickerTest, ASlotWhoseSkillTheTreeLacksIsLoggedAndLeftOut) {
    Learn("Power", 1);
    GameObject* slot = Ui("SlotDouble", picker->skillPickerPanel.Get());
    slot->AddComponent<Button>();
    // The new skill goes into the panel's slots but not into tree->skills, so the tree has no
    // instance to give for it.
    picker->skillSlots.push_back({MakeSkill(11, SkillType::Double, {}), slot});
    picker->Show(false);
    EXPECT_FALSE(slot->activeSelf());
    EXPECT_TRUE(Logged("SkillPicker: the skill tree has no skill Double"));
    // The slot without an instance does not disturb the others: Power is still offered as usual.
    EXPECT_EQ(Look(Slot(SkillType::Power)), "06");
}

}  // namespace
