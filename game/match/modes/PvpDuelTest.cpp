// The duel's session, portraits and screens.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/TweenHooks.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/match/modes/AvatarLetter.h"
#include "game/match/modes/PvpCountdownView.h"
#include "game/match/modes/PvpDuelController.h"
#include "game/match/modes/PvpDuelSession.h"
#include "game/match/modes/PvpPlayerCardView.h"
#include "game/match/modes/PvpResultView.h"
#include "game/match/modes/PvpScoreBarView.h"
#include "game/match/modes/PvpVersusView.h"

namespace {

using Engine::GameObject;

// The state is static and outlives a single test, so Begin comes first to clear what another may
// have left.
TEST(PvpDuelSessionTest, ARematchKeepsTheRivalAndTheCountAcrossTheEnd) {
    PvpDuelSession::Begin();
    PvpDuelSession::SetRival("Zorro");
    PvpDuelSession::QueueRematch();
    PvpDuelSession::End();
    // End clears IsActive before it looks at the queue, so the duel counts as over even with a
    // rematch waiting.
    EXPECT_FALSE(PvpDuelSession::IsActive);
    EXPECT_TRUE(PvpDuelSession::IsRematch);
    EXPECT_EQ(PvpDuelSession::RivalName, "Zorro");
    EXPECT_EQ(PvpDuelSession::RematchCount, 1);

    PvpDuelSession::ConsumeRematch();
    EXPECT_TRUE(PvpDuelSession::IsActive);
    EXPECT_FALSE(PvpDuelSession::IsRematch);
    // A second rematch in a row: ConsumeRematch left the count at 1, so this raises it to 2 rather
    // than starting again.
    PvpDuelSession::QueueRematch();
    PvpDuelSession::End();
    PvpDuelSession::ConsumeRematch();
    EXPECT_EQ(PvpDuelSession::RematchCount, 2);

    PvpDuelSession::End();  // continue: nothing queued, the session is forgotten
    EXPECT_EQ(PvpDuelSession::RivalName, "");
    EXPECT_EQ(PvpDuelSession::RematchCount, 0);

    PvpDuelSession::SetRival("Old");
    PvpDuelSession::Begin();
    EXPECT_TRUE(PvpDuelSession::IsActive);
    EXPECT_EQ(PvpDuelSession::RivalName, "");
}

TEST(AvatarLetterTest, LettersWrapPastTheLastIndexAndOthersClampToTheEnds) {
    struct Case {
        char letter;
        int max, index;
    };
    // An index up to max stands as it is, and one above it becomes the remainder by max: 'f' is 5,
    // so max 5 keeps 5 while max 4 gives 5 % 4 = 1, and 'z' is 25, giving 25 % 5 = 0. Upper case
    // 'E' counts like 'e', and the digit and the underscore both give 0.
    for (const Case& c :
         {Case{'a', 4, 0}, Case{'E', 4, 4}, Case{'f', 4, 1}, Case{'z', 4, 1}, Case{'z', 5, 0},
          Case{'g', 5, 1}, Case{'1', 4, 0}, Case{'_', 5, 0}, Case{'f', 5, 5}})
        EXPECT_EQ(AvatarLetterIndex(c.letter, c.max), c.index) << c.letter << " " << c.max;
}

// The world member is built before the constructor's body and destroyed after the destructor's, so
// the hooks are registered with a world present and the tweens are reset while it still exists.
class PvpDuelWorldTest : public ::testing::Test {
protected:
    PvpDuelWorldTest() { Engine::RegisterTweenHooks(); }
    ~PvpDuelWorldTest() override { Engine::Tweening::Tweens::Reset(); }
    Engine::Testing::TestWorld world;
};

TEST_F(PvpDuelWorldTest, BotPortraitsFollowTheNicknamesLetters) {
    GameObject* go = GameObject::Create("Duel");
    go->SetActive(false);  // no hub: only the portraits are asked
    auto* duel = go->AddComponent<PvpDuelController>();
    for (int i = 0; i < 5; ++i) duel->_faceSprites.push_back("F" + std::to_string(i));
    // Twelve hairs make two groups of HairsPerBodyType: H0 to H5 for male, H6 to H11 for female.
    // Five faces put the top face index at 4, so 'x' (23) wraps to 23 % 4 = 3.
    for (int i = 0; i < 12; ++i) duel->_hairSprites.push_back("H" + std::to_string(i));
    struct Case {
        const char* nickname;
        const char* face;
        const char* hair;
    };
    for (const Case& c : {Case{"bob", "F1", "H4"},  // 'b' 1; 'o' 14 % 5 = 4; third 'b': male
                          Case{"Ann", "F0", "H9"},  // 'n' 13 % 5 = 3; third 'n' (110): female, + 6
                          Case{"x", "F3", "H0"},    // one letter: hair 'a', male
                          Case{"", "F0", "H0"},     // defaults 'a', 'a'
                          Case{"9lives", "F0", "H1"}})  // a digit first: face 0; 'l' 11 % 5 = 1
    {
        const PvpAvatar avatar = duel->GetBotAvatar(c.nickname);
        EXPECT_EQ(avatar.Face, c.face) << c.nickname;
        EXPECT_EQ(avatar.Hair, c.hair) << c.nickname;
    }
    // Indexes from outside are clamped into the lists; a missing list gives no sprite.
    EXPECT_EQ(duel->GetAvatar(9, 40, true).Face, "F4");
    // 40 with the female offset of 6 is far past the end and comes out as the last index, 11;
    // below, -3 comes out as 0.
    EXPECT_EQ(duel->GetAvatar(9, 40, true).Hair, "H11");
    EXPECT_EQ(duel->GetAvatar(-1, -3, false).Hair, "H0");
    EXPECT_EQ(PvpDuelController::GetSprite({}, 2), "");
}

// A card with every part.
PvpPlayerCardView* Card(const std::string& name, Engine::Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent);
    auto* card = go->AddComponent<PvpPlayerCardView>();
    card->_nameText = GameObject::Create("Name")->AddComponent<Engine::UI::Label>();
    card->_scoreText = GameObject::Create("Score")->AddComponent<Engine::UI::Label>();
    card->_faceImage = GameObject::Create("Face")->AddComponent<Engine::UI::Image>();
    card->_hairImage = GameObject::Create("Hair")->AddComponent<Engine::UI::Image>();
    card->_avatarRoot = GameObject::Create("Avatar");
    card->_leadTag = GameObject::Create("Lead");
    // SetLeading returns early when the tag is already in the wanted state, so it starts hidden
    // and the first lead really shows it.
    card->_leadTag->SetActive(false);
    return card;
}

