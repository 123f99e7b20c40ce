/*
 * Checks who takes a press of the play button, using a scene built anew in each test and a
 * controller that always accepts, since the base controller always declines.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/testing/TestWorld.h"
#include "game/match/modes/TutoSkills.h"
#include "game/match/round/PvpDuelController.h"

namespace {

struct ClaimingDuel : PvpDuelController {
    bool TryStart() override { return true; }
};

TEST(PvpDuelControllerTest, ThePlayButtonGoesToTheDuelOnlyWhenAControllerTakesIt) {
    Engine::Testing::TestWorld world;
    EXPECT_FALSE(PvpDuelController::TryStartFromPlayButton());  // no controller

    auto* go = Engine::GameObject::Create("Duel");
    go->AddComponent<PvpDuelController>();
    EXPECT_FALSE(PvpDuelController::TryStartFromPlayButton());  // no duel mode yet

    // Removed at once, so that the scene search below can only find the claiming controller and
    // not the declining one.
    Engine::DestroyImmediate(go);
    Engine::GameObject::Create("Duel")->AddComponent<ClaimingDuel>();
    EXPECT_TRUE(PvpDuelController::TryStartFromPlayButton());
}

TEST(PvpDuelControllerTest, WhileTheSkillTutorialRunsThePlayButtonStaysWithTheLeagues) {
    Engine::Testing::TestWorld world;
    Engine::GameObject::Create("Duel")->AddComponent<ClaimingDuel>();
    auto* skills = Engine::GameObject::Create("TutoSkills")->AddComponent<TutoSkills>();
    // The controller would accept, so the refusal can only come from the tutorial check; clearing
    // the flag proves it.
    skills->isTutoActive = true;
    EXPECT_FALSE(PvpDuelController::TryStartFromPlayButton());
    skills->isTutoActive = false;
    EXPECT_TRUE(PvpDuelController::TryStartFromPlayButton());
}

}  // namespace
