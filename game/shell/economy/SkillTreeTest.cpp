#include <gtest/gtest.h>

#include "game/shell/economy/EconomyAssets.h"
#include "game/shell/economy/EconomyTestSupport.h"
#include "game/shell/economy/SkillTree.h"

namespace {

using S = SkillState;

SkillLevel Level(int level, int price, float value, std::vector<SkillRequirement> req = {}) {
    SkillLevel l;
    l.level = level;
    l.price = price;
    l.value = value;
    l.requiredSkills = std::move(req);
    return l;
}

std::shared_ptr<Skill> MakeSkill(SkillType type, std::vector<SkillLevel> levels) {
    auto s = std::make_shared<Skill>();
    s->id = static_cast<int>(type);
    s->type = type;
    s->levels = std::move(levels);
    return s;
}

class SkillTreeTest : public EconomyTesting::EconomyTest {
protected:
    SkillTreeTest() {
        // Power: two levels; Bounce: needs Power 1 or Grow 1; Grow: one level; Nitro: needs
        // Power 2.
        skills = {
            MakeSkill(SkillType::Power,
                      {Level(1, 1, 2.5f), Level(2, 5, 3.0f, {{SkillType::Power, 1}})}),
            MakeSkill(SkillType::Bounce,
                      {Level(1, 2, 2.5f, {{SkillType::Power, 1}, {SkillType::Grow, 1}})}),
            MakeSkill(SkillType::Grow, {Level(1, 3, 1.3f)}),
            MakeSkill(SkillType::Nitro, {Level(1, 4, 2.5f, {{SkillType::Power, 2}})}),
        };
    }
    SkillTree* CreateTree() {
        auto* go = Engine::GameObject::Create("SkillTree");
        Engine::World::BuildScope scope;
        auto* tree = go->AddComponent<SkillTree>();
        tree->skills.assign(skills.begin(), skills.end());
        return tree;
    }
    std::vector<S> States(const SkillTree& tree, SkillType type) {
        return tree.GetSkillInstance(type)->levelStates;
    }
    std::vector<std::shared_ptr<Skill>> skills;
};

TEST_F(SkillTreeTest, LevelStatesFollowTheSavedLevelsAndAnyOneRequirement) {
    PlayerInfos* infos = CreatePlayerInfos();
    struct Case {
        const char* name;
        int power, grow;
        std::vector<S> power_, bounce, grow_, nitro;
    };
    const Case cases[] = {
        {"nothing learnt", 0, 0, {S::Unlocked, S::Locked}, {S::Locked}, {S::Unlocked}, {S::Locked}},
        {"Power 1", 1, 0, {S::Acquired, S::Unlocked}, {S::Unlocked}, {S::Unlocked}, {S::Locked}},
        {"Grow 1 alone unlocks Bounce",
         0,
         1,
         {S::Unlocked, S::Locked},
         {S::Unlocked},
         {S::Acquired},
         {S::Locked}},
        {"Power 2", 2, 0, {S::Acquired, S::Acquired}, {S::Unlocked}, {S::Unlocked}, {S::Unlocked}},
    };
    SkillTree* tree = CreateTree();
    for (const Case& c : cases) {
        infos->SetSkillLevel("Power", c.power);
        infos->SetSkillLevel("Grow", c.grow);
        tree->Refresh();
        EXPECT_EQ(States(*tree, SkillType::Power), c.power_) << c.name;
        EXPECT_EQ(States(*tree, SkillType::Bounce), c.bounce) << c.name;
        EXPECT_EQ(States(*tree, SkillType::Grow), c.grow_) << c.name;
        EXPECT_EQ(States(*tree, SkillType::Nitro), c.nitro) << c.name;
    }
    EXPECT_EQ(tree->GetSkillInstance(SkillType::Fame), nullptr);
    EXPECT_EQ(tree->Skills().size(), 4u);
}

TEST_F(SkillTreeTest, TheCurrentValueIsTheLearntLevelsOrTheFirstOne) {
    PlayerInfos* infos = CreatePlayerInfos();
    SkillTree* tree = CreateTree();
    EXPECT_FLOAT_EQ(tree->GetSkillInstance(SkillType::Power)->GetCurrentValue(), 2.5f);
    infos->SetSkillLevel("Power", 2);
    tree->Refresh();
    EXPECT_FLOAT_EQ(tree->GetSkillInstance(SkillType::Power)->GetCurrentValue(), 3.0f);
    // A clone is a separate copy.
    auto clone = tree->GetSkillInstance(SkillType::Power)->Clone();
    clone->levelStates.assign(clone->levelStates.size(), S::Hidden);
    EXPECT_EQ(States(*tree, SkillType::Power)[0], S::Acquired);
}

TEST_F(SkillTreeTest, UpgradesLearnTheNextUnlockedLevelForPointsOrAfterAVideo) {
    PlayerInfos* infos = CreatePlayerInfos();
    MonetizationRemoteConfig::config->expensiveSkills = false;
    FinishSdkInit();
    SkillTree* tree = CreateTree();
    infos->SetSkillPoints(10);

    tree->UpgradeSkill(*tree->GetSkillInstance(SkillType::Power), false);
    EXPECT_TRUE(Logged("Upgrade 0 to level 1"));
    EXPECT_EQ(infos->GetSkillLevel("Power"), 1);
    EXPECT_EQ(infos->SkillPoints(), 9);

    // A locked level does nothing (Nitro needs Power 2).
    tree->UpgradeSkill(*tree->GetSkillInstance(SkillType::Nitro), false);
    EXPECT_EQ(infos->GetSkillLevel("Nitro"), 0);
    EXPECT_EQ(infos->SkillPoints(), 9);

    // After the video no points are taken.
    tree->UpgradeSkill(*tree->GetSkillInstance(SkillType::Power), true);
    EXPECT_EQ(infos->GetSkillLevel("Power"), 2);
    EXPECT_EQ(infos->SkillPoints(), 9);

    // The last level has no next one.
    tree->UpgradeSkill(*tree->GetSkillInstance(SkillType::Power), false);
    EXPECT_EQ(infos->GetSkillLevel("Power"), 2);
    EXPECT_EQ(infos->SkillPoints(), 9);
    EXPECT_EQ(States(*tree, SkillType::Nitro), std::vector<S>{S::Unlocked});
}

TEST_F(SkillTreeTest, OneUpgradableSkillNeedsAnUnlockedNextLevelThePlayerCanPay) {
    PlayerInfos* infos = CreatePlayerInfos();
    MonetizationRemoteConfig::config->expensiveSkills = false;
    FinishSdkInit();
    infos->SetSkillLevel("Power", 2);
    infos->SetSkillLevel("Grow", 1);
    infos->SetSkillLevel("Bounce", 1);
    SkillTree* tree = CreateTree();
    // Only Nitro (price 4) is left; Power, Grow and Bounce are at their last level.
    infos->SetSkillPoints(3);
    EXPECT_FALSE(tree->HasOneSkillUpgradable());
    infos->SetSkillPoints(1);
    EXPECT_TRUE(tree->HasOneSkillUpgradable());
    infos->SetSkillLevel("Nitro", 1);
    tree->Refresh();
    infos->SetSkillPoints(100);
    EXPECT_FALSE(tree->HasOneSkillUpgradable());
}

TEST_F(SkillTreeTest, ExpensiveSkillsMultiplyPricesOnceBeforeAndAfterAnUpgrade) {
    PlayerInfos* infos = CreatePlayerInfos();
    // A scene loaded after init: the handler runs during the tree's creation.
    FinishSdkInit();
    SkillTree* tree = CreateTree();
    EXPECT_TRUE(tree->ExpensiveSkillsApply());
    EXPECT_EQ(tree->GetSkillInstance(SkillType::Power)->levels[1].price, 7);  // 7.5
    EXPECT_EQ(tree->GetSkillInstance(SkillType::Power)->levels[0].price, 1);  // 1.5
    EXPECT_EQ(tree->GetSkillInstance(SkillType::Grow)->levels[0].price, 4);   // 4.5

    infos->SetSkillPoints(8);
    tree->UpgradeSkill(*tree->GetSkillInstance(SkillType::Power), false);
    EXPECT_EQ(infos->SkillPoints(), 7);
    EXPECT_EQ(tree->GetSkillInstance(SkillType::Power)->levels[1].price, 7);
    tree->UpgradeSkill(*tree->GetSkillInstance(SkillType::Power), false);
    EXPECT_EQ(infos->SkillPoints(), 0);
    // The assets keep their prices.
    EXPECT_EQ(skills[0]->levels[1].price, 5);
}

TEST_F(SkillTreeTest, ExpensiveSkillsWaitForInitAndStayOffWhenTheSettingIsOff) {
    PlayerInfos* infos = CreatePlayerInfos();
    (void)infos;
    SkillTree* tree = CreateTree();
    EXPECT_FALSE(tree->ExpensiveSkillsApply());
    EXPECT_EQ(tree->GetSkillInstance(SkillType::Power)->levels[1].price, 5);
    FinishSdkInit();
    EXPECT_EQ(tree->GetSkillInstance(SkillType::Power)->levels[1].price, 7);

    ReloadScene();
    Zantry::Moxel::ZantryMoxel::Internal::Reset();
    MonetizationRemoteConfig::config->expensiveSkills = false;
    CreatePlayerInfos();
    FinishSdkInit();
    tree = CreateTree();
    EXPECT_EQ(tree->GetSkillInstance(SkillType::Power)->levels[1].price, 5);
}

TEST_F(SkillTreeTest, TheContentTreeStartsWithPowerForOnePointAndCostsWhatItsDocSays) {
    PlayerInfos* infos = CreatePlayerInfos();
    FinishSdkInit();
    auto* tree = Engine::GameObject::Create("SkillTree")->AddComponent<SkillTree>();
    ASSERT_EQ(tree->Skills().size(), 20u);
    // The first level-up's single point buys Power, even with expensive skills on.
    auto power = tree->GetSkillInstance(SkillType::Power);
    EXPECT_EQ(power->levelStates[0], S::Unlocked);
    EXPECT_EQ(power->levels[0].price, 1);
    int base = 0;
    int expensive = 0;
    for (const auto& skill : EconomyAssets::Default()->skills)
        for (const SkillLevel& l : skill->levels) base += l.price;
    for (const auto& instance : tree->Skills())
        for (const SkillLevel& l : instance->levels) expensive += l.price;
    EXPECT_EQ(base, 142);
    EXPECT_EQ(expensive, 203);
    // Every level after a skill's first is locked until the previous one is learnt.
    for (const auto& instance : tree->Skills())
        for (size_t k = 1; k < instance->levelStates.size(); ++k)
            EXPECT_EQ(instance->levelStates[k], S::Locked) << Engine::EnumToString(instance->type);
    infos->SetSkillPoints(1);
    EXPECT_TRUE(tree->HasOneSkillUpgradable());
}

}  // namespace
