#include <gtest/gtest.h>

#include <cmath>

#include <set>
#include <string>
#include <vector>

#include "content/match/MatchContent.h"
#include "engine/core/Screen.h"
#include "engine/render/Render.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/match/modes/LeagueAssets.h"
#include "game/match/round/EndGameUI.h"
#include "game/match/round/EndRoundRewards.h"
#include "game/match/round/GameTimer.h"
#include "game/match/round/RoundTestSupport.h"
#include "game/match/round/SkillPicker.h"
#include "game/shell/IButtonAnimation.h"
#include "game/shell/economy/EconomyAssets.h"
#include "game/shell/economy/SkillTree.h"

namespace {

using namespace RoundTesting;

TEST(MatchContentDataTest, TheLeagueLadderAndItsPacksLoadCleanly) {
    Engine::Testing::TestWorld world;
    // Clears a default set installed earlier, so the checks below run on what Default() supplies
    // by itself.
    LeagueAssets::SetDefault(nullptr);
    auto assets = LeagueAssets::Default();
    ASSERT_NE(assets, nullptr);
    // The streamed front() is evaluated only when the check fails, that is when the list has an
    // entry, so an empty list is never read.
    EXPECT_TRUE(assets->problems.empty()) << assets->problems.front();
    // An ASSERT, because the front() reads below need at least one league.
    ASSERT_EQ(assets->leagues.size(), 13u) << "the remote power list has 13 entries";
    EXPECT_EQ(assets->leagues.front()->name, "Junior");
    EXPECT_EQ(assets->leagues.front()->requiredTrophies, 0);
    // The head start the finished tutorial gives the Novice bag is spent by the first
    // league's matches.
    ASSERT_NE(assets->leagues.front()->lootBox, nullptr);
    EXPECT_EQ(assets->leagues.front()->lootBox->name, "Novice");
    // Collects the packs' name keys across the whole ladder, not per league, so a key repeated by
    // two leagues fails as well as one repeated within a league.
    std::set<std::string> keys;
    for (size_t i = 0; i < assets->leagues.size(); ++i) {
        const LeagueItem& league = *assets->leagues[i];
        SCOPED_TRACE(league.name);
        // A league's rank is its index in the list, starting at 0, so the ladder has no gaps and
        // is stored in order.
        EXPECT_EQ(league.rank, static_cast<int>(i));
        // The first league has no predecessor. From the second on the thresholds rise strictly,
        // since two leagues with equal trophies would leave the choice between them ambiguous.
        if (i > 0) {
            EXPECT_GT(league.requiredTrophies, assets->leagues[i - 1]->requiredTrophies);
        }
        EXPECT_NE(league.lootBox, nullptr);
        EXPECT_GE(league.aiDifficultyLevel, 0);
        EXPECT_LE(league.aiDifficultyLevel, 6);
        EXPECT_GT(league.trophiesWon, 0);
        // The loss is stored as zero or a negative number, not as a positive amount to subtract.
        EXPECT_LE(league.trophiesLost, 0);
        EXPECT_GE(league.coinsReward, 1);
        EXPECT_GE(league.xpReward, 1);
        ASSERT_FALSE(league.mapPacks.empty());
        for (const auto& pack : league.mapPacks) {
            // insert() returns false in second when the key is already in the set, which is how a
            // repeat shows up.
            EXPECT_TRUE(keys.insert(pack->nameLocalizationKey).second) << pack->name;
            EXPECT_GE(pack->maps.size(), 4u) << "two phases of two frames";
        }
    }
    auto final = assets->FindMapPack(Content::Match::kFinalMapPack);
    ASSERT_NE(final, nullptr);
    EXPECT_GE(final->maps.size(), 2u);
    EXPECT_NE(assets->FindMapPack(Content::Match::kFinalClassicMapPack), nullptr);
}

// Feeds in small JSON texts where nearly every record has one fault, and checks that a bad record
// costs only itself or the bad reference, not the whole load.
TEST(MatchContentDataTest, BrokenRecordsAreReportedAndLeftOut) {
    Engine::Testing::TestWorld world;
    const std::string packs = R"({"mapPacks": [
        {"name": "A", "nameLocalizationKey": "K.A", "maps": ["M1"]},
        {"name": "A", "nameLocalizationKey": "K.A2", "maps": ["M1"]},
        {"name": "B", "nameLocalizationKey": "K.A", "maps": ["M1"]},
        {"name": "C", "nameLocalizationKey": "K.C", "maps": []}]})";
    // League One keeps pack A and loses the unknown Nope. Two repeats rank 0 and is dropped. Three
    // stays, although its bag is missing and its pack A already belongs to One.
    const std::string leagues = R"({"leagues": [
        {"name": "One", "rank": 0, "lootBox": "bag", "mapPacks": ["A", "Nope"]},
        {"name": "Two", "rank": 0, "lootBox": "bag"},
        {"name": "Three", "rank": 1, "lootBox": "missing", "mapPacks": ["A"]}]})";
    auto lootBag = std::make_shared<LootBoxItem>();
    // Both lookups are passed in as functions, so the loader reads these strings and this one bag
    // instead of the real resources.
    auto assets = LeagueAssets::Load(
        [&](const std::string& name) -> std::optional<std::string> {
            if (name == LeagueAssets::kMapPacksFile) return packs;
            if (name == LeagueAssets::kLeaguesFile) return leagues;
            return std::nullopt;
        },
        [&](const std::string& id) -> std::shared_ptr<const LootBoxItem> {
            return id == "bag" ? lootBag : nullptr;
        });
    // Only the first A survives: the second repeats its name, B repeats its key K.A and C has no
    // maps.
    ASSERT_EQ(assets->mapPacks.size(), 1u);
    ASSERT_EQ(assets->leagues.size(), 2u);
    EXPECT_EQ(assets->leagues[0]->mapPacks.size(), 1u);
    // Index 1 is league Three, as Two was left out. An unknown bag leaves a null pointer in a
    // league that is otherwise kept, so code using lootBox has to allow for null.
    EXPECT_EQ(assets->leagues[1]->lootBox, nullptr);
    // Twice the name, a shared key, no maps, an unknown pack, a repeated rank, a missing
    // bag, a pack listed by two leagues.
    EXPECT_EQ(assets->problems.size(), 7u);

    // With neither file found there is one problem for each of the two, and empty lists rather
    // than a null result. The bag lookup can be null here because there is no league to look a bag
    // up for.
    auto none = LeagueAssets::Load([](const std::string&) { return std::nullopt; }, nullptr);
    EXPECT_TRUE(none->leagues.empty());
    EXPECT_EQ(none->problems.size(), 2u);
}

