/*
 * Checks the experience thresholds and the carry-over of PlayerLevel against a small hand-made
 * table and the content's table. Each test creates the player state first, because the component
 * copies level and progress from it when it awakes. Results are read from the component, from the
 * player state and from the saved values.
 */
#include <gtest/gtest.h>

#include "game/shell/economy/EconomyAssets.h"
#include "game/shell/economy/EconomyTestSupport.h"
#include "game/shell/economy/PlayerLevel.h"

namespace {

class PlayerLevelTest : public EconomyTesting::EconomyTest {
protected:
    PlayerLevel* Create(std::vector<int> table) {
        auto* go = Engine::GameObject::Create("PlayerLevel");
        Engine::World::BuildScope scope;
        auto* level = go->AddComponent<PlayerLevel>();
        // Awake has to run after this assignment: an earlier Awake would fill in the content's
        // table, and an empty argument would then wipe it.
        level->requiredExperiencePerLevel = std::move(table);
        return level;
    }
};

TEST_F(PlayerLevelTest, LevelThresholdsComeFromTheTableThenGrowByTenPerLevel) {
    PlayerInfos* infos = CreatePlayerInfos();
    (void)infos;
    PlayerLevel* level = Create({100, 200});
    struct Case {
        int level;
        int expected;
    };
    // Level 3 is one past the two entries: 200 + 10 x 1 = 210. Level 0 is raised to 1.
    const Case cases[] = {{1, 100}, {2, 200}, {3, 210}, {5, 230}, {0, 100}};
    for (const Case& c : cases)
        EXPECT_EQ(level->GetLevelExperience(c.level), c.expected) << "level " << c.level;

    PlayerLevel* content = Create({});
    const auto& table = EconomyAssets::Default()->requiredExperiencePerLevel;
    ASSERT_EQ(table.size(), 30u);
    const Case contentCases[] = {{1, 100}, {2, 150}, {29, 1500}, {30, 1550}, {31, 1560}};
    for (const Case& c : contentCases)
        EXPECT_EQ(content->GetLevelExperience(c.level), c.expected) << "level " << c.level;
}

TEST_F(PlayerLevelTest, ExperienceCarriesOverOneLevelPerCallWithOneSkillPointAndIsSaved) {
    PlayerInfos* infos = CreatePlayerInfos();
    // Set before the component exists, since Awake copies the progress once.
    infos->SetPlayerLevelProgression(90);
    PlayerLevel* level = Create({100, 200});
    EXPECT_EQ(level->Level(), 1);
    EXPECT_EQ(level->LevelProgression(), 90);
    int levelUps = 0;
    level->onLevelUp += [&] { ++levelUps; };

    level->AddExperience(30);
    // 90 + 30 = 120 finishes level 1 for 100 and leaves 20.
    EXPECT_EQ(level->Level(), 2);
    EXPECT_EQ(level->LevelProgression(), 20);
    EXPECT_EQ(infos->SkillPoints(), 1);
    EXPECT_EQ(levelUps, 1);
    EXPECT_EQ(SavedInt("SavedPlayerLevel"), 2);
    EXPECT_EQ(SavedInt("SavedPlayerLevelProgression"), 20);

    // Twice the next requirement still gains one level; the rest waits for the next call.
    level->AddExperience(400);
    EXPECT_EQ(level->Level(), 3);
    // 20 + 400 = 420, less the 200 of level 2, leaves 220.
    EXPECT_EQ(level->LevelProgression(), 220);
    EXPECT_EQ(levelUps, 2);
    // Adding nothing still runs the check: level 3 asks 210, so 220 leaves 10.
    level->AddExperience(0);
    EXPECT_EQ(level->Level(), 4);
    EXPECT_EQ(level->LevelProgression(), 10);
    EXPECT_EQ(infos->SkillPoints(), 3);

    // Below the requirement nothing but the progress changes.
    level->AddExperience(5);
    EXPECT_EQ(level->Level(), 4);
    EXPECT_EQ(SavedInt("SavedPlayerLevelProgression"), 15);
    EXPECT_EQ(levelUps, 3);
}

}  // namespace
