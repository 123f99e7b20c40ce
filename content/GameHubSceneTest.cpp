// The hub on the game's own scene: the references the match side is reached through, the
// player's ball handed to the finger trail, the standings' portraits, and the home screen's
// buttons before and after the first finished game.

#include <gtest/gtest.h>

#include <string>

#include "content/GameSceneTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/match/ball/Ball.h"
#include "game/match/ball/DifficultySettings.h"
#include "game/match/ball/InputTrail.h"
#include "game/match/ball/visuals/EffectManager.h"
#include "game/match/round/LeagueManager.h"
#include "game/match/round/Multiplayer.h"
#include "game/match/round/Player.h"
#include "game/match/round/RoundManager.h"
#include "game/match/round/RoundResultUI.h"
#include "game/match/round/Score.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameUIManager.h"
#include "game/shell/economy/SkinManager.h"
#include "game/shell/economy/SkinPlayer.h"

namespace {

using Engine::GameObject;

// Loads the game's real scene and checks what the hub object exposes once start-up is over. Start
// is the common path: it seeds the saved progress, builds the scene, completes the SDK's
// initialisation and leaves the live hub in a raw pointer that the tests work through. That
// pointer is good only for the scene it was taken from, so a test that reloads must fetch it
// again. One test follows the hub into a running match, the other stays on the home screen and
// compares its buttons before and after a reload.
class GameHubSceneTest : public SceneTesting::GameSceneFixture {
protected:
    // The count is saved before the scene loads, so start-up already sees it. Zero writes nothing,
    // which leaves the key absent as on a fresh install. The return type has to be void for
    // ASSERT_NE to compile here.
    void Start(int completedGames) {
        if (completedGames > 0) Engine::PlayerPrefs::SetInt("SavedLevelId", completedGames);
        LoadGameScene();
        world.Step(3);
        FinishSdkInit();
        world.Step();
        hub = GameManager::Instance();
        ASSERT_NE(hub, nullptr);
    }
    bool TutorialButton() { return Active("GameCanvas/SafeArea/Menu/Home/TutorialButton"); }
    bool PlayButton() { return Active("GameCanvas/SafeArea/Menu/Home/PlayButton"); }

    GameManager* hub = nullptr;
};

TEST_F(GameHubSceneTest, TheHubHoldsTheMatchSideAndHandsThePlayersBallToTheTrail) {
    Engine::RegisterPhysicsHooks();
    Start(1);  // the league match starts at once
    // Each reference is the scene's one object of its kind.
    EXPECT_EQ(hub->player.Get(), Engine::FindFirstObjectByType<Player>(true));
    EXPECT_EQ(hub->score.Get(), Engine::FindFirstObjectByType<Score>(true));
    EXPECT_EQ(hub->multiplayer.Get(), Engine::FindFirstObjectByType<Multiplayer>(true));
    EXPECT_EQ(hub->difficultySettings.Get(),
              Engine::FindFirstObjectByType<DifficultySettings>(true));
    EXPECT_EQ(hub->effectManager.Get(), Engine::FindFirstObjectByType<EffectManager>(true));
    EXPECT_EQ(hub->inputTrail.Get(), Engine::FindFirstObjectByType<InputTrail>(true));
    EXPECT_EQ(hub->leagueManager.Get(), Engine::FindFirstObjectByType<LeagueManager>(true));
    EXPECT_EQ(hub->skinManager.Get(), Engine::FindFirstObjectByType<SkinManager>(true));
    // The comparisons above would also pass with null on both sides, so this loop rules that case
    // out. The casts bring the different pointer types into one list.
    for (const void* field :
         {static_cast<const void*>(hub->player.Get()), static_cast<const void*>(hub->score.Get()),
          static_cast<const void*>(hub->multiplayer.Get()),
          static_cast<const void*>(hub->difficultySettings.Get()),
          static_cast<const void*>(hub->effectManager.Get()),
          static_cast<const void*>(hub->inputTrail.Get()),
          static_cast<const void*>(hub->leagueManager.Get()),
          static_cast<const void*>(hub->skinManager.Get())})
        EXPECT_NE(field, nullptr);

    RoundManager* round = hub->roundManager.Get();
    ASSERT_NE(round, nullptr);
    // Reads playerBall afresh on each call, since the ball appears only as the match gets going;
    // until then the cast gives null and the wait below continues.
    auto localBall = [round] { return dynamic_cast<Ball*>(round->playerBall.Get()); };
    ASSERT_TRUE(world.StepUntil([&] { return localBall() != nullptr; }, 60 * 40));
    auto* trail = dynamic_cast<InputTrail*>(hub->inputTrail.Get());
    ASSERT_NE(trail, nullptr);
    // No step runs between the wait and this check, so the trail must already hold the ball by
    // then.
    EXPECT_EQ(trail->ball.Get(), localBall());

    // The standings take each participant's portrait from its look.
    auto* results = hub->uiManager->GetComponent<RoundResultUI>();
    ASSERT_NE(results, nullptr);
    ASSERT_NE(hub->skinManager.Get(), nullptr);
    auto players = hub->multiplayer->GetPlayers();
    // With an empty list the loops below would pass without comparing anything.
    ASSERT_GE(players.size(), 2u);
    // Row i of the standings is taken to belong to players[i].
    auto avatar = [&](size_t i) {
        return results->playerWraps[i]
            ->transform()
            ->Find("Avatar")
            ->gameObject()
            ->GetComponent<Engine::UI::Image>();
    };
    // Overwriting the sprites first proves that UpdateRoundResult sets them, not an earlier
    // refresh.
    for (size_t i = 0; i < players.size(); ++i) avatar(i)->sprite = "stale";
    results->UpdateRoundResult(players, static_cast<int>(players.size()));
    for (size_t i = 0; i < players.size(); ++i)
        EXPECT_EQ(avatar(i)->sprite, hub->skinManager->GetSkinInfo(players[i]->id).headSprite) << i;
    // The message is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();
}

// A fresh install offers only the lesson, also after a reload before it was finished (a
// player who quit it); once a game is finished only the play button shows.
TEST_F(GameHubSceneTest, OnlyTheTutorialButtonShowsUntilAGameIsFinished) {
    // A count of 1 is left out because it starts a league match at once instead of resting on the
    // home screen.
    const struct {
        int completedGames;
        bool tutorial;
    } cases[] = {{0, true}, {2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.completedGames);
        // Both cases share one world, and Start never clears a saved count, so each begins by
        // removing the previous scene and preferences.
        Engine::World::DestroySceneObjects();
        Engine::PlayerPrefs::DeleteAll();
        world.Step();
        Start(c.completedGames);
        EXPECT_TRUE(Active("GameCanvas/SafeArea/Menu/Home"));
        EXPECT_EQ(TutorialButton(), c.tutorial);
        EXPECT_EQ(PlayButton(), !c.tutorial);

        // A Ref turns false once its object is destroyed, which is how the check below tells a
        // rebuilt scene from a reused one.
        Engine::Ref<GameManager> before = hub;
        hub->LoadNextLevel();
        world.Step(3);
        hub = GameManager::Instance();
        ASSERT_NE(hub, nullptr);
        EXPECT_FALSE(before) << "the scene was rebuilt";
        EXPECT_TRUE(Active("GameCanvas/SafeArea/Menu/Home"));
        EXPECT_EQ(TutorialButton(), c.tutorial) << "after a reload";
        EXPECT_EQ(PlayButton(), !c.tutorial) << "after a reload";
    }
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();
}

}  // namespace