// The match side as the game scene builds it, with scripted lanes and balls standing in for
// the lane and ball content.
class MatchContentTest : public RoundTest {
protected:
    // Sets up saved progress and the scene for one test. The saved values and templates come
    // first, because the objects built afterwards take their league and their lanes from them.
    void Build(int completedGames, int trophies) {
        // Zero games leaves the key unset, which is the state of a new player, instead of storing
        // a 0.
        if (completedGames > 0) Engine::PlayerPrefs::SetInt("SavedLevelId", completedGames);
        Engine::PlayerPrefs::SetInt("SavedTrophies", trophies);
        Content::Match::RegisterMatchContent();
        // Registered under the names the match content asks for, so the round gets scripted lanes
        // without knowing it.
        Engine::Templates::Register(Content::Match::kLaneTemplate, [] {
            GameObject* go = GameObject::Create("Lane");
            go->AddComponent<ScriptedLane>();
            return go;
        });
        Engine::Templates::Register(Content::Match::kParticipant, [] {
            GameObject* go = GameObject::Create("Participant");
            // The ball is a child of the participant rather than a component on it, so the round
            // has to find it below the object it creates.
            GameObject* ball = GameObject::Create("Ball");
            ball->transform()->SetParent(go->transform());
            ball->AddComponent<ScriptedBall>();
            return go;
        });
        {
            // Objects made in this block belong to one build. References such as ui->hudObject and
            // ui->background are therefore filled in before the scope closes.
            Engine::World::BuildScope scope;
            infos = GameObject::Create("PlayerInfos")->AddComponent<PlayerInfos>();
            GameObject::Create("Localizer")->AddComponent<Localizer>();
            auto* canvasRect = Engine::UI::RectTransform::Create("GameCanvas");
            // As in the game scene: the HUD's audio-ad marker needs a canvas above it.
            canvasRect->gameObject()->AddComponent<Engine::UI::Canvas>();
            ui = canvasRect->gameObject()->AddComponent<GameUIManager>();
            // Sibling order is drawing order here. HUD, BlackScreen and LoadingWipe are created in
            // turn, so the panels BuildMatch adds have to be moved between the last two rather
            // than left at the end.
            Transform* root =
                Engine::UI::RectTransform::Create("SafeArea", canvasRect->transform())->transform();
            GameObject* hud = Engine::UI::RectTransform::Create("HUD", root)->gameObject();
            hud->SetActive(false);
            ui->hudObject = hud;
            GameObject* black =
                Engine::UI::RectTransform::Create("BlackScreen", root)->gameObject();
            ui->background = black->AddComponent<Engine::UI::CanvasGroup>();
            black->SetActive(false);
            ui->loadingScreen =
                Engine::UI::RectTransform::Create("LoadingWipe", root)->gameObject();
            ui->loadingScreen->SetActive(false);
            // Goes last, since it needs the HUD, black screen and wipe set above. The null hub is
            // the case BuildMatch allows for tests.
            match = Content::Match::BuildMatch(nullptr, ui, root);
        }
        // One step after the scope has closed, so the tests read a scene that has had its first
        // frame.
        world.Step();
    }
    PlayerInfos* infos = nullptr;
    GameUIManager* ui = nullptr;
    Content::Match::MatchObjects match;
};

