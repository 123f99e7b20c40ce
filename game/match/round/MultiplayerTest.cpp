/*
 * Runs the simulated matchmaking in a built scene and checks the roster, the lobby display, the
 * nicknames and the opponents' tiers. Each test chooses how many games the player has completed,
 * since the first game treats the lobby differently. Joining is observed by stepping the world and
 * comparing the roster after each frame. Random results are checked as shares over many draws,
 * with margins wide enough for chance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/match/round/RoundTestSupport.h"
#include "game/shell/RemoteConfig.h"

namespace {

using namespace RoundTesting;

// Leaves building the scene to each test, because some have to prepare the SDK or the remote
// configuration before it.
class MultiplayerTest : public RoundTest {
protected:
    void Build(int completedGames) {
        scene.Build(completedGames);
        world.Step();
    }
    int ShownSlots() const {
        int n = 0;
        for (auto& slot : scene.lobby->connectedPlayersCopy) n += slot->activeSelf() ? 1 : 0;
        return n;
    }
    std::string Progress() const { return scene.lobby->onProgressText->text; }
    // Counts the log lines that contain the text, so that a test can require exactly one warning.
    int Warnings(const std::string& part) const {
        int n = 0;
        for (const auto& line : log->lines) n += line.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
};

TEST_F(MultiplayerTest, NineParticipantsGetTheirIdsAtOnceAndJoinTheRosterAsTheyConnect) {
    Build(3);
    Multiplayer* m = scene.multiplayer;
    // Up to 5 seconds of waiting, nine participants, level 4.
    m->StartMatchmaking(5, 9, 4);
    const float start = Engine::Time::time();

    // Every participant exists from the start, with its ball bound to it.
    const auto balls = Engine::FindObjectsByType<ScriptedBall>(true);
    ASSERT_EQ(balls.size(), 9u);
    std::vector<int> ballIds;
    for (ScriptedBall* ball : balls) ballIds.push_back(ball->owner->id);
    // The search promises no order that the test relies on, so the ids are sorted before they are
    // compared.
    std::sort(ballIds.begin(), ballIds.end());
    EXPECT_EQ(ballIds, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(m->players.size(), 1u);
    EXPECT_EQ(ShownSlots(), 1);  // the local player's slot, filled at once
    EXPECT_EQ(Progress(), "Waiting for players...");

    std::vector<std::pair<int, float>> joined;  // id, time after the start
    // The limit of 6 seconds lies above the longest delay of 5, so the loop ends even if somebody
    // never joins.
    while (m->players.size() < 9 && Engine::Time::time() - start < 6) {
        world.Step();
        // Several opponents may join within one frame, so this catches up on all of them. Index 0
        // is the local player, hence the + 1.
        while (joined.size() + 1 < m->players.size()) {
            const auto& p = m->players[joined.size() + 1];
            joined.emplace_back(p->id, Engine::Time::time() - start);
        }
        if (m->players.size() < 9) {
            EXPECT_NE(Progress(), "Done");
        }
    }
    ASSERT_EQ(m->players.size(), 9u);
    for (const auto& [id, at] : joined) {
        // The lower bound allows for rounding, the upper one for a delay that runs out between two
        // frames.
        EXPECT_GE(at, 0.75f - 1e-3f) << id;
        EXPECT_LE(at, 5.0f + 1.0f / 60) << id;
    }
    EXPECT_EQ(Progress(), "Done");
    EXPECT_EQ(ShownSlots(), 9);

    // Lookups go by id, whatever the order of connection.
    for (int id = 0; id < 9; ++id) {
        ASSERT_NE(m->GetPlayer(id), nullptr);
        EXPECT_EQ(m->GetPlayer(id)->id, id);
        // Each id gets a different score, so a lookup that confused position and id would show up.
        m->UpdateScore(id, 10 * id);
        EXPECT_EQ(m->GetScore(id), 10 * id);
    }
    EXPECT_EQ(m->GetPlayer(9), nullptr);
    EXPECT_EQ(m->players.front()->id, 0);
    EXPECT_TRUE(m->players.front()->isLocalPlayer);
    // AddPlayer sets no difficulty, so the local player keeps the initial 0.
    EXPECT_EQ(m->players.front()->AiDifficultyLevel, 0);

    m->EliminatePlayer(3);
    EXPECT_TRUE(m->GetPlayer(3)->isEliminated);
    // Eliminating an opponent must not count as the local player's elimination.
    EXPECT_FALSE(m->IsLocalPlayerEliminated());
    m->EliminatePlayer(0);
    EXPECT_TRUE(m->IsLocalPlayerEliminated());

    // A new matchmaking starts from an empty roster and a reset lobby.
    m->ClearPlayers();
    // Gives the destroyed objects a frame to go before the search for balls below.
    world.Step();
    EXPECT_TRUE(m->players.empty());
    EXPECT_EQ(m->idCount, 0);
    EXPECT_EQ(ShownSlots(), 0);
    EXPECT_TRUE(Engine::FindObjectsByType<ScriptedBall>(true).empty());
    EXPECT_EQ(Progress(), "Waiting for players...");
}

TEST_F(MultiplayerTest, TheOneLaneFormAddsOnlyTheLocalPlayerAndTheFirstGameFillsNoSlot) {
    Build(0);
    // A count of one adds no opponent, so no connection delay is drawn from the maximum of 0.
    scene.multiplayer->StartMatchmaking(0, 1, 0);
    EXPECT_EQ(scene.multiplayer->players.size(), 1u);
    EXPECT_TRUE(scene.multiplayer->isReady);
    // With no completed game the player joins the roster but the lobby is not told.
    EXPECT_EQ(ShownSlots(), 0);
    auto* ball = dynamic_cast<ScriptedBall*>(scene.multiplayer->players[0]->ball.Get());
    ASSERT_NE(ball, nullptr);
    // Compares the whole list, so the order counts as well: the ball is bound first, then locked,
    // then disabled.
    EXPECT_EQ(ball->calls, (std::vector<std::string>{"InitPlayer", "SetInteractable false",
                                                     "SetEnabled false"}));
}

TEST_F(MultiplayerTest, NicknamesComeFromTheRematchTheYouStyleOrTheDrawnList) {
    Build(3);
    Multiplayer* m = scene.multiplayer;
    ASSERT_EQ(m->localNicknames.size(), 50u);
    m->SetNextAINickname("Rival");
    EXPECT_EQ(m->GetRandomNickname(), "Rival");
    // The preset name is gone after one use.
    EXPECT_FALSE(m->nextAINickname.has_value());

    int youStyle = 0;
    // Fewer draws than the 50 names in the list, so it cannot run out, and every name in the
    // numbered style comes from the one-in-five chance.
    const int draws = 40;
    for (int i = 0; i < draws; ++i) {
        const size_t before = m->localNicknames.size();
        const std::string name = m->GetRandomNickname();
        if (name.rfind("You #", 0) == 0) {
            ++youStyle;
            // Skips the five characters of the prefix to reach the number.
            const int number = std::stoi(name.substr(5));
            EXPECT_GE(number, 0);
            EXPECT_LT(number, 1000);
            EXPECT_EQ(m->localNicknames.size(), before);
        } else {
            EXPECT_EQ(m->localNicknames.size(), before - 1) << "a drawn name leaves the list";
        }
    }
    EXPECT_GT(youStyle, 0);
    // About 8 of the 40 are expected, so staying under 20 tells one in five from an even split.
    EXPECT_LT(youStyle, draws / 2);
}

TEST_F(MultiplayerTest, TiersFollowTheThresholdsAndAnIndexPastTheRemoteListIsClamped) {
    Build(3);
    Multiplayer* m = scene.multiplayer;
    // Shares of High / Medium / Low per level with the default thresholds.
    struct Case {
        int level;
        double high, medium, low;
    };
    // Low keeps its quarter at every level above 0, and High grows at the expense of Medium. Level
    // 9 expects the same shares as level 6, because an index past the list falls back on its last
    // entry.
    const Case cases[] = {{0, 0, 0, 1},         {1, 0, 0.75, 0.25},   {2, 0, 0.75, 0.25},
                          {3, 0.25, 0.5, 0.25}, {4, 0.35, 0.4, 0.25}, {5, 0.4, 0.35, 0.25},
                          {6, 0.5, 0.25, 0.25}, {9, 0.5, 0.25, 0.25}};
    const int draws = 4000;
    for (const Case& c : cases) {
        std::map<PlayerGameTier, int> n;
        for (int i = 0; i < draws; ++i) ++n[m->GeneratePlayerGameTier(c.level)];
        // With 4000 draws the standard deviation of a share is at most about 0.008, well inside
        // the margin of 0.03.
        EXPECT_NEAR(n[PlayerGameTier::High] / double(draws), c.high, 0.03) << c.level;
        EXPECT_NEAR(n[PlayerGameTier::Medium] / double(draws), c.medium, 0.03) << c.level;
        EXPECT_NEAR(n[PlayerGameTier::Low] / double(draws), c.low, 0.03) << c.level;
    }
    // The flag belongs to the component, so thousands of clamped lookups still log one line.
    EXPECT_EQ(Warnings("AIHighTierThresholds"), 1) << "one warning per list";
}

TEST_F(MultiplayerTest, TheThresholdsAreTakenFromRemoteConfigurationOnceTheSdkHasStarted) {
    // Has to come before Build, so that the scene's Awake subscribes while the SDK counts as not
    // started and the list can be seen empty first.
    Zantry::Moxel::ZantryMoxel::Internal::Reset();
    auto remote = std::make_shared<RemoteConfig>();
    remote->AIHighTierThresholds = {0.0f};
    RemoteConfig::config = remote;
    Build(3);
    EXPECT_TRUE(scene.multiplayer->highTierThresholds.empty());
    // Fires the init event, on which the component copies the remote list.
    FinishSdkInit();
    EXPECT_EQ(scene.multiplayer->highTierThresholds, std::vector<float>{0.0f});
    // A one-entry list serves every level; nearly every draw is above 0.
    int high = 0;
    for (int i = 0; i < 100; ++i)
        high += scene.multiplayer->GeneratePlayerGameTier(5) == PlayerGameTier::High ? 1 : 0;
    // Only a draw of exactly 0 misses High, so one miss in a hundred is allowed for.
    EXPECT_GE(high, 99);
}

}  // namespace
