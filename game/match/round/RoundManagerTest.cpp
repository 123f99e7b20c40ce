/*
 * Drives the round manager through league matches, tournaments and duels in simulated time and
 * checks timing, eliminations, events and SDK calls. A test usually sets preferences and lane
 * scripts, builds the scene, starts a match and then steps the world until a condition holds.
 * Scripted lanes and balls supply the pins and record the calls they receive, the facade records
 * SDK calls in order, and the scene's round keeps a list of match endings to inspect. Some tests
 * skip the lobby and set the phase directly to reach one step in isolation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/match/round/RoundTestSupport.h"
#include "game/shell/MonetizationRemoteConfig.h"
#include "game/shell/RemoteConfig.h"

namespace {

using namespace RoundTesting;
using PlayerList = RoundManager::PlayerList;

// Two and a half frames at 60 per second, about 0.042 s. Conditions are sampled once per step, so
// a moment can be seen slightly after it happens.
constexpr float kFrameTolerance = 2.5f / 60.0f;

// Shares the built scene and a few readers of its state among the tests below.
class RoundManagerTest : public RoundTest {
protected:
    // Preferences and remote settings a test depends on are put in place before this call. The
    // trophies choose the league: 0 gives the first, 150 the second and 250 the third. The extra
    // step gives the new scene one frame before the test acts on it.
    void Build(int completedGames, int trophies = 0) {
        scene.Build(completedGames, trophies);
        world.Step();
    }
    bool MatchEnded() const { return !scene.round->endings.empty(); }
    // Sorted, because the roster's order need not follow the ids; the tests can then compare
    // against a plain ascending list.
    std::vector<int> EliminatedIds() const {
        std::vector<int> ids;
        for (const auto& p : scene.multiplayer->GetPlayers())
            if (p->isEliminated) ids.push_back(p->id);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // Counts the rows of the result panel that are switched on, which tells how many participants
    // a standing lists.
    int ActiveRows() const {
        int n = 0;
        for (auto& row : scene.results->playerWraps) n += row->activeSelf() ? 1 : 0;
        return n;
    }
};

// The expected times are measured from the button and build on each other: the lobby at 0.5 s plus
// 5 s of finding players gives 5.5 s, the reel follows 1 s later and spins after another 0.5 s.
TEST_F(RoundManagerTest, ALeagueMatchFollowsItsTimetableFromThePlayButton) {
    Engine::PlayerPrefs::SetInt("SavedPlayerLevel", 3);  // old enough for the skill picker
    Build(3, 150);                                       // the second league: opponents at 3
    RoundManager* round = scene.round;
    // The first argument turns classic mode off; -1 asks for the selected league's difficulty,
    // which the roster check below expects to be 3 for opponents.
    round->TransitionToGame(false, -1);
    const float t0 = Engine::Time::time();

    // One moment to observe. The time stays -1 until the condition first holds, so a moment that
    // never comes fails the comparison with its expected time.
    struct Mark {
        const char* what;
        float expected;
        std::function<bool()> reached;
        float at = -1;
    };
    std::vector<Mark> marks = {
        {"lobby", 0.5f, [&] { return scene.lobby->lobby->activeSelf(); }},
        {"matchmaking-done sound", 5.5f,
         [&] { return scene.audio->audioSource->clip == scene.audio->matchmakingDoneSound; }},
        {"reel", 6.5f, [&] { return scene.selector->mapSelectorUI->activeSelf(); }},
        {"spin", 7.0f, [&] { return scene.selector->ReelPosition() < 1.0f; }},
        {"lanes", 13.0f, [&] { return round->lanes.size() == 9; }},
        {"game start", 13.5f, [&] { return !facade.calls.empty(); }},
        {"skill picker", 13.6f, [&] { return !scene.picker->shownAt.empty(); }},
    };
    std::vector<size_t> rosterSizes;
    // Runs to 14 s, just past the last mark at 13.6 s. Each mark keeps the first time its
    // condition held, even if the condition turns false again, as it does when a screen closes.
    while (Engine::Time::time() - t0 < 14.0f) {
        world.Step();
        for (Mark& m : marks)
            if (m.at < 0 && m.reached()) m.at = Engine::Time::time() - t0;
        rosterSizes.push_back(scene.multiplayer->players.size());
    }
    for (const Mark& m : marks) EXPECT_NEAR(m.at, m.expected, kFrameTolerance) << m.what;

    // The roster grows one by one as opponents connect, all of them by 5.5 s.
    EXPECT_EQ(rosterSizes.front(), 0u);
    // Sorted sizes mean that the roster never shrank between two steps.
    EXPECT_TRUE(std::is_sorted(rosterSizes.begin(), rosterSizes.end()));
    const auto players = scene.multiplayer->GetPlayers();
    ASSERT_EQ(players.size(), 9u);
    std::set<int> ids;
    for (const auto& p : players) {
        ids.insert(p->id);
        // The league's difficulty applies to opponents only; the local player, id 0, stays at 0.
        EXPECT_EQ(p->AiDifficultyLevel, p->id == 0 ? 0 : 3);
        EXPECT_TRUE(p->connected);
    }
    EXPECT_EQ(ids.size(), 9u);
    EXPECT_EQ(players.front()->id, 0);
    EXPECT_EQ(scene.player->GetState(), PlayerState::Spectating);
    // The skill choice holds play back until the panel is done.
    EXPECT_EQ(facade.calls.size(), 1u);
    // Stands in for the player finishing the panel. Play has to start within this very call, and
    // the manager's subscription must be gone afterwards, or a later pick would start play again.
    scene.picker->onAllSkillsPicked.Invoke();
    EXPECT_EQ(facade.Names().back(), "OnGameInteractable");
    EXPECT_EQ(round->currentPhase, 1);
    EXPECT_EQ(scene.picker->onAllSkillsPicked.Count(), 0u);
}

// Two quick presses (in one frame, then 0.3 s apart) or a duel asked for during a league
// start: one lobby, one pick, one row of nine lanes, one game start.
TEST_F(RoundManagerTest, ASecondStartWhileAMatchIsUnderWayIsRefused) {
    Build(3, 150);
    RoundManager* round = scene.round;
    round->TransitionToGame(false, -1);
    round->TransitionToGame(false, -1);
    // At 0.3 s the lobby is not up yet, as it appears at 0.5 s, so the third press arrives while
    // the first start is still in its opening delay.
    world.Advance(0.3f);
    round->TransitionToGame(false, -1);
    round->TransitionToDuel(4);
    round->TransitionToTournamentGame(-1, {});
    // A refused start must leave the mode flags and the player count alone: a duel that got as far
    // as its setup would have left two players instead of nine.
    EXPECT_FALSE(round->isDuelMode);
    EXPECT_FALSE(round->isTournamentMode);
    EXPECT_EQ(round->numberOfPlayers, 9);
    const float lanesAt = TimeUntil([&] { return !round->lanes.empty(); });
    EXPECT_GT(lanesAt, 0);
    // A start that had slipped through at 0.3 s would set up its lanes shortly after the first
    // row. Three more seconds give such extra lanes, players or reports time to show up before the
    // counts are taken.
    world.Advance(3);
    EXPECT_EQ(round->lanes.size(), 9u);
    EXPECT_EQ(scene.multiplayer->GetPlayers().size(), 9u);
    const auto names = facade.Names();
    // Searching backwards from position 0 can only match at the very start, so this counts the
    // calls that begin with the given text.
    EXPECT_EQ(std::count_if(names.begin(), names.end(),
                            [](const std::string& n) { return n.rfind("OnGameStarted(", 0) == 0; }),
              1);
    int starts = 0;
    for (const auto& line : log->lines)
        starts += line.rfind("RoundManager: TransitionToGame(", 0) == 0;
    EXPECT_EQ(starts, 1);
}

TEST_F(RoundManagerTest, AWholeLeagueMatchRunsHeadlessWithScriptedLanes) {
    // Per phase, participant k knocks these pins: the local player most, then 8, 7, ... so
    // the eliminations are 1, 2, 3 after phase 1 and 4, 5, 6 after phase 2.
    const int perPhase[9] = {9, 1, 2, 3, 4, 5, 6, 7, 8};
    // Each phase has two frames; all the pins fall in the first and none in the second. Over three
    // phases the local player reaches 3 x 9 = 27, participant 8 gets 24 and participant 7 gets 21.
    Script().frames = [&](int id, int) { return std::vector<int>{perPhase[id], 0}; };
    Build(3, 150);
    scene.round->TransitionToGame(false, -1);

    // Waiting for the phase first and the result panel second ties the panel to that phase; the
    // counts are then read while the panel is up.
    ASSERT_GE(TimeUntil([&] { return scene.round->currentPhase == 1; }), 0);
    ASSERT_GE(TimeUntil([&] { return scene.results->resultObject->activeSelf(); }), 0);
    EXPECT_EQ(scene.round->numberOfPlayers, 6);
    EXPECT_EQ(EliminatedIds(), (std::vector<int>{1, 2, 3}));
    // The standing lists everyone who played the phase, including the three just eliminated. The
    // cut line sits at child index 6, after the rows of the six still in.
    EXPECT_EQ(ActiveRows(), 9);
    EXPECT_EQ(scene.results->cutLine->transform()->GetSiblingIndex(), 6);
    for (int id : {1, 2, 3}) EXPECT_EQ(scene.LaneOf(id)->eliminations, 1) << id;

    // The same checks one phase later: six rows, and the line after the three who reach the final.
    ASSERT_GE(TimeUntil([&] { return scene.round->currentPhase == 2; }), 0);
    ASSERT_GE(TimeUntil([&] { return scene.results->resultObject->activeSelf(); }), 0);
    EXPECT_EQ(scene.round->numberOfPlayers, 3);
    EXPECT_EQ(EliminatedIds(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(ActiveRows(), 6);
    EXPECT_EQ(scene.results->cutLine->transform()->GetSiblingIndex(), 3);
    for (int id : {1, 2, 3}) EXPECT_EQ(scene.LaneOf(id)->eliminations, 2) << "again at every end";
    for (int id : {4, 5, 6}) EXPECT_EQ(scene.LaneOf(id)->eliminations, 1) << id;

    ASSERT_GE(TimeUntil([&] { return MatchEnded(); }), 0);
    const auto& ending = scene.round->endings.front();
    EXPECT_TRUE(ending.final);
    EXPECT_FALSE(ending.tournament);
    EXPECT_EQ(ending.ids, (std::vector<int>{0, 8, 7}));  // 27, 24, 21
    // Together with the wait above, this shows that the match ended exactly once.
    EXPECT_EQ(scene.round->endings.size(), 1u);
    EXPECT_FALSE(scene.results->resultObject->activeSelf());

    // The SDK saw the start, the interactable moment and the final-round advert, in order.
    ASSERT_NE(scene.round->currentMapPack, nullptr);
    // The pack is drawn at random, so the test accepts each of the three unlocked at this league
    // and builds the expected report from the one that was drawn.
    const std::string pack = scene.round->currentMapPack->name;
    EXPECT_TRUE(pack == "A" || pack == "B" || pack == "C") << pack;
    EXPECT_EQ(
        facade.Names(),
        (std::vector<std::string>{
            "OnGameStarted(3; player_level=3, player_league=League1, game_mappack=" + pack + ")",
            "OnGameInteractable", "ShowInterstitial(final_round_ad)"}));

    // The lanes: one per participant, the local player's alone flagged, the pack's maps; the
    // phases' map events came at phase 2 and with the final maps.
    std::set<int> seated;
    // Walks all nine lanes, as those of eliminated participants stay in the scene. The set of ids
    // proves that no participant was seated twice.
    for (ScriptedLane* lane : scene.Lanes()) {
        ASSERT_TRUE(lane->initialised);
        seated.insert(lane->PlayedId());
        EXPECT_EQ(lane->settings.isPlayerLane, lane->PlayedId() == 0);
        EXPECT_EQ(lane->settings.maps, scene.round->currentMapPack->maps);
        EXPECT_EQ(lane->settings.ballType, BallType::Ball);
        // One mapMacks entry per lane, holding two different elements, as many as a phase has
        // frames.
        ASSERT_EQ(lane->mapMacks.size(), 1u);
        EXPECT_EQ(lane->mapMacks[0].size(), 2u);
        EXPECT_NE(lane->mapMacks[0][0], lane->mapMacks[0][1]);
    }
    EXPECT_EQ(seated.size(), 9u);
    // The finalists' lanes heard both map events. Those eliminated after phase 1 were out before
    // the first of the two, so they heard none.
    for (int id : {0, 7, 8}) EXPECT_EQ(scene.LaneOf(id)->mapSelections, 2) << id;
    for (int id : {1, 2, 3}) EXPECT_EQ(scene.LaneOf(id)->mapSelections, 0) << id;
    EXPECT_EQ(scene.score->PlayerScore(), 27);
    EXPECT_EQ(scene.score->FrameIndex(), 1);  // the panel was reset at the final's start
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();
}

// The local player knocks 0 + 1 = 1 pin and everyone else 4 + 1 = 5, so the local player is last
// and among the three cut. The match then ends for them at once, as a defeat in phase 1.
TEST_F(RoundManagerTest, ALocalPlayerEliminatedAfterPhaseOneEndsWithTheWholeStanding) {
    Script().frames = [](int id, int) { return std::vector<int>{id == 0 ? 0 : 4, 1}; };
    Build(3);
    scene.round->TransitionToGame(false, -1);
    ASSERT_GE(TimeUntil([&] { return MatchEnded(); }), 0);
    const auto& ending = scene.round->endings.front();
    EXPECT_FALSE(ending.final);
    ASSERT_EQ(ending.ids.size(), 9u);  // still holds the three just eliminated
    EXPECT_EQ(ending.ids.back(), 0);
    EXPECT_EQ(scene.round->currentPhase, 1);
}

// With nine equal totals of 10, the order of the roster alone decides. Nine entries fall under the
// rule for longer lists, so positions 6, 7 and 8 are cut whatever ids they hold.
TEST_F(RoundManagerTest, TiesAtTheCutEliminateTheLaterParticipantsInRosterOrder) {
    Build(3);  // every participant knocks 5 + 5 pins
    scene.round->TransitionToGame(false, -1);
    ASSERT_GE(TimeUntil([&] { return scene.round->numberOfPlayers == 6; }), 0);
    const auto roster = scene.multiplayer->GetPlayers();
    std::vector<int> lastThree = {roster[6]->id, roster[7]->id, roster[8]->id};
    std::sort(lastThree.begin(), lastThree.end());
    EXPECT_EQ(EliminatedIds(), lastThree);
    EXPECT_FALSE(scene.multiplayer->IsLocalPlayerEliminated());  // first in the roster
}

TEST_F(RoundManagerTest, StandingsOrderTiesAsTheSmallListRulesSay) {
    // Totals are given by roster position, which is also the id, so the expected order reads
    // directly as positions.
    struct Case {
        std::vector<int> totals;  // in roster order; ids are 0, 1, 2, ...
        std::vector<int> order;   // ids after the sort
    };
    // Take 30, 30, 50: the first pair is equal and stays, 50 beats the first entry and changes
    // places with it, and the last pair is equal again, giving 2, 1, 0. A stable sort would give
    // 2, 0, 1, so replacing the exchange steps with one would fail here.
    const Case cases[] = {
        {{30, 30}, {0, 1}},
        {{30, 50}, {1, 0}},
        {{50, 30}, {0, 1}},
        {{30, 30, 50}, {2, 1, 0}},  // the first entry of the roster ranks third
        {{30, 50, 30}, {1, 0, 2}},
        {{50, 30, 30}, {0, 1, 2}},
        {{30, 30, 30}, {0, 1, 2}},
        {{10, 20, 30}, {2, 1, 0}},
        {{30, 30, 50, 30}, {2, 0, 1, 3}},  // four and more keep roster order
        {{10, 40, 10, 40, 20, 10, 40, 20, 10}, {1, 3, 6, 4, 7, 0, 2, 5, 8}},
    };
    for (const Case& c : cases) {
        PlayerList players;
        for (size_t i = 0; i < c.totals.size(); ++i) {
            auto p = std::make_shared<OnlinePlayer>();
            p->id = static_cast<int>(i);
            p->score = c.totals[i];
            players.push_back(p);
        }
        RoundManager::SortByTotal(players);
        std::vector<int> got;
        for (const auto& p : players) got.push_back(p->id);
        EXPECT_EQ(got, c.order) << ::testing::PrintToString(c.totals);
    }
}

// The final phase's advert and maps, and the phases' map events, around StartPhase.
class PhaseStartTest : public RoundManagerTest {
protected:
    // The events and adverts of one StartPhase call, in the order they happened.
    std::vector<std::string> order;
    // The phases are started directly instead of through a match, so classic mode is switched off
    // by hand.
    void SetUp() override {
        Build(3);
        RoundManager* round = scene.round;
        round->isClassicMode = false;
        round->onMapSelection.Add([this] { order.push_back("map selection"); });
        round->onStartPhase.Add([this] { order.push_back("start phase"); });
        // The advert backend is wrapped so that the request appears in the same list as the
        // events. The copy must be taken before the replacement: calling through the reference
        // would make the wrapper call itself. The copy still receives the request, so the facade's
        // recording and completion keep working.
        auto& show = Zantry::Moxel::ZantryMoxel::Internal::backends().showInterstitial;
        auto recorded = show;
        show = [this, recorded](std::function<void(bool)> done, bool ignore, const std::string& p) {
            order.push_back("advert " + p);
            recorded(std::move(done), ignore, p);
        };
    }
    // StartPhase moves on from the current phase, so the argument is the phase before the one that
    // starts: 0 starts phase 1, and 2 starts the third, which is the final. Clearing the list
    // keeps each call's events apart.
    void StartPhaseFrom(int phase) {
        order.clear();
        scene.round->currentPhase = phase;
        scene.round->StartPhase();
    }
};

TEST_F(PhaseStartTest, OnlyLaterPhasesRaiseTheMapEvent) {
    StartPhaseFrom(0);
    EXPECT_EQ(order, (std::vector<std::string>{"start phase"}));
    StartPhaseFrom(1);
    EXPECT_EQ(order, (std::vector<std::string>{"map selection", "start phase"}));
    // Starting a phase also hands control to the local player, shows the score panel and enables
    // the turn timer.
    EXPECT_EQ(scene.player->GetState(), PlayerState::Playing);
    EXPECT_TRUE(scene.score->scorePanel->activeSelf());
    EXPECT_TRUE(scene.timer->isEnabled);
}

TEST_F(PhaseStartTest, TheFinalMapsComeBeforeThePhaseWithoutTheAdvertAndAfterItWithIt) {
    auto monetization = std::make_shared<MonetizationRemoteConfig>();
    // The configuration is shared and read when the phase starts, so changing the flag on this
    // object between calls is enough to switch the advert on and off.
    MonetizationRemoteConfig::config = monetization;

    monetization->finalRoundAd = false;
    StartPhaseFrom(2);
    EXPECT_EQ(order, (std::vector<std::string>{"map selection", "start phase"}));
    // One map for each of the final's two frames.
    ASSERT_EQ(scene.round->currentMaps.size(), 2u);

    monetization->finalRoundAd = true;
    scene.round->isTournamentMode = true;  // the tournament never shows it
    StartPhaseFrom(2);
    EXPECT_EQ(order, (std::vector<std::string>{"map selection", "start phase"}));
    scene.round->isTournamentMode = false;

    // No ads module: the advert completes at once with false, before the phase starts.
    StartPhaseFrom(2);
    EXPECT_EQ(order,
              (std::vector<std::string>{"advert final_round_ad", "map selection", "start phase"}));

    // A shown advert: the phase starts first, the final maps follow its completion.
    facade.holdInterstitials = true;
    StartPhaseFrom(2);
    EXPECT_EQ(order, (std::vector<std::string>{"advert final_round_ad", "start phase"}));
    ASSERT_EQ(facade.pendingInterstitials.size(), 1u);
    facade.pendingInterstitials[0](true);
    facade.pendingInterstitials[0](true);  // a second completion is ignored
    EXPECT_EQ(order,
              (std::vector<std::string>{"advert final_round_ad", "start phase", "map selection"}));
}

TEST_F(RoundManagerTest, FinalMapsAreTwoDistinctDrawsOrTheWholeClassicPack) {
    Build(3);
    scene.round->isClassicMode = true;
    // The classic final is not drawn: it returns the pack's maps whole and in their own order.
    EXPECT_EQ(scene.round->SelectRandomFinalMaps(), scene.round->finalClassicMapPack->maps);
    scene.round->isClassicMode = false;
    // The draw is random and a single one could be distinct by luck, so it is repeated. Each map
    // must also come from the final pack, not from the pack of the earlier phases.
    for (int i = 0; i < 20; ++i) {
        const auto maps = scene.round->SelectRandomFinalMaps();
        ASSERT_EQ(maps.size(), 2u);
        EXPECT_NE(maps[0], maps[1]);
        for (const auto& m : maps)
            EXPECT_NE(std::find(scene.round->finalMapPack->maps.begin(),
                                scene.round->finalMapPack->maps.end(), m),
                      scene.round->finalMapPack->maps.end());
    }
}

TEST_F(RoundManagerTest, PlayablePacksAreTheUnlockedOnesLessThoseTheTournamentForbids) {
    Build(3, 250);  // the third league
    const auto& ladder = scene.ladder;
    using Packs = RoundManager::PackList;
    // The first league brings two packs and the next two one each. The comparison is by order as
    // well as content: lowest league first.
    const Packs all = {ladder[0]->mapPacks[0], ladder[0]->mapPacks[1], ladder[1]->mapPacks[0],
                       ladder[2]->mapPacks[0]};
    EXPECT_EQ(scene.round->GetPlayableMapPacks(), all);
    // The tournament's list is given in the opposite order on purpose. The result keeps the
    // ladder's order, so the list only filters and does not rearrange.
    scene.round->authorizedMapPacks = Packs{ladder[2]->mapPacks[0], ladder[0]->mapPacks[1]};
    EXPECT_EQ(scene.round->GetPlayableMapPacks(), (Packs{all[1], all[3]}));
}

TEST_F(RoundManagerTest, ATournamentWhosePacksAreNotUnlockedPlaysTheUnlockedOnes) {
    Build(3);  // the first league: packs A and B
    // The pack is made for this test and is on no league's ladder, so filtering leaves nothing.
    // The match must then fall back to the unlocked packs A and B, and not stop without a map. The
    // difficulty 4 is given outright and overrides the league's.
    scene.round->TransitionToTournamentGame(4, {MakePack("Elsewhere")});
    ASSERT_GE(TimeUntil([&] { return !facade.calls.empty(); }), 0);
    ASSERT_NE(scene.round->currentMapPack, nullptr);
    const std::string pack = scene.round->currentMapPack->name;
    EXPECT_TRUE(pack == "A" || pack == "B") << pack;
    for (const auto& p : scene.multiplayer->GetPlayers())
        EXPECT_EQ(p->AiDifficultyLevel, p->id == 0 ? 0 : 4);
}

TEST_F(RoundManagerTest, ADuelSkipsLobbyAndReelAndPlaysOnlyWhenTheDuelSaysSo) {
    Build(3);
    std::function<void()> play;
    // Keeps the action without running it, so the test can prove that play waits for it.
    scene.round->onDuelReadyToPlay.Add([&](std::function<void()> action) { play = action; });
    int matchmakings = 0;
    scene.round->onDuelMatchmaking.Add([&] { ++matchmakings; });
    scene.round->TransitionToDuel(4);

    const float lanesAt = TimeUntil([&] { return !scene.round->lanes.empty(); });
    // The 4 s are the matchmaking duration passed in; the remaining 1.5 s are the duel's fixed
    // steps around it.
    EXPECT_NEAR(lanesAt, 4 + 1.5f, kFrameTolerance);
    EXPECT_EQ(matchmakings, 1);
    ASSERT_GE(TimeUntil([&] { return static_cast<bool>(play); }), 0);
    EXPECT_FALSE(scene.lobby->lobby->activeSelf());
    EXPECT_FALSE(scene.selector->mapSelectorUI->activeSelf());
    EXPECT_EQ(scene.round->lanes.size(), 2u);
    EXPECT_EQ(scene.multiplayer->GetPlayers().size(), 2u);
    EXPECT_EQ(facade.Names(),
              (std::vector<std::string>{"OnGameStarted(3; player_level=3, player_league=League0, "
                                        "game_mappack=classic, game_mode=pvp_duel)"}));
    // Both lanes play the single classic map, in line with the pack name in the report above.
    for (ScriptedLane* lane : scene.Lanes())
        EXPECT_EQ(lane->settings.maps, (std::vector<Engine::Template>{{"Classic.Map"}}));

    // Three seconds without the action leave the phase at 0: the duel does not start by itself.
    // Calling it starts play immediately.
    world.Advance(3);
    EXPECT_EQ(scene.round->currentPhase, 0);
    play();
    EXPECT_EQ(facade.Names().back(), "OnGameInteractable");
    ASSERT_GE(TimeUntil([&] { return MatchEnded(); }), 0);
    // A duel has one phase, so its first phase is also its final and even the loser gets a final
    // ending.
    EXPECT_TRUE(scene.round->endings.front().final);
    EXPECT_EQ(scene.round->endings.front().ids.size(), 2u);
}

// One row of the table: what the player has, the kind of match, and whether the skill panel is
// expected.
struct SkillCase {
    const char* name;
    int playerLevel;
    int powerLevel;
    bool tournament;
    bool skillTournament;
    bool picker;  // the panel opens (else play starts at once)
};
// Found by the test framework through the parameter's namespace. Without it a failure would print
// the struct's raw bytes instead of the case name.
void PrintTo(const SkillCase& c, std::ostream* os) {
    *os << c.name;
}

class SkillChoiceTest : public RoundManagerTest, public ::testing::WithParamInterface<SkillCase> {};

TEST_P(SkillChoiceTest, TheSkillChoiceIsSkippedForTournamentsAndNewPlayers) {
    const SkillCase& c = GetParam();
    // Everything the choice depends on is set before the scene is built and the match is started.
    auto remote = std::make_shared<RemoteConfig>();
    remote->skillTournamentEnabled = c.skillTournament;
    RemoteConfig::config = remote;
    Engine::PlayerPrefs::SetInt("SavedPlayerLevel", c.playerLevel);
    Engine::PlayerPrefs::SetInt("SkillLevelPower", c.powerLevel);
    Build(3);
    if (c.tournament)
        scene.round->TransitionToTournamentGame(1, {scene.ladder[0]->mapPacks[0]});
    else
        scene.round->TransitionToGame(false, -1);
    ASSERT_GE(TimeUntil([&] { return !facade.calls.empty(); }), 0);
    // The panel opens 0.1 s after the game-start report, so 0.2 s is enough to see it. If it stays
    // shut, play has already begun and the phase is 1; if it opens, the phase waits at 0.
    world.Advance(0.2f);
    EXPECT_EQ(!scene.picker->shownAt.empty(), c.picker);
    EXPECT_EQ(scene.round->currentPhase, c.picker ? 0 : 1);
}

// The first three cases bracket the rule for league matches: level 2 without the power skill skips
// the panel, while level 3 or a learnt power skill at level 1 opens it. The last two differ only
// in the remote flag that lets a tournament have the choice.
INSTANTIATE_TEST_SUITE_P(Cases, SkillChoiceTest,
                         ::testing::Values(SkillCase{"NewPlayer", 2, 0, false, false, false},
                                           SkillCase{"LevelThree", 3, 0, false, false, true},
                                           SkillCase{"PowerLearnt", 1, 1, false, false, true},
                                           SkillCase{"Tournament", 5, 0, true, false, false},
                                           SkillCase{"SkillTournament", 5, 0, true, true, true}),
                         [](const ::testing::TestParamInfo<SkillCase>& info) {
                             // The name becomes part of the test's name, so case names must be
                             // unique and made of letters and digits only.
                             return std::string(info.param.name);
                         });

TEST_F(RoundManagerTest, TheLocalBallDrivesTheTurnTimerAndTheBallNotice) {
    Build(3);
    scene.round->TransitionToGame(false, -1);
    ASSERT_GE(TimeUntil([&] { return scene.round->currentPhase == 1; }), 0);
    // The manager's own reference is checked, which proves that it picked the ball of participant
    // 0 out of all the lanes.
    auto* ball = dynamic_cast<ScriptedBall*>(scene.round->playerBall.Get());
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->owner->id, 0);

    // Events are raised on the ball by hand: a reset starts the 15 s timer, a ball update shows
    // the notice, and the throw ends both.
    ball->onReset.Invoke();
    EXPECT_TRUE(scene.timer->isRunning);
    EXPECT_EQ(scene.timer->timerDuration, 15);
    EXPECT_EQ(scene.timer->showAfter, 5);
    EXPECT_TRUE(scene.timer->showTimesoutNotif);
    ball->onBallUpdate.Invoke(nullptr);
    EXPECT_TRUE(scene.ballNotif->isShown);
    ball->onBallThrow.Invoke();
    EXPECT_FALSE(scene.timer->isRunning);
    EXPECT_FALSE(scene.ballNotif->isShown);

    // The time-out wastes the throw, then resets the ball after 1 s with input on.
    int wasted = 0;
    ball->onThrowWasted.Add([&] { ++wasted; });
    // The throw above stopped the timer, so another reset arms it again. The recorded calls are
    // cleared afterwards so that only the time-out's own reset is left to compare.
    ball->onReset.Invoke();
    ball->calls.clear();
    // Copied out before it is called, so the function stays intact whatever running it does to the
    // timer.
    auto timeout = scene.timer->callback;
    ASSERT_TRUE(static_cast<bool>(timeout));
    timeout();
    EXPECT_EQ(wasted, 1);
    EXPECT_EQ(ball->calls, (std::vector<std::string>{"Reset 1.000000 true"}));
}

TEST_F(RoundManagerTest, TheWaitingCounterFollowsCompletionsOnceTheLocalPlayerIsDone) {
    Build(3);
    RoundManager* round = scene.round;
    // No match is started; the phase is set by hand so that completions can be reported one at a
    // time.
    round->currentPhase = 1;
    GameObject* waiting = scene.results->waitingForPlayersObject.Get();
    // Reads the text afresh at each call, as the label changes with every completion.
    auto count = [&] {
        return waiting->transform()
            ->Find("CountTxt")
            ->gameObject()
            ->GetComponent<Engine::UI::Label>()
            ->text;
    };
    // An opponent's completion is counted but shows nothing while the local player is still
    // throwing. That is why the counter opens at 2/9, not 1/9, when the local player finishes
    // next.
    round->PlayerCompletedPhase(4);
    EXPECT_FALSE(waiting->activeSelf());
    round->PlayerCompletedPhase(0);
    EXPECT_TRUE(waiting->activeSelf());
    EXPECT_EQ(count(), "2/9");
    EXPECT_TRUE(scene.results->tipsObject->activeSelf());
    EXPECT_EQ(scene.player->GetState(), PlayerState::Spectating);
    EXPECT_FALSE(scene.timer->isEnabled);
    // Switched off by hand to see whether the next completion, an opponent's, would switch the tip
    // on again.
    scene.results->tipsObject->SetActive(false);
    round->PlayerCompletedPhase(7);
    EXPECT_EQ(count(), "3/9");
    EXPECT_FALSE(scene.results->tipsObject->activeSelf()) << "a tip only for the local player";
}

}  // namespace

namespace {

// Nobody plays at a covered lane: with the loading wipe still up when play would start, the
// first phase waits for it to go.
TEST_F(RoundManagerTest, PlayStartsOnlyOnceTheLoadingWipeIsGone) {
    Build(3);
    // Created hidden and handed to the UI as its loading screen, so the transition itself has to
    // show it and take it away.
    Engine::GameObject* wipe = Engine::UI::RectTransform::Create("Wipe", nullptr)->gameObject();
    wipe->SetActive(false);
    scene.ui->loadingScreen = wipe;
    scene.round->TransitionToGame(false, -1);
    // The lanes are set up behind the wipe; play would start half-way through it.
    ASSERT_GE(TimeUntil([&] { return scene.round->IsWaitingForWipe(); }), 0);
    EXPECT_TRUE(wipe->activeSelf());
    EXPECT_EQ(scene.round->currentPhase, 0);
    for (ScriptedLane* lane : scene.Lanes()) EXPECT_EQ(lane->phasesStarted, 0);
    // Measured from the moment play wanted to start. The lanes start their first phase once, only
    // after the wipe is gone.
    const float waited = TimeUntil([&] { return scene.round->currentPhase == 1; }, 5);
    EXPECT_FALSE(wipe->activeSelf());
    // The wipe uncovers over its last 0.5 s of 1.5.
    EXPECT_NEAR(waited, 1.0f, 0.1f);
    for (ScriptedLane* lane : scene.Lanes()) EXPECT_EQ(lane->phasesStarted, 1);

    // A wipe that never goes does not hold play for ever.
    Engine::GameObject* stuck = Engine::UI::RectTransform::Create("Stuck", nullptr)->gameObject();
    // The phase goes back to 0 so that PlayGame can be run a second time. This screen is active
    // from the start and nothing hides it, so only the time limit can end the wait: it must last
    // more than 2.9 s but come within 5 s.
    scene.round->currentPhase = 0;
    scene.ui->loadingScreen = stuck;
    scene.round->PlayGame();
    EXPECT_TRUE(scene.round->IsWaitingForWipe());
    EXPECT_GT(TimeUntil([&] { return !scene.round->IsWaitingForWipe(); }, 5), 2.9f);
}

// The round keeps every turn moving without the turn timer: a local ball nobody throws is
// timed out, an opponent that never throws and a throw that never comes back are reset.
TEST_F(RoundManagerTest, TurnsMoveOnWithoutTheTurnTimer) {
    // Nobody finishes the phase within the test.
    Script().finishAfter = [](int, int) { return 600.0f; };
    Build(3);
    scene.round->TransitionToGame(false, -1);
    ASSERT_GE(TimeUntil([&] { return scene.round->currentPhase == 1; }), 0);
    // Looks the ball up through the roster, so the test acts on the same ball that the round
    // watches for that participant.
    auto ballOf = [&](int id) {
        return dynamic_cast<ScriptedBall*>(scene.multiplayer->GetPlayer(id)->ball.Get());
    };
    ScriptedBall* local = ballOf(0);
    ScriptedBall* idle = ballOf(1);
    ScriptedBall* rolling = ballOf(2);
    ASSERT_TRUE(local && idle && rolling);
    int wasted = 0;
    local->onThrowWasted.Add([&] { ++wasted; });
    // The calls recorded while the match was starting are dropped; from here on each list holds
    // only what the round does by itself.
    for (ScriptedBall* b : {local, idle, rolling}) b->calls.clear();
    rolling->onBallThrow.Invoke();

    // Opponents throw within seconds of a reset: after 10 s the idle one is reset again.
    world.Advance(9.5f);
    // At 9.5 s the opponent's limit of 10 s has not passed; one second later it has, and the ball
    // is reset without delay.
    EXPECT_TRUE(idle->calls.empty());
    world.Advance(1.0f);
    EXPECT_EQ(idle->calls, (std::vector<std::string>{"Reset 0.000000 true"}));
    // The local player's turn runs out after the timer's 15 s and its margin.
    EXPECT_EQ(wasted, 0);
    // The total is now 17.5 s, just past the local limit of 17 s. The throw is wasted once and the
    // ball comes back with the same 1 s delay as after a time-out.
    world.Advance(7.0f);
    EXPECT_EQ(wasted, 1);
    EXPECT_EQ(local->calls, (std::vector<std::string>{"Reset 1.000000 true"}));
    // A throw still out after 20 s is brought back.
    EXPECT_TRUE(rolling->calls.empty());
    // The total is 20.5 s. The thrown ball is measured against the 20 s roll limit, not the 10 s
    // of an opponent that has yet to throw, which is why it was still untouched at 17.5 s.
    world.Advance(3.0f);
    EXPECT_EQ(rolling->calls, (std::vector<std::string>{"Reset 0.000000 true"}));

    // A turn that moves is left alone: the local ball reset and thrown in time.
    local->calls.clear();
    // Four turns of 8 s waiting and 2 s rolling make 40 s, well over each limit. No reset comes
    // because every reset and throw restarts the clock, and neither 8 s against 17 nor 2 s against
    // 20 runs out.
    for (int i = 0; i < 4; ++i) {
        local->onReset.Invoke();
        world.Advance(8.0f);
        local->onBallThrow.Invoke();
        world.Advance(2.0f);
    }
    EXPECT_TRUE(local->calls.empty());
}

}  // namespace