// The cases sit on both sides of a threshold: 59 trophies still give Junior and 60 already give
// Rookie, so a league starts at exactly its required number. 5000 shows that the last league has
// no upper end.
TEST_F(MatchContentTest, TheTrophiesChooseTheLeagueOfTheRealLadder) {
    const std::pair<int, const char*> cases[] = {{0, "Junior"},      {59, "Junior"},
                                                 {60, "Rookie"},     {600, "Gold"},
                                                 {2699, "Champion"}, {5000, "Legend"}};
    for (const auto& [trophies, name] : cases) {
        // The previous case's scene has to go, and the step lets that happen, before Build makes a
        // second one. Otherwise two league managers and two PlayerInfos would exist side by side.
        Engine::World::DestroySceneObjects();
        world.Step();
        Build(3, trophies);
        ASSERT_NE(match.leagueManager->SelectedLeague(), nullptr);
        EXPECT_EQ(match.leagueManager->SelectedLeague()->name, name) << trophies;
        EXPECT_EQ(match.leagueManager->SelectedLeague()->powerLevel, 2) << "the remote default";
    }
}

// Plays one match from the lobby to the bonus button. The stages depend on each other in order, so
// the early ones use ASSERT to stop the test when the match never gets that far.
TEST_F(MatchContentTest, TheBuiltSceneRunsAWholeMatchWithScriptedLanes) {
    Build(3, 700);  // Gold: packs of the first six leagues
    RoundManager* round = match.round;
    Transform* root = ui->hudObject->transform()->parent();
    // Above the black screen, below the wipe.
    const int black = ui->background->transform()->GetSiblingIndex();
    // The lobby comes directly above the black screen. Had it been placed below, the screen would
    // cover it.
    EXPECT_EQ(root->Find("Lobby")->GetSiblingIndex(), black + 1);
    EXPECT_GT(ui->loadingScreen->transform()->GetSiblingIndex(),
              root->Find("RoundResult")->GetSiblingIndex());

    ASSERT_NE(round->podium.Get(), nullptr);
    EXPECT_FALSE(round->podium->activeSelf()) << "no podium on the lane during play";
    round->TransitionToGame(false, -1);
    // The first facade call is the report that the game has started, so waiting for it carries the
    // test past the lobby and the map reel. A negative result means it never came.
    ASSERT_GE(TimeUntil([&] { return !facade.calls.empty(); }), 0);
    // The lobby filled every slot with a name; the reel stopped on the chosen pack.
    Lobby* lobby = round->GetComponent<Lobby>();
    for (auto& slot : lobby->connectedPlayersCopy) {
        EXPECT_TRUE(slot->activeSelf());
        EXPECT_FALSE(slot->transform()
                         ->Find("NameTxt")
                         ->gameObject()
                         ->GetComponent<Engine::UI::Label>()
                         ->text.empty());
    }
    EXPECT_EQ(lobby->onProgressText->text, "Done");
    MapSelector* selector = round->GetComponent<MapSelector>();
    ASSERT_EQ(selector->content->childCount(), 30);
    ASSERT_NE(round->currentMapPack, nullptr);
    EXPECT_EQ(selector->mapPacks.size(), 6u);
    // The reel and the round must agree: the index the reel stopped on points at the very pack the
    // round plays.
    EXPECT_EQ(selector->mapPacks[selector->selectedMapPackIndex], round->currentMapPack);
    EXPECT_FALSE(selector->mapSelectorUI->activeSelf());
    EXPECT_TRUE(infos->HasTriggered(round->currentMapPack->nameLocalizationKey));
    EXPECT_EQ(facade.calls.front().what,
              "OnGameStarted(3; player_level=3, player_league=Gold, game_mappack=" +
                  round->currentMapPack->name + ")");
    // Id 0 is the local player, who has no AI and keeps level 0. The rest take the difficulty of
    // the Gold league, 3.
    for (const auto& p : round->GetComponent<Multiplayer>()->GetPlayers())
        EXPECT_EQ(p->AiDifficultyLevel, p->id == 0 ? 0 : 3);

    // Every participant knocks 5 + 5 pins a phase: the local player, first of the roster,
    // stays in on the ties, wins the final and sees the end screen.
    std::vector<std::string> finished;
    // Installed before the match can end, so the finish report is caught. It is flattened into one
    // string, and comparing the whole list later also catches a second report.
    Zantry::Moxel::ZantryMoxel::Internal::backends().gameFinished =
        [&](bool won, float score, const std::string& level,
            const Zantry::Moxel::EventContextProperties& context) {
            finished.push_back(std::string(won ? "won " : "lost ") +
                               std::to_string(static_cast<int>(score)) + " " + level + " " +
                               std::to_string(context.size()));
        };
    // Read before the rewards are paid, so the check below measures only what this match added.
    const int coinsBefore = infos->coins;
    EndGameUI* end = round->endGameUI.Get();
    ASSERT_NE(end, nullptr);
    ASSERT_GE(TimeUntil([&] { return end->endGamePanel->activeSelf(); }), 0);
    EXPECT_TRUE(Logged("Player 0 score: 30"));
    // Three phases of 5 + 5 pins give the 30 points checked above and below.
    EXPECT_EQ(round->currentPhase, 3);
    EXPECT_EQ(round->numberOfPlayers, 3);
    EXPECT_FALSE(round->GetComponent<Multiplayer>()->IsLocalPlayerEliminated());
    EXPECT_EQ(match.score->PlayerScore(), 30);
    EXPECT_FALSE(ui->hudObject->activeSelf());
    EXPECT_TRUE(end->podiumPanel->activeSelf());
    // The winners stand on their blocks, turned to the podium shots (which look up the lane).
    EXPECT_TRUE(round->podium->activeSelf());
    // Guards the indexed loop: place i has to match child i of the podium.
    ASSERT_EQ(round->podiumPositions.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Transform* place = round->podiumPositions[static_cast<size_t>(i)].Get();
        const Transform* block = round->podium->transform()->GetChild(i);
        EXPECT_LT(place->forward().z, -0.99f);
        // The block's centre lies at half its height when its base is at 0, so twice the centre is
        // the top. A centre at 0.4 gives a top at 0.8 and a place at 1.3.
        const float top = 2 * block->position().y;  // a box standing on the deck
        EXPECT_NEAR(place->position().y, top + 0.5f, 1e-4f) << "feet on the block";
        EXPECT_NEAR(place->position().x, block->position().x, 1e-4f);
    }
    // Index 0 is the winner, so the heights must fall from first to third.
    EXPECT_GT(round->podiumPositions[0]->position().y, round->podiumPositions[1]->position().y);
    EXPECT_GT(round->podiumPositions[1]->position().y, round->podiumPositions[2]->position().y);
    // Reads as won, 30 points, level 4 and six context properties. The saved count was 3, so the
    // match just played is reported as the fourth.
    EXPECT_EQ(finished, (std::vector<std::string>{"won 30 4 6"}));
    // The expected amounts come from the same reward rule for place 1, not from fixed numbers, so
    // a change to the ladder's values doesn't break this test.
    const auto rewards = EndRoundRewards::ForLeague(*match.leagueManager->SelectedLeague(), 1);
    EXPECT_EQ(infos->coins, coinsBefore + rewards.coins);
    EXPECT_EQ(infos->trophies, 700 + rewards.trophies);

    // The bonus button shown is the one whose video is asked for.
    GameObject* bonus = end->activatedBonusButton();
    ASSERT_NE(bonus, nullptr);
    std::vector<std::string> shown, asked;
    auto& backends = Zantry::Moxel::ZantryMoxel::Internal::backends();
    // Stands in for the video service: it notes the placement asked for and answers at once with
    // false, so no reward is earned.
    backends.showRewardedVideo = [&](std::function<void(bool)> done, const std::string& p) {
        asked.push_back(p);
        done(false);
    };
    for (const auto& c : facade.calls) shown.push_back(c.what);
    bonus->GetComponent<Engine::UI::Button>()->onClick.Invoke();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "end_game_bonus_" + bonus->name);
    // Even with the video refused the button leads on, and the last call recorded is the
    // interstitial on the way back to the menu.
    EXPECT_EQ(facade.Names().back(), "ShowInterstitial(back_to_menu)");
    // Turns errors logged during the match into test failures, so a problem the checks above don't
    // look at still shows up.
    for (const auto& e : log->errors) ADD_FAILURE() << e;
}