TEST_F(PvpDuelWorldTest, ACardPunchesOnlyAGainAndColoursALosingScore) {
    PvpPlayerCardView* card = Card("Card");
    card->ResetScore();
    EXPECT_EQ(card->_scoreText->text, "0");
    // ResetScore left 0 as the shown score, so 30 counts as a gain and is punched; the step from
    // -1 to 0 is not.
    card->SetScore(30, false);
    EXPECT_TRUE(Engine::Tweening::Tweens::IsTweening(card->_scoreText->transform()));
    world.Advance(1);
    card->SetScore(20, true);  // down: new text, no punch
    EXPECT_EQ(card->_scoreText->text, "20");
    EXPECT_FALSE(Engine::Tweening::Tweens::IsTweening(card->_scoreText->transform()));
    // Red alone tells the two colours apart: 61/255 for the normal score against 1 for a losing
    // one.
    EXPECT_EQ(card->_scoreText->color.r, card->_losingScoreColour.r);

    card->SetAvatar("F1", "");
    EXPECT_TRUE(card->_faceImage->enabled());
    EXPECT_FALSE(card->_hairImage->enabled());
}

TEST_F(PvpDuelWorldTest, TheScoreBarMarksTheLeaderAndNeitherOnATie) {
    GameObject* go = GameObject::Create("Bar");
    go->SetActive(false);
    auto* bar = go->AddComponent<PvpScoreBarView>();
    bar->_localCard = Card("Local");
    bar->_rivalCard = Card("Rival");
    go->SetActive(true);
    bar->Show("me", {}, "bot", {});
    bar->SetScores(40, 30);
    EXPECT_TRUE(bar->_localCard->_leadTag->activeSelf());
    EXPECT_FALSE(bar->_rivalCard->_leadTag->activeSelf());
    EXPECT_EQ(bar->_rivalCard->_scoreText->color.r, bar->_rivalCard->_losingScoreColour.r);
    // Both comparisons in SetScores are strict, so at 40 to 40 neither side leads or loses: the
    // local tag goes off again and the rival's colour returns to normal.
    bar->SetScores(40, 40);
    EXPECT_FALSE(bar->_localCard->_leadTag->activeSelf());
    EXPECT_FALSE(bar->_rivalCard->_leadTag->activeSelf());
    EXPECT_EQ(bar->_localCard->_scoreText->color.r, bar->_localCard->_scoreColour.r);
    EXPECT_EQ(bar->_rivalCard->_scoreText->color.r, bar->_rivalCard->_scoreColour.r);
    // Without _bar there is nothing to slide, and Hide switches the object off directly.
    bar->Hide();
    world.Advance(0.5f);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(PvpDuelWorldTest, TheCountdownRunsItsActionAfterPointNineFiveSecondsANumber) {
    GameObject* go = GameObject::Create("Countdown");
    auto* countdown = go->AddComponent<PvpCountdownView>();
    countdown->_numberText = GameObject::Create("Number")->AddComponent<Engine::UI::Label>();
    countdown->_badge = GameObject::Create("Badge");

    int goes = 0;
    countdown->Play(0, [&] { ++goes; });
    EXPECT_EQ(goes, 1) << "from 0 the action runs at once";
    EXPECT_EQ(countdown->_numberText->text, "GO!");
    world.Advance(1.0f);
    EXPECT_FALSE(go->activeSelf());

    goes = 0;
    countdown->Play(3, [&] { ++goes; });
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(countdown->_numberText->text, "3");
    // Three numbers at 0.95 seconds take 2.85: at 2.8 the 1, shown from 1.9 on, is still up, and
    // the next 0.1 passes the mark.
    world.Advance(2.8f);
    EXPECT_EQ(goes, 0);
    EXPECT_EQ(countdown->_numberText->text, "1");
    world.Advance(0.1f);
    EXPECT_EQ(goes, 1);
    EXPECT_EQ(countdown->_numberText->text, "GO!");
}

TEST_F(PvpDuelWorldTest, TheVersusScreenShufflesThenRevealsAndLeaves) {
    GameObject* go = GameObject::Create("Versus");
    go->SetActive(false);
    auto* versus = go->AddComponent<PvpVersusView>();
    versus->_rivalCard = Card("Rival");
    versus->_localCard = Card("Local");
    versus->_statusText = GameObject::Create("Status")->AddComponent<Engine::UI::Label>();
    go->SetActive(true);

    versus->Show("me", {"F0", "H0"}, {}, {}, "FINDING");
    EXPECT_EQ(versus->_rivalCard->_nameText->text, "...");
    EXPECT_EQ(versus->_statusText->text, "FINDING");
    // Showing again while the first run is going kills that run and starts over at entry 0, hence
    // the name a.
    versus->Show("me", {"F0", "H0"}, {{"F1", "H1"}, {"F2", "H2"}}, {"a", "b", "c"}, "FINDING");
    EXPECT_EQ(versus->_localCard->_nameText->text, "me");
    EXPECT_EQ(versus->_rivalCard->_nameText->text, "a");
    // Each completed step starts the next as a new sequence, so the one in _sequence is still
    // active however long the search lasts.
    world.Advance(2.0f);  // still shuffling
    EXPECT_TRUE(versus->_sequence && versus->_sequence->IsActive());

    versus->RevealRival("Zorro", {"F3", "H3"}, "FOUND");
    // A shuffle still running would write a, b or c over the revealed name.
    world.Advance(1.0f);
    EXPECT_EQ(versus->_rivalCard->_nameText->text, "Zorro") << "the shuffle stopped";
    EXPECT_EQ(versus->_rivalCard->_faceImage->sprite, "F3");
    EXPECT_EQ(versus->_statusText->text, "FOUND");
    bool done = false;
    // No panel, icon or canvas group is wired, so the sequence has no tween to wait for; its
    // completion must still hide the view and run the callback.
    versus->Dismiss([&] { done = true; });
    world.Advance(1.0f);
    EXPECT_TRUE(done);
    EXPECT_FALSE(go->activeSelf());
}

struct ResultFixture {
    PvpResultView* view = nullptr;
    std::vector<std::string> pressed;
};

ResultFixture BuildResult() {
    GameObject* go = GameObject::Create("Result");
    // Awake reads the button references once to add the listeners, so they have to be set before
    // the object first becomes active.
    go->SetActive(false);
    auto* view = go->AddComponent<PvpResultView>();
    view->_localCard = Card("Local");
    view->_rivalCard = Card("Rival");
    view->_coinsText = GameObject::Create("Coins")->AddComponent<Engine::UI::Label>();
    view->_trophiesText = GameObject::Create("Trophies")->AddComponent<Engine::UI::Label>();
    view->_claimButton = GameObject::Create("Claim")->AddComponent<Engine::UI::Button>();
    view->_claimLabel = GameObject::Create("ClaimLabel")->AddComponent<Engine::UI::Label>();
    view->_rematchButton = GameObject::Create("Rematch")->AddComponent<Engine::UI::Button>();
    view->_continueButton = GameObject::Create("Continue")->AddComponent<Engine::UI::Button>();
    view->_victoryLogo = GameObject::Create("Victory");
    view->_defeatLogo = GameObject::Create("Defeat");
    go->SetActive(true);  // wires the buttons and hides itself
    return {view, {}};
}

TEST_F(PvpDuelWorldTest, TheResultScreenOffersWhatTheDataAllowsAndCountsUp) {
    ResultFixture r = BuildResult();
    EXPECT_FALSE(r.view->gameObject()->activeSelf());

    PvpResultData defeat;
    defeat.LocalScore = 80;
    defeat.RivalScore = 95;
    defeat.Coins = 15;
    defeat.Trophies = -4;
    defeat.CanClaim = true;  // only ever on a victory
    defeat.CanRematch = true;
    std::vector<std::string> pressed;
    r.view->Show(
        defeat, [&] { pressed.push_back("claim"); }, [&] { pressed.push_back("rematch"); },
        [&] { pressed.push_back("continue"); });
    EXPECT_FALSE(r.view->_claimButton->gameObject()->activeSelf());
    EXPECT_TRUE(r.view->_rematchButton->gameObject()->activeSelf());
    EXPECT_TRUE(r.view->_defeatLogo->activeSelf());
    EXPECT_FALSE(r.view->_victoryLogo->activeSelf());
    EXPECT_TRUE(r.view->_rivalCard->_leadTag->activeSelf());
    // The count-up waits 0.3 seconds and runs 0.6, so after one second the labels hold their final
    // values.
    world.Advance(1.0f);
    EXPECT_EQ(r.view->_coinsText->text, "+15");
    EXPECT_EQ(r.view->_trophiesText->text, "-4");

    // Press disables the three buttons before running the action, and they stay so until
    // SetButtonsInteractable(true) or another Show.
    r.view->_rematchButton->onClick.Invoke();
    EXPECT_EQ(pressed, std::vector<std::string>{"rematch"});
    EXPECT_FALSE(r.view->_continueButton->interactable()) << "one press at a time";
    r.view->SetButtonsInteractable(true);
    EXPECT_TRUE(r.view->_continueButton->interactable());

    PvpResultData victory;
    victory.IsVictory = true;
    // Equal scores with a victory set: the verdict and the offers come from IsVictory, not from
    // comparing the scores.
    victory.LocalScore = victory.RivalScore = 100;
    victory.Coins = 60;
    victory.Trophies = 8;
    victory.CanClaim = true;
    victory.ClaimMultiplier = 3;
    r.view->Show(victory, nullptr, nullptr, nullptr);
    EXPECT_TRUE(r.view->_claimButton->gameObject()->activeSelf());
    EXPECT_FALSE(r.view->_rematchButton->gameObject()->activeSelf());
    EXPECT_EQ(r.view->_claimLabel->text, "CLAIM x3");
    world.Advance(1.0f);
    EXPECT_EQ(r.view->_trophiesText->text, "+8");
    // The count starts from 0 again, not from the 60 already shown, and ends at 180.
    r.view->SetCoins(180);
    world.Advance(1.0f);
    EXPECT_EQ(r.view->_coinsText->text, "+180");
}

// 2.5, 3.5 and -2.5 are exact as floats, so they are true ties: rounding away from zero would give
// 3, 4 and -3 where 2, 4 and -2 are wanted.
TEST(PvpResultViewTest, CountUpsRoundHalvesToEven) {
    EXPECT_EQ(PvpResultView::CountText("+", 2.5f), "+2");
    EXPECT_EQ(PvpResultView::CountText("+", 3.5f), "+4");
    EXPECT_EQ(PvpResultView::CountText("", -2.5f), "-2");
    EXPECT_EQ(PvpResultView::CountText("+", 7.4f), "+7");
}

}  // namespace