TEST_F(MatchContentTest, TheEndScreenHasEveryPartItFills) {
    Build(3, 0);
    EndGameUI* end = match.round->endGameUI.Get();
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->playerLevel.Get(), match.round->GetComponent<PlayerLevel>());
    EXPECT_EQ(end->ranks.size(), 9u);
    ASSERT_EQ(end->podiumSlots.size(), 3u);
    EXPECT_GE(end->leaguePromotionMapBlocks.size(), 1u);
    // Gathers the button names of the win and lose pools together. A set is used because the same
    // kind may appear in both.
    std::set<std::string> kinds;
    for (const auto* pool : {&end->rvButtonsWin, &end->rvButtonsLose}) {
        ASSERT_FALSE(pool->empty());
        for (const auto& go : *pool) {
            kinds.insert(go->name);
            EXPECT_FALSE(go->activeSelf());
            // Exactly one listener: none would make the button dead, and two would ask for the
            // video twice per press.
            EXPECT_EQ(go->GetComponent<Engine::UI::Button>()->onClick.listenerCount(), 1u);
        }
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"coins_RV", "skillpoints_RV", "trophies_RV"}));

    // Rank 5 on the badge; then the podium with the local player's look on place 2.
    RoundManager::PlayerList players;
    for (int i = 0; i < 9; ++i) {
        auto p = std::make_shared<OnlinePlayer>();
        // The local player takes id 0 and sits at index 4, in fifth place. The others get i + 1,
        // so no id repeats.
        p->id = i == 4 ? 0 : i + 1;
        p->isLocalPlayer = i == 4;
        p->playerName = "P" + std::to_string(i);
        p->score = 90 - i;
        players.push_back(p);
    }
    // Fifth place is off the podium, so the other panel opens with the rank as text: index 4 shows
    // as 5.
    end->UpdatePodium(players);
    EXPECT_TRUE(end->noPodiumPanel->activeSelf());
    // The badge is reached by child index, so reordering the children of this panel breaks the
    // lookup here.
    auto* rank = end->noPodiumPanel->transform()->GetChild(1)->GetChild(1)->GetChild(1);
    EXPECT_EQ(rank->gameObject()->GetComponent<Engine::UI::Label>()->text, "5");
    // Moves the local player to index 1 without changing the scores. P4 is now second with 86,
    // ahead of P2 with 88, which shows that UpdatePodium follows the list's order and doesn't
    // sort.
    std::swap(players[1], players[4]);
    end->UpdatePodium(players);
    EXPECT_TRUE(end->podiumPanel->activeSelf());
    EXPECT_FALSE(end->noPodiumPanel->activeSelf());
    Transform* slot = end->podiumSlots[1]->transform();
    EXPECT_EQ(slot->GetChild(1)->GetChild(0)->gameObject()->GetComponent<Engine::UI::Label>()->text,
              "P4");
    EXPECT_EQ(slot->GetChild(1)->GetChild(1)->gameObject()->GetComponent<Engine::UI::Label>()->text,
              "86");
    // These two children make up the local player's look on a podium slot.
    EXPECT_TRUE(slot->GetChild(0)->GetChild(1)->gameObject()->activeSelf());
    EXPECT_TRUE(slot->GetChild(2)->gameObject()->activeSelf());

    // The ball notice sits in the HUD with its four rarity badges.
    auto* notif = ui->gameObject()->GetComponent<EquippedBallNotif>();
    ASSERT_NE(notif->equippedBallNotif.Get(), nullptr);
    EXPECT_EQ(notif->equippedBallNotif->transform()->GetChild(0)->GetChild(0)->childCount(), 4);
    EXPECT_EQ(match.round->equippedBallNotif.Get(), notif);
}

TEST_F(MatchContentTest, TheScoreBlockThatChangesPopsAndEveryStandingsRowHasAPortrait) {
    Build(3, 0);
    Score* score = match.score;
    ASSERT_NE(score, nullptr);
    ASSERT_EQ(score->scoreBlocks.size(), 3u);
    for (const auto& block : score->scoreBlocks)
        EXPECT_NE(block->GetComponent<IButtonAnimation>(), nullptr) << block->name;
    // Build leaves the HUD inactive, and the score blocks sit inside it, so it is switched on
    // before their animation is expected to run.
    ui->SetHUDActive(true);
    auto scale = [&](int b) { return score->scoreBlocks[b]->transform()->localScale().x; };
    // Seven points in the first frame should move block 0 alone. It is caught off its normal scale
    // after 0.1 s and has to be back at 1 by 0.5 s.
    score->UpdateScore(7, 0, false, false);
    world.Advance(0.1f);
    EXPECT_NE(scale(0), 1.0f) << "the first frame's block pops";
    EXPECT_EQ(scale(1), 1.0f);
    world.Advance(0.4f);
    EXPECT_NEAR(scale(0), 1.0f, 1e-4f) << "and settles back";

    auto* results = ui->gameObject()->GetComponent<RoundResultUI>();
    ASSERT_NE(results, nullptr);
    ASSERT_EQ(results->playerWraps.size(), 9u);
    for (const auto& row : results->playerWraps) {
        Transform* avatar = row->transform()->Find("Avatar");
        ASSERT_NE(avatar, nullptr) << row->name;
        EXPECT_NE(avatar->gameObject()->GetComponent<Engine::UI::Image>(), nullptr);
    }
}

// Checks where the timer's parts hang and that they start hidden, then follows one turn through
// its quiet start, the countdown, the timeout and the notice.
TEST_F(MatchContentTest, TheTurnTimerShowsInTheHudWithItsNotice) {
    Build(3, 0);
    auto* timer = match.round->GetComponent<GameTimer>();
    ASSERT_NE(timer, nullptr);
    // Covers the four references at once, because the checks below dereference them.
    ASSERT_TRUE(timer->timerUI && timer->timesoutNotif && timer->timerText &&
                timer->timerCircularSlider);
    Transform* hud = ui->hudObject->transform();
    EXPECT_TRUE(timer->timerUI->transform()->IsChildOf(hud));
    EXPECT_TRUE(timer->timesoutNotif->transform()->IsChildOf(hud));
    EXPECT_NE(timer->timerUI->GetComponent<IButtonAnimation>(), nullptr);
    EXPECT_EQ(timer->timerCircularSlider->type, Engine::UI::Image::Type::Filled);
    EXPECT_FALSE(timer->timerUI->activeSelf());
    EXPECT_FALSE(timer->timesoutNotif->activeSelf());

    // A turn as the round starts it.
    int timeouts = 0;
    timer->SetEnabled(true);
    // A turn of 15 seconds whose clock stays hidden for the first 5.
    timer->StartTimer([&] { ++timeouts; }, 15, 5, true);
    world.Advance(4.9f);
    EXPECT_FALSE(timer->IsShown());
    world.Advance(0.2f);
    EXPECT_TRUE(timer->IsShown());
    // 5.1 s have passed and 9.9 s remain, which the label shows as 10.
    EXPECT_EQ(timer->timerText->text, "10");
    // Brings the total to 15.1 s, just past the limit. The callback must have run once, with the
    // clock gone and the notice in its place.
    world.Advance(10);
    EXPECT_EQ(timeouts, 1);
    EXPECT_FALSE(timer->IsShown());
    EXPECT_TRUE(timer->timesoutNotif->activeSelf());
    world.Advance(2);
    EXPECT_FALSE(timer->timesoutNotif->activeSelf());
}

// The skill panel is the round's picker: one slot per active skill with the children the
// picker shows and hides, two places for picks, the skip button and two HUD icons. Opened in
// a tournament it leaves the locked skills out.
TEST_F(MatchContentTest, TheSkillPanelOffersEveryActiveSkillAndIsTheRoundsPicker) {
    // Levels are saved before Build. Gambler is owned on purpose, so that when it is missing later
    // the tournament is the reason and not a skill the player lacks.
    Engine::PlayerPrefs::SetInt("SkillLevelPower", 1);
    Engine::PlayerPrefs::SetInt("SkillLevelGambler", 1);
    Build(3, 0);
    auto* picker = dynamic_cast<SkillPicker*>(match.round->skillPicker.Get());
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->skillTree.Get(), match.round->GetComponent<SkillTree>());
    int active = 0;
    // Counts the active skills from the economy data, so the panel is held to that data and not to
    // a fixed number.
    for (const auto& skill : EconomyAssets::Default()->skills) active += skill->isPassive ? 0 : 1;
    ASSERT_EQ(static_cast<int>(picker->skillSlots.size()), active);
    for (const auto& slot : picker->skillSlots) {
        EXPECT_FALSE(slot.skill->isPassive);
        EXPECT_GE(slot.skillSlot->transform()->childCount(), 8);
        EXPECT_NE(slot.skillSlot->GetComponent<Engine::UI::Button>(), nullptr);
        EXPECT_NE(slot.skillSlot->GetComponent<IButtonAnimation>(), nullptr);
    }
    ASSERT_EQ(picker->pickedSkillSlots.size(), 2u);
    ASSERT_EQ(picker->pickedSkillSlotHUD.size(), 2u);
    for (const auto& icon : picker->pickedSkillSlotHUD) {
        EXPECT_TRUE(icon->transform()->IsChildOf(ui->hudObject->transform()));
        EXPECT_FALSE(icon->activeSelf());
    }
    ASSERT_TRUE(picker->skipButton && picker->skillPickerPanel && picker->panelBackground);
    EXPECT_FALSE(picker->skillPickerPanel->activeSelf());

    // True opens the picker for a tournament, which is what hides the locked skills.
    picker->Show(true);
    // Finds a slot by skill type, since the order of the slots isn't fixed by this test. Returns
    // null when no slot has the type.
    auto slotOf = [&](SkillType type) -> Engine::GameObject* {
        for (const auto& slot : picker->skillSlots)
            if (slot.skill->type == type) return slot.skillSlot.Get();
        return nullptr;
    };
    EXPECT_FALSE(slotOf(SkillType::Gambler)->activeSelf());
    EXPECT_TRUE(slotOf(SkillType::Power)->activeSelf());
    EXPECT_TRUE(slotOf(SkillType::Power)->GetComponent<Engine::UI::Button>()->interactable());
    // Bounce has no saved level, so its slot can't be pressed, in contrast to Power, which was
    // given level 1.
    EXPECT_FALSE(slotOf(SkillType::Bounce)->GetComponent<Engine::UI::Button>()->interactable());
    int ends = 0;
    // Skipping ends the choice through the same event as picking does, and it must fire once, or
    // whatever waits on it would go on twice.
    picker->onAllSkillsPicked.Add([&] { ++ends; });
    picker->skipButton->GetComponent<Engine::UI::Button>()->onClick.Invoke();
    EXPECT_EQ(ends, 1);
}

}  // namespace

namespace {

using Engine::Rect;
using Engine::UI::Label;

// Where a label's text lands on screen: its measured width placed in its box by the
// alignment, the font size high, centred vertically.
Rect TextExtent(const Label* label) {
    const Rect box = label->rectTransform()->ScreenRect();
    // Screen pixels per layout unit. A rect 50 units high that covers 100 pixels gives 2, so a
    // font of size 20 is measured at 40 pixels.
    const float scale = box.height / label->rectTransform()->rect().height;
    const float width =
        Engine::Render::MeasureText(label->text, label->fontSize * scale, label->bold);
    const float height = label->fontSize * scale;
    // Centred unless one of the two cases below applies. For a box at 100 that is 200 wide and
    // text of 80, x is 160 centred, 100 on the left and 220 on the right. Text wider than its box
    // isn't cut, so it sticks out and can be caught.
    float x = box.x + (box.width - width) / 2;
    if (label->alignment == Label::Alignment::MiddleLeft) x = box.x;
    if (label->alignment == Label::Alignment::MiddleRight) x = box.xMax() - width;
    return {x, box.center().y - height / 2, width, height};
}

bool Overlap(const Rect& a, const Rect& b) {
    // Strict comparisons, so boxes that only share an edge don't count as overlapping: 0 to 10 and
    // 10 to 20 are apart.
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

bool Inside(const Rect& inner, const Rect& outer) {
    // Half a pixel of slack on each side, so rounding in the layout doesn't count as leaving the
    // panel.
    const float e = 0.5f;
    return inner.x >= outer.x - e && inner.xMax() <= outer.xMax() + e && inner.y >= outer.y - e &&
           inner.yMax() <= outer.yMax() + e;
}

std::string Describe(const Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) +
           " x " + std::to_string(r.height) + ")";
}

// Every named box lies in its panel and no two of them overlap.
void ExpectApart(const std::vector<std::pair<std::string, Rect>>& boxes, const Rect& panel,
                 const std::string& where) {
    // Uses EXPECT throughout, so one run reports all the boxes that stray or collide, each with
    // its coordinates.
    for (size_t a = 0; a < boxes.size(); ++a) {
        EXPECT_TRUE(Inside(boxes[a].second, panel))
            << where << ": " << boxes[a].first << " " << Describe(boxes[a].second) << " leaves "
            << Describe(panel);
        // Starting at a + 1 compares each pair once and never a box with itself.
        for (size_t b = a + 1; b < boxes.size(); ++b)
            EXPECT_FALSE(Overlap(boxes[a].second, boxes[b].second))
                << where << ": " << boxes[a].first << " " << Describe(boxes[a].second)
                << " overlaps " << boxes[b].first << " " << Describe(boxes[b].second);
    }
}

// Returns null both when the path doesn't exist and when the object there has no label, so callers
// check the result before measuring.
Label* LabelUnder(GameObject* go, const std::string& path) {
    Transform* t = go->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<Label>() : nullptr;
}

TEST_F(MatchContentTest, StandingsAndWaitingLabelsNeverOverlapAtEitherResolution) {
    Build(3, 0);
    ui->gameObject()->AddComponent<Engine::UI::Canvas>();
    auto* results = ui->gameObject()->GetComponent<RoundResultUI>();
    ASSERT_NE(results, nullptr);
    // The longest names a player can have: the name field's 15 characters, the nickname
    // tables' 11; totals of three digits.
    const char* names[] = {"Wolverine_Bowl", "pocket21",        "StrikeQueen15",
                           "Lanemaster_99",  "ChampionBowler1", "gutterking",
                           "XxSpareMexX",    "ten_pin_wiz",     "Bowlingmaster15"};
    std::vector<std::shared_ptr<OnlinePlayer>> standings;
    for (int i = 0; i < 9; ++i) {
        auto p = std::make_shared<OnlinePlayer>();
        p->id = i;
        p->playerName = names[i];
        // Runs from 299 down to 163, so the totals stay at three digits, the widest case.
        p->score = 299 - 17 * i;
        p->isLocalPlayer = i == 6;
        standings.push_back(p);
    }
    // Six players go through, and the local player at index 6 is the first one out.
    results->UpdateRoundResult(standings, 6);
    results->resultObject->SetActive(true);
    results->PlayerFinishedPhase(8, 9, true);

    for (const auto& [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
        const std::string where = std::to_string(w) + "x" + std::to_string(h);
        Engine::Screen::SetSize(w, h);
        // The new size reaches the rects only through a layout pass. Without it ScreenRect would
        // still give the previous resolution's boxes.
        Engine::UI::Canvas::UpdateLayout();
        for (const auto& row : results->playerWraps) {
            ASSERT_TRUE(row->activeSelf()) << row->name;
            Label* rank = LabelUnder(row.Get(), "PositionWrap/PositionTxt");
            Label* name = LabelUnder(row.Get(), "NameTxt");
            Label* total = LabelUnder(row.Get(), "ScoreTxt");
            Transform* avatar = row->transform()->Find("Avatar");
            ASSERT_TRUE(rank && name && total && avatar) << row->name;
            EXPECT_FALSE(name->text.empty());
            // Labels are measured by their text and not by their boxes, because a box may be wider
            // than what it shows. The portrait is a picture, so its whole rect counts.
            ExpectApart(
                {{"rank", TextExtent(rank)},
                 {"portrait", Engine::UI::RectTransform::Of(avatar->gameObject())->ScreenRect()},
                 {"name", TextExtent(name)},
                 {"total", TextExtent(total)}},
                Engine::UI::RectTransform::Of(row.Get())->ScreenRect(), where + " " + row->name);
        }
        GameObject* waiting = results->waitingForPlayersObject.Get();
        ASSERT_TRUE(waiting->activeSelf());
        Label* title = LabelUnder(waiting, "Title");
        Label* count = LabelUnder(waiting, "CountTxt");
        ASSERT_TRUE(title && count);
        EXPECT_EQ(count->text, "8/9");
        ExpectApart({{"title", TextExtent(title)}, {"count", TextExtent(count)}},
                    Engine::UI::RectTransform::Of(waiting)->ScreenRect(), where + " waiting");
    }
}

// Checks first that the three background pictures exist and differ visibly, then that only the
// local player's row departs from the plain one.
TEST_F(MatchContentTest, TheLocalPlayersRowHasItsOwnBackgroundInOrOut) {
    Build(3, 0);
    auto* results = ui->gameObject()->GetComponent<RoundResultUI>();
    ASSERT_NE(results, nullptr);
    // Three distinct pictures that the resources hold.
    const std::set<std::string> sprites = {results->normalBG, results->qualifiedBG,
                                           results->eliminatedBG};
    ASSERT_EQ(sprites.size(), 3u);
    for (const auto& sprite : sprites)
        EXPECT_NE(Engine::Texture2D::Load(sprite), nullptr) << sprite;
    // Samples the middle pixel as the colour of the whole picture, away from borders and rounded
    // corners.
    const auto centre = [](const std::string& sprite) {
        auto tex = Engine::Texture2D::Load(sprite);
        return tex->GetPixel(tex->width() / 2, tex->height() / 2);
    };
    const Engine::Color normal = centre(results->normalBG);
    // Different file names don't prove different looks, so the colours are compared. The channel
    // differences are added up: 0.2, 0.15 and 0.1 make 0.45, which passes.
    for (const auto& other : {results->qualifiedBG, results->eliminatedBG}) {
        const Engine::Color c = centre(other);
        EXPECT_GT(std::abs(c.r - normal.r) + std::abs(c.g - normal.g) + std::abs(c.b - normal.b),
                  0.4f)
            << other << " must stand out from the plain rows";
    }
    // With six going through, index 1 is clearly in and index 7 clearly out.
    for (const auto& [localAt, expected] :
         {std::pair{1, results->qualifiedBG}, std::pair{7, results->eliminatedBG}}) {
        std::vector<std::shared_ptr<OnlinePlayer>> standings;
        for (int i = 0; i < 9; ++i) {
            auto p = std::make_shared<OnlinePlayer>();
            p->id = i;
            p->playerName = "p" + std::to_string(i);
            // The flag alone marks the local player. His id is 1 or 7 here, so a row chosen by id
            // 0 would fail.
            p->isLocalPlayer = i == localAt;
            standings.push_back(p);
        }
        results->UpdateRoundResult(standings, 6);
        for (int i = 0; i < 9; ++i) {
            const auto* bg = results->playerWraps[i]->GetComponent<Engine::UI::Image>();
            // The other qualified or eliminated rows stay plain, since the special backgrounds
            // belong to the local player's row only.
            EXPECT_EQ(bg->sprite, i == localAt ? expected : results->normalBG) << i;
        }
    }
}

}  // namespace
